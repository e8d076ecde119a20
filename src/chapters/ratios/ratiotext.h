#pragma once

// What the two ratio chapters share: the one record of `mutatok` as their sentences read it
// (a block's option, a value in the form running text gives it, a memo as stored), the
// formula labels that `kepl` switches on, and the statement versions of the client's
// register row that choose the labels and the blocks.
//
// The ratio screens compute every value and compose every evaluation sentence; the texts
// only choose and word. Use:
//
//     RatioRecord r(run);
//     if (r.option(u"st"_s) == 1)
//         out.kim += u"Saját tőke aránya ... "_s + r.label(u" D/(Források összesen)*100 : "_s)
//                    + r.dec(u"start"_s) + u"%. "_s + kEmptyLine;

#include "platform/table/decimal.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace printing {
class TextRun;
}
namespace tbl {
class WorkArea;
}

namespace chapters {

/// A line end of the composed text, and an empty line after a paragraph.
inline const QString kLineEnd = QStringLiteral("\r\n");
inline const QString kEmptyLine = QStringLiteral("\r\n\r\n");

class RatioRecord
{
public:
    /// Reads the run's `mutatok` (its one row) and the client's register row `ceg`.
    explicit RatioRecord(printing::TextRun& run);

    /// A block's option: 1 both years, 2 left out, 3 the current year only, 4 both years
    /// without the evaluation sentence.
    int option(const QString& field) const;
    /// Is the option of one of `fields` one of `values`?
    bool anyOf(std::initializer_list<const char16_t*> fields,
               std::initializer_list<int> values) const;
    tbl::Decimal value(const QString& field) const;
    /// Did the ratio screen compute the value? It names in `nemszamolt` the values a missing
    /// statement line or a denominator of 0 left without one.
    bool computed(const QString& field) const { return !m_notComputed.contains(field); }
    /// The option a block prints with: as chosen, but left out (2) when one of its `current`
    /// values was not computed, and the current year only (3) in place of both years when
    /// one of its `previous` values was not.
    int shown(const QString& option, std::initializer_list<const char16_t*> current,
              std::initializer_list<const char16_t*> previous = {}) const;
    /// A value as running text has it: two decimals, a decimal comma, no grouping ("-3,10").
    QString dec(const QString& field) const;
    /// A value rounded to a whole number without grouping ("12345").
    QString whole(const QString& field) const;
    /// A memo trimmed of its trailing blanks and line ends; empty when nothing else is left.
    QString memo(const QString& field) const;

    /// `label` when the text shows the formulas (`kepl` 2), else nothing.
    QString label(const QString& label) const;
    bool formulas() const { return m_formulas; }
    /// The label in the letters of balance-sheet version A, or of the other versions.
    QString label(const QString& versionA, const QString& other) const;
    /// The letters of version A or of the others, whether or not formulas are shown.
    QString letters(const QString& versionA, const QString& other) const;

    /// The balance-sheet version `mmod16` ('A', 'B', 'M').
    QChar balanceVersion() const { return m_mmod16; }
    bool byNature() const { return m_emod16 == u'O'; }
    bool byFunction() const { return m_emod16 == u'F'; }
    bool microIncome() const { return m_emod16 == u'M'; }

private:
    const tbl::WorkArea& m_mutatok;
    bool m_formulas = false;
    QStringList m_notComputed;
    QChar m_mmod16;
    QChar m_emod16;
};

/// The letter-spaced heading of the profitability ratios, which opens chapter 52 unless
/// chapter 51 has closed with it.
inline const QString kProfitabilityHeading =
    QStringLiteral("A   j ö v e d e l m e z ő s é g   m u t a t ó i");

/// A ratio of both years ("tárgyévben 12,50%, előző évben 10,00% volt. ") or of the current
/// year only ("12,50%. ") after `opening`, as block `option` shows it, each ending with an
/// empty line; `unit` follows each value.
void yearsSentence(const RatioRecord& r, QString& kim, const QString& option,
                   const QString& opening, const QString& current, const QString& previous,
                   const QString& unit = QStringLiteral("%"));

/// Does chapter 51 close with the profitability heading (an income statement by nature with
/// its production values printed)?
bool profitabilityInChapter51(const RatioRecord& r);

} // namespace chapters
