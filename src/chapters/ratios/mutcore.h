#pragma once

// The arithmetic of the two ratio screens: every value of the ratio record `mutatok`
// computed from the client's stored statements, with the evaluation sentences chosen on the
// stored (rounded) values, and stored into the record in one transaction. No widgets: the
// screens call it when they open and show what it stored.
//
// A statement line is read by its exact key. A line that the client's statement version does
// not have is absent: a ratio that needs it is not computed, and neither is a ratio whose
// denominator is exactly 0. A value that is not computed is stored as 0 (or keeps its stored
// value where the record says so) and its field is named in `nemszamolt`, which the chapter
// texts read so that they never print it, nor a sentence or comparison built on it.
//
//     k10mut1Compute(mutatok, merleg, eredm, ceg); // as the first screen opens
// or, step by step:
//     RatioStatements s = readStatements(merleg, eredm, u'A', u'O');
//     storeRatios(mutatok, k10mut1Ratios(s, mutatok.number(u"lgy"_s).toInt64()));

#include "platform/table/decimal.h"
#include "platform/table/workarea.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace chapters {

/// One statement line's amounts, or absent (`present` false) when the version lacks the key.
struct LineAmount
{
    bool present = false;
    tbl::Decimal value;
};

/// The two statements of the client year as the ratio screens read them.
struct RatioStatements
{
    QChar mmod16; ///< balance-sheet version: 'A', 'B', 'M'
    QChar emod16; ///< income-statement version: 'O' by nature, 'F' by function, 'M' micro
    /// Key to (`elozo`, `targyev`), the first row of each key in row order.
    QHash<QString, std::pair<tbl::Decimal, tbl::Decimal>> balance;
    QHash<QString, std::pair<tbl::Decimal, tbl::Decimal>> income;

    enum class Year
    {
        Previous, ///< `elozo`
        Current,  ///< `targyev`
    };
    /// The balance-sheet line `kod` of the year; absent when the version has no such key.
    LineAmount b(const QString& kod, Year y) const;
    /// The income-statement line `kod` of the year; absent when the version has no such key.
    LineAmount i(const QString& kod, Year y) const;
};

/// Reads every row of the open balance sheet `merleg` and income statement `eredm` (their
/// keys trimmed; of equal keys the first row in the work area's order). The pointers end at
/// eof.
RatioStatements readStatements(tbl::WorkArea& merleg, tbl::WorkArea& eredm, QChar mmod16,
                               QChar emod16);

/// What one screen writes into `mutatok`.
struct RatioSet
{
    tbl::Fields fields;      ///< values, sentences and the options a version forces
    QStringList owned;       ///< every value field this run decided (computed or not)
    QStringList notComputed; ///< of `owned`, the fields that hold no computed value
};

/// The first ratio screen's values and sentences (asset position, liquidity, activity,
/// debt repayment and production values). `lgy` is the quick ratio's option, which words its
/// sentence.
RatioSet k10mut1Ratios(const RatioStatements& s, int lgy);

/// The second ratio screen's values and sentences (turnover, returns, cash income,
/// coverage, ROE, ROA, EBIT, EBITDA).
RatioSet k11mut2Ratios(const RatioStatements& s);

/// Writes the set into the one row of `mutatok` in one transaction: its fields, and its
/// fields not computed into `nemszamolt` in place of what an earlier run of the same fields
/// left there.
void storeRatios(tbl::WorkArea& mutatok, const RatioSet& set);

/// What each screen does as it opens: reads the open statements `merleg` and `eredm` in the
/// versions of the client's register row `ceg` (`mmod16`, `emod16`), computes its ratios and
/// stores them into `mutatok`.
void k10mut1Compute(tbl::WorkArea& mutatok, tbl::WorkArea& merleg, tbl::WorkArea& eredm,
                    const tbl::WorkArea& ceg);
void k11mut2Compute(tbl::WorkArea& mutatok, tbl::WorkArea& merleg, tbl::WorkArea& eredm,
                    const tbl::WorkArea& ceg);

/// The fields of the record `mutatok` (on its row) that hold no computed value.
QStringList notComputedFields(const tbl::WorkArea& mutatok);

/// Rewords `lgy1szov` of the record after its option `lgy` changed, on the stored values.
void rebuildLgy1szov(tbl::WorkArea& mutatok);

/// The quick ratio's sentence `lgy1szov` on the stored values: the verdict on `lgyt`, alone
/// with option 3 or without a previous value, else followed by the comparison; empty without
/// a current value.
QString lgy1szovFor(std::optional<tbl::Decimal> lgyt, std::optional<tbl::Decimal> lgye, int option);

/// The change word of the long-term indebtedness on the stored values ("nem változott.",
/// "növekedett.", "csökkent.").
QString eladChangeWord(tbl::Decimal eladart, tbl::Decimal eladare);

/// The comparison label of the return on sales on the stored values; empty when either is 0
/// or was not computed.
QString nyComparisonFor(std::optional<tbl::Decimal> nyt, std::optional<tbl::Decimal> nyar);

/// The name of the field listing the record's values that are not computed.
inline const QString kNotComputedField = QStringLiteral("nemszamolt");

} // namespace chapters
