/*
 * Drives the list from which a client is picked, first through gycegCore alone and then through
 * the gyceg window with keys and button clicks. Both work on the session's ceg area, whose record
 * position is the current client, so the tests read the result from the table and not from the
 * window. The list goes by code until a name is searched, then by name, and returns to code order
 * when a client is chosen. How the window was left is read from state().billkod, 13 after a choice
 * and 27 after leaving without one.
 */
#include "clients/register/gyceg.h"
#include "clients/register/gycegcore.h"
#include "clients_fixture.h"
#include "platform/forms/dialogresponder.h"
#include "shell/routines.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class ClientList : public ClientsTest
{
protected:
    // The codes and the names sort differently: by code 002, 005, 009, 012, by name Alfa (005),
    // Kiss (009), Kovács (002), Zeta (012). A test can therefore tell from the current code which
    // order is in force. The gaps between the codes leave room for start codes that match no row.
    void SetUp() override
    {
        ClientsTest::SetUp();
        addClient(u"002"_s, u"Kovács és Társa Bt"_s, {{u"varos"_s, u"Szeged"_s}});
        addClient(u"005"_s, u"Alfa Kft"_s);
        addClient(u"009"_s, u"Kiss Kft"_s);
        addClient(u"012"_s, u"Zeta Zrt"_s);
        session().use(programDatabase(), u"ceg"_s, u"ceg"_s, tbl::OpenMode::Shared);
    }
    // Looks the area up on each call instead of keeping a reference, because one test closes the
    // databases and opens ceg again.
    tbl::WorkArea& ceg() { return session().area(u"ceg"_s); }
    QString current() { return ceg().text(u"vkod"_s); }
};

TEST_F(ClientList, StartCode)
{
    clients::gycegCore logic(ceg());
    ASSERT_TRUE(logic.open(u"000"_s));
    EXPECT_EQ(current(), u"002"_s);
    // A start code without a row goes to the next higher one, 006 to 009; past the last code, as
    // with 999, the last row is taken.
    logic.open(u"006"_s);
    EXPECT_EQ(current(), u"009"_s);
    logic.open(u"999"_s);
    EXPECT_EQ(current(), u"012"_s);
    EXPECT_EQ(ceg().order(), u"vkod"_s);
}

TEST_F(ClientList, SearchByTheStartOfTheName)
{
    clients::gycegCore logic(ceg());
    logic.open(u"000"_s);
    logic.search(u"k"_s);
    EXPECT_EQ(current(), u"009"_s); // KISS before KOVÁCS
    // The search looks for the first name at or after the text, ignoring case: ko passes KISS and
    // stops at KOVÁCS.
    logic.search(u"ko"_s);
    EXPECT_EQ(current(), u"002"_s);
    logic.search(u"zz"_s);
    EXPECT_EQ(current(), u"012"_s); // nothing after it: the last name
    EXPECT_EQ(ceg().order(), u"nagynev"_s);
    // Stepping on from the last name stays there and does not run off the end.
    logic.step(1);
    EXPECT_EQ(current(), u"012"_s);
    // An empty text goes back to the start of the names. Without that, one step back from Zeta
    // would give 002 and not 005.
    logic.search({});
    logic.step(-1);
    EXPECT_EQ(current(), u"005"_s);
    // Changes the order but keeps the row: 005 stays current although it is the second code.
    logic.codeOrder();
    EXPECT_EQ(current(), u"005"_s);
    EXPECT_EQ(ceg().order(), u"vkod"_s);
}

TEST_F(ClientList, TypingInTheListSearches)
{
    DialogResponder r;
    gyceg list(ceg(), u"000"_s, window.get());
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    auto* grid = list.findChild<QTableView*>(u"grid"_s);
    auto* search = list.findChild<QLineEdit*>(u"keres"_s);
    ASSERT_TRUE(grid && search);
    EXPECT_TRUE(grid->hasFocus());
    EXPECT_EQ(grid->model()->rowCount(), 4);
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), u"Ügyfél neve"_s);

    // A letter typed in the grid is not lost: it moves the focus to the search box and becomes its
    // first character, in upper case.
    QTest::keyClick(grid, Qt::Key_K);
    EXPECT_TRUE(search->hasFocus());
    EXPECT_EQ(search->text(), u"K"_s);
    EXPECT_EQ(current(), u"009"_s);
    QTest::keyClick(search, Qt::Key_O);
    EXPECT_EQ(search->text(), u"KO"_s);
    EXPECT_EQ(current(), u"002"_s);
    // The row reached is drawn white on navy while the search box has the focus.
    const int row = grid->currentIndex().row();
    EXPECT_EQ(grid->model()->index(row, 1).data().toString(), u"Kovács és Társa Bt"_s);
    EXPECT_EQ(grid->model()->index(row, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(0, 0, 128));
    // Shortening the text searches again, so K alone leads back to Kiss.
    QTest::keyClick(search, Qt::Key_Backspace);
    EXPECT_EQ(current(), u"009"_s);
    // The arrow works from the search box too and steps by name, from 009 to 002; the box then
    // shows the name reached in place of the typed text.
    QTest::keyClick(search, Qt::Key_Down);
    EXPECT_EQ(current(), u"002"_s);
    EXPECT_EQ(search->text(), u"KOVÁCS ÉS TÁRSA BT"_s);

    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(state().billkod, 13);
    EXPECT_EQ(current(), u"002"_s);
    // Choosing puts the code order back although the client was found by name, and the row stays
    // the same.
    EXPECT_EQ(ceg().order(), u"vkod"_s);
    EXPECT_TRUE(r.shown().empty());
}

TEST_F(ClientList, EscLeavesWithoutAChoice)
{
    gyceg list(ceg(), u"009"_s, window.get());
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    auto* grid = list.findChild<QTableView*>(u"grid"_s);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(current(), u"012"_s);
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(list.isVisible());
    // The arrow has already moved the area to 012, so the record position cannot tell a choice
    // from leaving; this value does.
    EXPECT_EQ(state().billkod, 27);
}

TEST_F(ClientList, AnEmptyRegister)
{
    // zap() needs the table exclusively, and SetUp has it open shared, so the session has to let
    // go of it first.
    session().closeDatabases();
    {
        tbl::DataSession s;
        // The session is local to the block, so its exclusive hold ends before ceg is opened
        // shared again below.
        s.use(programDb(), u"ceg"_s, {}, tbl::OpenMode::Exclusive).zap();
    }
    session().use(programDatabase(), u"ceg"_s, u"ceg"_s, tbl::OpenMode::Shared);
    DialogResponder r;
    gyceg list(ceg(), u"000"_s, window.get());
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    auto* fresh = list.findChild<QPushButton*>(u"uj"_s);
    // With no row to stand on, the focus goes to the button for a new client and not to the grid.
    EXPECT_TRUE(fresh->hasFocus());
    // These four commands need a current client. Each one shows its own message, closed by the
    // Return queued for it, and leaves the list open.
    for (const char* name : {"modosit", "torol", "atsor", "valaszt"}) {
        r.answer(Qt::Key_Return);
        list.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }
    ASSERT_EQ(r.shown().size(), 4u);
    EXPECT_EQ(r.shown()[0].lines, (QStringList{u"Nincs ügyfél, amit módosítani lehetne!"_s,
                                               u"Vegyen fel ügyfelet!"_s}));
    EXPECT_EQ(r.shown()[1].lines[0], u"Nincs ügyfél, amit törölni lehetne!"_s);
    EXPECT_EQ(r.shown()[2].lines[0], u"Nincs ügyfél, amit átsorszámozhatna!"_s);
    EXPECT_EQ(r.shown()[3].lines[0], u"Nincs ügyfél, amit kiválaszthatna!"_s);
    EXPECT_TRUE(list.isVisible());
    list.findChild<QPushButton*>(u"kilep"_s)->click();
    EXPECT_EQ(state().billkod, 27);
}

TEST_F(ClientList, ANewClientFromTheList)
{
    // F opens the client data form for a new client; the saved row is then current.
    DialogResponder r;
    // Typed into the client data form, which opens and closes within the key click on F below, so
    // its input must be queued first. The Tab leaves the code field, and 4 is saved as 004.
    r.answer({{Qt::Key_4}, {Qt::Key_Tab}});
    r.click(u"Mentés"_s);
    gyceg list(ceg(), u"000"_s, window.get());
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    auto* grid = list.findChild<QTableView*>(u"grid"_s);
    QTest::keyClick(grid, Qt::Key_F);
    ASSERT_GE(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].name, u"cegkarb"_s);
    EXPECT_EQ(r.unexpected(), 0);
    EXPECT_EQ(grid->model()->rowCount(), 5);
    EXPECT_EQ(current(), u"004"_s);
    // The grid must stand on the same row as the area, or the Enter that follows would choose a
    // client other than the one highlighted.
    EXPECT_EQ(grid->model()->index(grid->currentIndex().row(), 0).data().toString(), u"004"_s);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(state().billkod, 13);
}

// After the client data form is saved, the focus is back in the list, so the next Enter
// chooses the client: never on a command that changes the register.
TEST_F(ClientList, AfterSavingTheClientFormTheFocusIsInTheList)
{
    struct Case
    {
        const char* what;
        std::vector<ResponderKey> open; ///< typed in the list
        std::vector<ResponderKey> form; ///< typed in the client data form
        const char* code;               ///< the current client afterwards
    };
    const Case cases[] = {
        {"a new client", {{Qt::Key_F}}, {{Qt::Key_4}, {Qt::Key_Tab}}, "004"},
        {"a changed client", {{Qt::Key_M}}, {}, "009"},
    };
    // The register is not reset between the cases: the client 004 added by the first is still
    // there in the second, which starts on 009 and stays there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new responder for each case, so that the count of messages shown starts from zero.
        DialogResponder r;
        if (!c.form.empty())
            r.answer(c.form);
        r.click(u"Mentés"_s);
        gyceg list(ceg(), u"009"_s, window.get());
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
        auto* grid = list.findChild<QTableView*>(u"grid"_s);
        for (const ResponderKey& k : c.open)
            QTest::keyClick(grid, Qt::Key(k.key), k.modifiers);
        ASSERT_GE(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].name, u"cegkarb"_s);
        EXPECT_EQ(r.unexpected(), 0);
        // The focus is read only after the list is the active window again, once the client data
        // form has closed.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
        QWidget* focus = list.focusWidget();
        ASSERT_TRUE(focus);
        EXPECT_EQ(focus, grid) << focus->objectName().toStdString();
        EXPECT_EQ(current(), QString::fromLatin1(c.code));
        // The next Enter chooses the client, whatever has the focus.
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_EQ(r.shown().size(), 1u); // no renumbering asked for
        EXPECT_EQ(state().billkod, 13);
        EXPECT_FALSE(list.isVisible());
    }
}

} // namespace
