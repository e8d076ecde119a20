#pragma once

// What the text programs of the notes and the documents share: the start of a section, the
// one-record answer tables, memos as they print, the rows of a list, amounts in fixed
// columns, names continued below their column, and the fixed-width tables (rows, em-dash
// separators, the closing rule and the total line).
//
// An amount never loses a digit and never touches the figure or the word before it: one
// that fills or outgrows its column takes the blanks before it, keeping one, and where there
// are none it goes on the line below, still ending in its column (Row). A name never loses a
// word: what does not fit its column goes on below. Every table row with amounts side by
// side is built as a Row, so that no line of a table outgrows the print line.
//
// An area's text programs include this kit; they never include another area's files.

#include "platform/table/decimal.h"
#include "platform/table/workarea.h"
#include "printing/chapters.h"
#include "printing/sections.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace chapters::textkit {

// The types every text program writes with, named once for all of them.
using printing::SectionWriter;
using printing::TextRun;
using tbl::Decimal;
using tbl::Record;
using tbl::WorkArea;

inline const QString crlf = QStringLiteral("\r\n");
inline constexpr QChar emDash = QChar(0x2014);

/// `n` blanks (none for a negative `n`).
QString blanks(int n);
/// `n` line ends.
QString lineEnds(int n);

/// Empties the section being built and its header lines (the start of a text program).
void clearSection(printing::SectionWriter& out);
/// The run's section writer, emptied as clearSection() empties it.
printing::SectionWriter& startSection(printing::TextRun& run);
/// Writes `body` as a section of its own.
void section(printing::SectionWriter& out, const QString& body);

/// The one-record table `table` of the run, its pointer on the row.
tbl::WorkArea& record(printing::TextRun& run, const QString& table);
/// A one-digit answer of a one-record table.
int answer(const tbl::WorkArea& a, const QString& field);

/// A memo as it prints: its trailing blanks and line ends removed (`memtor`). A memo that
/// holds nothing but blanks and line ends holds no text and prints nothing: it comes back
/// empty, so that `isEmpty()` is the one test of a blank memo.
QString memo(const tbl::WorkArea& a, const QString& field);
/// The same for a memo's stored text.
QString memoText(const QString& stored);

/// The visible rows of a list that meet `take`, as snapshots; sorted by the texts of
/// `keyFields` joined (stable) when it is given, else in the table's current order. The
/// table's pointer comes back to the row it was on (it is left at the end when it was on
/// none), and no order or filter of it is changed.
std::vector<tbl::Record> rowsOf(tbl::WorkArea& a,
                                const std::function<bool(const tbl::Record&)>& take = {},
                                const QStringList& keyFields = {});
QString text(const tbl::Record& r, const QString& field);
tbl::Decimal number(const tbl::Record& r, const QString& field);

// --- amounts ---

/// The whole amount without grouping ("-1234567").
QString plainText(tbl::Decimal v);
/// The whole amount with "." groups ("-1.234.567").
QString groupedText(tbl::Decimal v);
/// The whole amount right-aligned in `width`, no grouping; wider when it needs more.
QString plain(tbl::Decimal v, int width);
/// The amount with "." groups right-aligned in `width`; wider when it needs more.
QString grouped(tbl::Decimal v, int width);
/// The amount with two decimals after a decimal comma, no grouping, right-aligned in
/// `width`; wider when it needs more.
QString twoDecimals(tbl::Decimal v, int width);

// --- names continued below their column ---

/// A text split into lines of at most `width` characters: each line ends before the word
/// that would cross the column (a blank just after the column counts as the end of a word),
/// a word longer than the width is cut and goes on below; as many lines as it needs, an
/// empty text one empty line.
QStringList wrapped(const QString& text, int width);
/// A table cell of `width` columns: the text wrapped, each line padded to the width.
QStringList cell(const QString& text, int width);
/// A name split as the chapter 34 and 35 tables break it: a name that fits (blanks at its
/// ends aside) is one line; a longer one is broken at the last blank within the width, or
/// cut at the width where there is none, and the rest is broken the same way.
QStringList nameLines(const QString& name, int width);

// --- fixed-width lines and tables ---

/// The first `width` characters of `s`, padded with blanks to `width`.
QString column(const QString& s, int width);
/// `s` centred in `width` columns, the odd blank on the right; a longer text is left whole.
QString centred(const QString& s, int width);

/// A line of fixed columns: each text starts at its 1-based column (later texts overwrite
/// earlier ones where they meet); no trailing blanks.
QString placed(std::initializer_list<std::pair<int, QString>> texts);

/// The lines of one table row made of cells side by side, each cell padded to its width and
/// preceded by its gap; shorter cells are blank on the further lines.
QStringList rowLines(const std::vector<std::pair<QString, QStringList>>& cells);

/// One row of a fixed-width table, built column by column from the left.
class Row
{
public:
    explicit Row(int indent = 0);
    /// A text column: the first line holds what fits, the rest continues below. With
    /// `keepBlank` its last column stays blank, so that a text column after it never touches it.
    Row& text(const QString& s, int width, bool keepBlank = false);
    /// A text column of lines already broken (each cut to the width): the first on the row's
    /// line, the others below it.
    Row& lines(const QStringList& parts, int width);
    /// A text column cut to its width (labels).
    Row& label(const QString& s, int width);
    Row& label(const QString& s) { return label(s, int(s.size())); }
    Row& gap(int blanks);
    /// An amount right-aligned in `width` columns; one wider than its column takes the
    /// blanks before it, keeping one, and when there are none it moves to a line of its own
    /// below, still ending in its column.
    Row& plain(tbl::Decimal v, int width);
    Row& grouped(tbl::Decimal v, int width);
    Row& twoDecimals(tbl::Decimal v, int width);
    /// A text right-aligned in `width` columns (as typed, trimmed).
    Row& right(const QString& s, int width);
    int column() const { return m_pos; }
    QStringList lines() const;
    /// The lines joined by line ends, as a section's text holds them.
    QString joined() const;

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

} // namespace chapters::textkit
