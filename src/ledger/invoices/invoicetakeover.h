#pragma once

// What every invoice list's "Átvétel a könyvelőprogramból" asks and tells around its core
// read: the client's bookkeeping folders and layout, and the messages of a refused read.

#include "ledger/invoices/atvevbelatvetelcore.h"

#include <QDate>
#include <QString>
#include <functional>

namespace ledger {

enum class TakeOver
{
    Done,       ///< the list may be replaced
    Refused,    ///< the reason was shown; the list is as it was
    NoNextYear, ///< the preparation date's cut-off needs the following year's data
};

/// Where the open client's bookkeeping data are.
struct BookkeepingSource
{
    BookLayout layout;
    QString folder;     ///< the business year's (`atkonyv`)
    QString nextFolder; ///< the following year's
};

/// Refuses a client without a bookkeeping code; otherwise runs `read` over the client's
/// folders (a file that cannot be read is told as one in use) and tells why it refused. One
/// of `files` whose header names the other layout's code page is asked about first
/// (clients::codePagesAccepted()); a no refuses.
TakeOver takeOverInvoices(const InvoiceFiles& files,
                          const std::function<InvoiceReadStatus(const BookkeepingSource&)>& read);

/// The balance-sheet preparation date `bemutat.merldat` that a list's cut-off may follow
/// (null without the chapter-1 record), and its change on a list screen (true when a new
/// date was stored).
QDate preparationDate();
bool setPreparationDate(const QDate& date);

/// The warning about invoices kept under the code of a partner the partner file lacks.
void warnUnknownPartners(const QStringList& codes);

} // namespace ledger
