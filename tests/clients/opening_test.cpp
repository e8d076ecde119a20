/*
 * Tests the opening of a client's year through cegvaltLogic, without its window. A test prepares
 * register rows and year folders, then calls belep, which queues the answers, runs one attempt and
 * keeps the dialogs it raised. Recorders stand in for the migration and index routines, so a test
 * can tell which of them the opening asked for. The run state is global and outlives an attempt,
 * so the order of attempts matters, and freshRun comes between a successful opening and the next
 * attempt.
 */
#include "clients/open/cegvaltlogic.h"
#include "clients/clientfolders.h"
#include "clients/open/migration_hooks.h"
#include "clients_fixture.h"
#include "platform/forms/dialogresponder.h"
#include "shell/menu.h"
#include "shell/routines.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using clients::cegvaltLogic;
using Result = cegvaltLogic::Result;

namespace {

const int kIgen = Qt::Key_I;
const int kNem = Qt::Key_N;
const int kOk = Qt::Key_Return;

// The same two lines are expected whether the other user holds the client exclusively or merely
// shared.
const QStringList kOneUser{u"Jelenleg másik felhasználó használja az ügyfél adatait!"_s,
                           u"Egy ügyfelet egyszerre csak egy felhasználó használhat!"_s};

class Opening : public ClientsTest
{
protected:
    // The row of client 001 carries values that later tests look for: atkod 012 becomes part of
    // the path in atkonyv, and the name, telephone and emod16 must turn up in the client's own
    // copy.
    void SetUp() override
    {
        ClientsTest::SetUp();
        addClient(u"001"_s, u"Minta Kft"_s,
                  {{u"atkod"_s, u"012"_s},
                   {u"ktip"_s, 1},
                   {u"megh"_s, u"C:"_s},
                   {u"telefon"_s, u"123456"_s},
                   {u"beszmod"_s, u"2"_s},
                   {u"emod16"_s, u"F"_s},
                   {u"mmod16"_s, u"B"_s}});
        // Records the folder, then writes the current build into the data as a real migration
        // would; the build table test reads that stamp back. The session is local, so the table is
        // closed again before the opening goes on.
        migrationHooks().konvert = [this](const MigrationJob& job) {
            migrated << job.folder;
            // A migration stamps the data with the current build.
            tbl::DataSession s;
            auto& cegall = s.use(job.cegall, u"cegall"_s);
            cegall.goTop();
            cegall.replace(u"cverzio"_s, state().pcver);
            return true;
        };
        // Only records the request and reports success. It does not set the index marker, so tests
        // with this hook show that a rebuild was asked for, not that it was done.
        migrationHooks().index = [this](const QString& f) {
            indexed << f;
            return true;
        };
    }

    /// Opens the selection's logic and presses "Belép" with the answers queued.
    Result belep(const QString& code, int year, std::vector<int> answers)
    {
        // The responder lives for this one attempt only, so its results are copied into the
        // members before it goes.
        DialogResponder r;
        for (int k : answers)
            r.answer(k);
        // The logic is opened anew for each attempt, as when the selection window comes up again.
        EXPECT_EQ(logic.open(), cegvaltLogic::Start::Ready);
        const Result result = logic.belep(code, year);
        shown = r.shown();
        unexpected = r.unexpected();
        pending = r.pending();
        return result;
    }
    QStringList names() const
    {
        QStringList n;
        for (const ShownDialog& d : shown)
            n << d.name;
        return n;
    }

    // One object serves the whole test, so a later attempt also shows what an earlier refusal left
    // behind in it.
    cegvaltLogic logic;
    // Belongs to the latest belep call only. Each call replaces it, so check it before the next
    // attempt.
    std::vector<ShownDialog> shown;
    int unexpected = 0;
    int pending = 0;
    // Unlike the dialogs, this list and indexed grow over all attempts until a test clears them.
    QStringList migrated;
    QStringList indexed;
};

// One row of the table below: the build stamp and year of the data, the answers given, and what
// must follow.
struct BuildRun
{
    const char* name;
    // The build stamp written into the client's data before the attempt; empty stands for data
    // without one.
    const char* cverzio;
    int year;
    std::vector<int> answers;
    Result result;
    QStringList dialogs;
    // Whether the migration routine must have been called.
    bool migrated;
    // Whether the year's folder must be gone afterwards.
    bool folderGone;
};

// Each kind of row of the build table, driven through the real opening.
TEST_F(Opening, BuildTableThroughTheOpening)
{
    // The outcome depends on stamp and year together. Build 820 is refused outright for 2022, but
    // for 2023 it can be converted after two yes answers. Build 639 is migrated without a
    // question, while 840 and 845 are refused and left unmigrated. For 650 two yes answers delete
    // the folder, and the result is still Refused because nothing is left to open.
    const BuildRun runs[] = {
        {"current build, every index valid", "838", 2023, {}, Result::Opened, {}, false, false},
        {"another accepted build is migrated", "639", 2023, {}, Result::Opened, {}, true, false},
        {"a later build of this edition is refused, never migrated",
         "840",
         2023,
         {kOk},
         Result::Refused,
         {u"uzen12"_s},
         false,
         false},
        {"blank build", "", 2023, {kOk}, Result::Refused, {u"uzen12"_s}, false, false},
        {"newer edition", "845", 2023, {kOk}, Result::Refused, {u"uzen12"_s}, false, false},
        {"22VUV for its own year",
         "820",
         2022,
         {kOk},
         Result::Refused,
         {u"uzen12"_s},
         false,
         false},
        {"22VUV converted after two yes",
         "820",
         2023,
         {kOk, kIgen, kIgen},
         Result::Opened,
         {u"uzen12"_s, u"uzen3"_s, u"uzen3i"_s},
         true,
         false},
        {"22VUV, not opened by mistake",
         "820",
         2023,
         {kOk, kNem},
         Result::Refused,
         {u"uzen12"_s, u"uzen3"_s},
         false,
         false},
        {"22VUV, conversion declined",
         "820",
         2023,
         {kOk, kIgen, kNem},
         Result::Refused,
         {u"uzen12"_s, u"uzen3"_s, u"uzen3i"_s},
         false,
         false},
        {"16ZIZ deleted after two yes",
         "650",
         2023,
         {kOk, kIgen, kIgen, kOk},
         Result::Refused,
         {u"uzen12"_s, u"uzen3"_s, u"uzen3i"_s, u"uzen2"_s},
         false,
         true},
        {"16ZIZ, deletion declined",
         "650",
         2023,
         {kOk, kIgen, kNem},
         Result::Refused,
         {u"uzen12"_s, u"uzen3"_s, u"uzen3i"_s},
         false,
         false},
        {"an older edition, one line",
         "450",
         2023,
         {kOk, kNem},
         Result::Refused,
         {u"uzen1"_s, u"uzen3"_s},
         false,
         false},
    };
    for (const BuildRun& run : runs) {
        SCOPED_TRACE(run.name);
        // The recorder keeps adding, so without this a migration in one row would count for the
        // rows after it.
        migrated.clear();
        // The stamps are plain digits, so Latin-1 is enough here.
        const QString f = makeYear(u"001"_s, run.year, QString::fromLatin1(run.cverzio));
        EXPECT_EQ(belep(u"001"_s, run.year, run.answers), run.result);
        EXPECT_EQ(names(), run.dialogs);
        EXPECT_EQ(unexpected, 0);
        // An answer left over would mean that a dialog the row expects never came.
        EXPECT_EQ(pending, 0);
        EXPECT_EQ(!migrated.isEmpty(), run.migrated);
        EXPECT_EQ(!QFileInfo::exists(f), run.folderGone);
        EXPECT_EQ(indexed, QStringList()); // the migration rebuilds the indexes itself
        if (run.result == Result::Opened) {
            EXPECT_EQ(state().pkonyv, f);
            // Holds for both ways of opening: the migrated rows get the stamp from the recorder,
            // and the 838 row shows that 838 is the current build.
            EXPECT_EQ(rowValue(f, u"cegall"_s, u"cverzio"_s).toString(), state().pcver);
        }
        // The rows reuse client 001, so what the last attempt opened and set has to be cleared
        // before its folder is made again.
        freshRun();
    }
}

TEST_F(Opening, MigrationWithoutTheMigrationRoutineIsRefused)
{
    // Takes the recorders away. Build 639, which is otherwise migrated silently, now has no
    // routine to do it.
    resetMigrationHooks();
    const QString f = makeYear(u"001"_s, 2023, u"639"_s);
    EXPECT_EQ(belep(u"001"_s, 2023, {kOk}), Result::Refused);
    ASSERT_EQ(names(), QStringList{u"uzen2"_s});
    EXPECT_TRUE(shown[0].lines[0].contains(u"másik programverzióval"_s));
    // The stamp must stay at 639. If a refused migration changed it, the next attempt would take
    // the old data for current.
    EXPECT_EQ(rowValue(f, u"cegall"_s, u"cverzio"_s).toString(), u"639"_s);
    // After every refusal the register is open again for the next attempt.
    EXPECT_TRUE(session().isOpen(u"ceg"_s));
}

TEST_F(Opening, AFailedMigrationIsRefused)
{
    // Replaces the recorder with one that reports failure. The data are not opened half converted;
    // the attempt ends with its own message.
    migrationHooks().konvert = [](const MigrationJob&) { return false; };
    makeYear(u"001"_s, 2023, u"830"_s);
    EXPECT_EQ(belep(u"001"_s, 2023, {kOk}), Result::Refused);
    ASSERT_EQ(names(), QStringList{u"uzen2"_s});
    EXPECT_EQ(shown[0].lines[0],
              u"Az állományok programmódosítás miatti konvertálása nem sikerült!"_s);
    EXPECT_FALSE(state().pvissza);
}

// The edition is for 2023. For 2024 a warning can be accepted, while 2025 is refused without a
// choice. Where the focus goes tells the cases apart: to the year when the year is given up, to
// the code when only the creation is declined.
TEST_F(Opening, YearChecks)
{
    // The year after the edition's: the warning, then (going on) the creation question.
    EXPECT_EQ(belep(u"001"_s, 2024, {kNem}), Result::FocusYear);
    EXPECT_EQ(names(), QStringList{u"uzen3i"_s});
    EXPECT_EQ(belep(u"001"_s, 2024, {kIgen, kNem}), Result::FocusCode);
    ASSERT_EQ(names(), (QStringList{u"uzen3i"_s, u"uzen4m"_s}));
    EXPECT_EQ(shown[1].lines,
              (QStringList{u"A 001 kódú ügyfélnek nincsenek adatállományai a 2024 évben!"_s,
                           u"Szeretné létrehozni?"_s}));
    // Going on past the warning is not yet consent to create; after the second no there must be no
    // folder.
    EXPECT_FALSE(QFileInfo::exists(yearFolder(u"001"_s, 2024)));

    EXPECT_EQ(belep(u"001"_s, 2025, {kOk}), Result::FocusYear);
    ASSERT_EQ(names(), QStringList{u"uzen3sok"_s});
    EXPECT_EQ(shown[0].lines[1],
              u"A 2025 év beszámolóját már nem tudja elkészíteni ezzel a verzióval."_s);
    EXPECT_TRUE(state().pvkod.isEmpty()); // refusals before the build check change nothing
    EXPECT_EQ(state().pkonyv, program());
}

TEST_F(Opening, UnknownCodeOnBelep)
{
    // The register holds only 001, so code 9 is refused with a message and the focus returns to
    // the code.
    EXPECT_EQ(belep(u"9"_s, 2023, {kOk}), Result::FocusCode);
    ASSERT_EQ(names(), QStringList{u"uzen2"_s});
    EXPECT_EQ(shown[0].lines[0], u"Ilyen kódú ügyfél nincs!"_s);
}

// Register rows whose code is no client code (a copied or damaged register: the data form
// cannot make one) are refused before the code becomes a folder; nothing is created.
TEST_F(Opening, ADamagedRegisterCodeBecomesNoFolder)
{
    for (const QString& code : {u"../"_s, u"./1"_s, u"/.."_s}) {
        SCOPED_TRACE(code.toStdString());
        addClient(code, u"Sérült sor"_s);
        // The folder that plain joining would give: "../" with year 23 becomes ../23, which lies
        // outside the program folder.
        const QString folder = program() + code + u"23"_s;
        ASSERT_FALSE(QFileInfo::exists(folder));
        // Taken after the row was added, so that any difference later comes from the attempt
        // itself.
        const QStringList inside = QDir(program()).entryList(QDir::AllEntries);
        // Two yes answers are queued beyond the one needed. If a creation were offered after all,
        // they would accept it and the folder checks would show it.
        EXPECT_EQ(belep(code, 2023, {kOk, kIgen, kIgen}), Result::Refused);
        ASSERT_EQ(names(), QStringList{u"uzen2"_s});
        EXPECT_EQ(
            shown[0].lines,
            (QStringList{u"Hibás ügyfélkód: „%1”! Az ügyfél kódja három számjegy."_s.arg(code),
                         u"Az ügyfél-nyilvántartás sérült lehet; a művelet nem történt "
                         u"meg."_s}));
        EXPECT_FALSE(QFileInfo::exists(folder));
        EXPECT_EQ(QDir(program()).entryList(QDir::AllEntries), inside);
        EXPECT_TRUE(state().pvkod.isEmpty());
        EXPECT_EQ(state().pkonyv, program());
        // Nor is its folder repaired.
        DialogResponder r;
        r.answer(kOk);
        // Called without opening the logic again: after a refusal the register is still open. The
        // repair must give the same message as the opening.
        EXPECT_EQ(logic.repair(code, u"2023"_s), Result::Refused);
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].lines, shown[0].lines);
    }
}

TEST_F(Opening, AnOpenedClientIsLeftBehind)
{
    const QString f = makeYear(u"001"_s, 2023);
    // The acceptance date in a28 is expected to become the print date in nydat.
    setRow(f, u"obradat"_s, {{u"a28"_s, QDate(2024, 5, 10)}});
    {
        // The scope closes the table before the attempt. Left open, it would count as another user
        // and the client would be refused.
        tbl::DataSession s;
        auto& kesz = s.use(tbl::Database::open(containerPath(f), tbl::OpenMode::Shared), u"kesz"_s,
                           {}, tbl::OpenMode::Shared);
        kesz.setOrder(u"lap"_s);
        // ASSERT, because the flag below would otherwise be written to whatever row the table
        // stands on.
        ASSERT_TRUE(kesz.seek(u"100"_s));
        kesz.replace(u"lkesz"_s, true);
    }
    // Left over from an earlier client, so that the check below proves the value was replaced.
    state().atkonyv = u"elozo"_s;
    // The short code is padded: 1 is looked up as 001, and the globals hold the padded form.
    EXPECT_EQ(belep(u"1"_s, 2023, {}), Result::Opened);
    EXPECT_TRUE(shown.empty());
    const RunState& st = state();
    EXPECT_EQ(st.pvkod, u"001"_s);
    EXPECT_EQ(st.pev, 2023);
    EXPECT_EQ(st.pkonyv, f);
    EXPECT_EQ(st.nydat, QDate(2024, 5, 10));
    // Built from the client's atkod and the last two digits of the year: 012 and 2023 give 012.23.
    EXPECT_EQ(st.atkonyv, driveC() + u"derovev/012.23/"_s);
    EXPECT_EQ(window->windowTitle(),
              u"Beszámolókészítő program  23DAV.08 (2024.06.18.)     (2023. évről szóló "
              u"beszámolóhoz, OBR rendszerhez)   -  001   Minta Kft   2023"_s);
    // The client copy equals the register row, the build stamp untouched.
    EXPECT_EQ(rowValue(f, u"cegall"_s, u"vnev"_s).toString(), u"Minta Kft"_s);
    EXPECT_EQ(rowValue(f, u"cegall"_s, u"telefon"_s).toString(), u"123456"_s);
    EXPECT_EQ(rowValue(f, u"cegall"_s, u"emod16"_s).toString(), u"F"_s);
    EXPECT_EQ(rowValue(f, u"cegall"_s, u"cverzio"_s).toString(), u"838"_s);
    // The menu ticks come from the page flags; no table stays open.
    EXPECT_TRUE(menu::tick(u"100"_s));
    // Only page 100 was marked as done, so the tick of 200 must stay off.
    EXPECT_FALSE(menu::tick(u"200"_s));
    EXPECT_FALSE(session().isOpen(u"ceg"_s));
    EXPECT_FALSE(session().isOpen(u"kesz"_s));
    EXPECT_TRUE(indexed.isEmpty());
}

TEST_F(Opening, ABlankAcceptanceDateLeavesThePrintDate)
{
    makeYear(u"001"_s, 2023);
    // makeYear leaves the acceptance date blank, and a blank date must not wipe the print date
    // already set.
    const QDate before = state().nydat;
    EXPECT_EQ(belep(u"001"_s, 2023, {}), Result::Opened);
    EXPECT_EQ(state().nydat, before);
}

TEST_F(Opening, AnIndexNotValidIsRebuiltFirst)
{
    const QString f = makeYear(u"001"_s, 2023);
    // The handle is temporary and gone at the end of the statement, so it does not stand in the
    // way of the opening.
    tbl::Database::open(containerPath(f))->setMarker(tbl::Marker::IndexValid, false);
    EXPECT_EQ(belep(u"001"_s, 2023, {}), Result::Opened);
    EXPECT_EQ(indexed, QStringList{f});

    // The register's index alone also asks for the rebuild.
    indexed.clear();
    freshRun();
    programDb()->setMarker(tbl::Marker::IndexValid, false);
    EXPECT_EQ(belep(u"001"_s, 2023, {}), Result::Opened);
    EXPECT_EQ(indexed, QStringList{f});
}

TEST_F(Opening, WithoutTheIndexHookTheRebuildRuns)
{
    // With no hook set, the opening must do the rebuild itself, and the marker in the database is
    // the evidence.
    resetMigrationHooks();
    const QString f = makeYear(u"001"_s, 2023);
    tbl::Database::open(containerPath(f))->setMarker(tbl::Marker::IndexValid, false);
    EXPECT_EQ(belep(u"001"_s, 2023, {}), Result::Opened);
    // A successful opening keeps the client open, so it is closed before the marker is read
    // through a handle of its own.
    session().closeDatabases();
    EXPECT_TRUE(tbl::Database::open(containerPath(f))->marker(tbl::Marker::IndexValid));
}

TEST_F(Opening, OneUserPerClient)
{
    const QString f = makeYear(u"001"_s, 2023);
    {
        // Another user works on client 001.
        const auto other = tbl::Database::open(containerPath(f), tbl::OpenMode::Exclusive);
        EXPECT_EQ(belep(u"001"_s, 2023, {kOk}), Result::Refused);
        ASSERT_EQ(names(), QStringList{u"uzen2"_s});
        EXPECT_EQ(shown[0].lines, kOneUser);
        // The refusal must leave the working folder at the program folder and not at a client in
        // use elsewhere.
        EXPECT_EQ(state().pkonyv, program());
    }
    {
        // One who has only its tables open (shared) keeps us out just as well.
        const auto other = tbl::Database::open(containerPath(f), tbl::OpenMode::Shared);
        tbl::DataSession s;
        s.use(other, u"merlega"_s);
        EXPECT_EQ(belep(u"001"_s, 2023, {kOk}), Result::Refused);
        ASSERT_EQ(names(), QStringList{u"uzen2"_s});
        EXPECT_EQ(shown[0].lines, kOneUser);
        // The build check passed: the globals name the refused client.
        EXPECT_EQ(state().pvkod, u"001"_s);
    }
    // Nobody any more: it opens, and stays open shared for this program.
    EXPECT_EQ(belep(u"001"_s, 2023, {}), Result::Opened);
    // Exclusive opening is impossible while anyone holds the container, so this shows that the
    // program has kept it open.
    EXPECT_FALSE(tbl::Database::canOpen(containerPath(f), tbl::OpenMode::Exclusive));
}

TEST_F(Opening, ClientCopyInUse)
{
    const QString f = makeYear(u"001"_s, 2023);
    // Only the cegall database is held here; the client's main container is free. This gives the
    // message about that one file and not the one about a client in use.
    const auto other = tbl::Database::open(cegallPath(f), tbl::OpenMode::Exclusive);
    EXPECT_EQ(belep(u"001"_s, 2023, {kOk}), Result::Refused);
    ASSERT_EQ(names(), QStringList{u"uzen1"_s});
    EXPECT_EQ(shown[0].lines[0], u"Hiba a cegall.dbf állomány megnyitásakor!"_s);
}

TEST_F(Opening, MissingDataAreCreated)
{
    // The one yes answers the question whether to create the missing data. The opening then goes
    // straight on, with no second attempt.
    EXPECT_EQ(belep(u"001"_s, 2023, {kIgen}), Result::Opened);
    const QString f = yearFolder(u"001"_s, 2023);
    EXPECT_TRUE(isCreated(f));
    EXPECT_EQ(rowValue(f, u"cegall"_s, u"vnev"_s).toString(), u"Minta Kft"_s);
    EXPECT_EQ(state().pkonyv, f);
}

TEST_F(Opening, AFolderWithoutDataIsUsedForTheCreation)
{
    const QString f = yearFolder(u"001"_s, 2023);
    QDir().mkpath(f);
    // A file of the user's own in the folder. Creating the data must work around it and not clear
    // the folder first.
    QFile other(f + u"megjegyzes.txt"_s);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("marad");
    other.close();
    EXPECT_EQ(belep(u"001"_s, 2023, {kIgen}), Result::Opened);
    EXPECT_EQ(names(), QStringList{u"uzen4m"_s});
    EXPECT_TRUE(isCreated(f));
    EXPECT_TRUE(QFileInfo::exists(f + u"megjegyzes.txt"_s));
}

TEST_F(Opening, HalfCreatedDataAreNotOverwrittenWithoutAsking)
{
    const QString f = makeYear(u"001"_s, 2023);
    // Clearing this marker makes complete data look like an interrupted creation.
    tbl::Database::open(containerPath(f))->setMarker(tbl::Marker::CreatedCompletely, false);
    // A recognisable date: as long as it can be read back, the data were not created anew.
    setRow(f, u"bemutat"_s, {{u"kdat"_s, QDate(2023, 3, 15)}});

    // The repair is offered; declining it and the new creation leaves everything.
    EXPECT_EQ(belep(u"001"_s, 2023, {kOk, kNem, kNem}), Result::Refused);
    EXPECT_EQ(names(), (QStringList{u"uzen2"_s, u"uzen3i"_s, u"uzen3i"_s}));
    EXPECT_TRUE(shown[0].lines[0].contains(u"hiányosak vagy sérültek"_s));
    EXPECT_EQ(shown[2].lines[0], u"Szeretné az adatállományokat újonnan létrehozni?"_s);
    EXPECT_EQ(rowValue(f, u"bemutat"_s, u"kdat"_s).toDate(), QDate(2023, 3, 15));

    // While another user holds the data, nothing is created over them.
    {
        const auto other = tbl::Database::open(cegallPath(f), tbl::OpenMode::Shared);
        // The yes to creating is given, but the other user's handle stops it. The last Return
        // closes that message.
        EXPECT_EQ(belep(u"001"_s, 2023, {kOk, kNem, kIgen, kOk}), Result::Refused);
        EXPECT_EQ(names().last(), u"uzen2"_s);
        EXPECT_EQ(rowValue(f, u"bemutat"_s, u"kdat"_s).toDate(), QDate(2023, 3, 15));
    }

    // The second, explicit question creates them anew.
    EXPECT_EQ(belep(u"001"_s, 2023, {kOk, kNem, kIgen}), Result::Opened);
    EXPECT_TRUE(isCreated(f));
    EXPECT_NE(rowValue(f, u"bemutat"_s, u"kdat"_s).toDate(), QDate(2023, 3, 15));
}

TEST_F(Opening, HalfCreatedDataOfferTheRepair)
{
    const QString f = makeYear(u"001"_s, 2023);
    tbl::Database::open(containerPath(f))->setMarker(tbl::Marker::CreatedCompletely, false);
    // A yes to the repair is confirmed by a second yes. A repair that succeeds ends in a request
    // to restart, which is why the result is EndProgram and not Opened.
    EXPECT_EQ(belep(u"001"_s, 2023, {kOk, kIgen, kIgen, kOk}), Result::EndProgram);
    EXPECT_EQ(names(), (QStringList{u"uzen2"_s, u"uzen3i"_s, u"uzen3i"_s, u"uzen1"_s}));
    EXPECT_EQ(shown[3].lines[0], u"Indítsa újra a programot!"_s);
    EXPECT_EQ(indexed, QStringList{f});
}

TEST_F(Opening, AContainerThatIsNotOursCanBeCreatedAnew)
{
    // The recorder would report success for any folder, so the real repair has to run here to fail
    // on the junk file.
    resetMigrationHooks();
    const QString f = yearFolder(u"001"_s, 2023);
    QDir().mkpath(f);
    QFile junk(containerPath(f));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    // The repair cannot help; the new creation still can.
    EXPECT_EQ(belep(u"001"_s, 2023, {kOk, kIgen, kIgen, kOk, kIgen}), Result::Opened);
    EXPECT_EQ(names(),
              (QStringList{u"uzen2"_s, u"uzen3i"_s, u"uzen3i"_s, u"uzen2"_s, u"uzen3i"_s}));
    EXPECT_EQ(shown.back().lines[0], u"Szeretné az adatállományokat újonnan létrehozni?"_s);
    EXPECT_EQ(unexpected, 0);
    EXPECT_TRUE(isCreated(f));
}

TEST_F(Opening, RepairButton)
{
    const QString f = makeYear(u"001"_s, 2023);
    // One responder serves the whole test, so its list keeps growing and back() is the dialog of
    // the latest call.
    DialogResponder r;
    ASSERT_EQ(logic.open(), cegvaltLogic::Start::Ready);

    r.answer(kOk);
    EXPECT_EQ(logic.repair(u"  "_s, u"2023"_s), Result::FocusCode);
    EXPECT_EQ(r.shown().back().lines[0], u"Adja meg a helyreállítandó cég kódját!"_s);

    r.answer(kOk);
    // The code is padded here as well: the message names 001, not 1.
    EXPECT_EQ(logic.repair(u"1"_s, u"2022"_s), Result::Refused);
    EXPECT_EQ(r.shown().back().name, u"uzen12"_s);
    EXPECT_EQ(r.shown().back().lines[0], u"A 001 kódú ügyfélnek nincsenek adatai a 2022 évben!"_s);

    // A yes followed by a no: the repair needs both confirmations, and without the second nothing
    // is rebuilt.
    r.answer(kIgen).answer(kNem);
    EXPECT_EQ(logic.repair(u"001"_s, u"2023"_s), Result::Refused);
    EXPECT_TRUE(indexed.isEmpty());

    {
        // The repair takes the client's exclusive lock first.
        const auto other = tbl::Database::open(containerPath(f), tbl::OpenMode::Shared);
        r.answer(kIgen).answer(kIgen).answer(kOk);
        EXPECT_EQ(logic.repair(u"001"_s, u"2023"_s), Result::Refused);
        EXPECT_EQ(r.shown().back().lines[1], u"Az adatok rendezése nem történt meg!"_s);
        EXPECT_TRUE(indexed.isEmpty());
    }

    // Not on the working folder: on the folder named by the fields.
    state().pkonyv = program() + u"00299/"_s;
    r.answer(kIgen).answer(kIgen).answer(kOk);
    EXPECT_EQ(logic.repair(u"001"_s, u"2023"_s), Result::EndProgram);
    EXPECT_EQ(indexed, QStringList{f});
    EXPECT_EQ(state().pkonyv, program() + u"00299/"_s);
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(Opening, ValidationOfTheCode)
{
    DialogResponder r;
    ASSERT_EQ(logic.open(), cegvaltLogic::Start::Ready);
    // Trailing blanks are dropped before padding, so "1  " becomes 001 and the name is found in
    // the register.
    const auto v = logic.validate(u"1  "_s);
    EXPECT_TRUE(v.ok);
    EXPECT_EQ(v.code, u"001"_s);
    EXPECT_EQ(v.name, u"Minta Kft"_s);
    // Two answers for two different messages: a blank code asks for one, while 7 is well formed
    // but not in the register.
    r.answer(kOk).answer(kOk);
    EXPECT_FALSE(logic.validate(u"   "_s).ok);
    EXPECT_FALSE(logic.validate(u"7"_s).ok);
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[0].lines[0], u"Adja meg az ügyfél kódját!"_s);
    EXPECT_EQ(r.shown()[1].lines[0], u"Ilyen kódú ügyfél nincs!"_s);
}

TEST_F(Opening, UpdateSwitch)
{
    DialogResponder r;
    ASSERT_EQ(logic.open(), cegvaltLogic::Start::Ready);
    ASSERT_TRUE(logic.updateSwitchShown());
    // The starting value is read and not assumed, so the test holds whichever way the setting
    // stands.
    const bool on = logic.updateOn();
    EXPECT_EQ(logic.switchUpdate(), !on);
    idle();
    tbl::DataSession s;
    auto& beall = s.use(programDb(), u"beall"_s, {}, tbl::OpenMode::Shared);
    beall.goTop();
    EXPECT_EQ(beall.logical(u"figyel"_s), !on);
    // A row locked by another user changes nothing.
    ASSERT_TRUE(beall.lockRecord());
    EXPECT_EQ(logic.switchUpdate(), !on);
    EXPECT_TRUE(r.shown().empty());
}

TEST_F(Opening, RegisterUpgradeAddsMissingColumns)
{
    {
        // A register of an old build: no street parts, no kinds, no versions.
        auto db = programDb(tbl::OpenMode::Exclusive);
        tbl::TableDef old(u"ceg"_s);
        old.text(u"vkod"_s, 3).text(u"vnev"_s, 60).text(u"cim"_s, 60).text(u"emod"_s, 2);
        old.text(u"mmod"_s, 1).tag(u"vkod"_s, u"vkod"_s).tag(u"nagynev"_s, u"upper(vnev)"_s);
        db->createTable(old);
        tbl::DataSession s;
        // One old row to follow through the upgrade: the single address in cim must reach kozter,
        // and of the two letters in emod, FB, the first must become emod16.
        s.use(db, u"ceg"_s)
            .append({{u"vkod"_s, u"003"_s},
                     {u"vnev"_s, u"Régi Bt"_s},
                     {u"cim"_s, u"Fő utca 1."_s},
                     {u"emod"_s, u"FB"_s},
                     {u"mmod"_s, u"B"_s}});
    }
    ASSERT_EQ(logic.open(), cegvaltLogic::Start::Ready);
    logic.upgradeRegister();
    EXPECT_TRUE(session().isOpen(u"ceg"_s));
    // The upgrade leaves the register open again, so it is closed before the new definition is
    // read.
    session().closeDatabases();
    const tbl::TableDef def = programDb()->tableDef(u"ceg"_s);
    // The columns the old register lacked. fieldIndex is negative for a name it does not find, so
    // each has to give zero or more.
    for (const char* f :
         {"ktip", "utv", "kozter", "jelleg", "hsz", "ep", "lh", "em", "ajto", "emod16", "mmod16"})
        EXPECT_GE(def.fieldIndex(QString::fromLatin1(f)), 0) << f;
    // Existing columns are widened as well as new ones added: vnev from 60 to 120 and cim from 60
    // to 100.
    EXPECT_EQ(def.field(u"vnev"_s)->width, 120);
    EXPECT_EQ(def.field(u"cim"_s)->width, 100);
    EXPECT_EQ(cegField(u"003"_s, u"ktip"_s).toDecimal(), tbl::Decimal(1));
    EXPECT_EQ(cegField(u"003"_s, u"utv"_s).toString(), u"C:\\DIZORIRI\\"_s);
    EXPECT_EQ(cegField(u"003"_s, u"kozter"_s).toString(), u"Fő utca 1."_s);
    EXPECT_EQ(cegField(u"003"_s, u"emod16"_s).toString(), u"F"_s);
    EXPECT_EQ(cegField(u"003"_s, u"mmod16"_s).toString(), u"B"_s);
}

TEST_F(Opening, RegisterUpgradeWhileInUseChangesNothing)
{
    ASSERT_EQ(logic.open(), cegvaltLogic::Start::Ready);
    const auto other = programDb();
    tbl::DataSession s;
    // Someone else has the register open, so its columns cannot be changed now.
    s.use(other, u"ceg"_s, {}, tbl::OpenMode::Shared);
    const tbl::TableDef before = other->tableDef(u"ceg"_s);
    DialogResponder r;
    logic.upgradeRegister();
    // The upgrade gives way silently: no message is shown, and the definition must be the same as
    // before.
    EXPECT_TRUE(r.shown().empty());
    EXPECT_EQ(other->tableDef(u"ceg"_s), before);
}

} // namespace
