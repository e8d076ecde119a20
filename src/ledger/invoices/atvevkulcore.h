#pragma once

// What the two foreign-currency invoice lists (customers `vevkul`, suppliers `szallkul`)
// compute and store, apart from their widgets and questions.

#include "platform/table/decimal.h"
#include "platform/table/value.h"

#include <QString>
#include <functional>
#include <vector>

namespace tbl {
class Cursor;
class WorkArea;
} // namespace tbl

namespace ledger {

/// Which of the two twin lists a screen keeps.
enum class ForeignSide
{
    Customers, ///< `atvevkul` over `vevkul`
    Suppliers, ///< `atszakul` over `szallkul`
};

/// Everything in which the supplier list differs from the customer list.
struct ForeignList
{
    ForeignSide side;
    QString screen;       ///< "atvevkul"
    QString table;        ///< "vevkul"
    QString optionField;  ///< the cut-off option in `merlk`
    QString caption;      ///< window caption
    QString title;        ///< the screen's title
    QString partner;      ///< header of the partner column
    QString grossHuf;     ///< header of the forint gross column
    QString paidHuf;      ///< header of the forint paid column
    QString perPartner;   ///< caption of the per-partner check box
    QString byPartner;    ///< caption of sort option 3
    QString gainMask;     ///< mask of the exchange-gain total
    QString sheetFile;    ///< "dvevo.xls"
    QString sheetLayout;  ///< the import dialog's layout code
    QString partnerTable; ///< name of the per-partner rows given to the totals layout
};

const ForeignList& foreignList(ForeignSide side);

/// The one message of a direction the grid does not take.
inline constexpr char kDirectionChoices[] =
    "X - belföldi, E - tagállam, I - tagállamon kívüli , üres - külföldi számlák";

/// The grid takes "X", "I", "E" or blank as a direction.
bool validDirection(const QString& value);

/// The totals of a list over every row: gross, paid and exchange gain in forints, and the
/// balance (the customers' gain adds to it, the suppliers' is taken off).
struct ForeignTotals
{
    tbl::Decimal brut;
    tbl::Decimal telj;
    tbl::Decimal arf;
    tbl::Decimal egy;
};
ForeignTotals foreignTotals(tbl::WorkArea& list, ForeignSide side);
/// The balance of three totals for the side.
tbl::Decimal foreignBalance(ForeignSide side, const tbl::Decimal& brut, const tbl::Decimal& telj,
                            const tbl::Decimal& arf);

/// Sort options of the screen.
enum ForeignSort
{
    SortByInvoice = 1,
    SortByFulfilment = 2,
    SortByPartner = 3,
};
/// The tag that orders a list by the sort option, direction first when grouped.
QString foreignOrder(int sort, bool grouped);

/// A row from which the Down arrow may append the next one: invoice number, the three dates,
/// a direction and a currency are all filled. `text` and `date` read the row's fields.
bool completeForeignRow(const std::function<QString(const QString&)>& text,
                        const std::function<QDate(const QString&)>& date);

/// Every row in partner and currency order, direction first when grouped: what the
/// per-partner totals layout is given (the work area's pointer is put back).
tbl::Cursor foreignPartnerRows(tbl::WorkArea& list, bool grouped);

} // namespace ledger
