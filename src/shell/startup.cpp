#include "shell/startup.h"

#include "platform/files/savefile.h"
#include "platform/forms/fontwarmup.h"
#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/hooks.h"
#include "shell/progupgrade.h"
#include "shell/routines.h"
#include "shell/setall.h"
#include "shell/state.h"

#include <QDir>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

QString mainCaption()
{
    const RunState& st = state();
    return u"Beszámolókészítő program (20"_s + st.pverzio.left(2) +
           u". évről szóló beszámolóhoz, OBR rendszerhez) Program verzió: "_s +
           st.pverzio.trimmed();
}

namespace startup {

namespace {

// Zoom factors outside what the window-size dialog accepts would make the
// forms unusable; such a stored value counts as unzoomed.
double zoomOf(tbl::Decimal novel)
{
    const double f = double(novel.raw()) / double(tbl::Decimal::kScale);
    return (f < 0.8 || f > 2.0) ? 1.0 : f;
}

/// The program database, opened shared for the steps of start-up and the selection that
/// follows them, each of which would open it again: while this handle lives the run's
/// session hands it out (also after its databases were closed). One try, as the table
/// creation makes: while another user holds the database nothing is opened here, and the
/// register check waits for it and reports it.
std::shared_ptr<tbl::Database> openForStartUp(const QString& programFolder)
{
    if (!tbl::Database::canOpen(progtables::databasePath(programFolder), OpenMode::Shared))
        return {};
    try {
        return programDatabase();
    } catch (const tbl::Error&) {
        return {};
    }
}

} // namespace

void prepareState(const QString& programFolder)
{
    RunState& st = state();
    st.pakonyv = programFolder;
    st.pkonyv = programFolder;
    // Files named without a folder: pictures first, then the program folder.
    QDir::setSearchPaths(u"kepek"_s, {programFolder + u"kepek/"_s, programFolder});
    setall();
}

void readInstallation()
{
    RunState& st = state();
    auto& s = session();
    try {
        auto& h = s.use(programDatabase(), u"hasznalo"_s, u"hasznalo"_s, OpenMode::Shared);
        h.goTop();
        st.hasznk = h.text(u"hasznk"_s);
        st.hasznv = h.text(u"hasznv"_s);
    } catch (const tbl::Error&) {
        // An installation record that cannot be read leaves the name blank;
        // nothing else depends on it.
    }
    closeIfOpen(u"hasznalo"_s);
}

QString checkRegister()
{
    session().closeDatabases();
    try {
        return progtables::checkCegIndex(programDatabase());
    } catch (const tbl::Error&) {
        return progtables::cegNemNyithato();
    }
}

QString upgrade()
{
    RunState& st = state();
    auto& s = session();
    QString failure;
    try {
        auto db = programDatabase();
        auto& beall = s.use(db, u"beall"_s, u"beall"_s, OpenMode::Shared);
        beall.goTop();
        if (beall.eof()) {
            // A settings table that lost its row gets a new one with the defaults.
            if (!beall.lockTable())
                throw tbl::Error(tbl::Error::Kind::InUse, u"beall"_s);
            beall.appendBlank();
            beall.unlock();
        }
        failure = progtables::upgradeByBuild(db, beall.text(u"verzio"_s));
        if (failure.isEmpty())
            failure = progtables::completeBeall(db);
        if (failure.isEmpty()) {
            // completeBeall may have opened a new work area.
            auto& b = s.area(u"beall"_s);
            b.goTop();
            st.nagyitas = zoomOf(b.number(u"novel"_s));
        }
    } catch (const tbl::Error&) {
        failure = progtables::beallNemNyithato();
    }
    closeIfOpen(u"beall"_s);
    return failure;
}

bool dueDialogs()
{
    RunState& st = state();
    auto& s = session();
    closeIfOpen(u"beall"_s);
    bool modkell = false;
    bool figyel = false;
    try {
        auto& beall = s.use(programDatabase(), u"beall"_s, u"beall"_s, OpenMode::Shared);
        beall.goTop();
        modkell = beall.logical(u"modkell"_s);
        figyel = beall.logical(u"figyel"_s);
    } catch (const tbl::Error&) {
        // Without the settings row neither is due; start-up goes on.
        return true;
    }
    if (modkell)
        callHook(hooks().modos);
    if (figyel) {
        closeIfOpen(u"beall"_s);
        st.pvissza = false;
        callHook(hooks().httpletolt);
        if (st.pvissza) {
            s.closeTables();
            return false;
        }
    }
    s.closeTables();
    return true;
}

Result run(const QString& programFolder, const WindowSteps& window)
{
    resetState();
    prepareState(programFolder);
    callHook(window.prepare);
    if (const QString m =
            hooks().recoverRestore ? hooks().recoverRestore(programFolder) : QString();
        !m.isEmpty()) {
        session().closeDatabases();
        forms::awaitFontWarmUp(); // before the message's window
        return {Outcome::Failed, m};
    }
    // What killed runs left in the program folder goes at every start, not only at the one
    // that makes a new database there.
    files::removeStaleWorkFolders(programFolder, QString::fromLatin1(files::kSaveWorkPrefix));
    auto database = openForStartUp(programFolder);
    progtables::createbe(programFolder, database);
    if (!database)
        database = openForStartUp(programFolder); // a new program folder's, just created
    callHook(window.defineMenu);
    Result r;
    if (QString m = checkRegister(); !m.isEmpty())
        r = {Outcome::Failed, m};
    else if (QString m = upgrade(); !m.isEmpty())
        r = {Outcome::Failed, m};
    else
        readInstallation();
    // Every way on from here shows a window.
    forms::awaitFontWarmUp();
    if (r.outcome == Outcome::Selection && !dueDialogs())
        r = {Outcome::Download, {}};
    session().closeDatabases();
    // The selection opens the register from the handle start-up holds.
    if (r.outcome == Outcome::Selection)
        callHook(hooks().cegvalt);
    return r;
}

} // namespace startup
