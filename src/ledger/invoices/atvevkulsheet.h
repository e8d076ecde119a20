#pragma once

// The spreadsheet import of the foreign-currency invoice lists (dvevo.xls, dszall.xls),
// apart from questions and messages: every row is read and checked first, and only then is
// the list replaced, in one transaction.

#include "ledger/invoices/invoicefilecore.h"

#include <QString>
#include <vector>

namespace sheet {
class Sheet;
}

namespace ledger {

/// The five amount columns G to K, in the order they are read and checked.
enum ForeignSheetAmount
{
    GrossHuf,      ///< G, `vegoft`
    GrossCurrency, ///< H, `vegossz`
    PaidHuf,       ///< I, `fizft`
    PaidCurrency,  ///< J, `fizossz`
    Gain,          ///< K, `arfnyer`
};
/// The column's letter and caption as the messages name it: "G (Ft_vegössz.)".
QString foreignSheetColumn(int amount);

/// `unreadable` and `amount` count the amount columns as ForeignSheetAmount does.
using ForeignSheetRead = InvoiceSheetRows;

/// Reads every row below the title row (at least twelve columns, A to L): A partner, B
/// invoice number, C-E dates, F currency, G-K the amounts, L the direction. A row is checked
/// whole (its amounts, then its direction) before its partner name decides whether it is
/// kept; the first bad row stops the read and leaves no invoices. The list is stored with
/// replaceInvoiceRows.
ForeignSheetRead readForeignSheet(const sheet::Sheet& sheet);

} // namespace ledger
