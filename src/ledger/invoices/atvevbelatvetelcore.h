#pragma once

// The take-over of the open invoices (domestic and foreign-currency) from the bookkeeping
// program's files, read in place: the invoices still open at the cut-off the screen's options
// set, with the payments of the following year followed up to the balance-sheet preparation
// date. No widgets.

#include "ledger/accounts/fokszimportcore.h"
#include "ledger/invoices/atvevbelcore.h"
#include "ledger/invoices/invoicefilecore.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace ledger {

/// The two dates the options give.
struct InvoiceCutOff
{
    QDate payments;  ///< `pudat`: payments dated on or before it count
    QDate dueBefore; ///< `mesedat`: an invoice must fall due before it to be listed (none: all)
    bool nextYear = false; ///< the following year's files are followed (cut-off option 2)
};

/// Cut-off option 1 (31 December) or 2 (`merldat`), overdue option 1 (all) or 2 (overdue).
InvoiceCutOff invoiceCutOff(int cutOffOption, int overdueOption, int pev, const QDate& merldat);

/// The bookkeeping program's file names of a list's side, in lower case.
struct InvoiceFiles
{
    QString invoices; ///< "kisz.dbf", "besz.dbf"
    QString payments; ///< "pukisz.dbf", "pubesz.dbf" (Windows layout)
    QString partners; ///< "vevo.dbf", "szall.dbf" (Windows layout)
};
InvoiceFiles invoiceFiles(InvoiceSide side);

/// What reading the bookkeeping program's invoice files gave, apart from the invoices.
struct InvoiceReadStatus
{
    enum class Outcome
    {
        Done,
        MissingFile,  ///< a file of the business year is not in its folder
        NoNextYear,   ///< cut-off option 2 without the following year's files
        Unreadable,   ///< a file is there but cannot be read (in use, damaged)
        MissingField, ///< a file lacks a field the take-over reads
        OutOfRange,   ///< an amount the list cannot hold
    };
    Outcome outcome = Outcome::Done;
    /// Windows layout: partner codes of listed invoices that the partner file lacks; those
    /// invoices carry the name "(" + code + ")".
    QStringList unknownPartners;
    /// Foreign-currency lists, cut-off option 1: the following year's files that are missing
    /// (the invoices then carry the business year's revaluation), one entry per file.
    QStringList missingNextYear;
    QString file;         ///< the file concerned
    QString field;        ///< MissingField: the field
    QString szamla;       ///< OutOfRange: the invoice
    bool damaged = false; ///< Unreadable: the file opens but is no sound table
};

struct OpenInvoiceRead : InvoiceReadStatus
{
    std::vector<ImportedInvoice> invoices; ///< with Done: in fulfilment-date order
};

/// Reads the invoices of `folder` (the business year) and, with `cut.nextYear`, the invoice
/// and payment files of `nextFolder`, and keeps the invoices open at the cut-off.
OpenInvoiceRead readOpenInvoices(InvoiceSide side, BookLayout layout, const QString& folder,
                                 const QString& nextFolder, const InvoiceCutOff& cut);

// --- the foreign-currency lists ---

struct ForeignInvoiceRead : InvoiceReadStatus
{
    /// With Done: in fulfilment-date order; the direction is the bookkeeping program's, "S"
    /// stored as "E" and "J" as "I".
    std::vector<ImportedForeignInvoice> invoices;
};

/// The foreign-currency counterpart of readOpenInvoices(): `kulkisz` / `kulbesz` with their
/// payments; with cut-off option 2 the following year's files are required, with option 1
/// they only give the revaluation when they are there.
ForeignInvoiceRead readForeignOpenInvoices(InvoiceSide side, BookLayout layout,
                                           const QString& folder, const QString& nextFolder,
                                           const InvoiceCutOff& cut);

} // namespace ledger
