// The statement openers on a client container with its statements and a register row.

#include "database/defaultrows.h"
#include "database/schema.h"
#include "platform/forms/dialogresponder.h"
#include "platform/table/workarea.h"
#include "shell/menu.h"
#include "shell/state.h"
#include "statements/openers.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs nyitmerl and nyitered against real tables in a temporary folder. SetUp builds a container
// with six statement tables and a prog.db with an empty ceg table; client() then writes the single
// ceg row whose mmod16 and emod16 decide which tables the openers choose. An opener answers
// through its return value, state().pvissza and message boxes, which a DialogResponder collects.
// Session, state and engine settings are reached through global accessors, so TearDown has to put
// them back for the next test.
const QString kOpenError = u"Az állományok megnyitása sikertelen."_s;

class Openers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetState();
        state().pkonyv = m_folder.path();
        m_retry = tbl::engineSettings().lockRetry;
        // Shortens the wait for a lock, which matters in the test that holds the container
        // exclusively. The old value stays in m_retry until TearDown.
        tbl::engineSettings().lockRetry = std::chrono::milliseconds(50);
        {
            // The inner block releases the session and then the container before a test starts. A
            // handle left open here would stand in the openers' way.
            auto db = tbl::Database::create(clientDatabasePath(m_folder.path()));
            tbl::DataSession s;
            for (const char* name :
                 {"merlega", "merlegb", "merlegm", "eredmko", "eredmkf", "eredmkm"}) {
                db->createTable(*clientSchema().find(QString::fromLatin1(name)));
                appendRows(s.use(db, QString::fromLatin1(name)),
                           defaultRowsResource(QString::fromLatin1(name)));
            }
        }
        auto prog = tbl::Database::create(m_folder.file(u"prog.db"_s));
        prog->createTable(tbl::TableDef(u"ceg"_s)
                              .text(u"vkod"_s, 3)
                              .text(u"mmod16"_s, 1)
                              .text(u"emod16"_s, 1)
                              .tag(u"vkod"_s, u"vkod"_s));
        // Drops the creating handle now, because client() opens this file exclusively.
        prog.reset();
    }
    void TearDown() override
    {
        // Closes the databases while m_folder still exists; the folder member is destroyed only
        // after TearDown.
        session().closeDatabases();
        tbl::engineSettings().lockRetry = m_retry;
        resetState();
    }

    /// The register row of the open client, positioned as cegnyit leaves it.
    void client(const QString& mmod16, const QString& emod16)
    {
        // useIfNeeded and zap allow a second call within one test: the area is reused, emptied and
        // left with the new row alone.
        tbl::WorkArea& ceg = session().useIfNeeded(
            session().openDatabase(m_folder.file(u"prog.db"_s), tbl::OpenMode::Exclusive), u"ceg"_s,
            u"ceg"_s, tbl::OpenMode::Exclusive);
        ceg.zap();
        ceg.append({{u"vkod"_s, u"001"_s}, {u"mmod16"_s, mmod16}, {u"emod16"_s, emod16}});
    }

    // Gives the first line of each dialog in the order shown. A dialog without lines adds an empty
    // string, as value(0) does not fail.
    static QStringList lines(const DialogResponder& r)
    {
        QStringList out;
        for (const ShownDialog& d : r.shown())
            out << d.lines.value(0);
        return out;
    }

    TempFolder m_folder;
    std::chrono::milliseconds m_retry{};
};

TEST_F(Openers, OpenTheClientsVersionSharedInKodOrder)
{
    struct Case
    {
        const char* mmod16;
        const char* merleg;
        const char* emod16;
        const char* eredm;
    };
    // The letters choose the tables independently: mmod16 "B" leads to merlegb under the alias
    // merleg, and emod16 "F" to eredmkf under the alias eredm.
    for (const Case& c :
         {Case{"A", "merlega", "O", "eredmko"}, Case{"B", "merlegb", "F", "eredmkf"},
          Case{"M", "merlegm", "M", "eredmkm"}}) {
        client(QString::fromLatin1(c.mmod16), QString::fromLatin1(c.emod16));
        DialogResponder r;
        EXPECT_TRUE(nyitmerl());
        EXPECT_TRUE(state().pvissza);
        EXPECT_TRUE(nyitered());
        EXPECT_TRUE(r.shown().empty());
        tbl::WorkArea& merleg = session().area(u"merleg"_s);
        EXPECT_EQ(merleg.tableName(), QString::fromLatin1(c.merleg));
        EXPECT_EQ(merleg.order(), u"kod"_s);
        EXPECT_EQ(merleg.mode(), tbl::OpenMode::Shared);
        tbl::WorkArea& eredm = session().area(u"eredm"_s);
        EXPECT_EQ(eredm.tableName(), QString::fromLatin1(c.eredm));
        EXPECT_EQ(eredm.order(), u"kod"_s);
        // The stable key finds the same line in every version.
        ASSERT_TRUE(merleg.seek(u"94"_s)) << c.mmod16;
        EXPECT_EQ(merleg.text(u"mszint"_s), u"6"_s);
        ASSERT_TRUE(eredm.seek(u"540"_s)) << c.emod16;
        EXPECT_EQ(eredm.text(u"eszint"_s), u"4"_s);
        // Both aliases must be free before the next case. With an alias still in use, the opener
        // would keep the old table under it and the next name check would fail.
        session().close(u"merleg"_s);
        session().close(u"eredm"_s);
    }
}

TEST_F(Openers, MicroLacksALineAndStandsOnTheNextHigherKey)
{
    client(u"M"_s, u"M"_s);
    ASSERT_TRUE(nyitmerl());
    tbl::WorkArea& merleg = session().area(u"merleg"_s);
    // A failed seek still leaves the area on a real row, here "10", so code that reads fields
    // after a seek must look at the result first.
    EXPECT_FALSE(merleg.seek(u"03"_s));
    EXPECT_EQ(merleg.text(u"kod"_s), u"10"_s);
}

TEST_F(Openers, UnknownVersionIsRefusedWithTheOpenersMessageOnly)
{
    // Neither the empty letter nor "X" leads to a table. kOpenError is absent from the messages,
    // so the refusal comes without the general opening error.
    client(u""_s, u"X"_s);
    DialogResponder r;
    EXPECT_FALSE(nyitmerl());
    EXPECT_FALSE(state().pvissza);
    EXPECT_FALSE(session().isOpen(u"merleg"_s));
    EXPECT_FALSE(nyitered());
    EXPECT_FALSE(session().isOpen(u"eredm"_s));
    EXPECT_EQ(lines(r),
              (QStringList{u"A program nem tudja megnyitni a mérleg táblát!"_s,
                           u"A program nem tudja megnyitni az eredménykimutatás táblát!"_s}));
}

TEST_F(Openers, AliasInUseKeepsTheTableUnderIt)
{
    client(u"A"_s, u"O"_s);
    ASSERT_TRUE(nyitmerl());
    session().area(u"merleg"_s).seek(u"56"_s);
    // The register now says "B" while the alias merleg still holds merlega, standing on "56".
    client(u"B"_s, u"O"_s);
    DialogResponder r;
    // The result is true although a message was shown, so true together with pvissza means that
    // the alias is open, not that it holds the table of the register's current version.
    EXPECT_TRUE(nyitmerl());
    EXPECT_TRUE(state().pvissza);
    EXPECT_EQ(lines(r), QStringList{kOpenError});
    EXPECT_EQ(session().area(u"merleg"_s).tableName(), u"merlega"_s);
    EXPECT_EQ(session().area(u"merleg"_s).text(u"kod"_s), u"56"_s);
}

TEST_F(Openers, TableHeldElsewhereShowsBothMessages)
{
    client(u"A"_s, u"F"_s);
    // Held until the end of the test, so the opener cannot get at the container. The general error
    // comes first, then the opener's own message.
    auto other = tbl::Database::open(clientDatabasePath(m_folder.path()), tbl::OpenMode::Exclusive);
    DialogResponder r;
    EXPECT_FALSE(nyitered());
    EXPECT_FALSE(state().pvissza);
    EXPECT_EQ(lines(r), (QStringList{kOpenError, u"A program nem tudja megnyitni az "
                                                 u"eredménykimutatás táblát!"_s}));
}

} // namespace
