/*
 * Takes a client's year from the typed code to opened data, asking and reporting on the way. belep
 * checks code and year and lets the folder's state decide between creating, recreating and using
 * what is there; checkAndTest then migrates data of another build or runs the one-user test, and
 * finish sets up the register, the menu and the tables. The chosen client travels in the shared
 * run state and the held container in m_held. Open tables would block exclusive access, so the
 * session is emptied before such steps, and refuse brings the register back for the form.
 */
#include "clients/open/cegvaltlogic.h"

#include "clients/backup/visszatlogic.h"
#include "clients/clientfolders.h"
#include "clients/clientpaths.h"
#include "clients/messages.h"
#include "clients/open/buildcheck.h"
#include "clients/open/cegvaltcore.h"
#include "clients/open/indexlogic.h"
#include "clients/open/migration_hooks.h"
#include "clients/register/cegadatcore.h"
#include "clients/register/torleslogic.h"
#include "database/createab.h"
#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QScopeGuard>
#include <utility>

using namespace Qt::StringLiterals;
using progtables::kCeg;
using progtables::kCegall;
using tbl::Database;
using tbl::OpenMode;

namespace clients {

namespace {

const QString kCegallError = u"Hiba a cegall.dbf állomány megnyitásakor!"_s;
const QString kNoSuchClient = u"Ilyen kódú ügyfél nincs!"_s;
const QString kOpenedByMistake = u"Tévedésből nyitotta meg a %1. évet a korábbi verzióval?"_s;

/// The register's index marker in the program folder.
bool registerIndexValid()
{
    try {
        return programIndexValid(programDatabase());
    } catch (const tbl::Error&) {
        return true; // a register that cannot be opened is reported when it is opened
    }
}

void showMessage(const Message& m)
{
    // value() gives an empty string for a line that is not there, so a message may carry fewer
    // lines than its box shows.
    switch (m.kind) {
    case MessageKind::Uzen1:
        uzen1(m.lines.value(0));
        break;
    case MessageKind::Uzen12:
        uzen12(m.lines.value(0), m.lines.value(1));
        break;
    case MessageKind::Uzen3sok:
        uzen3sok(m.lines.value(0), m.lines.value(1), m.lines.value(2));
        break;
    case MessageKind::None:
        break;
    }
}

QString yearText(int year)
{
    // Pads on the left to four places: 2023 stays "2023", while 5 becomes "   5".
    return QString::number(year).rightJustified(4, u' ');
}

void openRegister()
{
    session().use(programDatabase(), kCeg, kCeg, OpenMode::Shared).setOrder(u"vkod"_s);
}

} // namespace

bool rebuildIndexes(const QString& folder)
{
    auto& s = session();
    s.closeDatabases();
    // A registered index hook takes the place of the built-in rebuild, and its answer is passed on
    // as the result.
    const auto& hook = migrationHooks().index;
    const bool ok = hook ? hook(folder) : clients::index(folder);
    // The rebuild leaves the container open; the caller opens what it needs.
    s.closeDatabases();
    return ok;
}

cegvaltLogic::Start cegvaltLogic::open()
{
    RunState& st = state();
    auto& s = session();
    st.patvalt = false;

    closeIfOpen(u"beall"_s);
    if (!nyithiba([&] { s.use(programDatabase(), u"beall"_s, u"beall"_s, OpenMode::Shared); }))
        return Start::NoSettings;
    const UpdateSwitch u = readUpdateSwitch(s.area(u"beall"_s));
    m_updateShown = u.shown;
    m_updateOn = u.on;
    // The switch now lives in m_updateShown and m_updateOn; switchUpdate opens the settings again
    // for itself when it has to write.
    s.close(u"beall"_s);

    // The data of a client opened before are closed here. The program database, which the
    // register is opened from next, is held meanwhile, so that it is not opened again.
    std::shared_ptr<tbl::Database> program;
    try {
        program = programDatabase();
    } catch (const tbl::Error&) {
        // Opened again by the register, which reports it.
    }
    s.closeDatabases();
    if (!nyithiba(openRegister))
        return Start::NoRegister;
    return Start::Ready;
}

// Opens the register again after a step that closed it. This can fail, so callers that read the
// register afterwards ask isOpen first.
void cegvaltLogic::cegny()
{
    if (!session().isOpen(kCeg))
        nyithiba(openRegister);
}

// The common way out of an opening that stops: whatever was opened for the client is closed and
// the register comes back for the form. It does not touch m_held, which belep's scope guard
// releases.
cegvaltLogic::Result cegvaltLogic::refuse()
{
    session().closeDatabases();
    cegny();
    return Result::Refused;
}

// Blank input leaves the code empty. An unknown code, or a register that cannot be opened, still
// returns the padded code, but with ok false and no name.
cegvaltLogic::Validation cegvaltLogic::validate(const QString& typed)
{
    Validation v;
    if (typed.trimmed().isEmpty()) {
        uzen2(clients::kEnterCode, QString());
        return v;
    }
    v.code = padCode(typed);
    cegny();
    auto& s = session();
    if (!s.isOpen(kCeg))
        return v;
    const CodeCheck c = checkCode(s.area(kCeg), typed);
    if (c.result != CodeCheck::Result::Found) {
        uzen2(kNoSuchClient, QString());
        return v;
    }
    v.ok = true;
    v.name = c.name;
    return v;
}

std::optional<cegvaltLogic::Validation> cegvaltLogic::chosen(int answer) const
{
    auto& s = session();
    // Any answer but 13 counts as no choice. The client is then read from the row the register
    // stands on, so nothing may move it between the picking and this call.
    if (answer != 13 || !s.isOpen(kCeg))
        return std::nullopt;
    const auto& ceg = s.area(kCeg);
    return Validation{true, ceg.text(u"vkod"_s), ceg.text(u"vnev"_s)};
}

int cegvaltLogic::startYear()
{
    return state().pev;
}

// Looks up the run state's client without a message, unlike validate: a code that is malformed or
// no longer registered simply gives nothing to start with.
std::optional<cegvaltLogic::Validation> cegvaltLogic::startClient()
{
    const QString code = state().pvkod;
    auto& s = session();
    if (!isClientCode(code) || !s.isOpen(kCeg))
        return std::nullopt;
    const CodeCheck c = checkCode(s.area(kCeg), code);
    if (c.result != CodeCheck::Result::Found)
        return std::nullopt;
    return Validation{true, c.code, c.name};
}

// create and finish take the client, year and folder from the run state, so this must run before
// either of them.
void cegvaltLogic::enterFolder(const QString& code, int year, const QString& folder)
{
    RunState& st = state();
    st.pvkod = code;
    st.pev = year;
    st.pkonyv = folder;
}

bool cegvaltLogic::create(const QString& folder, const ClientRow& reg)
{
    // mkpath also succeeds when the folder is already there, which is the case when damaged data
    // are created anew.
    if (!QDir().mkpath(folder)) {
        uzen2(u"Az adatállományok mappája nem hozható létre!"_s, QDir::toNativeSeparators(folder));
        return false;
    }
    try {
        const RunState& st = state();
        const CreateabResult r =
            createab(ClientYear{folder, st.pvkod, st.pev, st.pcver, st.pakonyv},
                     ClientVersions{reg.beszmod, reg.emod16, reg.mmod16});
        // The data stand; folders that could not be made are said, and made again when needed.
        if (!r.foldersNotCreated.isEmpty())
            uzen2(u"A következő mappák nem hozhatók létre:"_s,
                  QDir::toNativeSeparators(r.foldersNotCreated.join(u", "_s)));
    } catch (const tbl::Error& e) {
        // Data in use get a message of their own, because the user can try again later; other
        // table errors share the general one.
        if (e.kind() == tbl::Error::Kind::InUse)
            uzen2(clients::kInUse, kNotCreated);
        else
            uzen2(u"Az adatállományok létrehozása nem sikerült!"_s, QString());
        return false;
    }
    return true;
}

// Asks twice before touching anything, then tests that the folder is free, then rebuilds. The run
// state is left alone, so this works for a client that has not been entered.
cegvaltLogic::Repair cegvaltLogic::repairFolder(const QString& code, int year,
                                                const QString& folder)
{
    if (!holdsClientDatabase(folder)) {
        uzen12(u"A %1 kódú ügyfélnek nincsenek adatai a %2 évben!"_s.arg(code, yearText(year)),
               QString());
        return Repair::NoData;
    }
    if (!uzen3i(u"Biztosan helyre akarja állítani a %1 kódú ügyfélnek a %2 évi "
                u"adatállományát!"_s.arg(code, yearText(year)),
                u"Csak akkor végezze el a műveletet, ha senki nincs a cégben, különben "
                u"megsérülnek az adatok!"_s,
                u"Folytatja?"_s))
        return Repair::Declined;
    if (!uzen3i(u"SENKI NEM LEHET A CÉG ADATAIBAN!!!!!"_s, QString(), u"Folytatja?"_s))
        return Repair::Declined;
    // The client's exclusive lock first: nobody, this program included, may have it open.
    session().closeDatabases();
    {
        // This hold is only a test. It ends with the block, because the rebuild opens the
        // container itself and would run into our own lock.
        ExclusiveHold hold;
        if (hold.take(folder) == ExclusiveHold::Result::InUse) {
            uzen2(clients::kInUse, clients::kNotSorted);
            return Repair::InUse;
        }
    }
    // The rebuild reports its own failures.
    if (!rebuildIndexes(folder))
        return Repair::Failed;
    uzen1(u"Indítsa újra a programot!"_s);
    return Repair::Done;
}

// Works from the typed text alone: the code need not be in the register. A finished repair ends
// the program, while the other outcomes reopen the register, which repairFolder may have closed.
cegvaltLogic::Result cegvaltLogic::repair(const QString& typedCode, const QString& typedYear)
{
    const RepairRequest req = repairRequest(typedCode, typedYear);
    switch (req.result) {
    case RepairRequest::Result::NoCode:
        uzen1(u"Adja meg a helyreállítandó cég kódját!"_s);
        return Result::FocusCode;
    case RepairRequest::Result::BadCode: {
        // The code is checked before a folder path is built from it, so a malformed one never
        // reaches clientFolder.
        const QStringList bad = badClientCode(req.code);
        uzen2(bad.value(0), bad.value(1));
        cegny();
        return Result::Refused;
    }
    case RepairRequest::Result::BadYear:
        uzen2(badYearText(req.year), QString());
        cegny();
        return Result::FocusYear;
    case RepairRequest::Result::Ok:
        break;
    }
    const QString& code = req.code;
    const int year = req.year;
    const Repair r = repairFolder(code, year, clientFolder(state().pakonyv, code, year));
    if (r == Repair::Done)
        return Result::EndProgram;
    cegny();
    return Result::Refused;
}

// created tells belep how to go on: true means new data stand and the opening continues, false
// means the returned result is final.
cegvaltLogic::Result cegvaltLogic::offerRecreate(const QString& code, int year,
                                                 const QString& folder, bool& created)
{
    created = false;
    uzen2(u"A %1 kódú ügyfél %2 évi adatállományai hiányosak vagy sérültek!"_s.arg(code,
                                                                                   yearText(year)),
          u"Az adatok létrehozása nem fejeződött be, vagy az adatbázis megsérült."_s);
    // The row is read now, while the register still stands on the client found by belep; the
    // repair and the creation below close the register.
    const ClientRow reg = ClientRow::read(session().area(kCeg));
    // Repair is offered first because it keeps the data. Without a client database there is
    // nothing to rebuild, so only creation is left.
    if (holdsClientDatabase(folder)) {
        switch (repairFolder(code, year, folder)) {
        case Repair::Done:
            return Result::EndProgram;
        case Repair::InUse:
            return refuse();
        case Repair::Failed: // what cannot be repaired may still be created anew
        case Repair::Declined:
        case Repair::NoData:
            break;
        }
    }
    // Creating over what is there destroys it: a question of its own.
    if (!uzen3i(u"Szeretné az adatállományokat újonnan létrehozni?"_s,
                u"A mappában lévő korábbi adatok megsemmisülnek, visszaállításra nincs "
                u"lehetőség!"_s,
                u"Biztosan újra létrehozza a %1 kódú ügyfél %2 évi adatait?"_s.arg(code,
                                                                                   yearText(year))))
        return refuse();
    session().closeDatabases();
    {
        ExclusiveHold hold;
        if (hold.take(folder) == ExclusiveHold::Result::InUse) {
            uzen2(clients::kInUse, kNotCreated);
            return refuse();
        }
        // The creation takes the lock again itself, for as long as it writes.
    }
    // Entered only once the folder has proved free, since create reads the client and year from
    // the run state.
    enterFolder(code, year, folder);
    if (!create(folder, reg))
        return refuse();
    created = true;
    return Result::Opened;
}

void cegvaltLogic::evtorol(const QString& code, int year)
{
    const int ey = editionYear();
    // Only the edition's own year can be deleted here. With an edition year of 2023, a call for
    // 2022 returns without a question.
    if (year != ey)
        return;
    if (!uzen3(kOpenedByMistake.arg(ey)))
        return;
    if (!uzen3i(u"Szeretné törölni a korábbi verzióval létrehozott %1. évet?"_s.arg(ey),
                u"Törlést követően az ügyfél %1 évi adatai megsemmisülnek, visszaállításra "
                u"nincs lehetőség!"_s.arg(ey),
                u"Biztosan törölni szeretné a %1 kódú ügyfél %2 évi adatait?"_s.arg(
                    code, yearText(year))))
        return;
    // Tables we still had open would stand in the way of deleting the folder.
    session().closeDatabases();
    reportYearDeletion(deleteYearFolder(state().pakonyv, code, yearDigits(year)));
}

// Data of another build are migrated and then tested by reopening, and m_held stays empty. Data of
// this build go through the one-user test instead, which uses the hold folderState left in m_held
// or tries for a new one, and leave a shared container in m_held.
cegvaltLogic::Result cegvaltLogic::checkAndTest(const QString& folder)
{
    RunState& st = state();
    auto& s = session();
    QString cverzio;
    try {
        cverzio = storedBuild(s, folder);
    } catch (const tbl::Error&) {
        uzen1(kCegallError);
        return refuse();
    }
    s.closeDatabases();

    // Any difference in the stamp counts, whether the data are older or newer than this build.
    if (cverzio != st.pcver) {
        // Data of another build are migrated before anything else touches them.
        m_held.reset();
        MigrationJob job{folder, nullptr, nullptr};
        try {
            // Both files are had exclusively before the migration starts, so data in use are
            // refused while still unchanged. Our own hold had to go first, as it is on the same
            // container.
            job.container = Database::open(containerPath(folder), OpenMode::Exclusive);
            job.cegall = Database::open(cegallPath(folder), OpenMode::Exclusive);
        } catch (const tbl::Error&) {
            uzen2(clients::kInUse, QString());
            return refuse();
        }
        const auto& konvert = migrationHooks().konvert;
        if (!konvert) {
            uzen2(u"Az állományok egy másik programverzióval készültek, és átalakításuk ebben a "
                  u"programban még nem lehetséges!"_s,
                  u"Az adatok nem lettek megnyitva."_s);
            return refuse();
        }
        st.pvissza = false;
        try {
            st.pvissza = konvert(job);
        } catch (const tbl::Error&) {
            st.pvissza = false; // reported below like any migration that did not finish
        }
        // Drops the job's two exclusive handles, also after a success; the container could not be
        // reopened below while they live.
        job = MigrationJob{};
        if (!st.pvissza) {
            uzen2(u"Az állományok programmódosítás miatti konvertálása nem sikerült!"_s, QString());
            return refuse();
        }
        s.closeDatabases();
        // Shows that the migrated container opens again and that nobody else has it. The handle
        // ends with this block, leaving the way free for finish to open it shared.
        std::shared_ptr<Database> again;
        if (!nyithiba(
                [&] { again = Database::open(containerPath(folder), OpenMode::Exclusive); })) {
            uzen2(clients::kInUse, QString());
            return refuse();
        }
        return Result::Opened;
    }

    // The one-user test: nobody else may have the client's database open.
    auto test = m_held ? std::exchange(m_held, nullptr) : holdClient(folder);
    // A stale index in either the client's or the program's database leads to a rebuild of the
    // client's folder. The hold is given up for it and taken again afterwards; if somebody gets in
    // between, test is null and the opening is refused.
    if (test && (!test->marker(tbl::Marker::IndexValid) || !registerIndexValid())) {
        test.reset();
        rebuildIndexes(folder);
        test = holdClient(folder);
    }
    if (!test) {
        uzen2(kOtherUserHasClient, kOneUserPerClient);
        return refuse();
    }
    // The work goes on shared, on the same handle.
    test->share();
    // Keeps the container open until belep returns, so finish joins this handle and nobody can
    // take the data exclusively in the meantime.
    m_held = test;
    return Result::Opened;
}

// Needs the run state filled by enterFolder. The register comes first, since the caption and the
// client copy are taken from its row.
cegvaltLogic::Result cegvaltLogic::finish()
{
    RunState& st = state();
    auto& s = session();
    s.closeDatabases();
    // The register, on the opened client.
    if (!cegnyit()) {
        // Without a register the form has nothing to choose from, so it closes. An open register
        // means that just this client was not found, and another can be chosen.
        if (!s.isOpen(kCeg))
            return Result::CloseForm;
        return refuse(); // deleted by another user meanwhile: nothing is copied from it
    }
    auto& ceg = s.area(kCeg);
    const ClientRow reg = ClientRow::read(ceg);
    if (st.foablak)
        st.foablak->setWindowTitle(openedCaption(reg.vkod, reg.vnev, st.pev));
    st.atkonyv = atkonyvFolder(reg.atkod, reg.ktip, reg.megh, reg.utv, st.pev, st.pakonyv);

    // The client copy follows the register row; one in use is copied at the next opening.
    copyToClientCopy(s, ceg, st.pkonyv, OpenMode::Shared);

    menuall();

    try {
        auto db = s.openDatabase(containerPath(st.pkonyv), OpenMode::Shared);
        auto& obradat = s.use(db, u"obradat"_s, u"obradat"_s, OpenMode::Shared);
        obradat.goTop();
        if (!obradat.eof()) {
            const QDate a28 = obradat.date(u"a28"_s);
            // An empty cover sheet date must not overwrite the print date already set.
            if (a28.isValid())
                st.nydat = a28;
        }
    } catch (const tbl::Error&) {
        // Without the cover sheet the print date stays as it was.
    }
    allbe();
    return Result::Opened;
}

// The order matters: code, year and folder state are settled first, and only then are data
// created, migrated or opened. The run state takes the new client only after the questions for its
// case have been answered.
cegvaltLogic::Result cegvaltLogic::belep(const QString& typedCode, int year)
{
    RunState& st = state();
    auto& s = session();
    const QString code = padCode(typedCode);
    if (!recoverBeforeOpening(st.pakonyv))
        return refuse();
    cegny();
    if (!s.isOpen(kCeg))
        return Result::Refused;
    auto& ceg = s.area(kCeg);
    ceg.setOrder(u"vkod"_s);
    // A hit leaves the register on the client's row, which is read below and again in
    // offerRecreate.
    if (code.isEmpty() || !ceg.seek(code)) {
        uzen2(kNoSuchClient, QString());
        return Result::FocusCode;
    }
    // A registered code can still be malformed, and no folder may be named after it.
    if (!isClientCode(code)) {
        const QStringList bad = badClientCode(code);
        uzen2(bad.value(0), bad.value(1));
        return refuse();
    }
    const ClientRow reg = ClientRow::read(ceg);
    const QString folder = clientFolder(st.pakonyv, code, year);
    const int ey = editionYear();

    // Three outcomes matter here: a question that can be declined, a refusal, or going on. The
    // result of refuse is dropped in the first two because the year, not the code, has to be
    // corrected.
    const YearVerdict yv = judgeYear(year, ey, makerEmail());
    // A refused year is corrected next: the year field gets the focus.
    if (yv.action == YearAction::Ask &&
        !uzen3i(yv.lines.value(0), yv.lines.value(1), yv.lines.value(2))) {
        refuse();
        return Result::FocusYear;
    }
    if (yv.action == YearAction::Refuse) {
        if (yv.lines.size() == 3)
            uzen3sok(yv.lines[0], yv.lines[1], yv.lines[2]);
        else
            uzen2(yv.lines.value(0), QString());
        refuse();
        return Result::FocusYear;
    }

    bool created = false;
    // Lets the container go on every return below, after a success as well; by then finish has
    // asked the session for it.
    const auto release = qScopeGuard([this] { m_held.reset(); });
    switch (folderState(folder, m_held)) {
    case FolderState::InUse:
        uzen2(kOtherUserHasClient, kOneUserPerClient);
        return refuse();
    case FolderState::NoData:
        st.vissza = false;
        // Declining goes straight back to the code field without refuse, because no table has been
        // closed yet and the register is still open.
        if (!uzen4m(u"A %1 kódú ügyfélnek nincsenek adatállományai a %2 évben!"_s.arg(
                        code, yearText(year)),
                    u"Szeretné létrehozni?"_s))
            return Result::FocusCode;
        enterFolder(code, year, folder);
        if (!create(folder, reg))
            return refuse();
        created = true;
        break;
    case FolderState::Incomplete: {
        // The container may be held from the state check, and both the repair and the creation
        // need to take it exclusively themselves.
        m_held.reset();
        const Result r = offerRecreate(code, year, folder, created);
        if (!created)
            return r;
        break;
    }
    case FolderState::Created: {
        QString cverzio;
        try {
            // Leaves "cegall" open in the session, so it has to be closed before the folder can be
            // deleted or its files opened exclusively.
            cverzio = storedBuild(s, folder);
        } catch (const tbl::Error&) {
            uzen1(kCegallError);
            return refuse();
        }
        const BuildVerdict bv = judgeBuild(cverzio, year, ey);
        showMessage(bv.message);
        switch (bv.action) {
        case BuildAction::Refuse:
            return refuse();
        case BuildAction::DeleteOffer:
            closeIfOpen(kCegall);
            m_held.reset();
            evtorol(code, year);
            return refuse();
        // Agreeing only lets the opening go on. The conversion itself is done by checkAndTest,
        // which migrates data whose stamp differs from the running build.
        case BuildAction::ConvertOffer:
            if (!uzen3(kOpenedByMistake.arg(ey)))
                return refuse();
            if (!uzen3i(
                    u"Szeretné konvertálni az adatokat a %1 évi beszámolóhoz?"_s.arg(ey),
                    u"Konvertálás után már csak a program %1 programmal tudja használni. "_s.arg(
                        editionName()),
                    u"Biztosan szeretné konvertálni a %1 kódú ügyfél %2 évi adatait a %3 "
                    u"beszámolóhoz?"_s.arg(code, yearText(year), editionName())))
                return refuse();
            break;
        case BuildAction::Accept:
            break;
        }
        closeIfOpen(kCegall);
        // Only reached once the build is accepted, so a refusal above leaves the run state on its
        // earlier client.
        enterFolder(code, year, folder);
        break;
    }
    }

    s.closeDatabases();
    // Data just created carry this build's version and need neither a migration nor the one-user
    // test.
    if (!created) {
        const Result r = checkAndTest(folder);
        if (r != Result::Opened)
            return r;
    }
    s.closeDatabases();
    return finish();
}

void cegvaltLogic::upgradeRegister()
{
    // Another user having the register open changes nothing, and nothing is said.
    try {
        // The qualified name calls the free function; unqualified, this method would be found
        // instead. The call closes the register whatever its outcome, which is why it is reopened
        // below.
        clients::upgradeRegister(session(), programDatabase());
    } catch (const tbl::Error&) {
        // The program folder's database itself cannot be had: reported by the reopening.
    }
    nyithiba(openRegister);
}

// Returns the switch as it now stands. When the settings cannot be opened or the row cannot be
// written, that is the old value, so the form can show the result as it comes.
bool cegvaltLogic::switchUpdate()
{
    auto& s = session();
    closeIfOpen(u"beall"_s);
    if (!nyithiba([&] { s.use(programDatabase(), u"beall"_s, u"beall"_s, OpenMode::Shared); }))
        return m_updateOn;
    // A row that cannot be written keeps the switch as it was.
    if (const std::optional<bool> on = toggleUpdateSwitch(s.area(u"beall"_s)))
        m_updateOn = *on;
    closeIfOpen(u"beall"_s);
    return m_updateOn;
}

} // namespace clients
