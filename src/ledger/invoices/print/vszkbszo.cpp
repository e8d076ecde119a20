/*
 * Lays out the totals per partner and currency by adding one inner group to the shared frame and
 * printing only that group's footer.
 */
#include "ledger/invoices/print/vszkbsz.h"

using namespace Qt::StringLiterals;
using rpt::Band;
using rpt::Item;

namespace ledger {

using namespace detail;

rpt::Layout vszkbszo(const ForeignList& list, const ForeignHeading& heading, bool grouped)
{
    Band columns(9);
    head(columns, list.partner, 0, 80);
    head(columns, u"Dev."_s, 90, 12);
    amountHeads(columns, list);

    rpt::Layout l = foreignFrame(list, heading, grouped, u"vszkbszo"_s, std::move(columns));
    // One line per partner and currency: the innermost group's footer; the rows themselves
    // print nothing.
    rpt::Group partner;
    // The zero character keeps the two parts apart: "AB" with "C" and "A" with "BC" would
    // otherwise make the same key and merge their sums.
    partner.key = [](const rpt::Context& c) {
        return c.text(u"vsznev"_s) + QChar(0) + c.text(u"penznem"_s);
    };
    partner.footer = Band(4.5);
    partner.footer.add(Item::field(u"vsznev"_s, 0, 80));
    partner.footer.add(Item::field(u"penznem"_s, 90, 12));
    amountColumns(partner.footer, true);
    l.groups.push_back(std::move(partner));
    return l;
}

} // namespace ledger
