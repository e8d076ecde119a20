/*
 * Carries out the two cover-sheet imports and tells the user how they ended. Both go the same way:
 * find the source through the session or the run state, read it, turn it into an ImportPlan, and
 * call applyImport() last. A problem that stops an import returns false before that call, so the
 * record is written only from a plan without faults. registerCoverImports() hands both functions
 * to the page's buttons.
 */
#include "filing/obrimportlogic.h"

#include "clients/clientpaths.h"
#include "clients/codepagelogic.h"
#include "clients/register/cegek.h"
#include "clients/takeoverlogic.h"
#include "filing/k00obrlogic.h"
#include "filing/obrimportcore.h"
#include "platform/table/error.h"
#include "platform/table/workarea.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;

namespace filing {

namespace {

const QString kImportFailed = u"Az átvétel sikertelen!"_s;

/// The faults of an input, and that nothing was taken over.
void faultsMessage(const QString& what, const QStringList& faults)
{
    // uzen3sok() takes three texts, so however many faults there are, they share the second one,
    // separated by semicolons.
    uzen3sok(what, faults.join(u"; "_s),
             u"Az átvétel sikertelen, a fedőlap adatai nem változtak."_s);
}

} // namespace

// The client is the row on which the area `ceg` stands; its `ktip`, `megh` and `utv` give the
// folder and its `atkod` the row to look for there.
bool konyvelobol(CoverRecord& r)
{
    tbl::WorkArea& ceg = session().area(u"ceg"_s);
    const int ktip = int(ceg.number(u"ktip"_s).toInt64());
    const QString folder = clients::localFolder(
        clients::cegekFolderText(ktip, ceg.text(u"megh"_s).trimmed(), ceg.text(u"utv"_s)),
        state().pakonyv);
    const QString atkod = ceg.text(u"atkod"_s);
    // `ktip` 1 means the DOS layout here and in findCegek() below. The two tests must agree, or
    // the file would be checked as one layout and read as the other.
    if (!clients::codePagesAccepted({folder}, {u"cegek.dbf"_s},
                                    ktip == 1 ? xbase::Layout::Dos : xbase::Layout::Windows))
        return false;
    const clients::CegekLookup found = clients::findCegek(
        folder, ktip == 1 ? clients::CegekLayout::Dos : clients::CegekLayout::Windows, atkod);
    switch (found.outcome) {
    case clients::CegekLookup::Outcome::NoFile:
        uzen2(u"Nincsenek könyvelési adatok a gépen!"_s, QString());
        return false;
    case clients::CegekLookup::Outcome::Unreadable:
        // The file is read where it lies: one that cannot be read is held by the
        // bookkeeping program.
        athiba([&] { throw tbl::Error(tbl::Error::Kind::InUse, found.path); });
        return false;
    // Damaged content is raised as Corrupt, not as InUse like the case above, so that the two
    // causes stay apart.
    case clients::CegekLookup::Outcome::Damaged:
        athiba([&] { throw tbl::Error(tbl::Error::Kind::Corrupt, found.path); });
        return false;
    case clients::CegekLookup::Outcome::NotFound:
        uzen2(u"Nincs "_s + atkod + u" kódú ügyfél a könyvelésben!"_s, QString());
        return false;
    case clients::CegekLookup::Outcome::Found:
        break;
    }
    const ImportPlan plan = planBookkeeping(r, found.row.fields, found.row.unreadable);
    if (!plan.faults.isEmpty()) {
        faultsMessage(u"A könyvelő program ügyféladatai közül ezek nem vehetők át:"_s, plan.faults);
        return false;
    }
    applyImport(r, plan);
    uzen12(u"Az adatok átvétele megtörtént."_s,
           u"A cég adatait (a szürkével megjelenő 1-4,7. pontokat) a kezdő képernyőn kell "
           u"átvenni a könyvelő programból."_s);
    return true;
}

bool elozoevbol(CoverRecord& r)
{
    const RunState& st = state();
    const int year = st.pev - 1;
    QString folder = clients::clientFolder(st.pakonyv, st.pvkod, year);
    // Without a folder from clientFolder() the path is put together here, so there is still one to
    // try and to name in the messages. No separator is added after `pakonyv`, so it has to end
    // with one.
    if (folder.isEmpty())
        folder = st.pakonyv + st.pvkod + clients::yearDigits(year) + u'/';
    const QString path = clientDatabasePath(folder);
    const QString which =
        st.pvkod + u" kódú ügyfél, "_s + QString::number(year) + u" éve, a keresett fájl: "_s;
    const QString inUse =
        u"Az átveendő ügyfél adatait nem lehet megnyitni ((használatban vannak)!"_s;

    const PreviousRead read = readPreviousCover(path);
    if (read.outcome == PreviousOutcome::Missing) {
        uzen3sok(u"Az átveendő ügyfél adatai nem léteznek!"_s, which + path + u" (obradat)"_s,
                 kImportFailed);
        return false;
    }
    if (read.outcome == PreviousOutcome::InUse) {
        uzen3sok(inUse, which + path + u" (obradat)"_s, kImportFailed);
        return false;
    }
    // No return here: `obradat` was read, so the import goes on without the signatories kept in
    // `obradat2`.
    if (read.obradat2InUse)
        uzen3sok(inUse, which + path + u" (obradat2)"_s, kImportFailed);
    // Two checks follow each other: first whether last year's fields can be used as they are,
    // then, once planned, whether their values fit this year's record.
    if (!read.faults.isEmpty()) {
        clients::sourceFaulty(read.faults);
        return false;
    }
    const ImportPlan plan = planPreviousYear(r, read.cover);
    if (!plan.faults.isEmpty()) {
        faultsMessage(u"Az előző év fedőlapjának ezek az adatai nem férnek el a mezőikben:"_s,
                      plan.faults);
        return false;
    }
    applyImport(r, plan);
    return true;
}

void registerCoverImports()
{
    setCoverImport(ImportSource::Bookkeeping,
                   [](CoverRecord& r, QWidget*) { return konyvelobol(r); });
    setCoverImport(ImportSource::PreviousYear,
                   [](CoverRecord& r, QWidget*) { return elozoevbol(r); });
}

} // namespace filing
