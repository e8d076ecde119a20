// The domestic unpaid-invoice list: one line per invoice, landscape.

#include "ledger/invoices/print/vszbsz.h"

#include "platform/text/dateformat.h"

using namespace Qt::StringLiterals;
using rpt::Align;
using rpt::Band;
using rpt::Context;
using rpt::Item;

namespace ledger {

namespace {

// Column positions in millimetres from the left margin (content width 270).
constexpr double kPartner = 0, kPartnerWidth = 70;
// Each column starts a little after the previous one ends: the number column runs from 72 to 106
// and the issue date begins at 108.
constexpr double kNumber = 72, kNumberWidth = 34;
// The three dates share one width, so they end at 129, 151 and 173, clear of the next column each
// time.
constexpr double kIssued = 108, kDone = 130, kDue = 152, kDateWidth = 21;
// With the shared amount width of 28 these end at 203, 234 and 265, inside the content width of
// 270. Widening kAmountWidth by more than 3 would make them overlap.
constexpr double kGross = 175, kPaid = 206, kBalance = 237;

// The column name is captured by value because the item outlives this call and is evaluated later,
// when a row is printed.
Item date(const QString& column, double x)
{
    return Item::expression(
        [column](const Context& c) { return text::formatDate(c.value(column).toDate()); }, x,
        kDateWidth, Align::Center);
}

} // namespace

rpt::Layout vszbsz(const InvoiceListHeading& h)
{
    using namespace invoicelayout;
    // The amount positions go to the frame for the totals and are used again below for captions
    // and rows; all three must agree for the figures to stand in one column.
    rpt::Layout l =
        listFrame(u"vszbsz"_s, h, u" fordulónapi teljesítetlen számlák"_s, kGross, kPaid, kBalance);

    Band head(10);
    const rpt::Font f = headerFont();
    head.add(Item::constant(h.partner, kPartner, kPartnerWidth).at(1).withFont(f));
    head.add(Item::constant(u"Számlaszám"_s, kNumber, kNumberWidth).at(1).withFont(f));
    head.add(Item::constant(u"Kib.dát."_s, kIssued, kDateWidth, Align::Center).at(1).withFont(f));
    head.add(Item::constant(u"Telj.dát."_s, kDone, kDateWidth, Align::Center).at(1).withFont(f));
    head.add(Item::constant(u"Esedék."_s, kDue, kDateWidth, Align::Center).at(1).withFont(f));
    amountCaptions(head, kGross, kPaid, kBalance);
    l.pageHeader = head;

    Band row(kLine);
    row.add(Item::field(u"vsznev"_s, kPartner, kPartnerWidth));
    row.add(Item::field(u"szamla"_s, kNumber, kNumberWidth));
    row.add(date(u"kibdat"_s, kIssued));
    row.add(date(u"teljdat"_s, kDone));
    row.add(date(u"esedat"_s, kDue));
    row.add(Item::amount(u"vegossz"_s, kGross, kAmountWidth));
    row.add(Item::amount(u"fizossz"_s, kPaid, kAmountWidth));
    // `egyenleg` is no table field: it exists only in the rows of invoiceListRows(), so the layout
    // must be run over those.
    row.add(Item::amount(u"egyenleg"_s, kBalance, kAmountWidth));
    l.detail = row;
    return l;
}

} // namespace ledger
