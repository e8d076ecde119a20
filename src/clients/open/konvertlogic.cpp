/*
 * Runs the client database's migration inside the run's data session. The two konvert overloads
 * differ in who opens the container and `cegall`; both then pass konvertWithWindow a callback that
 * calls konvertDatabases. konvertWithWindow shows the window while that callback works, turns its
 * outcome into messages and starts the index rebuild once the steps are done.
 * openClientAssetTotals matches the type of hook the steps can take, and it writes state().pvissza
 * too, the flag konvertWithWindow clears before the steps and sets after a completed migration.
 */
#include "clients/open/konvertlogic.h"

#include "clients/open/indexlogic.h"
#include "clients/open/konvertwindow.h"
#include "clients/messages.h"
#include "database/assettotals.h"
#include "database/createab.h"
#include "database/openercore.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;
using tbl::Database;
using tbl::Error;

std::optional<AssetTotals> openClientAssetTotals(const std::shared_ptr<tbl::Database>& container)
{
    // The area `ceg` read below exists only after a successful opening; on failure pvissza keeps
    // the value it had.
    if (!cegnyit())
        return std::nullopt;
    const QString mmod16 = session().area(QStringLiteral("ceg")).text(QStringLiteral("mmod16"));
    std::optional<AssetTotals> t = balanceSheetAssetTotals(container, mmod16);
    // Refused as the balance-sheet opener refuses; the stored ratios stay.
    state().pvissza = t.has_value();
    if (!t)
        uzen1(statements::kNyitmerlFailed);
    return t;
}

namespace {

/// The window while the steps run, the messages of a refusal, the rebuild behind its
/// own window afterwards.
bool konvertWithWindow(const std::function<KonvertResult(const KonvertOptions&)>& run,
                       const AssetTotalsHook& assetTotals)
{
    RunState& st = state();
    st.pvissza = false;
    KonvertResult r;
    {
        // The block ends the form's life before the outcome is handled, so neither the outcome's
        // messages nor the rebuild's window share the screen with it.
        konvertForm form(st.foablak.data());
        form.start();
        KonvertOptions options;
        options.assetTotals = assetTotals;
        options.message = [](const QString& line1, const QString& line2) { uzen12(line1, line2); };
        options.rebuild = false; // behind its own window below
        r = run(options);
        form.finish();
    }
    switch (r.outcome) {
    case KonvertOutcome::Done:
        session().closeTables();
        // The overload taking a container works on the connection already held and skips the build
        // check, instead of opening the folder a second time.
        clients::index(r.container); // reports its own refusals; the migration stands either way
        st.pvissza = true;
        return true;
    case KonvertOutcome::InUse:
        uzen1(clients::kInUse);
        return false;
    case KonvertOutcome::NewerBuild:
        clients::showNewerBuild(r.storedBuild);
        return false;
    case KonvertOutcome::Failed:
        qWarning("konvert: step %d failed: %s", r.failedStep, qPrintable(r.error));
        return false;
    }
    return false;
}

} // namespace

bool konvert(const AssetTotalsHook& assetTotals)
{
    session().closeDatabases();
    const ClientYear cy = clients::runClientYear();
    return konvertWithWindow(
        [&](const KonvertOptions& o) {
            std::shared_ptr<Database> db, cegall;
            try {
                // In the run's session, where they stay open for the caller.
                db = session().openDatabase(containerPath(cy.folder), tbl::OpenMode::Exclusive);
                cegall = session().openDatabase(cegallPath(cy.folder), tbl::OpenMode::Exclusive);
            } catch (const Error& e) {
                // The container may already be open when `cegall` fails. Closing both keeps a
                // refused migration from holding the client's data exclusively.
                session().closeDatabases();
                KonvertResult r;
                r.outcome =
                    e.kind() == Error::Kind::InUse ? KonvertOutcome::InUse : KonvertOutcome::Failed;
                r.error = e.message();
                return r;
            }
            return konvertDatabases(db, cegall, cy, o);
        },
        assetTotals);
}

bool konvert(const std::shared_ptr<Database>& container, const std::shared_ptr<Database>& cegall,
             const AssetTotalsHook& assetTotals)
{
    // Only tables are closed here: the two databases are the caller's and must stay open and
    // exclusive for the steps.
    session().closeTables();
    const ClientYear cy = clients::runClientYear();
    return konvertWithWindow(
        [&](const KonvertOptions& o) { return konvertDatabases(container, cegall, cy, o); },
        assetTotals);
}
