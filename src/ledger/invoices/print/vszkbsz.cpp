/*
 * Builds the foreign-currency list with one line per invoice. The captions are made first and
 * handed to the shared foreign frame, which also receives the grouping choice; the detail line is
 * then added to the layout it returns. Captions and fields repeat the same positions by hand, so
 * moving a column means changing both.
 */
#include "ledger/invoices/print/vszkbsz.h"

using namespace Qt::StringLiterals;
using rpt::Align;
using rpt::Band;
using rpt::Item;

namespace ledger {

using namespace detail;

namespace {

Item date(const QString& column, double x)
{
    return Item::expression(
        [column](const rpt::Context& c) {
            // An invoice without a valid date gets an empty cell.
            const QDate d = c.value(column).toDate();
            return d.isValid() ? d.toString(u"yyyy.MM.dd"_s) : QString();
        },
        x, 17);
}

} // namespace

rpt::Layout vszkbsz(const ForeignList& list, const ForeignHeading& heading, bool grouped)
{
    Band columns(9);
    head(columns, list.partner, 0, 44);
    head(columns, u"Számlasz"_s, 45, 25);
    head(columns, u"Irány"_s, 71, 8);
    head(columns, u"Kib.dat."_s, 79, 17);
    head(columns, u"Telj.dat."_s, 97, 17);
    head(columns, u"Esedékes"_s, 115, 17);
    head(columns, u"Dev."_s, 133, 9);
    amountHeads(columns, list);

    // The captions are moved into the frame, so every heading must be added before this call.
    rpt::Layout l = foreignFrame(list, heading, grouped, u"vszkbsz"_s, std::move(columns));
    l.detail = Band(4.5);
    l.detail.add(Item::field(u"vsznev"_s, 0, 44));
    l.detail.add(Item::field(u"szamla"_s, 45, 25));
    l.detail.add(Item::field(u"irany"_s, 71, 8, Align::Center));
    l.detail.add(date(u"kibdat"_s, 79));
    l.detail.add(date(u"teljdat"_s, 97));
    l.detail.add(date(u"esedat"_s, 115));
    l.detail.add(Item::field(u"penznem"_s, 133, 9));
    amountColumns(l.detail, false);
    return l;
}

} // namespace ledger
