/*
 * Connects the screen to its tables, the run-wide state and the messages, while the rules
 * themselves stay in free functions that get their work areas as arguments. The table list goes to
 * the base class, and opened() fills m_opening from the open areas for the pages to read. The
 * take-over looks up last year's database, hands it on as a pointer that may be null, and turns
 * the returned TakeOver into messages and one bool.
 */
#include "chapters/general/k01alt1logic.h"

#include "chapters/frame/listrows.h"
#include "clients/clientpaths.h"
#include "clients/takeoverlogic.h"
#include "database/createab.h"
#include "ledger/fromyear/forrascore.h"
#include "platform/table/workarea.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"
#include "statements/openers.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace general {

namespace {

// The screen's own tables; the register and the statements come through their openers.
const std::vector<chapters::ScreenTables::Use> kTables = {
    {u"bemutat"_s, OpenMode::Shared, u""_s},
    {u"mszov"_s, OpenMode::Shared, u"standkod"_s},
    {u"tagok"_s, OpenMode::Exclusive, u""_s},
    {u"telhely"_s, OpenMode::Exclusive, u""_s},
    {u"utemez"_s, OpenMode::Exclusive, u""_s},
    {u"konyvdij"_s, OpenMode::Exclusive, u""_s},
    {u"obradat"_s, OpenMode::Shared, u""_s},
    {u"obradat2"_s, OpenMode::Shared, u""_s},
    // Not used here, but held for the time of the screen as the informative chapter's
    // screen holds them, so that the general part's texts and those lists change together.
    {u"jelbef1"_s, OpenMode::Shared, u""_s},
    {u"jelbef2"_s, OpenMode::Exclusive, u""_s},
    {u"tobbef1"_s, OpenMode::Exclusive, u""_s},
    {u"tobbef2"_s, OpenMode::Exclusive, u""_s},
    {u"kozbef1"_s, OpenMode::Exclusive, u""_s},
    {u"kozbef2"_s, OpenMode::Exclusive, u""_s},
    {u"szaltal"_s, OpenMode::Exclusive, u""_s},
};

} // namespace

k01alt1Logic::k01alt1Logic() : ScreenLogic(kTables, chapters::ScreenTables::Statements) {}

bool k01alt1Logic::opened()
{
    return nyithiba([&] {
        m_opening = deriveOnOpening({area(u"bemutat"_s), area(u"ceg"_s), area(u"merleg"_s),
                                     area(u"obradat"_s), area(u"mszov"_s)});
    });
}

void k01alt1Logic::cleanUp()
{
    nyithiba([&] {
        if (session().isOpen(u"tagok"_s)) {
            // The table list opens `tagok` exclusively, which pack() relies on to drop the removed
            // rows physically. Blank rows therefore have to be removed before the pack.
            tbl::WorkArea& tagok = session().area(u"tagok"_s);
            chapters::removeBlankRows(tagok, u"nev"_s);
            tagok.pack();
        }
    });
}

QString k01alt1Logic::reportForm() const
{
    // Stays empty when the block fails before the assignment, so the caller gets an empty text and
    // not a partial one.
    QString text;
    nyithiba([&] {
        const tbl::WorkArea& ceg = area(u"ceg"_s);
        text = reportFormText(area(u"mszov"_s), ceg.text(u"beszmod"_s), ceg.text(u"emod16"_s),
                              ceg.text(u"mmod16"_s));
    });
    return text;
}

bool k01alt1Logic::takeOverPreviousYear()
{
    const RunState& st = state();
    const int year = st.pev - 1;
    const QString folder = clients::clientFolder(st.pakonyv, st.pvkod, year);
    const QString file = QDir::toNativeSeparators(containerPath(folder));
    // Remains null when the folder name is empty, the container does not exist or opening it
    // throws. The core function accepts null and reports it as a source that could not be read, so
    // the three cases end in the same message below.
    std::shared_ptr<tbl::Database> source;
    if (!folder.isEmpty() && QFileInfo::exists(containerPath(folder))) {
        try {
            source = ledger::openSource(folder);
        } catch (const tbl::Error&) {
        }
    }
    // Asked only where the take-over would replace what the user typed.
    const auto ask = [](const QStringList& typed) {
        return chapters::goOnReplacing(
            !typed.isEmpty(),
            u"Az első négy oldalon már vannak beírt adatok, az átvétel felülírja őket."_s);
    };
    TakeOver done;
    const bool wrote = nyithiba([&] {
        done = general::takeOverPreviousYear(*m_db, area(u"bemutat"_s), area(u"tagok"_s),
                                             area(u"telhely"_s), source, {}, ask);
    });
    // A refusal has to be sorted out first: it also leaves nothing copied, and further down it
    // would be announced as a missing source.
    if (!wrote || done.declined)
        return false;
    if (!done.faults.isEmpty()) {
        clients::sourceFaulty(done.faults);
        return false;
    }
    if (!done.done) {
        sourceMissing(QString::fromUtf16(kSourceMissing), st.pvkod, year, file + u" (bemutat)"_s);
        return false;
    }
    // From here on the record itself has been copied. Older data or a list that was kept produce
    // messages, but the result stays true so that the caller still refreshes the pages.
    for (const QString& group : std::as_const(done.missingGroups))
        uzen3sok(u"Az átveendő ügyfél adatai régebbi verzióban készültek,"_s,
                 u"az adatok egy része abban még nem szerepelt!"_s,
                 u"Nem került átvételre: "_s + group);
    for (const QString& list : std::as_const(done.unfitLists))
        sourceMissing(QString::fromUtf16(kSourceUnfit), st.pvkod, year,
                      file + u" (%1)"_s.arg(list));
    // A list already named as unfit is left out here, otherwise the user would get two messages
    // for the same list.
    if (!done.membersCopied && !done.unfitLists.contains(u"tagok"_s))
        sourceMissing(QString::fromUtf16(kSourceMissing), st.pvkod, year, file + u" (tagok)"_s);
    if (!done.sitesCopied && !done.unfitLists.contains(u"telhely"_s))
        sourceMissing(QString::fromUtf16(kSitesMissing), st.pvkod, year, file + u" (telhely)"_s);
    return true;
}

} // namespace general
