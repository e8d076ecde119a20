/*
 * Builds fixed-width pieces of printed table rows; a missing date still fills its column, so
 * whatever follows it on the line stays aligned.
 */
#include "chapters/balance/textcols34.h"

#include "platform/table/workarea.h"

namespace chapters::cols {

bool hasRows(tbl::WorkArea& a)
{
    // Moves the table's pointer: a caller in the middle of a scan loses its row.
    a.goTop();
    return !a.eof();
}

QString namedRow(const QStringList& names, int width, const std::function<void(Row&)>& cells,
                 int indent)
{
    Row row(indent);
    row.lines(names, width);
    cells(row);
    return row.joined();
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

} // namespace chapters::cols
