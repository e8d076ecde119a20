#pragma once

// The spreadsheet import of the foreign-currency invoice lists (dvevo.xls, dszall.xls),
// apart from questions and messages: every row is read and checked first, and only then is
// the list replaced, in one transaction.

#include "platform/table/decimal.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

namespace sheet {
class Sheet;
}
namespace tbl {
class WorkArea;
}

namespace ledger {

/// One invoice as the spreadsheet import stores it.
struct ImportedForeignInvoice
{
    QString vsznev; ///< never empty: rows without a partner name are passed over
    QString szamla;
    QString irany;
    QDate kibdat, teljdat, esedat;
    QString penznem;
    tbl::Decimal vegoft, vegossz, fizft, fizossz, arfnyer;
};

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

struct ForeignSheetRead
{
    enum class Outcome
    {
        Done,
        TooFewColumns, ///< fewer than twelve columns (A to L)
        OutOfRange,    ///< an amount beyond twelve digits, or beyond what its field holds
        BadDirection,  ///< a direction other than "X", "E" or "I" (blank too)
    };
    Outcome outcome = Outcome::Done;
    std::vector<ImportedForeignInvoice> invoices; ///< with Done: in the sheet's row order
    /// Amount columns (see ForeignSheetAmount) whose text amounts could not be read and were
    /// taken as 0, each once, in the order first met.
    std::vector<int> unreadable;
    int row = 0;    ///< OutOfRange, BadDirection: the sheet row (1-based, as the sheet shows it)
    int amount = 0; ///< OutOfRange: which amount
    QString szamla; ///< BadDirection: the row's invoice number
};

/// Reads every row below the title row: A partner, B invoice number, C-E dates, F currency,
/// G-K the amounts, L the direction. A row is checked whole (its amounts, then its direction)
/// before its partner name decides whether it is kept; the first bad row stops the read and
/// leaves no invoices.
ForeignSheetRead readForeignSheet(const sheet::Sheet& sheet);

/// Empties the list (open exclusively) and appends the invoices, in one transaction; on any
/// failure the former rows stay and the error goes on.
void replaceForeignInvoices(tbl::WorkArea& list,
                            const std::vector<ImportedForeignInvoice>& invoices);

} // namespace ledger
