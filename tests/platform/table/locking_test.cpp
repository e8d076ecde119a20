#include "table_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>
#include <thread>

using namespace tbl;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

/// A database file on which the tests open their own handles, as two users would.
class Locking : public TableTest
{
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        db().createTable(TableDef("ceg").text("vkod", 3).text("nev", 20).tag("vkod", "vkod"));
        DataSession s;
        WorkArea& c = s.use(m_db, "ceg");
        for (const char* k : {"001", "002", "003"})
            c.append(Fields{{"vkod", k}});
        s.closeDatabases();
        m_db.reset(); // let go of the creating handle
    }
};

TEST_F(Locking, DatabaseOpenModesConflictBetweenHandles)
{
    const struct
    {
        OpenMode first, second;
        bool conflict;
    } cases[] = {
        {OpenMode::Exclusive, OpenMode::Exclusive, true},
        {OpenMode::Exclusive, OpenMode::Shared, true},
        {OpenMode::Shared, OpenMode::Exclusive, true},
        {OpenMode::Shared, OpenMode::Shared, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.first) * 10 + int(c.second));
        auto first = Database::open(path(), c.first);
        EXPECT_EQ(Database::canOpen(path(), c.second), !c.conflict);
        const auto err = errorOf([&] { Database::open(path(), c.second); });
        EXPECT_EQ(err.has_value(), c.conflict);
        if (err) {
            EXPECT_EQ(*err, Error::Kind::InUse);
        }
    }
    EXPECT_TRUE(Database::canOpen(path(), OpenMode::Exclusive));
    EXPECT_FALSE(Database::canOpen(m_folder.file("nincs.db"), OpenMode::Shared));
}

TEST_F(Locking, TableUseConflictsBetweenSessionsNotBetweenAliases)
{
    const struct
    {
        OpenMode first, second;
        bool conflict;
    } cases[] = {
        {OpenMode::Exclusive, OpenMode::Exclusive, true},
        {OpenMode::Exclusive, OpenMode::Shared, true},
        {OpenMode::Shared, OpenMode::Exclusive, true},
        {OpenMode::Shared, OpenMode::Shared, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.first) * 10 + int(c.second));
        // Two users, each with a shared handle on the database.
        auto db1 = Database::open(path(), OpenMode::Shared);
        auto db2 = Database::open(path(), OpenMode::Shared);
        DataSession s1, s2;
        s1.use(db1, "ceg", {}, c.first);
        const auto err = errorOf([&] { s2.use(db2, "ceg", {}, c.second); });
        EXPECT_EQ(err.has_value(), c.conflict);
        if (err) {
            EXPECT_EQ(*err, Error::Kind::InUse);
        }
        // Within one session a second alias shares the open table.
        EXPECT_NO_THROW(s1.use(db1, "ceg", "ceg2", c.first));
    }
}

TEST_F(Locking, RecordAndTableLocks)
{
    auto db1 = Database::open(path(), OpenMode::Shared);
    auto db2 = Database::open(path(), OpenMode::Shared);
    DataSession s1, s2;
    WorkArea& a = s1.use(db1, "ceg", {}, OpenMode::Shared);
    WorkArea& b = s2.use(db2, "ceg", {}, OpenMode::Shared);
    WorkArea& a2 = s1.use(db1, "ceg", "masik", OpenMode::Shared);

    a.goTo(1);
    EXPECT_TRUE(a.lockRecord());
    EXPECT_TRUE(a.lockRecord(2));  // several at once
    EXPECT_TRUE(a2.lockRecord(1)); // same session: no conflict with itself
    EXPECT_FALSE(b.lockRecord(1));
    EXPECT_FALSE(b.lockRecord(2));
    EXPECT_TRUE(b.lockRecord(3));
    // Writing a row another user has locked waits, then fails; nothing is written.
    b.goTo(1);
    EXPECT_EQ(errorOf([&] { b.replace("nev", "b"); }), Error::Kind::InUse);
    b.goTo(3);
    b.replace("nev", "b3");
    a.replace("nev", "a1");

    EXPECT_FALSE(a.lockTable()); // b holds row 3
    b.unlock();
    EXPECT_TRUE(a.lockTable());
    EXPECT_FALSE(b.lockRecord(3));
    EXPECT_FALSE(b.lockTable());
    a.unlock();
    EXPECT_TRUE(b.lockRecord(3));
    a.unlockRecord(3); // not held: nothing happens
    b.unlockRecord(3);
    EXPECT_TRUE(b.lockTable());

    a.goTo(1);
    EXPECT_EQ(a.text("nev"), "a1");
    a.goTo(3);
    EXPECT_EQ(a.text("nev"), "b3");
}

TEST_F(Locking, ClosingATableLetsItsLocksGo)
{
    auto db1 = Database::open(path(), OpenMode::Shared);
    auto db2 = Database::open(path(), OpenMode::Shared);
    DataSession s1, s2;
    s1.use(db1, "ceg", {}, OpenMode::Shared).lockRecord(2);
    WorkArea& b = s2.use(db2, "ceg", {}, OpenMode::Shared);
    EXPECT_FALSE(b.lockRecord(2));
    s1.closeTables();
    EXPECT_TRUE(b.lockRecord(2));
}

// The second attempt succeeds when the first user lets go within the retry time.
TEST_F(Locking, WaitsForTheOtherUserWithinTheRetry)
{
    engineSettings().lockRetry = 3000ms;
    {
        auto db1 = Database::open(path(), OpenMode::Exclusive);
        std::thread later([&] {
            std::this_thread::sleep_for(300ms);
            db1.reset();
        });
        const auto start = Clock::now();
        EXPECT_NO_THROW(Database::open(path(), OpenMode::Exclusive));
        later.join();
        EXPECT_GE(Clock::now() - start, 250ms);
    }
    {
        auto db1 = Database::open(path(), OpenMode::Shared);
        auto db2 = Database::open(path(), OpenMode::Shared);
        DataSession s1, s2;
        WorkArea& a = s1.use(db1, "ceg", {}, OpenMode::Shared);
        WorkArea& b = s2.use(db2, "ceg", {}, OpenMode::Shared);
        ASSERT_TRUE(a.lockRecord(1));
        std::thread later([&] {
            std::this_thread::sleep_for(300ms);
            a.unlockRecord(1);
        });
        EXPECT_TRUE(b.lockRecord(1));
        later.join();
        b.unlock();
        // A table opened exclusively by the other user, closed meanwhile.
        s1.closeTables();
        s2.closeTables();
        s1.use(db1, "ceg", {}, OpenMode::Exclusive);
        std::thread closer([&] {
            std::this_thread::sleep_for(300ms);
            s1.closeTables();
        });
        EXPECT_NO_THROW(s2.use(db2, "ceg", {}, OpenMode::Exclusive));
        closer.join();
    }
}

// The real default: a lock held by another user is tried for five seconds.
TEST_F(Locking, DefaultRetryIsFiveSeconds)
{
    engineSettings().lockRetry = EngineSettings().lockRetry;
    ASSERT_EQ(engineSettings().lockRetry, 5000ms);
    auto db1 = Database::open(path(), OpenMode::Shared);
    auto db2 = Database::open(path(), OpenMode::Shared);
    DataSession s1, s2;
    WorkArea& a = s1.use(db1, "ceg", {}, OpenMode::Shared);
    WorkArea& b = s2.use(db2, "ceg", {}, OpenMode::Shared);
    ASSERT_TRUE(a.lockRecord(1));
    // Let go after four seconds: still in time.
    std::thread later([&] {
        std::this_thread::sleep_for(4000ms);
        a.unlockRecord(1);
    });
    auto start = Clock::now();
    EXPECT_TRUE(b.lockRecord(1));
    later.join();
    EXPECT_GE(Clock::now() - start, 3900ms);
    // Held on: the attempt gives up after five seconds.
    start = Clock::now();
    EXPECT_FALSE(a.lockRecord(1));
    const auto waited = Clock::now() - start;
    EXPECT_GE(waited, 4950ms);
    EXPECT_LT(waited, 6500ms);
}

TEST_F(Locking, OneSessionSharesTheHandleOfADatabase)
{
    DataSession s;
    auto a = s.openDatabase(path(), OpenMode::Exclusive);
    EXPECT_EQ(s.openDatabase(path()), a);
    // A private session of the same program works on the same handle.
    DataSession form;
    EXPECT_EQ(form.openDatabase(path(), OpenMode::Shared), a);
    EXPECT_EQ(errorOf([&] { Database::open(path(), OpenMode::Shared); }), Error::Kind::InUse);
    s.closeDatabases();
    form.closeDatabases();
    a.reset();
    EXPECT_TRUE(Database::canOpen(path(), OpenMode::Exclusive));
}

// The session knows a database by its file, however the path to it is written: through a
// linked folder, with "." in it. A file renamed into the place of an open one is another file,
// opened anew.
TEST_F(Locking, ASessionTellsDatabasesApartByTheirFile)
{
    const QString linked = m_folder.file("link");
    ASSERT_TRUE(QFile::link(QFileInfo(path()).absolutePath(), linked));
    DataSession s;
    auto a = s.openDatabase(path(), OpenMode::Shared);
    EXPECT_EQ(s.openDatabase(linked + "/test.db", OpenMode::Shared), a);
    EXPECT_EQ(s.openDatabase(QFileInfo(path()).absolutePath() + "/./test.db", OpenMode::Shared), a);
    DataSession other;
    EXPECT_EQ(other.openDatabase(linked + "/test.db", OpenMode::Shared), a);
    other.closeDatabases();

    const QString copy = m_folder.file("masolat.db");
    ASSERT_TRUE(QFile::copy(path(), copy));
    ASSERT_EQ(
        std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path()).constData()), 0);
    const auto b = s.openDatabase(path(), OpenMode::Shared);
    EXPECT_NE(b, a);
    EXPECT_EQ(s.openDatabase(linked + "/test.db", OpenMode::Shared), b);
}

// A table's first row stays where a walk found it only while nothing could move it: another
// user's removal of that row is seen by the next goTop().
TEST_F(Locking, TheTopAfterAnotherUserRemovedTheTopRow)
{
    auto db1 = Database::open(path(), OpenMode::Shared);
    auto db2 = Database::open(path(), OpenMode::Shared);
    DataSession s1, s2;
    WorkArea& a = s1.use(db1, "ceg", {}, OpenMode::Shared);
    WorkArea& b = s2.use(db2, "ceg", {}, OpenMode::Shared);
    a.goTop();
    EXPECT_EQ(a.text("vkod"), "001");
    a.goTop(); // nothing moved: the same row
    EXPECT_EQ(a.recno(), 1);
    b.goTop();
    b.deleteRecord();
    a.goTop();
    EXPECT_EQ(a.recno(), 2);
    EXPECT_EQ(a.text("vkod"), "002");
    // Under an order, and after a filter is set: the top by that order and filter.
    a.setOrder("vkod");
    a.goTop();
    a.setFilter([](const WorkArea& w) { return w.text("vkod") != u"002"; });
    a.goTop();
    EXPECT_EQ(a.text("vkod"), "003");
}

TEST_F(Locking, RestructuringWaitsForOtherUsers)
{
    auto db1 = Database::open(path(), OpenMode::Shared);
    auto db2 = Database::open(path(), OpenMode::Shared);
    DataSession s2;
    s2.use(db2, "ceg", {}, OpenMode::Shared);
    EXPECT_EQ(errorOf([&] {
                  db1->addField("ceg", FieldDef{"uj", FieldType::Text, 2, 0, {}});
              }),
              Error::Kind::InUse);
    EXPECT_EQ(errorOf([&] { db1->dropTable("ceg"); }), Error::Kind::InUse);
    s2.closeTables();
    EXPECT_NO_THROW(db1->addField("ceg", FieldDef{"uj", FieldType::Text, 2, 0, {}}));
    // The other user's handle sees the new structure.
    EXPECT_NE(db2->tableDef("ceg").field("uj"), nullptr);
    WorkArea& c = s2.use(db2, "ceg", {}, OpenMode::Shared);
    c.goTo(2);
    c.replace("uj", "xy");
    EXPECT_EQ(c.text("uj"), "xy");
}

// A screen that only shows rows must not keep other programs from writing:
// once control is back in the event loop no read stays open.
TEST_F(Locking, AnIdleWorkAreaDoesNotBlockOtherWriters)
{
    auto db1 = Database::open(path(), OpenMode::Shared);
    DataSession s1;
    WorkArea& a = s1.use(db1, "ceg", {}, OpenMode::Shared);
    a.goTop();
    a.skip(); // mid-table: the engine may read on from here
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path()).constData(), &other), SQLITE_OK);
    const char* write = "UPDATE ceg SET nev = 'x' WHERE _r = 3";
    QCoreApplication::sendPostedEvents(); // what the event loop does between two events
    EXPECT_EQ(sqlite3_exec(other, write, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(other);
    sqlite3_close(other);
    // The work area goes on where it was, and sees the other program's write.
    a.skip();
    EXPECT_EQ(a.recno(), 3);
    EXPECT_EQ(a.text("nev"), "x");
}

// Held exclusively, the handle keeps SQLite's lock while it is open (no
// lock per statement); closing it leaves the file as a shared handle would.
TEST_F(Locking, AnExclusiveHandleHoldsTheFileUntilItCloses)
{
    auto held = Database::open(path(), OpenMode::Exclusive);
    DataSession s;
    WorkArea& a = s.use(held, "ceg");
    a.goTop();
    a.replace("nev", "x");
    s.closeTables();
    // Another user still waits for the lock file and is refused.
    const auto t0 = Clock::now();
    EXPECT_EQ(errorOf([&] { Database::open(path(), OpenMode::Shared); }), Error::Kind::InUse);
    EXPECT_GE(Clock::now() - t0, engineSettings().lockRetry);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path()).constData(), &other), SQLITE_OK);
    const char* read = "SELECT count(*) FROM ceg";
    EXPECT_EQ(sqlite3_exec(other, read, nullptr, nullptr, nullptr), SQLITE_BUSY);
    s.closeDatabases();
    held.reset();
    EXPECT_EQ(sqlite3_exec(other, read, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(other);
    sqlite3_close(other);
    EXPECT_FALSE(QFile::exists(path() + "-journal"));
    auto shared = Database::open(path(), OpenMode::Shared);
    DataSession s2;
    WorkArea& b = s2.use(shared, "ceg", {}, OpenMode::Shared);
    EXPECT_EQ(b.text("nev"), "x");
}

// Shared in place: others may open it shared at once (not exclusively),
// and the handle's work areas go on.
TEST_F(Locking, AnExclusiveHandleSharedInPlace)
{
    DataSession s;
    auto held = s.openDatabase(path(), OpenMode::Exclusive);
    WorkArea& a = s.use(held, "ceg", {}, OpenMode::Shared);
    a.goTo(2);
    EXPECT_FALSE(Database::canOpen(path(), OpenMode::Shared));
    {
        Transaction tx(*held);
        EXPECT_EQ(errorOf([&] { held->share(); }), Error::Kind::Invalid);
    }
    held->share();
    EXPECT_EQ(held->mode(), OpenMode::Shared);
    EXPECT_FALSE(Database::canOpen(path(), OpenMode::Exclusive));
    auto other = Database::open(path(), OpenMode::Shared);
    DataSession s2;
    WorkArea& b = s2.use(other, "ceg", {}, OpenMode::Shared);
    b.goTo(3);
    b.replace("nev", "masik");
    EXPECT_EQ(a.text("vkod"), u"002");
    a.skip();
    EXPECT_EQ(a.text("nev"), u"masik");
    a.replace("nev", "enyem");
    b.goTo(3);
    EXPECT_EQ(b.text("nev"), u"enyem");
    // A session asking for it shared takes the same handle.
    DataSession s3;
    EXPECT_EQ(s3.openDatabase(path(), OpenMode::Shared), held);
}

} // namespace
