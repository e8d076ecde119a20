#pragma once

// What the domestic unpaid-invoice screens (customers `vevbel`, suppliers `szallbel`) compute
// and store, apart from their widgets and questions.

#include "ledger/invoices/invoicefilecore.h"
#include "platform/table/value.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace tbl {
class WorkArea;
}
namespace sheet {
class Sheet;
}

namespace ledger {

enum class InvoiceSide
{
    Customers,
    Suppliers
};

/// Everything in which the customers' and the suppliers' lists differ.
struct DomesticList
{
    InvoiceSide side;
    QString screen;        ///< "atvevbel", "atszabel"
    QString table;         ///< "vevbel", "szallbel"
    QString title;         ///< the caption above the grid
    QString partnerHeader; ///< header of the grid's first column
    QString printTitle;    ///< the printed list's title
    QString cutOffField;   ///< `merlk` field of the cut-off option
    QString overdueField;  ///< `merlk` field of the overdue option
    QString byPartner;     ///< caption of sort option 3
    QString totalsBox;     ///< caption of the totals-per-partner check box
    QString sheetLayout;   ///< the spreadsheet layout's code ("BV", "BS")
    QString sheetFile;     ///< "bvevo.xls", "bszall.xls"
    /// Copies of bookkeeping files an interrupted import may have left in the client folder.
    QStringList leftoverCopies;
    QString next; ///< the screen "Következő képernyő" opens
};

const DomesticList& domesticList(InvoiceSide side);

/// The sort options of the lists; `Unsorted` shows the rows in stored order.
enum class InvoiceOrder
{
    Unsorted = 0,
    ByNumber = 1,
    ByFulfilment = 2,
    ByPartner = 3,
};

/// The index tag of an order ("" for stored order).
QString invoiceOrderTag(InvoiceOrder order);

/// The sums the screen shows under the grid.
struct InvoiceTotals
{
    tbl::Decimal gross;                                   ///< `vbrut`
    tbl::Decimal paid;                                    ///< `vtelj`
    tbl::Decimal balance() const { return gross - paid; } ///< `vegy`
};

/// Sums over every row of the list (nameless rows too); the pointer is put back.
InvoiceTotals invoiceTotals(tbl::WorkArea& list);

/// A row the Down arrow may append after: an invoice number and all three dates.
bool completeInvoice(const QString& szamla, const QDate& kibdat, const QDate& teljdat,
                     const QDate& esedat);

/// As the screen closes: rows without a partner name (after trimming) go, the table is packed.
void removeNamelessInvoices(tbl::WorkArea& list);

/// Deletes those of the list's leftover bookkeeping copies that lie in `folder`.
void removeLeftoverCopies(const DomesticList& list, const QString& folder);

// --- the spreadsheets bvevo.xls and bszall.xls (stored with replaceInvoiceRows) ---

struct InvoiceSheetRead : InvoiceSheetStatus
{
    /// With Done: in the sheet's row order. `unreadable` and `amount` count 0 for the gross
    /// amount (F) and 1 for the paid amount (G).
    std::vector<ImportedInvoice> invoices;
};

/// Reads every row below the title row: A partner, B invoice number, C-E dates, F gross and
/// G paid amount in whole forints. An amount beyond what the list's fields hold stops the
/// read with the row named and no invoices.
InvoiceSheetRead readInvoiceSheet(const sheet::Sheet& sheet);

} // namespace ledger
