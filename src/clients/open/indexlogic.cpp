#include "clients/open/indexlogic.h"

#include "clients/messages.h"
#include "clients/windowprogress.h"
#include "database/createab.h"
#include "database/javit.h"
#include "platform/table/workarea.h"
#include "shell/menu.h"
#include "shell/messages.h"
#include "shell/state.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;
using tbl::Database;
using tbl::Error;

namespace {

const QString kTitle = u"Á L L O M Á N Y O K   R EN D E Z É S E"_s;
const QString kTask = u"Kis türelmet kérek!"_s;

/// The rebuild behind the progress window, with the menu locked.
IndexResult withWindow(const std::function<IndexResult(const IndexOptions&)>& run)
{
    menu::MenuLock lock;
    WindowProgress window(kTitle, kTask, state().foablak.data());
    IndexOptions options;
    options.progress = &window;
    IndexResult r = run(options);
    window.finish();
    return r;
}

/// The rebuilt container, tested exclusively by the rebuild, from now on used shared.
void holdShared(const std::shared_ptr<Database>& db)
{
    try {
        db->share();
    } catch (const Error&) {
        // The screens open it again shared when they need it.
        session().closeDatabases();
    }
}

} // namespace

namespace clients {

ClientYear runClientYear(const QString& folder)
{
    const RunState& st = state();
    return ClientYear{folder.isEmpty() ? st.pkonyv : folder, st.pvkod, st.pev, st.pcver,
                      st.pakonyv};
}

void showNewerBuild(const QString& stored)
{
    const QStringList lines = newerBuildMessage(stored);
    uzen2(lines.value(0), lines.value(1));
}

bool reportIndexResult(const IndexResult& r)
{
    switch (r.outcome) {
    case IndexOutcome::Done:
        return true;
    case IndexOutcome::InUse:
        uzen2(kInUse, kNotSorted);
        return false;
    case IndexOutcome::NewerBuild:
        showNewerBuild(r.storedBuild);
        return false;
    case IndexOutcome::Damaged:
        uzen2(u"Az ügyfél adatbázisa megsérült, az adatok rendezése nem történt meg!"_s,
              u"Indítsa az „Adatbázis helyreállítása” programot!"_s);
        return false;
    case IndexOutcome::Failed:
        uzen2(u"Az adatok rendezése nem sikerült, az adatok nem változtak!"_s,
              r.failedTable.isEmpty() ? shell::kOpenFailed
                                      : u"Hiányzó vagy sérült állomány: %1"_s.arg(r.failedTable));
        return false;
    }
    return false;
}

bool index()
{
    return index(state().pkonyv);
}

bool index(const QString& folder)
{
    session().closeDatabases();
    const ClientYear cy = runClientYear(folder);
    // Damaged files are copied anew before their keys are rebuilt; one of
    // which nothing could be saved is left to the rebuild's own message.
    const FolderSalvage salvaged = salvageFolder(cy.folder, cy.programFolder);
    if (!salvaged.lines.isEmpty() && !salvaged.unreadable)
        uzen2(salvaged.lines.value(0), salvaged.lines.value(1));
    std::shared_ptr<Database> db;
    const bool done = reportIndexResult(withWindow([&](const IndexOptions& o) {
        try {
            // Opened in the run's session, where it stays as the current database.
            // Exclusive use is the test that nobody else works on the client's data.
            db = session().openDatabase(containerPath(folder), tbl::OpenMode::Exclusive);
        } catch (const Error& e) {
            IndexResult r;
            r.outcome = e.kind() == Error::Kind::InUse ? IndexOutcome::InUse : IndexOutcome::Failed;
            r.error = e.message();
            return r;
        }
        return rebuildContainer(db, cy, o);
    }));
    // The work goes on shared, as after the client selection: held exclusively, the
    // database would keep every other reader out until the program ends.
    if (done)
        holdShared(db);
    else
        session().closeDatabases();
    return done;
}

bool index(const std::shared_ptr<Database>& container)
{
    session().closeTables();
    const ClientYear cy = runClientYear();
    return reportIndexResult(withWindow([&](IndexOptions o) {
        o.checkBuild = false;
        return rebuildContainer(container, cy, o);
    }));
}

QStringList helyreallit()
{
    if (!index())
        return {};
    const auto db = session().openDatabase(containerPath(state().pkonyv), tbl::OpenMode::Shared);
    const QStringList problems = db->integrityCheck() + numberDamage(*db);
    if (!problems.isEmpty())
        uzen2(u"Az adatbázis ellenőrzése hibát talált!"_s, problems.first());
    return problems;
}

} // namespace clients
