#include "chapters/balance/textcols34.h"

#include "platform/table/workarea.h"
#include "platform/text/numberformat.h"
#include "printing/chapters.h"
#include "printing/sections.h"

#include <algorithm>

namespace chapters::cols {

namespace {

QString right(const QString& s, int width)
{
    return s.rightJustified(std::max(width, int(s.size())));
}

} // namespace

int answer(const tbl::WorkArea& a, const QString& field)
{
    return int(a.number(field).toInt64());
}

tbl::WorkArea& singleRecord(printing::TextRun& run, const QString& name)
{
    tbl::WorkArea& a = run.table(name);
    a.goTop();
    return a;
}

void clearSection(printing::SectionWriter& out)
{
    out.kim.clear();
    out.vcs1.clear();
    out.vcs2.clear();
    out.vcs3.clear();
    out.vcs4.clear();
}

bool hasRows(tbl::WorkArea& a)
{
    a.goTop();
    return !a.eof();
}

QString plain(tbl::Decimal v, int width)
{
    return right(text::formatNumber(v, 0, text::Grouping::None), width);
}

QString grouped(tbl::Decimal v, int width)
{
    return right(text::formatNumber(v, 0, text::Grouping::Thousands), width);
}

QString groupedBare(tbl::Decimal v)
{
    return text::formatNumber(v, 0, text::Grouping::Thousands);
}

QString twoDecimals(tbl::Decimal v, int width)
{
    return right(text::formatNumber(v, 2, text::Grouping::None), width);
}

QString column(const QString& s, int width)
{
    return s.left(width).leftJustified(width);
}

QString repeat(QChar c, int n)
{
    return QString(n, c);
}

QString dotDate(const QDate& d)
{
    if (!d.isValid())
        return QString(11, u' ');
    return d.toString(QStringLiteral("yyyy.MM.dd."));
}

QString dotDate10(const QDate& d)
{
    if (!d.isValid())
        return QStringLiteral("    .  .  ");
    return d.toString(QStringLiteral("yyyy.MM.dd"));
}

QStringList nameLines(const QString& name, int width)
{
    QStringList lines;
    QString rest = name;
    while (rest.endsWith(u' '))
        rest.chop(1);
    if (rest.trimmed().size() <= width)
        return {rest.trimmed().size() < rest.size() && rest.size() > width ? rest.trimmed() : rest};
    while (rest.size() > width) {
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

} // namespace chapters::cols
