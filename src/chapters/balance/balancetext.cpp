#include "chapters/balance/balancetext.h"

#include "platform/text/numberformat.h"
#include "printing/justify.h"

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace chapters::balancetext {

Answers startChapter(printing::TextRun& run)
{
    printing::SectionWriter& out = run.out();
    out.kim.clear();
    out.vcs1.clear();
    out.vcs2.clear();
    out.vcs3.clear();
    out.vcs4.clear();
    tbl::WorkArea& merlk = run.table(u"merlk"_s);
    merlk.goTop();
    tbl::WorkArea& bemutat = run.table(u"bemutat"_s);
    bemutat.goTop();
    return {merlk, bemutat};
}

void section(printing::SectionWriter& out, const QString& body)
{
    out.kim = body;
    out.szakaszir();
}

QString framed(const QString& sentence)
{
    return crlf + sentence + crlf;
}

int answer(const tbl::WorkArea& a, const QString& field)
{
    return int(a.number(field).toInt64());
}

QString memo(const tbl::WorkArea& a, const QString& field)
{
    return printing::memtor(a.text(field));
}

std::vector<tbl::Record> rowsOf(tbl::WorkArea& a,
                                const std::function<bool(const tbl::Record&)>& take,
                                const QStringList& keyFields)
{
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

QStringList wrapped(const QString& s, int width)
{
    QString rest = s.trimmed();
    QStringList lines;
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

Row::Row(int indent) : m_lines(1, QString(indent, u' ')), m_pos(indent) {}

void Row::put(qsizetype line, int col, const QString& s)
{
    while (qsizetype(m_lines.size()) <= line)
        m_lines.emplace_back();
    QString& l = m_lines[size_t(line)];
    if (l.size() < col + s.size())
        l = l.leftJustified(col + s.size());
    l.replace(col, s.size(), s);
}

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
    const QStringList parts = wrapped(s, keepBlank ? width - 1 : width);
    for (qsizetype i = 0; i < parts.size(); ++i)
        put(i, m_pos, parts.at(i).leftJustified(width));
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

Row& Row::right(const QString& s, int width)
{
    return amount(s.trimmed(), width);
}

QStringList Row::lines() const
{
    QStringList out;
    for (const QString& l : m_lines)
        out << l;
    return out;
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
    lines << pad + QString(rule, u'=');
    lines << total;
    return lines.join(crlf);
}

QString amountTable(const std::vector<tbl::Record>& rows, const QString& nameField, int nameWidth,
                    const std::vector<AmountColumn>& columns, const QString& label, int indent,
                    int separator, int rule)
{
    std::vector<tbl::Decimal> sums(columns.size());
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
    out.kim = amountTable(rows, nameField, 50, {{amountField, 13, 0, true}},
                          u"                            Ö s s z e s e n :     "_s, 5, rule, rule);
    out.szakaszir();
}

} // namespace chapters::balancetext
