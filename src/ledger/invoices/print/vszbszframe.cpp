/*
 * Supplies what the two domestic list layouts have in common: the rows with their computed
 * balance, the title, the amount captions, the totals and the page footer. Each layout starts from
 * listFrame() and then adds its own page header and lines. Amount positions come in as parameters
 * because the lists place those columns differently, while the width is shared.
 */
#include "ledger/invoices/print/vszbsz.h"

#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;
using rpt::Align;
using rpt::Band;
using rpt::Item;

namespace ledger {

tbl::Cursor invoiceListRows(tbl::WorkArea& list)
{
    // The balance is worked out from the row being read: gross 100000 and paid 40000 give 60000.
    // An overpaid invoice gives a negative balance.
    return rpt::rowsOf(list, {{u"egyenleg"_s, [](const tbl::WorkArea& l) -> tbl::Value {
                                   return l.number(u"vegossz"_s) - l.number(u"fizossz"_s);
                               }}});
}

namespace invoicelayout {

rpt::Font headerFont()
{
    return rpt::Font::sans(8, true);
}

Band titleBand(const InvoiceListHeading& h, const QString& subtitle)
{
    Band b(24);
    b.add(Item::constant(h.vnev, 0, 200).at(0).withFont(rpt::Font::sans(10, true)));
    b.add(Item::constant(h.title, 0, 270, Align::Center).at(7).withFont(rpt::Font::sans(13, true)));
    // The subtitle follows the full stop directly, so it must bring its own leading space: year
    // 2023 begins the line with "2023. december 31.".
    b.add(Item::constant(QString::number(h.pev) + u". december 31."_s + subtitle, 0, 270,
                         Align::Center)
              .at(14));
    return b;
}

void amountCaptions(Band& head, double gross, double paid, double balance)
{
    const rpt::Font f = headerFont();
    head.add(
        Item::constant(u"Bruttó összeg"_s, gross, kAmountWidth, Align::Right).at(1).withFont(f));
    head.add(Item::constant(u"Teljesített"_s, paid, kAmountWidth, Align::Right).at(1).withFont(f));
    head.add(Item::constant(u"Egyenleg"_s, balance, kAmountWidth, Align::Right).at(1).withFont(f));
    // The rule lies 7 mm down, so the header band passed in must be higher than that; both lists
    // use 10.
    head.add(Item::rule(0, 270, 7));
}

// Takes the same three positions as the captions, so that each total stands under its column.
Band totalsBand(double gross, double paid, double balance)
{
    const rpt::Font f = headerFont();
    Band total(10);
    total.add(Item::rule(0, 270, 1));
    total.add(Item::constant(u"Ö s s z e s e n:"_s, 0, 70).at(3).withFont(f));
    total.add(Item::sum(u"vegossz"_s, gross, kAmountWidth).at(3).withFont(f));
    total.add(Item::sum(u"fizossz"_s, paid, kAmountWidth).at(3).withFont(f));
    // Sums the computed column, so the balance total follows the same rows as the other two.
    total.add(Item::sum(u"egyenleg"_s, balance, kAmountWidth).at(3).withFont(f));
    return total;
}

Band pageFooter()
{
    Band b(8);
    b.add(Item::printDate(0, 80, u"Nyomtatás dátuma: "_s).at(2));
    // Starts at 190 and is 80 wide, which ends it at the right edge of the 270 mm content.
    b.add(Item::pageNumber(190, 80).at(2));
    return b;
}

// The page header and the lines are left unset; a layout that stops here would print no invoices.
rpt::Layout listFrame(const QString& name, const InvoiceListHeading& h, const QString& subtitle,
                      double gross, double paid, double balance)
{
    rpt::Layout l;
    l.name = name;
    l.orientation = rpt::Orientation::Landscape;
    l.font = rpt::Font::sans(8);
    l.title = titleBand(h, subtitle);
    l.summary = totalsBand(gross, paid, balance);
    l.pageFooter = pageFooter();
    return l;
}

} // namespace invoicelayout

} // namespace ledger
