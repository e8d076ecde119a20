/*
 * Builds the plain-text sections of the notes: it reads rows and fields, turns numbers into text
 * and sets them in columns counted in characters. Row does most of the layout: each column is
 * written at m_pos, which then moves right by the column's width, while long texts run on into the
 * lines below. amountTable() makes one Row per record and sums the columns on the way, tableBody()
 * joins these blocks with rules and the total, and listTable() hands the result to the section
 * writer.
 */
#include "chapters/frame/textkit.h"

#include "platform/text/numberformat.h"
#include "printing/justify.h"

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace chapters::textkit {

namespace {

// A text longer than `width` is kept whole and runs over, so no digit is lost: "12345" at width 3
// stays "12345".
QString rightAligned(const QString& s, int width)
{
    return s.rightJustified(std::max(width, int(s.size())));
}

} // namespace

// A negative count gives an empty string, which centred() relies on when its text is wider than
// the line.
QString blanks(int n)
{
    return QString(std::max(n, 0), u' ');
}

QString lineEnds(int n)
{
    return crlf.repeated(std::max(n, 0));
}

void clearSection(printing::SectionWriter& out)
{
    out.kim.clear();
    out.vcs1.clear();
    out.vcs2.clear();
    out.vcs3.clear();
    out.vcs4.clear();
}

// The writer is emptied first, so nothing set for an earlier section stands in this one.
printing::SectionWriter& startSection(printing::TextRun& run)
{
    printing::SectionWriter& out = run.out();
    clearSection(out);
    return out;
}

void section(printing::SectionWriter& out, const QString& body)
{
    out.kim = body;
    out.szakaszir();
}

tbl::WorkArea& record(printing::TextRun& run, const QString& table)
{
    tbl::WorkArea& a = run.table(table);
    a.goTop();
    return a;
}

int answer(const tbl::WorkArea& a, const QString& field)
{
    return int(a.number(field).toInt64());
}

QString memo(const tbl::WorkArea& a, const QString& field)
{
    return memoText(a.text(field));
}

// A memo of nothing but blanks and line ends comes back empty, so callers can test it with
// isEmpty().
QString memoText(const QString& stored)
{
    const QString m = printing::memtor(stored);
    for (const QChar c : m)
        if (c != u' ' && c != u'\r' && c != u'\n')
            return m;
    return QString();
}

std::vector<tbl::Record> rowsOf(tbl::WorkArea& a,
                                const std::function<bool(const tbl::Record&)>& take,
                                const QStringList& keyFields)
{
    // 0 stands for no row to return to: from either end of the table the pointer is not put back
    // after the scan.
    const qint64 here = (a.eof() || a.bof()) ? 0 : a.recno();
    std::vector<tbl::Record> rows;
    a.scan([&](tbl::WorkArea& w) {
        tbl::Record r = w.record();
        if (!take || take(r))
            rows.push_back(std::move(r));
        return true;
    });
    if (here > 0) {
        try {
            a.goTo(here);
        } catch (const std::exception&) {
            a.goTop(); // the row went meanwhile: the pointer's place is not worth the text
        }
    }
    if (!keyFields.isEmpty()) {
        const auto key = [&](const tbl::Record& r) {
            QString k;
            for (const QString& f : keyFields)
                k += r.value(f).toString();
            return k;
        };
        // The keys compare as joined text, not as numbers, so "10" comes before "9". Rows with
        // equal keys stay in the order of the scan.
        std::stable_sort(rows.begin(), rows.end(), [&](const tbl::Record& x, const tbl::Record& y) {
            return key(x) < key(y);
        });
    }
    return rows;
}

QString text(const tbl::Record& r, const QString& field)
{
    return r.value(field).toString();
}

tbl::Decimal number(const tbl::Record& r, const QString& field)
{
    return r.value(field).toDecimal();
}

QString plainText(tbl::Decimal v)
{
    return text::formatNumber(v, 0, text::Grouping::None);
}

QString groupedText(tbl::Decimal v)
{
    return text::formatNumber(v, 0, text::Grouping::Thousands);
}

QString plain(tbl::Decimal v, int width)
{
    return rightAligned(plainText(v), width);
}

QString grouped(tbl::Decimal v, int width)
{
    return rightAligned(groupedText(v), width);
}

QString twoDecimals(tbl::Decimal v, int width)
{
    return rightAligned(text::formatNumber(v, 2, text::Grouping::None), width);
}

// Each line is padded to the full width because rowLines() takes a column's width from its first
// line.
QStringList cell(const QString& text, int width)
{
    QStringList lines = wrapped(text, width);
    for (QString& l : lines)
        l = l.leftJustified(width);
    return lines;
}

QStringList wrapped(const QString& s, int width)
{
    QString rest = s.trimmed();
    QStringList lines;
    // Breaks at the last blank that keeps the line within `width`, and cuts the word when there is
    // none. "alma korte" at width 8 has 't' at index 8, so it breaks at the blank at 4 into "alma"
    // and "korte". `width` has to be positive for the rest to shrink. An empty text still gives
    // one empty line.
    while (rest.size() > width) {
        qsizetype cut = width;
        if (rest.at(width) != u' ') {
            const qsizetype blank = rest.lastIndexOf(u' ', width - 1);
            if (blank > 0)
                cut = blank;
        }
        lines << rest.left(cut).trimmed();
        rest = rest.mid(cut).trimmed();
    }
    lines << rest;
    return lines;
}

QStringList nameLines(const QString& name, int width)
{
    QStringList lines;
    QString rest = name;
    while (rest.endsWith(u' '))
        rest.chop(1);
    // Leading blanks stay when the name fits with them and go when only they make it too long: at
    // width 5 "  abc" is kept, while "   abc" becomes "abc".
    if (rest.trimmed().size() <= width)
        return {rest.trimmed().size() < rest.size() && rest.size() > width ? rest.trimmed() : rest};
    while (rest.size() > width) {
        // Only the first `width` characters are searched, so a word ending exactly at the column
        // moves down as well: "alma korte barack" at 10 gives three lines, where wrapped() would
        // keep "alma korte" together.
        const qsizetype blank = rest.left(width).lastIndexOf(u' ');
        if (blank > 0) {
            lines << rest.left(blank);
            rest = rest.mid(blank + 1);
        } else {
            // No blank to break at: the name is cut at the column and goes on below.
            lines << rest.left(width);
            rest = rest.mid(width);
            if (rest.startsWith(u' '))
                rest.remove(0, 1);
        }
    }
    if (!rest.trimmed().isEmpty())
        lines << rest;
    return lines;
}

QString column(const QString& s, int width)
{
    return s.left(width).leftJustified(width);
}

// An odd blank goes to the right: "abc" in 10 gets three blanks before it and four after.
QString centred(const QString& s, int width)
{
    return (blanks((width - int(s.size())) / 2) + s).leftJustified(width);
}

// Columns count from 1, and a later text overwrites an earlier one where they meet. The line is
// padded first so that the stretch to replace exists: "ab" at 1 and "cd" at 5 give "ab  cd".
QString placed(std::initializer_list<std::pair<int, QString>> texts)
{
    QString line;
    for (const auto& [column, text] : texts) {
        const qsizetype at = column - 1;
        if (line.size() < at + text.size())
            line = line.leftJustified(at + text.size());
        line.replace(at, text.size(), text);
    }
    while (line.endsWith(u' '))
        line.chop(1);
    return line;
}

QStringList rowLines(const std::vector<std::pair<QString, QStringList>>& cells)
{
    qsizetype count = 0;
    for (const auto& c : cells)
        count = std::max(count, c.second.size());
    QStringList lines;
    for (qsizetype i = 0; i < count; ++i) {
        QString line;
        for (const auto& [gap, text] : cells) {
            // A column that has run out of lines is filled with blanks as wide as its first line,
            // which keeps the columns after it in place.
            const qsizetype width = text.isEmpty() ? 0 : text.first().size();
            line += gap + (i < text.size() ? text.at(i) : QString(width, u' '));
        }
        lines << line;
    }
    return lines;
}

Row::Row(int indent) : m_lines(1, QString(indent, u' ')), m_pos(indent) {}

// Overwrites instead of inserting, so text already standing further right on the line does not
// shift. Missing lines and a short line are filled up first.
void Row::put(qsizetype line, int col, const QString& s)
{
    while (qsizetype(m_lines.size()) <= line)
        m_lines.emplace_back();
    QString& l = m_lines[size_t(line)];
    if (l.size() < col + s.size())
        l = l.leftJustified(col + s.size());
    l.replace(col, s.size(), s);
}

// Whatever lies past a line's end or below the last line counts as blank, so the search in
// amount() ends at the latest on a new line.
bool Row::blankAt(qsizetype line, int from, int to) const
{
    if (line >= qsizetype(m_lines.size()))
        return true;
    const QString& l = m_lines[size_t(line)];
    for (int i = std::max(0, from); i < to && i < l.size(); ++i)
        if (l.at(i) != u' ')
            return false;
    return true;
}

Row& Row::text(const QString& s, int width, bool keepBlank)
{
    // With `keepBlank` the text wraps one character earlier, which leaves the column's last place
    // blank on every line.
    const QStringList parts = wrapped(s, keepBlank ? width - 1 : width);
    for (qsizetype i = 0; i < parts.size(); ++i)
        put(i, m_pos, parts.at(i).leftJustified(width));
    m_pos += width;
    return *this;
}

Row& Row::lines(const QStringList& parts, int width)
{
    for (qsizetype i = 0; i < parts.size(); ++i)
        put(i, m_pos, parts.at(i).left(width).leftJustified(width));
    m_pos += width;
    return *this;
}

Row& Row::label(const QString& s, int width)
{
    put(0, m_pos, s.left(width).leftJustified(width));
    m_pos += width;
    return *this;
}

Row& Row::gap(int blanks)
{
    put(0, m_pos, QString(blanks, u' '));
    m_pos += blanks;
    return *this;
}

Row& Row::amount(const QString& s, int width)
{
    const int end = m_pos + width;
    // An amount that fills its column exactly must not touch the figure before it.
    if (s.size() < width || (s.size() == width && blankAt(0, m_pos - 1, m_pos))) {
        put(0, m_pos, s.rightJustified(width));
    } else {
        // Too wide for its column: it takes the blanks before it, keeping one, on the first
        // line that has them, so its last digit still stands in its column.
        const int start = std::max(0, end - int(s.size()));
        // With m_pos 10 and width 5, "1234567" ends at 15 and starts at 8, so places 7 to 14 must
        // be blank. If the name before it reaches place 7 on the first line, the amount goes to
        // the next line that is free there.
        qsizetype line = 0;
        while (!blankAt(line, start - 1, end))
            ++line;
        put(line, start, s);
    }
    m_pos = end;
    return *this;
}

Row& Row::plain(tbl::Decimal v, int width)
{
    return amount(plainText(v), width);
}

Row& Row::grouped(tbl::Decimal v, int width)
{
    return amount(groupedText(v), width);
}

Row& Row::twoDecimals(tbl::Decimal v, int width)
{
    return amount(text::formatNumber(v, 2, text::Grouping::None), width);
}

Row& Row::right(const QString& s, int width)
{
    // Trimmed so that the width test in amount() counts only the text itself, not padding it came
    // with.
    return amount(s.trimmed(), width);
}

QStringList Row::lines() const
{
    QStringList out;
    for (const QString& l : m_lines)
        out << l;
    return out;
}

QString Row::joined() const
{
    return lines().join(crlf);
}

QString tableBody(const std::vector<QStringList>& rows, const QStringList& total, int indent,
                  int separator, int rule)
{
    const QString pad(indent, u' ');
    QStringList lines;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            lines << pad + QString(separator, emDash);
        lines << rows[i];
    }
    // The total's rule takes the place of a separator after the last row. Without rows, the rule
    // and the total still stand.
    lines << pad + QString(rule, u'=');
    lines << total;
    return lines.join(crlf);
}

QString amountTable(const std::vector<tbl::Record>& rows, const QString& nameField, int nameWidth,
                    const std::vector<AmountColumn>& columns, const QString& label, int indent,
                    int separator, int rule)
{
    std::vector<tbl::Decimal> sums(columns.size());
    // Rows and total go through the same walk over the columns, so their amounts line up; only the
    // source of the value differs.
    const auto amounts = [&](Row& row, const std::function<tbl::Decimal(size_t)>& valueOf) {
        for (size_t i = 0; i < columns.size(); ++i) {
            const AmountColumn& c = columns[i];
            if (c.gap > 0)
                row.gap(c.gap);
            if (c.grouped)
                row.grouped(valueOf(i), c.width);
            else
                row.plain(valueOf(i), c.width);
        }
    };
    std::vector<QStringList> lines;
    for (const tbl::Record& r : rows) {
        Row row(indent);
        row.text(text(r, nameField), nameWidth);
        amounts(row, [&](size_t i) {
            const tbl::Decimal v = number(r, columns[i].field);
            // Reading the value also adds it to the sum, so the walk must ask for each column
            // exactly once per row.
            sums[i] += v;
            return v;
        });
        lines.push_back(row.lines());
    }
    Row total(indent);
    total.label(label, nameWidth);
    amounts(total, [&](size_t i) { return sums[i]; });
    return tableBody(lines, total.lines(), indent, separator, rule);
}

void listTable(printing::SectionWriter& out, const std::vector<tbl::Record>& rows,
               const QString& title, const QString& nameField, const QString& amountField, int rule)
{
    const QString indent(5, u' ');
    out.vcs1 = indent + title;
    out.vcs2 = indent + QString(64, u'=');
    // The one `rule` length serves both the lines between the rows and the double line above the
    // total.
    out.kim = amountTable(rows, nameField, 50, {{amountField, 13, 0, true}},
                          u"                            Ö s s z e s e n :     "_s, 5, rule, rule);
    out.szakaszir();
}

} // namespace chapters::textkit
