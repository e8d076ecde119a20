/*
 * Builds the parts that both foreign-currency invoice layouts have in common. A layout fills its
 * column band with head() and amountHeads() and hands it to foreignFrame(), which returns a layout
 * with title, page header, optional direction groups, summary and page footer, ready for the
 * caller's own rows or inner groups. Direction groups and the summary total only the forint
 * columns, because the invoices of a list may be in different currencies.
 */
#include "ledger/invoices/print/vszkbsz.h"

#include "platform/text/numberformat.h"

using namespace Qt::StringLiterals;
using rpt::Align;
using rpt::Band;
using rpt::Font;
using rpt::Item;

namespace ledger {

// Compared after trimming but with case kept: "X " still gives the domestic caption, while a
// blank, a lower-case "x" or an unknown code falls through to the last one.
QString directionCaption(const QString& irany)
{
    const QString v = irany.trimmed();
    if (v == u"X")
        return u"X - belföld"_s;
    if (v == u"E")
        return u"E - Tagállam"_s;
    if (v == u"I")
        return u"I - Tagállamon kívül"_s;
    return u"Irány nélkül"_s;
}

namespace detail {

namespace {

/// The forint columns' sums at the positions of the invoice list's last columns.
void forintSums(Band& band, double y)
{
    band.add(Item::sum(u"vegoft"_s, kVegoftX, kAmountWidth).at(y));
    band.add(Item::sum(u"fizft"_s, kFizftX, kAmountWidth).at(y));
    band.add(Item::sum(u"arfnyer"_s, kArfnyerX, kGainWidth).at(y));
}

} // namespace

void head(Band& band, const QString& caption, double x, double width, Align align)
{
    band.add(Item::constant(caption, x, width, align).at(2));
}

void amountHeads(Band& band, const ForeignList& list)
{
    head(band, u"Végössz."_s, kVegossX, kAmountWidth, Align::Right);
    head(band, list.grossHuf, kVegoftX, kAmountWidth, Align::Right);
    head(band, u"Telj.dev."_s, kFizossX, kAmountWidth, Align::Right);
    head(band, list.paidHuf, kFizftX, kAmountWidth, Align::Right);
    head(band, u"Árf.nyereség"_s, kArfnyerX, kGainWidth, Align::Right);
}

void amountColumns(Band& band, bool sums)
{
    // Both factories take the same arguments, so one pointer chooses between the row's value and
    // the group's sum and the column positions are written only once.
    const auto item = sums ? &Item::sum : &Item::amount;
    band.add(item(u"vegossz"_s, kVegossX, kAmountWidth, false, 2));
    band.add(item(u"vegoft"_s, kVegoftX, kAmountWidth, false, 0));
    band.add(item(u"fizossz"_s, kFizossX, kAmountWidth, false, 2));
    band.add(item(u"fizft"_s, kFizftX, kAmountWidth, false, 0));
    band.add(item(u"arfnyer"_s, kArfnyerX, kGainWidth, false, 0));
}

rpt::Layout foreignFrame(const ForeignList& list, const ForeignHeading& heading, bool grouped,
                         const QString& name, Band columns)
{
    rpt::Layout l;
    l.name = name;
    l.orientation = rpt::Orientation::Landscape;
    l.font = Font::sans(7.5);
    // Taken once the orientation is set; the rules, the halves of the title line and the page
    // number are placed from it.
    const double w = l.contentWidth();

    l.title = Band(16);
    l.title.add(Item::constant(heading.vnev, 0, w / 2).withFont(Font::sans(9, true)));
    l.title.add(
        Item::constant(QString::number(heading.pev) + u". év"_s, w / 2, w / 2, Align::Right));
    l.title.add(
        Item::constant(list.title.simplified() + u" teljesítetlen számlái"_s, 0, w, Align::Center)
            .at(6)
            .withFont(Font::sans(11, true)));

    l.pageHeader = std::move(columns);
    // Placed from the caller's band height, so it has to follow the move: a band of 9 gets its
    // rule at 8.5, just inside its lower edge.
    l.pageHeader.add(Item::rule(0, w, l.pageHeader.height - 0.5));

    if (grouped) {
        rpt::Group g;
        g.key = [](const rpt::Context& c) { return c.text(u"irany"_s); };
        g.header = Band(6);
        g.header.add(Item::expression(
                         [](const rpt::Context& c) {
                             return u"Irány: "_s + directionCaption(c.text(u"irany"_s));
                         },
                         0, 120)
                         .at(1)
                         .withFont(Font::sans(8, true)));
        g.footer = Band(6);
        g.footer.add(Item::rule(kVegossX, w - kVegossX, 0.5));
        g.footer.add(Item::constant(u"Összesen:"_s, 80, 60, Align::Right).at(1));
        forintSums(g.footer, 1);
        // The first group is the outermost, so a group the caller adds later nests inside the
        // directions.
        l.groups.push_back(std::move(g));
    }

    l.summary = Band(16);
    l.summary.add(Item::rule(0, w, 0.5));
    l.summary.add(
        Item::constant(u"Ö s s z e s e n (FT):"_s, 0, 60).at(1.5).withFont(Font::sans(8, true)));
    forintSums(l.summary, 1.5);
    // Copied because the layout outlives this call and its expression must not refer back to
    // `list`.
    const ForeignSide side = list.side;
    l.summary.add(Item::constant(u"Egyenleg:"_s, 80, 60, Align::Right).at(7));
    l.summary.add(Item::expression(
                      [side](const rpt::Context& c) {
                          return text::formatNumber(foreignBalance(
                              side, c.sum(u"vegoft"_s), c.sum(u"fizft"_s), c.sum(u"arfnyer"_s)));
                      },
                      kVegoftX, kAmountWidth, Align::Right)
                      .at(7));

    l.pageFooter = Band(6);
    l.pageFooter.add(Item::printDate(0, 60));
    l.pageFooter.add(Item::pageNumber(w - 40, 40));
    return l;
}

} // namespace detail

} // namespace ledger
