#pragma once

// The pages of the two ratio screens: ratio blocks of computed values shown read-only beside
// their formulas, each with its option question on how the notes print it.
//
//     RatioBlock b = block(u"st"_s, 3);                      // "A mellékletben" 1. 2. 3.
//     line(b, {text(u"Saját tőke aránya:"_s), value(u"stare"_s), text(u"%"_s)});
//     formula(b, u"D/(Források össz.)*100"_s, u"J/(Források össz.)*100"_s, u"Utal2"_s);
//     sentence(b, u"vhszov"_s);                              // a generated sentence
//
// The values and sentences come from the ratio record as the screen's opening stored them;
// refresh() shows them again. A value the record names as not computed shows "nem számolt",
// never a 0 that was not computed.

#include "chapters/frame/chapterscreen.h"
#include "platform/table/value.h"

#include <QChar>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

class QPlainTextEdit;
class QVBoxLayout;

namespace chapters {

/// A computed value of the ratio record, shown and never typed.
class RatioValue : public QLineEdit
{
    Q_OBJECT

public:
    RatioValue(const QString& field, int decimals, QWidget* parent = nullptr);
    QString field() const { return objectName(); }
    /// Shows the value, or that it was not computed.
    void setValue(const tbl::Value& value, bool computed);

private:
    int m_decimals;
};

/// The text shown for a value that was not computed.
inline constexpr char16_t kNotComputed[] = u"nem számolt";

/// One ratio block of a page: its lines and formulas on the left, its option on the right.
struct RatioBlock
{
    QWidget* widget = nullptr;
    QVBoxLayout* body = nullptr;
    Question* option = nullptr;
};

/// A piece of a line: a text, or a value field of the record.
struct LinePiece
{
    QString text;
    QString field;
    int decimals = 2;
};

class RatioPage : public PageKit
{
    Q_OBJECT

public:
    /// `balance` is the client's balance-sheet version, which chooses the formula labels.
    RatioPage(ChapterScreen& screen, int number, QChar balance);

    /// The stored values and sentences again.
    void refresh() override;

protected:
    static LinePiece text(const QString& t) { return {t, {}, 0}; }
    static LinePiece value(const QString& field, int decimals = 2) { return {{}, field, decimals}; }

    /// A heading of the page.
    QLabel* heading(const QString& text);
    /// A block with option field `field` offering 1 to `options`, added to the page; the
    /// first block's answer box is the page's first input.
    RatioBlock block(const QString& field, int options);
    /// A line of texts and values in block `b`.
    QWidget* line(const RatioBlock& b, const std::vector<LinePiece>& pieces);
    /// The formula of a line: `forA` for a version A balance sheet, `other` for the others
    /// (the same for every version when empty). The labels are named `name` + "a" / "b".
    QLabel* formula(const RatioBlock& b, const QString& forA, const QString& other = {},
                    const QString& name = {});
    /// The generated sentence `field`, shown and never typed.
    QPlainTextEdit* sentence(const RatioBlock& b, const QString& field);
    /// A word shown and not stored, set by the page's refresh().
    QLabel* shownLabel(const RatioBlock& b, const QString& name);

    QChar balance() const { return m_balance; }
    /// The stored value of `field`; none when the record names it as not computed.
    std::optional<tbl::Decimal> stored(const QString& field) const;

private:
    QChar m_balance;
    int m_blocks = 0;
    QList<RatioValue*> m_values;
    QList<QPlainTextEdit*> m_sentences;
};

} // namespace chapters
