#pragma once

// The printed domestic unpaid-invoice lists: every invoice (`vszbsz`) or the totals per
// partner (`vszbszo`), over the rows of invoiceListRows() in the order the screen set.

#include "platform/report/layout.h"

#include <QString>

namespace ledger {

/// What the lists print about the client besides their rows.
struct InvoiceListHeading
{
    QString title;   ///< "Belföldi vevők teljesítetlen számlái" ...
    QString partner; ///< the partner column's caption
    QString vnev;    ///< the client's name
    int pev = 0;     ///< business year
};

/// The visible rows of a list table in its present order, with the computed balance
/// `egyenleg` = `vegossz` − `fizossz` (never stored).
tbl::Cursor invoiceListRows(tbl::WorkArea& list);

/// One line per invoice with its balance; the gross, paid and balance totals at the end.
rpt::Layout vszbsz(const InvoiceListHeading& heading);
/// One line per partner (consecutive rows of one name) with its sums; the totals at the end.
rpt::Layout vszbszo(const InvoiceListHeading& heading);

namespace invoicelayout {
// The frame both lists share (vszbszframe.cpp).
constexpr double kLine = 4.6;
constexpr double kAmountWidth = 28;
rpt::Band titleBand(const InvoiceListHeading& heading, const QString& subtitle);
rpt::Band pageFooter();
rpt::Font headerFont();
/// The captions of the three amount columns, at these positions, and the rule under them.
void amountCaptions(rpt::Band& header, double gross, double paid, double balance);
/// The report's totals of the three amount columns.
rpt::Band totalsBand(double gross, double paid, double balance);
/// A landscape list `name` in 8-point type with the title and `subtitle`, the totals of the
/// three amount columns at these positions and the page footer; the list adds its header
/// and its lines.
rpt::Layout listFrame(const QString& name, const InvoiceListHeading& heading,
                      const QString& subtitle, double gross, double paid, double balance);
} // namespace invoicelayout

} // namespace ledger
