#pragma once

// The two print layouts of the foreign-currency invoice lists: the invoice list itself and
// the totals per partner and currency.

#include "ledger/invoices/atvevkulcore.h"
#include "platform/report/layout.h"

namespace ledger {

/// What the layouts print above the rows.
struct ForeignHeading
{
    QString vnev; ///< the client's name
    int pev = 0;  ///< the business year
};

/// The invoices in the order given, direction groups with their forint subtotals when
/// `grouped`, and the list's forint totals with the balance at the end.
rpt::Layout vszkbsz(const ForeignList& list, const ForeignHeading& heading, bool grouped);

/// One line per partner and currency with its sums (rows as foreignPartnerRows() gives
/// them), direction groups when `grouped`, and the forint totals with the balance at the end.
rpt::Layout vszkbszo(const ForeignList& list, const ForeignHeading& heading, bool grouped);

/// The caption of a direction group.
QString directionCaption(const QString& irany);

namespace detail {
// Positions (millimetres) of the amount columns, shared by both layouts so that the sums line
// up under the invoice list's columns.
inline constexpr double kVegossX = 143;
inline constexpr double kVegoftX = 169;
inline constexpr double kFizossX = 195;
inline constexpr double kFizftX = 221;
inline constexpr double kArfnyerX = 247;
inline constexpr double kAmountWidth = 24;
inline constexpr double kGainWidth = 23;

/// Title, page header and footer, the direction group and the summary both layouts share;
/// `columns` is the page header's column line.
/// The captions of the five amount columns.
void amountHeads(rpt::Band& band, const ForeignList& list);
/// The five amount columns of the current row, or with `sums` the group's sums.
void amountColumns(rpt::Band& band, bool sums);
/// A column caption of the page header.
void head(rpt::Band& band, const QString& caption, double x, double width,
          rpt::Align align = rpt::Align::Left);
rpt::Layout foreignFrame(const ForeignList& list, const ForeignHeading& heading, bool grouped,
                         const QString& name, rpt::Band columns);
} // namespace detail

} // namespace ledger
