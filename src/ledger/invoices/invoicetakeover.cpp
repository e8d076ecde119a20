/*
 * Surrounds a list's own read of the bookkeeping files with the checks before it and the messages
 * after it. The open client's record and the run state give the folders and layout, the code pages
 * are agreed, and only then does the caller's `read` run. Its status becomes one of three
 * outcomes, with nothing replaced here. The preparation date kept in `bemutat` is read and changed
 * here as well.
 */
#include "ledger/invoices/invoicetakeover.h"

#include "clients/clientpaths.h"
#include "clients/codepagelogic.h"
#include "database/elavult.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;

namespace ledger {

TakeOver takeOverInvoices(const InvoiceFiles& files,
                          const std::function<InvoiceReadStatus(const BookkeepingSource&)>& read)
{
    const RunState& st = state();
    if (st.atkonyv.isEmpty()) {
        uzen2(u"Nics megadva az ügyfélnek a könyvelőprogrambeli kódja."_s,
              u"Adja meg az ügyfelek karbantaró képernyőjén azt."_s);
        return TakeOver::Refused;
    }
    const tbl::WorkArea& ceg = session().area(u"ceg"_s);
    // Without a client record there is no program type or folder to work from.
    if (ceg.eof())
        return TakeOver::Refused;
    const int ktip = int(ceg.number(u"ktip"_s).toInt64());
    // Type 2 selects the Windows layout, every other value the Dos one. The following year's
    // folder is asked for with pev + 1, so business year 2023 looks for 2024.
    const BookkeepingSource source{ktip == 2 ? BookLayout::Windows : BookLayout::Dos, st.atkonyv,
                                   clients::atkonyvFolder(ceg.text(u"atkod"_s), ktip,
                                                          ceg.text(u"megh"_s), ceg.text(u"utv"_s),
                                                          st.pev + 1, st.pakonyv)};

    // Asked before anything is read, so a no ends the take-over without running `read`.
    if (!clients::codePagesAccepted(
            {source.folder, source.nextFolder}, {files.invoices, files.payments, files.partners},
            source.layout == BookLayout::Dos ? xbase::Layout::Dos : xbase::Layout::Windows))
        return TakeOver::Refused;

    using Outcome = InvoiceReadStatus::Outcome;
    // Declared outside the lambda because the switch below still needs it after athiba() has
    // returned.
    InvoiceReadStatus status;
    // A file that is there but cannot be read is told as a failed copy is.
    if (!athiba([&] {
            status = read(source);
            // `read` reports an unreadable file as a status; throwing it as an error here lets
            // athiba() handle it together with errors thrown by `read` itself.
            if (status.outcome == Outcome::Unreadable)
                throw tbl::Error(status.damaged ? tbl::Error::Kind::Corrupt : tbl::Error::Kind::Io,
                                 status.file);
        }))
        return TakeOver::Refused;
    const QString failed = u"Az átvétel sikertelen!"_s;
    switch (status.outcome) {
    case Outcome::Done:
        return TakeOver::Done;
    case Outcome::MissingFile:
        uzen2(u"A könyvelőprogramban nincs meg a keresett adat."_s, failed);
        return TakeOver::Refused;
    case Outcome::NoNextYear:
        uzen2(u"Mivel nincs az ügyfélnek a KÖVETKEZŐ ÉVRE adata a könyvelésben,"_s,
              u"így a mérlegkészítés időpontjáig nem követhetők a számlák!"_s);
        return TakeOver::NoNextYear;
    case Outcome::MissingField:
        // Both values go in with one arg() call, so a percent sign within the file name is not
        // taken for a place marker.
        uzen2(u"A könyvelőprogram %1 állományában nincs %2 mező."_s.arg(status.file, status.field),
              failed);
        return TakeOver::Refused;
    case Outcome::OutOfRange:
        uzen2(u"Túl nagy szám: %1 %2 számla."_s.arg(status.file, status.szamla),
              failed + u" A számlák listája nem változott."_s);
        return TakeOver::Refused;
    // This outcome has already been thrown as an error above; the case keeps the switch complete
    // and would also end as Refused.
    case Outcome::Unreadable:
        break;
    }
    return TakeOver::Refused;
}

QDate preparationDate()
{
    const tbl::WorkArea& b = session().area(u"bemutat"_s);
    return b.eof() ? QDate() : b.date(u"merldat"_s);
}

bool setPreparationDate(const QDate& date)
{
    tbl::WorkArea& b = session().area(u"bemutat"_s);
    // An unchanged date is not written again, so false can mean no record, the same date or a
    // failed store.
    if (b.eof() || b.date(u"merldat"_s) == date)
        return false;
    return nyithiba([&] { replaceMarked(b, {{u"merldat"_s, date}}); });
}

void warnUnknownPartners(const QStringList& codes)
{
    if (codes.isEmpty())
        return;
    uzen12(u"A partnertörzsben nincs meg a számlák partnerkódja: "_s + codes.join(u", "_s),
           u"Ezek a számlák a zárójelbe tett kóddal kerültek a listába."_s);
}

} // namespace ledger
