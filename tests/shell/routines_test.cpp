/*
 * Checks the shell's routines that open and close tables and turn failures into messages:
 * `cegnyit`, `nyithiba`, `athiba` and `allbe`. They work on the shared `session()` and `state()`,
 * so the tests set the client code there and read the outcome back from both. A `DialogResponder`
 * supplies the keys that close the message boxes and records what was shown.
 */
#include "platform/forms/dialogresponder.h"
#include "shell/routines.h"
#include "shell/startup.h"
#include "shell_fixture.h"

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace {

class RoutinesTest : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_EQ(startup::run(folder.path()).outcome, startup::Outcome::Selection);
        // This session is local, so the register is closed again before a test body starts.
        tbl::DataSession s;
        auto& ceg = s.use(openDb(), u"ceg"_s, {}, OpenMode::Shared);
        for (const char* code : {"001", "003", "005"})
            ceg.append({{u"vkod"_s, QString::fromLatin1(code)}, {u"vnev"_s, u"Ügyfél "_s + code}});
    }
    void deleteClient(const QString& code)
    {
        tbl::DataSession s;
        auto& ceg = s.use(openDb(), u"ceg"_s, {}, OpenMode::Shared);
        // `seek` looks the code up in the active order, so the order is set first.
        ceg.setOrder(u"vkod"_s);
        ASSERT_TRUE(ceg.seek(code));
        ceg.deleteRecord();
    }
};

TEST_F(RoutinesTest, CegnyitStandsOnTheOpenClient)
{
    DialogResponder r;
    state().pvkod = u"003"_s;
    EXPECT_TRUE(cegnyit());
    EXPECT_TRUE(state().pvissza);
    auto& ceg = session().area(u"ceg"_s);
    EXPECT_EQ(ceg.text(u"vnev"_s), u"Ügyfél 003"_s);
    EXPECT_EQ(ceg.order(), u"vkod"_s);
    EXPECT_EQ(ceg.mode(), OpenMode::Shared);
    // A second call reopens it rather than failing on the open alias.
    EXPECT_TRUE(cegnyit());
    EXPECT_TRUE(r.shown().empty());
}

TEST_F(RoutinesTest, CegnyitRefusesWhenTheClientWasDeletedMeanwhile)
{
    state().pvkod = u"003"_s;
    ASSERT_TRUE(cegnyit());
    // The register is still open in `session()`; its read statement has to go before another
    // session can delete the row.
    idle();
    deleteClient(u"003"_s);

    DialogResponder r;
    // The key is queued beforehand, since the message comes up while `cegnyit` is still running.
    r.answer(Qt::Key_Return);
    EXPECT_FALSE(cegnyit());
    EXPECT_FALSE(state().pvissza);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].name, u"uzen1"_s);
    EXPECT_TRUE(r.shown()[0].lines.first().startsWith(u"003 kódú ügyfél"_s));
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(RoutinesTest, CegnyitShowsTheOpenErrorOnceWhenTheRegisterIsHeld)
{
    // With the databases closed, `cegnyit` has to open the database anew and meets the lock.
    session().closeDatabases();
    const auto held = holdExclusively();
    state().pvkod = u"001"_s;
    // Starting from true shows that the failing call itself clears the flag.
    state().pvissza = true;
    DialogResponder r;
    r.answer(Qt::Key_Return);
    EXPECT_FALSE(cegnyit());
    EXPECT_FALSE(state().pvissza);
    EXPECT_FALSE(session().isOpen(u"ceg"_s));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].name, u"uzen2"_s);
    EXPECT_EQ(r.shown()[0].lines, kOpenError);
}

TEST_F(RoutinesTest, TheTrapsShowTheirMessageForEachFailure)
{
    DialogResponder r;
    const auto fail = [] { throw tbl::Error(tbl::Error::Kind::InUse, u"held"_s); };
    bool ran = false;
    EXPECT_TRUE(nyithiba([&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(r.shown().empty());

    // Two failing steps in a row give two messages.
    r.answer(Qt::Key_Return).answer(Qt::Key_Return);
    EXPECT_FALSE(nyithiba(fail));
    EXPECT_FALSE(nyithiba(fail));
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[1].lines, kOpenError);

    // Clearing the record makes the count of 1 below cover only the message of `athiba`.
    r.clearShown();
    // `athiba` reports through `pvissza` as well as its result, so the flag starts as the opposite
    // of what a success must leave.
    state().pvissza = false;
    EXPECT_TRUE(athiba([] {}));
    EXPECT_TRUE(state().pvissza);
    r.answer(Qt::Key_Return);
    EXPECT_FALSE(athiba(fail));
    EXPECT_FALSE(state().pvissza);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines, (QStringList{u"Az adatokat a könyvelőprogramban használják!"_s,
                                               u"Az átvétel sikertelen!"_s}));
    EXPECT_EQ(r.unexpected(), 0);
}

TEST_F(RoutinesTest, AllbeClosesTablesButKeepsTheDatabase)
{
    auto db = programDatabase();
    session().use(db, u"ceg"_s, {}, OpenMode::Shared);
    session().use(db, u"beall"_s, {}, OpenMode::Shared);
    allbe();
    EXPECT_FALSE(session().isOpen(u"ceg"_s));
    EXPECT_FALSE(session().isOpen(u"beall"_s));
    // The same handle comes back, so later openings go on with the database already open.
    EXPECT_EQ(programDatabase(), db);
}

} // namespace
