// The domestic unpaid-invoice list summed per partner: one line per partner name.

#include "ledger/invoices/print/vszbsz.h"

using namespace Qt::StringLiterals;
using rpt::Align;
using rpt::Band;
using rpt::Context;
using rpt::Item;

namespace ledger {

namespace {

// The partner column is wider than in the list by invoice, since no number or dates stand beside
// it.
constexpr double kPartner = 0, kPartnerWidth = 110;
constexpr double kCount = 112, kCountWidth = 20;
// With the shared width of 28 the amounts end at 168, 203 and 238.
constexpr double kGross = 140, kPaid = 175, kBalance = 210;

} // namespace

// No detail band is set: the invoices only feed the sums, and the group footer prints the single
// line per partner.
rpt::Layout vszbszo(const InvoiceListHeading& h)
{
    using namespace invoicelayout;
    rpt::Layout l =
        listFrame(u"vszbszo"_s, h, u" fordulónapi teljesítetlen számlák partnerenként"_s, kGross,
                  kPaid, kBalance);

    Band head(10);
    const rpt::Font f = headerFont();
    head.add(Item::constant(h.partner, kPartner, kPartnerWidth).at(1).withFont(f));
    head.add(Item::constant(u"Számlák"_s, kCount, kCountWidth, Align::Right).at(1).withFont(f));
    amountCaptions(head, kGross, kPaid, kBalance);
    l.pageHeader = head;

    rpt::Group partner;
    // A group ends when the name changes, so the rows must be ordered by partner. The order A, B,
    // A would give three lines, with A printed twice.
    partner.key = [](const Context& c) { return c.text(u"vsznev"_s); };
    Band line(kLine);
    line.add(Item::field(u"vsznev"_s, kPartner, kPartnerWidth));
    line.add(Item::expression([](const Context& c) { return QString::number(c.count()); }, kCount,
                              kCountWidth, Align::Right));
    // The sums stand in the group's footer and so cover one partner; the same items in the frame's
    // totals band cover the whole report.
    line.add(Item::sum(u"vegossz"_s, kGross, kAmountWidth));
    line.add(Item::sum(u"fizossz"_s, kPaid, kAmountWidth));
    line.add(Item::sum(u"egyenleg"_s, kBalance, kAmountWidth));
    partner.footer = line;
    l.groups.push_back(partner);
    return l;
}

} // namespace ledger
