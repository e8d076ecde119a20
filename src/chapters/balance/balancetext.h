#pragma once

// The kit the balance-sheet chapter texts share: answers and memos of the one-record tables,
// the rows of a list in its key order, amounts in fixed columns and the fixed-width tables
// (rows, em-dash separators, the closing rule and the total line) that the chapters print.
//
// An amount never loses a digit: one wider than its column takes the blanks before it, and
// when there are none it moves to a line of its own below, still ending in its column. A
// name never loses a word: what does not fit its column goes on below.

#include "platform/table/decimal.h"
#include "platform/table/workarea.h"
#include "printing/chapters.h"
#include "printing/sections.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace chapters::balancetext {

inline const QString crlf = QStringLiteral("\r\n");
inline constexpr QChar emDash = QChar(0x2014);

/// The start of a chapter's run: nothing left over in the section being built, and the
/// answer tables `merlk` and `bemutat` on their one row.
struct Answers
{
    tbl::WorkArea& merlk;
    tbl::WorkArea& bemutat;
};
Answers startChapter(printing::TextRun& run);

/// Writes `body` as a section of its own.
void section(printing::SectionWriter& out, const QString& body);
/// A sentence framed by line ends, as the notes set a paragraph apart: an empty line before it.
QString framed(const QString& sentence);
/// The full-width rule of 75 "=" characters.
inline const QString kRule75 = QString(75, u'=');

/// A one-digit answer of a one-record table.
int answer(const tbl::WorkArea& a, const QString& field);
/// A memo with its trailing blanks and line ends removed (empty: nothing to write).
QString memo(const tbl::WorkArea& a, const QString& field);

/// The visible rows of a list that meet `take`, as snapshots; sorted by the texts of `keyFields`
/// joined (stable) when it is given, else in the table's current order. The table's pointer comes
/// back to the row it was on (it is left at the end when it was on none), and no order or
/// filter of it is changed.
std::vector<tbl::Record> rowsOf(tbl::WorkArea& a,
                                const std::function<bool(const tbl::Record&)>& take = {},
                                const QStringList& keyFields = {});

QString text(const tbl::Record& r, const QString& field);
tbl::Decimal number(const tbl::Record& r, const QString& field);

/// The whole amount without grouping ("-1234567").
QString plainText(tbl::Decimal v);
/// The whole amount with "." groups ("-1.234.567").
QString groupedText(tbl::Decimal v);

/// A text split into lines of at most `width` characters at blanks (a word longer than the
/// width is cut), as many lines as it needs; an empty text gives one empty line.
QStringList wrapped(const QString& text, int width);

/// One row of a fixed-width table, built column by column from the left.
class Row
{
public:
    explicit Row(int indent = 0);
    /// A text column: the first line holds what fits, the rest continues below. With
    /// `keepBlank` its last column stays blank, so that a text column after it never touches it.
    Row& text(const QString& s, int width, bool keepBlank = false);
    /// A text column cut to its width (labels).
    Row& label(const QString& s, int width);
    Row& label(const QString& s) { return label(s, int(s.size())); }
    Row& gap(int blanks);
    /// An amount right-aligned in `width` columns.
    Row& plain(tbl::Decimal v, int width);
    Row& grouped(tbl::Decimal v, int width);
    /// A text right-aligned in `width` columns (as typed, trimmed).
    Row& right(const QString& s, int width);
    int column() const { return m_pos; }
    QStringList lines() const;

private:
    Row& amount(const QString& s, int width);
    void put(qsizetype line, int col, const QString& s);
    bool blankAt(qsizetype line, int from, int to) const;

    std::vector<QString> m_lines;
    int m_pos = 0;
};

/// The body of a table: the rows, `indent` blanks + `separator` em dashes between them, after
/// the last one `indent` blanks + `rule` "=" characters, then the total's lines (if any) with
/// no line end after them. Without rows: the closing rule and the total.
QString tableBody(const std::vector<QStringList>& rows, const QStringList& total, int indent,
                  int separator, int rule);

/// An amount column of a table: its field, its width, the blanks before it and its format.
struct AmountColumn
{
    QString field;
    int width;
    int gap = 0;
    bool grouped = false;
};

/// The body of the common table: each row a name column (`nameWidth`, continued below when
/// longer) and its amount columns, then the total line: `label` as wide as the name column
/// and the sums of the printed rows in the same columns. Separators and rule as tableBody.
QString amountTable(const std::vector<tbl::Record>& rows, const QString& nameField, int nameWidth,
                    const std::vector<AmountColumn>& columns, const QString& label, int indent = 0,
                    int separator = 75, int rule = 75);

/// Writes the indented list table of a name and an amount as a section: 5 blanks before
/// everything, the title line and a rule of 64 "=" as its headers, the names in 50 columns
/// and the amounts grouped in 13, the total of them under the closing rule. `rule` is the
/// length of the separators and the closing rule (the header rule is always 64).
void listTable(printing::SectionWriter& out, const std::vector<tbl::Record>& rows,
               const QString& title, const QString& nameField, const QString& amountField,
               int rule = 64);

} // namespace chapters::balancetext
