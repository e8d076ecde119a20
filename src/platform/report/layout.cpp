/*
 * Builds the items that bands are made of and works out the text they print. Text items carry a
 * closure that runs only when it is handed a Context, so a layout holds no row data. The Context
 * finds columns and sums by name without regard to case, and a missing one gives a default value
 * instead of an error. rowsOf() copies a work area's rows into a cursor in memory.
 */
#include "layout.h"

#include "platform/text/dateformat.h"
#include "platform/text/numberformat.h"

namespace rpt {

namespace {

QString amountText(const tbl::Decimal& v, bool blankZero, int decimals)
{
    // The test is made on the rounded value: with no decimals, 0.4 counts as zero and prints blank
    // instead of as "0".
    if (blankZero && v.rounded(decimals).isZero())
        return {};
    return text::formatNumber(v, decimals, text::Grouping::Thousands);
}

constexpr double kA4Width = 210;
constexpr double kA4Height = 297;

} // namespace

Font Font::sans(double pt, bool bold)
{
    return Font{QStringLiteral("DejaVu Sans"), pt, bold, false};
}

Font Font::serif(double pt, bool bold)
{
    return Font{QStringLiteral("DejaVu Serif"), pt, bold, false};
}

Font Font::mono(double pt, bool bold)
{
    return Font{QStringLiteral("DejaVu Sans Mono"), pt, bold, false};
}

Item Item::constant(const QString& text, double x, double width, Align align)
{
    return expression([text](const Context&) { return text; }, x, width, align);
}

Item Item::field(const QString& column, double x, double width, Align align)
{
    return expression([column](const Context& c) { return c.text(column); }, x, width, align);
}

Item Item::amount(const QString& column, double x, double width, bool blankZero, int decimals)
{
    Item i = expression(
        [=](const Context& c) { return amountText(c.number(column), blankZero, decimals); }, x,
        width, Align::Right);
    i.numeric = true;
    return i;
}

Item Item::sum(const QString& column, double x, double width, bool blankZero, int decimals)
{
    Item i =
        expression([=](const Context& c) { return amountText(c.sum(column), blankZero, decimals); },
                   x, width, Align::Right);
    i.numeric = true;
    // The closure hides its column name, so it is kept here too: the renderer must accumulate this
    // column before c.sum() can find a total.
    i.sumColumn = column;
    return i;
}

Item Item::expression(TextOf text, double x, double width, Align align)
{
    Item i;
    i.x = x;
    i.width = width;
    i.text = std::move(text);
    i.align = align;
    return i;
}

Item Item::pageNumber(double x, double width, Align align, const QString& pattern)
{
    // The text is filled in once the layout's page count is known.
    Item i = expression([](const Context&) { return QString(); }, x, width, align);
    // A non-empty pattern is what makes isPageNumber() true; with an empty one the item would stay
    // plain blank text.
    i.pagePattern = pattern;
    return i;
}

Item Item::printDate(double x, double width, const QString& prefix, Align align)
{
    return expression(
        [prefix](const Context& c) { return prefix + text::formatDate(c.printDate()); }, x, width,
        align);
}

Item Item::rule(double x, double width, double y, double thickness)
{
    Item i;
    i.kind = Kind::Rule;
    i.x = x;
    i.y = y;
    i.width = width;
    i.thickness = thickness;
    return i;
}

double Layout::pageWidth() const
{
    // Landscape swaps the A4 sides: with the default margins the content is 210 - 15 - 12 = 183 mm
    // wide in portrait and 270 mm in landscape.
    return orientation == Orientation::Portrait ? kA4Width : kA4Height;
}

double Layout::pageHeight() const
{
    return orientation == Orientation::Portrait ? kA4Height : kA4Width;
}

bool Context::has(const QString& column) const
{
    return m_rows && m_rows->columns().contains(column, Qt::CaseInsensitive);
}

tbl::Value Context::value(const QString& column) const
{
    // has() also covers a Context without rows, so m_rows is not dereferenced while null.
    if (!has(column))
        return {};
    return m_rows->value(column);
}

QString Context::text(const QString& column) const
{
    const tbl::Value v = value(column);
    if (v.isDate())
        return text::formatDate(v.toDate());
    if (v.isNumber())
        return text::formatNumber(v.toDecimal(), 0, text::Grouping::None);
    QString s = v.toString();
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

tbl::Decimal Context::number(const QString& column) const
{
    return value(column).toDecimal();
}

tbl::Decimal Context::sum(const QString& column) const
{
    if (m_sums)
        for (const auto& [name, total] : *m_sums)
            if (name.compare(column, Qt::CaseInsensitive) == 0)
                return total;
    return {};
}

tbl::Cursor rowsOf(
    tbl::WorkArea& area,
    const std::vector<std::pair<QString, std::function<tbl::Value(const tbl::WorkArea&)>>>& extra)
{
    QStringList columns;
    for (const tbl::FieldDef& f : area.def().fields)
        columns << f.name;
    for (const auto& [name, fn] : extra)
        columns << name;

    std::vector<std::vector<tbl::Value>> rows;
    const bool atEnd = area.eof();
    // Both are read before the walk, which moves the area's own pointer and leaves it at the end.
    const qint64 saved = area.recno();
    for (area.goTop(); !area.eof(); area.skip()) {
        std::vector<tbl::Value> row = area.record().values();
        // Runs while the area stands on this row, so fn can read it; the values follow the order
        // in which the names were appended to the columns.
        for (const auto& [name, fn] : extra)
            row.push_back(fn(area));
        rows.push_back(std::move(row));
    }
    // An area that was at its end is there again after the loop; a record number outside 1 to
    // reccount() is not sought either.
    if (!atEnd && saved >= 1 && saved <= area.reccount()) {
        try {
            area.goTo(saved);
        } catch (const tbl::Error&) {
            area.goTop(); // the row was deleted meanwhile
        }
    }
    return tbl::Cursor(columns, std::move(rows));
}

} // namespace rpt
