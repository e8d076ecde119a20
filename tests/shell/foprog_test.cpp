/*
 * Starts the shell on the fixture's program folder and checks what comes back: the main window's
 * flags and title, which pads can be chosen, and when startShell() returns null. Hooks stand for
 * the screens behind the menu, and startShell() runs the selection hook itself, so a test that
 * replaces that hook does so first. Two ways to end without a window are covered: the selection
 * ending the program, and a program database held elsewhere.
 */
#include "platform/forms/dialogresponder.h"
#include "shell/foprog.h"
#include "shell/mainwindow.h"
#include "shell_fixture.h"

#include <QAction>
#include <QTest>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace {

using FoprogTest = ShellTest;

TEST_F(FoprogTest, TheMainWindowIsMaximisedWithoutACloseBox)
{
    auto w = startShell(folder.path());
    ASSERT_TRUE(w);
    EXPECT_EQ(state().foablak, w.get());
    EXPECT_EQ(w->windowTitle(), u"Beszámolókészítő program (2023. évről szóló beszámolóhoz, OBR "
                                u"rendszerhez) Program verzió: 23DAV.08 (2024.06.18.)"_s);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(cegvaltCalls, 1);

    // Close requests are refused; the program's own exit closes it.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    endProgram();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(FoprogTest, OnlyTheManualCanBeChosenBeforeAClientIsOpen)
{
    int manual = 0;
    hooks().kezleir = [&] { ++manual; };
    auto w = startShell(folder.path());
    ASSERT_TRUE(w);
    QStringList captions;
    for (QAction* pad : w->pads()) {
        // The mnemonic mark is stripped first, so "&Kilépés" compares as "Kilépés".
        captions << pad->text().remove(u'&');
        EXPECT_EQ(pad->isEnabled(), pad == w->manualPad()) << pad->text().toStdString();
    }
    EXPECT_EQ(captions, (QStringList{u"Ugyfelek"_s, u"Előkészítés"_s, u"Fejezetek"_s,
                                     u"Egyéb dokumentumok"_s, u"Elektronikus beszámoló"_s,
                                     u"Nyomtatás, exportálás"_s, u"Egyéb funkciók"_s,
                                     u"Frissítés"_s, u"Kezelési leírás"_s, u"Kilépés"_s}));
    w->manualPad()->trigger();
    EXPECT_EQ(manual, 1);

    // Writing the flag is not enough for the pads to follow; updateMenu() carries it over to them.
    state().menutilt = false;
    w->updateMenu();
    for (QAction* pad : w->pads())
        EXPECT_TRUE(pad->isEnabled());
}

TEST_F(FoprogTest, TheSelectionCanEndTheProgramDuringStartUp)
{
    hooks().cegvalt = [] { endProgram(); };
    EXPECT_FALSE(startShell(folder.path()));
    // An exclusive open needs the file to itself, so this shows that the ended start-up kept no
    // handle.
    EXPECT_TRUE(tbl::Database::canOpen(dbPath(), OpenMode::Exclusive));
}

TEST_F(FoprogTest, AProgramDatabaseHeldExclusivelyEndsTheProgramWithTheMessage)
{
    // The returned window is a temporary and dies with this statement, so the first run is over
    // before the database is held. That run called the selection too, hence the counter reset.
    ASSERT_TRUE(startShell(folder.path()));
    cegvaltCalls = 0;
    const auto held = holdExclusively();
    DialogResponder r;
    r.answer(Qt::Key_Return);
    EXPECT_FALSE(startShell(folder.path()));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].name, u"uzen1"_s);
    EXPECT_EQ(r.shown()[0].lines.first(), u"A program a ceg.dbf állományt nem tudja megnyitni!"_s);
    EXPECT_EQ(r.unexpected(), 0);
    EXPECT_EQ(cegvaltCalls, 0);
}

} // namespace
