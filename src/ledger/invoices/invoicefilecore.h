#pragma once

// The rows of the unpaid-invoice lists as their imports read and store them, one piece for
// the domestic lists (`vevbel`, `szallbel`) and the foreign-currency lists (`vevkul`,
// `szallkul`): a foreign-currency invoice is a domestic one with its currency, direction and
// forint amounts added. What differs between the lists is passed in:
//
//     // the spreadsheet: how many columns, and which field each amount column fills
//     const InvoiceSheetLayout layout{7, {{5, 0, 11, &ImportedForeignInvoice::vegossz}, ...}};
//     InvoiceSheetRows rows = readInvoiceSheetRows(sheet, layout);
//     // a domestic list keeps the domestic part of each row ...
//     const std::vector<ImportedInvoice> domestic(rows.invoices.begin(), rows.invoices.end());
//     // ... and every row of the list is replaced in one transaction
//     replaceInvoiceRows(list, domestic);
//
// The reading of the bookkeeping program's files builds on these rows in the same way, one
// reading for both kinds of list (atvevbelatvetelcore.cpp).

#include "platform/table/decimal.h"
#include "platform/table/workarea.h"

#include <QDate>
#include <QString>
#include <vector>

namespace sheet {
class Sheet;
}

namespace ledger {

/// One invoice of a domestic list as an import stores it.
struct ImportedInvoice
{
    QString vsznev; ///< never empty: rows without a partner name are passed over
    QString szamla;
    QDate kibdat, teljdat, esedat;
    tbl::Decimal vegossz, fizossz; ///< whole forints
};

/// One invoice of a foreign-currency list: `vegossz` and `fizossz` in the invoice's
/// currency (two decimals), the forint amounts beside them.
struct ImportedForeignInvoice : ImportedInvoice
{
    QString irany; ///< "X" domestic, "E" member state, "I" outside the union
    QString penznem;
    tbl::Decimal vegoft, fizft, arfnyer;
};

/// The fields of a list's row.
tbl::Fields invoiceFields(const ImportedInvoice& i);
tbl::Fields invoiceFields(const ImportedForeignInvoice& i);

/// Empties the list (open exclusively) and appends the invoices, in one transaction; on any
/// failure the former rows stay and the error goes on.
void replaceInvoiceRows(tbl::WorkArea& list, const std::vector<ImportedInvoice>& invoices);
void replaceInvoiceRows(tbl::WorkArea& list, const std::vector<ImportedForeignInvoice>& invoices);

/// An amount of a list and the list field that holds it.
struct InvoiceAmount
{
    int column;   ///< the sheet column it is read from (0 is A); unused for the files
    int decimals; ///< as the field holds it
    int width;    ///< the field's width, sign and decimal point included
    tbl::Decimal ImportedForeignInvoice::*field;
};

/// A list's spreadsheet layout. Every layout has the partner in A, the invoice number in B
/// and the three dates in C to E.
struct InvoiceSheetLayout
{
    int columns;                        ///< how many columns the sheet must have
    std::vector<InvoiceAmount> amounts; ///< read and checked in this order
    bool foreign = false;               ///< the currency in F and the direction in L
};

/// What reading a list's spreadsheet gave, apart from its rows.
struct InvoiceSheetStatus
{
    enum class Outcome
    {
        Done,
        TooFewColumns, ///< fewer columns than the layout has
        OutOfRange,    ///< an amount beyond twelve digits, or beyond what its field holds
        BadDirection,  ///< foreign lists: a direction other than "X", "E" or "I" (blank too)
    };
    Outcome outcome = Outcome::Done;
    /// Amount columns (indexes into the layout's amounts) whose text amounts could not be
    /// read and were taken as 0, each once, in the order first met.
    std::vector<int> unreadable;
    int row = 0;    ///< OutOfRange, BadDirection: the sheet row (1-based, as the sheet shows it)
    int amount = 0; ///< OutOfRange: which amount (index into the layout's amounts)
    QString szamla; ///< BadDirection: the row's invoice number
};

struct InvoiceSheetRows : InvoiceSheetStatus
{
    std::vector<ImportedForeignInvoice> invoices; ///< with Done: in the sheet's row order
};

/// Reads every row below the title row. A row is checked whole (its amounts, then a foreign
/// list's direction) before its partner name decides whether it is kept; the first bad row
/// stops the read and leaves no invoices.
InvoiceSheetRows readInvoiceSheetRows(const sheet::Sheet& sheet, const InvoiceSheetLayout& layout);

/// The amounts of `invoice` that do not fit their fields: the index of the first, or -1.
int amountBeyondField(const ImportedForeignInvoice& invoice,
                      const std::vector<InvoiceAmount>& amounts);

} // namespace ledger
