/*
 * Checks which tables a chapter screen's opener opens, in which mode and order, and which of them
 * it closes again. The tests read the result from the session by alias, after choosing how much to
 * open: the register row alone, or the statements too. The versions stored in ceg decide whether
 * the statements can be opened, so each test sets them before calling open. The last test goes
 * through ScreenLogic, which adds the frame's tables to those the screen names.
 */
#include "chapters/frame/screenlogic.h"
#include "chapters/frame/screentables.h"
#include "platform/forms/dialogresponder.h"
#include "shell/routines.h"
#include "testchapter_fixture.h"

using namespace Qt::StringLiterals;
using chapters::ScreenTables;
using tbl::OpenMode;

namespace {

class ScreenTablesTest : public ChapterTest
{
protected:
    // Writes through a local data session that ends with the function, so the change does not
    // leave ceg open for the checks that follow. Only the first row is changed, and only mmod16
    // varies: "A" lets the statements open, "X" makes open fail.
    void setVersions(const QString& mmod16)
    {
        tbl::DataSession s;
        auto& ceg = s.use(openDb(), u"ceg"_s, {}, OpenMode::Shared);
        ceg.goTop();
        ceg.replace({{u"beszmod"_s, u"1"_s}, {u"mmod16"_s, mmod16}, {u"emod16"_s, u"O"_s}});
    }
    // The third member is the order to set; kesz gets "lap", and the other two name none.
    const std::vector<ScreenTables::Use> uses{{u"bemutat"_s, OpenMode::Shared},
                                              {u"tleiras"_s, OpenMode::Exclusive},
                                              {u"kesz"_s, OpenMode::Shared, u"lap"_s}};
};

TEST_F(ScreenTablesTest, OpensTheTablesTheRegisterRowAndTheStatementsAndClosesOnlyItsOwn)
{
    setVersions(u"A"_s);
    // Held by another form already: used, and left open.
    tbl::WorkArea& held =
        session().use(session().openDatabase(clientDb(), OpenMode::Shared), u"bemutat"_s);
    Q_UNUSED(held);
    {
        ScreenTables t;
        ASSERT_TRUE(t.open(uses, ScreenTables::Statements));
        for (const QString& a :
             {u"bemutat"_s, u"tleiras"_s, u"kesz"_s, u"ceg"_s, u"merleg"_s, u"eredm"_s})
            EXPECT_TRUE(session().isOpen(a)) << a.toStdString();
        EXPECT_EQ(session().area(u"kesz"_s).order(), u"lap"_s);
        // opened() answers whether this object opened the table, not whether it is open: bemutat
        // is open in the session, yet gives false because the test had it first.
        EXPECT_FALSE(t.opened(u"bemutat"_s));
        EXPECT_TRUE(t.opened(u"tleiras"_s));
        t.close();
        EXPECT_TRUE(session().isOpen(u"bemutat"_s));
        for (const QString& a : {u"tleiras"_s, u"kesz"_s, u"ceg"_s, u"merleg"_s, u"eredm"_s})
            EXPECT_FALSE(session().isOpen(a)) << a.toStdString();
    }
    // The test closes the table it held itself, so the second opener starts without it.
    closeIfOpen(u"bemutat"_s);
    // The register only: no statement opened.
    ScreenTables t;
    ASSERT_TRUE(t.open(uses, ScreenTables::Register));
    EXPECT_TRUE(session().isOpen(u"ceg"_s));
    EXPECT_FALSE(session().isOpen(u"merleg"_s));
}

TEST_F(ScreenTablesTest, AFailedOpenerLeavesNothingOpen)
{
    setVersions(u"X"_s); // a balance-sheet version nobody has
    DialogResponder r;
    // The answer must be in place before open runs, because the dialog comes up inside that call.
    r.answer(Qt::Key_Return);
    {
        ScreenTables t;
        EXPECT_FALSE(t.open(uses, ScreenTables::Statements));
        EXPECT_EQ(r.shown().size(), 1u);
        // Tables that do not depend on the version are checked as well: one failure has to undo
        // the whole opening, not just the statements.
        for (const QString& a :
             {u"bemutat"_s, u"tleiras"_s, u"kesz"_s, u"ceg"_s, u"merleg"_s, u"eredm"_s})
            EXPECT_FALSE(session().isOpen(a)) << a.toStdString();
    }
}

// A screen's logic names its own tables only: the page flags and the chapter texts are the
// frame's, opened as every chapter screen needs them and closed with the others.
TEST_F(ScreenTablesTest, EveryScreenLogicHoldsThePageFlagsAndTheChapterTextsItself)
{
    setVersions(u"A"_s);
    chapters::ScreenLogic logic({{u"bemutat"_s, OpenMode::Shared}}, ScreenTables::Register);
    ASSERT_TRUE(logic.open());
    // The logic was given bemutat alone, so holding these three shows that the frame added them.
    const struct
    {
        const char16_t* alias;
        OpenMode mode;
        const char16_t* order;
    } frame[] = {{u"kesz", OpenMode::Shared, u"lap"},
                 {u"csopfej", OpenMode::Exclusive, u"cskod"},
                 {u"nyom", OpenMode::Exclusive, u"cskod"}};
    for (const auto& t : frame) {
        const QString alias = QString::fromUtf16(t.alias);
        SCOPED_TRACE(alias.toStdString());
        ASSERT_TRUE(logic.holds(alias));
        EXPECT_EQ(session().area(alias).mode(), t.mode);
        EXPECT_EQ(session().area(alias).order(), QString::fromUtf16(t.order));
    }
    logic.close();
    for (const auto& t : frame)
        EXPECT_FALSE(session().isOpen(QString::fromUtf16(t.alias)));
}

} // namespace
