#include "dbcontents.h"
#include "leftovers.h"
#include "platform/table/lockfile.h"
#include "shell/core/kozter.h"
#include "shell/startup.h"
#include "shell_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sqlite3.h>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace {

class StartupTest : public ShellTest
{
protected:
    startup::Result start() { return startup::run(folder.path()); }
    void startOk()
    {
        const auto r = start();
        ASSERT_EQ(r.outcome, startup::Outcome::Selection) << r.message.toStdString();
    }
    /// Appends register rows through a handle of another user.
    void addClients(const QList<QPair<QString, QString>>& rows)
    {
        tbl::DataSession s;
        auto& ceg = s.use(openDb(), u"ceg"_s, {}, OpenMode::Shared);
        for (const auto& [code, name] : rows)
            ceg.append({{u"vkod"_s, code}, {u"vnev"_s, name}});
    }
};

TEST_F(StartupTest, FirstStartInAnEmptyFolderCreatesEveryTable)
{
    startOk();
    auto db = openDb();
    EXPECT_EQ(db->tableNames(),
              (QStringList{u"ceg"_s, u"cegev"_s, u"beall"_s, u"kozter"_s, u"hasznalo"_s}));
    for (const auto& def : progtables::schema().tables())
        EXPECT_EQ(db->tableDef(def.name), def) << def.name.toStdString();
    EXPECT_TRUE(db->marker(tbl::Marker::IndexValid));
    EXPECT_TRUE(db->marker(tbl::Marker::CreatedCompletely));

    tbl::DataSession s;
    EXPECT_EQ(s.use(db, u"ceg"_s, {}, OpenMode::Shared).count(), 0);
    EXPECT_EQ(s.use(db, u"cegev"_s, {}, OpenMode::Shared).count(), 0);
    auto& b = s.use(db, u"beall"_s, {}, OpenMode::Shared);
    EXPECT_EQ(b.count(), 1);
    b.goTop();
    EXPECT_EQ(b.text(u"meghajt"_s), u"A:"_s);
    EXPECT_EQ(b.text(u"verzio"_s), u"838"_s);
    EXPECT_TRUE(b.logical(u"modkell"_s));
    EXPECT_EQ(b.text(u"mentm"_s), u"MENTES"_s);
    EXPECT_EQ(b.number(u"mentpr"_s), tbl::Decimal(1));
    EXPECT_EQ(b.text(u"cegkod"_s), QString());
    EXPECT_FALSE(b.logical(u"szerzod"_s));
    EXPECT_EQ(b.number(u"novel"_s), tbl::Decimal(1));
    EXPECT_TRUE(b.logical(u"figyel"_s));

    // The new row asks for the version notes and the check is on by default.
    EXPECT_EQ(modosCalls, 1);
    EXPECT_EQ(updateCalls, 1);
    EXPECT_EQ(cegvaltCalls, 1);
    EXPECT_EQ(state().pakonyv, folder.path());
    EXPECT_EQ(state().pkonyv, folder.path());
    EXPECT_DOUBLE_EQ(state().nagyitas, 1.0);
    EXPECT_TRUE(state().menutilt);

    // Nothing but the database and its lock file is left in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{u"beszamolo.db"_s, u"beszamolo.db.lock"_s}));
}

// A first start killed while it made the database left its work folder; the next first start
// removes it, and that of another workstation's first start under way stays.
TEST_F(StartupTest, AKilledFirstStartsLeftoversGoAndARunningOnesStay)
{
    const Leftovers left(folder.path(), u"beszamolo.db"_s);
    startOk();
    left.expectOnlyTheRunningOnesLeft();
    EXPECT_TRUE(openDb()->marker(tbl::Marker::CreatedCompletely));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QFileInfo(left.running()).fileName(), u"beszamolo.db"_s,
                           u"beszamolo.db.lock"_s}));
}

// A first start puts its new database on the disk beside the rest of start-up; a power cut
// before it got there leaves the file empty under its name. The next start makes it again,
// and an empty file that another user holds open is left to the register check.
TEST_F(StartupTest, ADatabaseAPowerCutLeftEmptyIsMadeAgain)
{
    {
        QFile empty(dbPath());
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    {
        tbl::LockFile held(dbPath());
        ASSERT_TRUE(held.tryLock(tbl::LockFile::kDatabaseByte, 1, tbl::LockFile::Type::Read));
        EXPECT_EQ(start().outcome, startup::Outcome::Failed);
        EXPECT_EQ(QFileInfo(dbPath()).size(), 0);
    }
    startOk();
    EXPECT_TRUE(progtables::settleNewDatabase());
    EXPECT_TRUE(openDb()->marker(tbl::Marker::CreatedCompletely));
    EXPECT_EQ(openDb()->tableNames().size(), 5);
}

// A first start killed after its new database was put in place left its work folder with its
// unheld lock file alone in it: every start removes what killed runs left in the program
// folder, and the work folder of another workstation's run under way stays.
TEST_F(StartupTest, EveryStartRemovesTheWorkFoldersKilledRunsLeft)
{
    startOk();
    const QString afterRename =
        QDir(folder.path()).filePath(QString::fromLatin1(files::kSaveWorkPrefix) + u"renamed"_s);
    ASSERT_TRUE(QDir().mkpath(afterRename));
    {
        tbl::LockFile lock(
            QDir(afterRename).filePath(QString::fromLatin1(files::kWorkFolderHolder)));
        ASSERT_TRUE(lock.tryLock(tbl::LockFile::kDatabaseByte, 1, tbl::LockFile::Type::Write));
    }
    const Leftovers left(folder.path(), u"beszamolo.db"_s);
    startOk();
    EXPECT_FALSE(QFileInfo::exists(afterRename));
    left.expectOnlyTheRunningOnesLeft();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QFileInfo(left.running()).fileName(), u"beszamolo.db"_s,
                           u"beszamolo.db.lock"_s}));
}

// A new folder gets a copy of the database the build made; it holds exactly what
// creating the tables one by one makes, so a build whose tables changed cannot
// start folders with the old ones.
TEST_F(StartupTest, ANewFolderGetsTheBuildsDatabaseWithEveryTableAsCreatedOneByOne)
{
    ASSERT_TRUE(QFile::exists(QString::fromLatin1(progtables::kNewDatabaseResource)));
    startOk();
    QTemporaryDir other;
    const QString made = other.filePath(u"beszamolo.db"_s);
    progtables::writeNewDatabase(made);
    EXPECT_EQ(QDir(other.path()).entryList(QDir::Files), QStringList{u"beszamolo.db"_s});
    const QStringList copied = databaseContents(dbPath());
    EXPECT_GT(copied.size(), 173); // the street types at least
    EXPECT_EQ(copied, databaseContents(made));
}

TEST_F(StartupTest, StreetTypesStandInTheirStoredOrder)
{
    startOk();
    tbl::DataSession s;
    auto& k = s.use(openDb(), u"kozter"_s, {}, OpenMode::Shared);
    ASSERT_EQ(k.count(), 173);
    QStringList stored;
    k.scan([&](tbl::WorkArea& a) {
        stored << a.text(u"kozternev"_s);
        return true;
    });
    EXPECT_EQ(stored, kozterNevek());
    EXPECT_EQ(stored.first(), u"utca"_s);
    EXPECT_EQ(stored[3], u"postafiók"_s);
    EXPECT_EQ(stored[4], u"akna"_s);
    EXPECT_EQ(stored.last(), u"zug"_s);
    EXPECT_EQ(stored[65], u"kert"_s);
    EXPECT_EQ(stored[68], u"kert"_s);
    EXPECT_EQ(QSet<QString>(stored.begin(), stored.end()).size(), 172);
    EXPECT_TRUE(stored.contains(u"szivattyútelep"_s));
    EXPECT_TRUE(stored.contains(u"vasúti megálló"_s));

    // In the tag's order the two "kert" rows stand next to each other.
    k.setOrder(u"nagynev"_s);
    ASSERT_TRUE(k.seek(u"kert"_s));
    EXPECT_EQ(k.recno(), 66);
    k.skip();
    EXPECT_EQ(k.recno(), 69);
    ASSERT_TRUE(k.seek(u"szivattyútelep"_s));
    EXPECT_EQ(k.text(u"kozternev"_s), u"szivattyútelep"_s);
}

TEST_F(StartupTest, ASecondStartAddsNothing)
{
    startOk();
    startOk();
    tbl::DataSession s;
    auto db = openDb();
    EXPECT_EQ(s.use(db, u"beall"_s, {}, OpenMode::Shared).count(), 1);
    EXPECT_EQ(s.use(db, u"kozter"_s, {}, OpenMode::Shared).count(), 173);
    // Until the notes are cleared they show at every start.
    EXPECT_EQ(modosCalls, 2);
}

TEST_F(StartupTest, ARegisterWithoutItsCompanionGetsNoNewCompanion)
{
    tbl::Database::create(dbPath())->createTable(progtables::cegDef());
    startOk();
    auto db = openDb();
    EXPECT_FALSE(db->hasTable(u"cegev"_s));
    EXPECT_TRUE(db->hasTable(u"beall"_s));
    EXPECT_TRUE(db->hasTable(u"kozter"_s));
}

TEST_F(StartupTest, AClearedIndexMarkerIsRebuiltInUpperCaseNameOrder)
{
    startOk();
    addClients({{u"001"_s, u"cecil Kft"_s}, {u"002"_s, u"Beta Bt"_s}, {u"003"_s, u"alfa Zrt"_s}});
    {
        // Spoil the stored keys behind the engine's back, as a lost index
        // file would leave them.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(dbPath().toUtf8().constData(), &raw), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(raw, "UPDATE ceg SET _k_nagynev = '', _k_vkod = ''", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
        openDb()->setMarker(tbl::Marker::IndexValid, false);
    }
    startOk();
    auto db = openDb();
    EXPECT_TRUE(db->marker(tbl::Marker::IndexValid));
    tbl::DataSession s;
    auto& ceg = s.use(db, u"ceg"_s, {}, OpenMode::Shared);
    ceg.setOrder(u"nagynev"_s);
    QStringList names;
    ceg.scan([&](tbl::WorkArea& a) {
        names << a.text(u"vnev"_s);
        return true;
    });
    EXPECT_EQ(names, (QStringList{u"alfa Zrt"_s, u"Beta Bt"_s, u"cecil Kft"_s}));
    EXPECT_TRUE(ceg.seek(u"BETA BT"_s));
    ceg.setOrder(u"vkod"_s);
    EXPECT_TRUE(ceg.seek(u"003"_s));
    EXPECT_EQ(ceg.text(u"vnev"_s), u"alfa Zrt"_s);
}

TEST_F(StartupTest, TheIndexIsRebuiltBeforeTheSettingsTableIsOpened)
{
    startOk();
    openDb()->setMarker(tbl::Marker::IndexValid, false);
    tbl::DataSession other;
    other.use(openDb(), u"beall"_s, {}, OpenMode::Exclusive);
    idle();
    const auto r = start();
    EXPECT_EQ(r.outcome, startup::Outcome::Failed);
    EXPECT_EQ(r.message, u"A program a beall.dbf állományt nem tudja megnyitni!"_s);
    EXPECT_TRUE(openDb()->marker(tbl::Marker::IndexValid));
    EXPECT_EQ(cegvaltCalls, 1); // only the first start got that far
}

TEST_F(StartupTest, ARegisterInUseEndsStartUp)
{
    startOk();
    const QString message = u"A program a ceg.dbf állományt nem tudja megnyitni!"_s;
    struct Case
    {
        const char* what;
        bool indexValid;
        std::function<std::shared_ptr<void>()> hold;
    };
    const std::vector<Case> cases{
        {"database held exclusively", true,
         [&] { return std::shared_ptr<void>(holdExclusively()); }},
        {"register held exclusively", true,
         [&] {
             auto s = std::make_shared<tbl::DataSession>();
             s->use(openDb(), u"ceg"_s, {}, OpenMode::Exclusive);
             idle();
             return std::shared_ptr<void>(s);
         }},
        {"register open shared while its index needs a rebuild", false,
         [&] {
             auto s = std::make_shared<tbl::DataSession>();
             s->use(openDb(), u"ceg"_s, {}, OpenMode::Shared);
             idle();
             return std::shared_ptr<void>(s);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openDb()->setMarker(tbl::Marker::IndexValid, c.indexValid);
        const int before = cegvaltCalls;
        {
            auto held = c.hold();
            const auto r = start();
            EXPECT_EQ(r.outcome, startup::Outcome::Failed);
            EXPECT_EQ(r.message, message);
        }
        EXPECT_EQ(cegvaltCalls, before);
        EXPECT_EQ(openDb()->marker(tbl::Marker::IndexValid), c.indexValid);
    }
}

TEST_F(StartupTest, TheStoredBuildDecidesTheVersionNotes)
{
    startOk();
    struct Case
    {
        QString stored;
        bool modkell;
        QString verzioAfter;
        bool modkellAfter;
        int notes;
    };
    const Case cases[] = {
        {u"836"_s, false, u"838"_s, true, 1},  {u"100"_s, false, u"838"_s, true, 1},
        {QString(), false, u"838"_s, true, 1}, {u"838"_s, false, u"838"_s, false, 0},
        {u"838"_s, true, u"838"_s, true, 1},   {u"900"_s, false, u"900"_s, false, 0},
    };
    const tbl::TableDef cegBefore = openDb()->tableDef(u"ceg"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        setBeall({{u"verzio"_s, c.stored}, {u"modkell"_s, c.modkell}});
        modosCalls = 0;
        startOk();
        EXPECT_EQ(beall(u"verzio"_s).toString(), c.verzioAfter);
        EXPECT_EQ(beall(u"modkell"_s).toBool(), c.modkellAfter);
        EXPECT_EQ(modosCalls, c.notes);
        // A register of this build passes the upgrade steps unchanged.
        EXPECT_EQ(openDb()->tableDef(u"ceg"_s), cegBefore);
    }
}

TEST_F(StartupTest, TheUpdateCheckRunsOnlyWhenSwitchedOn)
{
    startOk();
    setBeall({{u"figyel"_s, false}, {u"modkell"_s, false}});
    updateCalls = 0;
    startOk();
    EXPECT_EQ(updateCalls, 0);

    setBeall({{u"figyel"_s, true}});
    startOk();
    EXPECT_EQ(updateCalls, 1);
}

TEST_F(StartupTest, ChoosingTheInstallerEndsTheProgramBeforeTheSelection)
{
    hooks().httpletolt = [] { state().pvissza = true; };
    const auto r = start();
    EXPECT_EQ(r.outcome, startup::Outcome::Download);
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_EQ(cegvaltCalls, 0);
    EXPECT_TRUE(tbl::Database::canOpen(dbPath(), OpenMode::Exclusive));
}

TEST_F(StartupTest, TheZoomFactorComesFromTheSettingsRow)
{
    startOk();
    struct Case
    {
        QString novel;
        double zoom;
    };
    for (const Case& c : {Case{u"1.5"_s, 1.5}, Case{u"2"_s, 2.0}, Case{u"0.8"_s, 0.8},
                          Case{u"0"_s, 1.0}, Case{u"9.99"_s, 1.0}}) {
        SCOPED_TRACE(c.novel.toStdString());
        setBeall({{u"novel"_s, *tbl::Decimal::parse(c.novel)}});
        startOk();
        EXPECT_DOUBLE_EQ(state().nagyitas, c.zoom);
    }
}

TEST_F(StartupTest, TheInstallationsUserComesFromTheProgramFolder)
{
    startOk();
    EXPECT_EQ(state().hasznk, QString());
    {
        tbl::DataSession s;
        auto& h = s.use(openDb(), u"hasznalo"_s, {}, OpenMode::Shared);
        h.goTop();
        h.replace({{u"hasznk"_s, u"Példa Könyvelő Kft."_s}, {u"hasznv"_s, u"Győr"_s}});
    }
    startOk();
    EXPECT_EQ(state().hasznk, u"Példa Könyvelő Kft."_s);
    EXPECT_EQ(state().hasznv, u"Győr"_s);
}

TEST(MainCaption, NamesTheEditionAndItsYear)
{
    resetState();
    EXPECT_EQ(mainCaption(), u"Beszámolókészítő program (2023. évről szóló beszámolóhoz, OBR "
                             u"rendszerhez) Program verzió: 23DAV.08 (2024.06.18.)"_s);
}

} // namespace
