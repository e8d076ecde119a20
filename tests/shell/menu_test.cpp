/*
 * Triggers the menu's actions in a started program with a client open and checks the marks, the
 * locks and what the items do with the client's database. A bar is addressed by popup name and a
 * number that starts at 1 and counts separators. Hooks and registered screens stand for the forms,
 * and their lambdas check the session and the menu lock at the moment the item calls them.
 * registerScreen() updates the items itself, while a hook assigned directly needs updateMenu().
 * Marks travel from the completion rows in kesz through menuall() to the bars.
 */
#include "client_fixture.h"
#include "database/createab.h"
#include "platform/forms/baseform.h"
#include "platform/forms/dialogresponder.h"
#include "shell/menu.h"
#include "shell/menuseq.h"
#include "shell/routines.h"

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <stdexcept>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace {

/// A popup's bars as "caption" or "-" for a separator, in bar order.
QStringList barsOf(const QMenu* m)
{
    QStringList bars;
    for (const QAction* a : m->actions())
        bars << (a->isSeparator() ? u"-"_s : a->text());
    return bars;
}

/// Presses a key on the main window once the event loop runs again (a pause waits for it).
void pressKeySoon(QWidget* w, int ms = 50)
{
    // Call this before trigger(), which does not return while an item pauses. With the widget as
    // context, the shot is dropped if the window is destroyed first.
    QTimer::singleShot(ms, w, [w] { QTest::keyClick(w, Qt::Key_Space); });
}

using MenuTest = ClientTest;

TEST_F(MenuTest, TheTreeHasEveryBarInItsPlace)
{
    // Each entry pairs a popup's internal name with its bars. The first seven are in pad order,
    // which the loop over the pads relies on; the last is the sub-popup, which has no pad.
    const std::vector<std::pair<QString, QStringList>> popups{
        {u"ugyfelek"_s, {u"Átlépés másik ügyfélre"_s, u"Ügyfél adatainak módosítása"_s}},
        {u"ELŐKÉSZÍTÉ"_s,
         {u"OBR fedőlap kitöltése"_s, u"-"_s, u"Eredménykimutatás felvitele"_s,
          u"Mérleg felvitele"_s, u"Cash flow"_s, u"-"_s, u"Főkönyvi számlák"_s, u"-"_s,
          u"Belföldi vevők teljesítetlen számlái"_s, u"Beföldi szállítók teljesítetlen számlái"_s,
          u"Külföldi vevők teljesítetlen számlái"_s, u"Külföldi szállítók teljesítetlen számlái"_s,
          u"-"_s, u"Előző év átvétele mérlegben, eredménykimutatásban és cash flow-ban"_s, u"-"_s,
          u"Szövegsorok átvétele másik ügyféltől"_s}},
        {u"fejezetek"_s,
         {u"Általános rész  /  1"_s, u"Általános rész  /  2"_s, u"Általános rész  /  3"_s, u"-"_s,
          u"Tájékoztató rész"_s, u"-"_s, u"Mérleghez kapcsolodó kiegészítések  /  1"_s,
          u"Mérleghez kapcsolodó kiegészítések  /  2"_s,
          u"Mérleghez kapcsolodó kiegészítések  /  3"_s,
          u"Mérleghez kapcsolódó kiegészítések  /  4"_s,
          u"Mérleghez kapcsolódó kiegészítések  /  5"_s, u"-"_s,
          u"Eredménykimutatáshoz kapcsolódó kiegészítések  /  1"_s,
          u"Eredménykimutatáshoz kapcsolódó kiegészítések  /  2"_s, u"-"_s, u"Mutatószámok  /  1"_s,
          u"Mutatószámok  /  2"_s}},
        {u"EGYÉBDOKUM"_s,
         {u"Jegyzőkönyv"_s, u"Egyszemélyes vállalkozás határozata"_s, u"-"_s,
          u"Adózott eredmény felhasználására vonatkozó határozat"_s, u"-"_s, u"Meghatalmazás"_s,
          u"-"_s, u"Üzleti jelentés"_s}},
        {u"elektronik"_s, {u"PDF fájlok elkészítése"_s, u"-"_s, u"OBR fájl elkészítése"_s}},
        {u"NYOMTATÁSE"_s, {u"Nyomtatás"_s, u"-"_s, u"Nyomtatás rtf dokumentumként"_s}},
        {u"EGYÉBFUNKC"_s,
         {u"Nyomtatás dátuma"_s,
          u"Ablakok mérete"_s,
          u"-"_s,
          u"Főkönyvi számlák alapján kitöltött adatok újraszámolása"_s,
          u"-"_s,
          u"Adatok rendezése"_s,
          u"Adatbázis helyreállítása"_s,
          u"-"_s,
          u"Mentés (aktuális cég )"_s,
          u"Mentés (teljes állomány)"_s,
          u"-"_s,
          u"Adatok visszatöltése"_s,
          u"-"_s,
          u"Módosítások"_s,
          u"-"_s,
          u"Névjegy"_s,
          u"-"_s,
          u"Korábbi évek indítása"_s,
          u"-"_s,
          u"Kezelési leírás"_s}},
        {u"KORÁBBIÉVE"_s,
         {u"2021_OBR"_s, u"2020_OBR"_s, u"2019_OBR"_s, u"2018_OBR"_s, u"2017_OBR"_s}},
    };
    for (const auto& [name, bars] : popups) {
        const QMenu* m = window->popup(name);
        // A missing popup must stop the test here, because barsOf() dereferences the pointer.
        ASSERT_TRUE(m) << name.toStdString();
        EXPECT_EQ(barsOf(m), bars) << name.toStdString();
    }
    // The popups hang on the pads in their order; the sub-popup on bar 18.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(window->pads().at(i)->menu(), window->popup(popups[std::size_t(i)].first));
    // Separators count: "Korábbi évek indítása" is the 18th entry of its list above, though fewer
    // items with a caption come before it.
    EXPECT_EQ(window->bar(u"EGYÉBFUNKC"_s, 18)->menu(), window->popup(u"KORÁBBIÉVE"_s));
}

TEST_F(MenuTest, OnlyTheManualIsEnabledBeforeAClientIsOpenEvenWithEveryScreenThere)
{
    // With the screens registered, a missing screen can no longer be the reason for a disabled
    // pad, which leaves the lock taken below.
    for (const QString& name : menu::screenNames())
        menu::registerScreen(name, [] {});
    menu::MenuLock selection;
    for (QAction* pad : window->pads())
        EXPECT_EQ(pad->isEnabled(), pad == window->manualPad()) << pad->text().toStdString();
    EXPECT_EQ(window->manualPad()->text(), u"&Kezelési leírás"_s);
}

TEST_F(MenuTest, AnItemIsEnabledOnlyOnceItsScreenIsRegistered)
{
    // Bar 4 because the separator after "OBR fedőlap kitöltése" counts as bar 2.
    QAction* balance = window->bar(u"ELŐKÉSZÍTÉ"_s, 4);
    ASSERT_EQ(balance->text(), u"Mérleg felvitele"_s);
    EXPECT_FALSE(balance->isEnabled());
    for (const auto& [popup, n] : std::vector<std::pair<QString, int>>{{u"ugyfelek"_s, 2},
                                                                       {u"fejezetek"_s, 1},
                                                                       {u"EGYÉBDOKUM"_s, 8},
                                                                       {u"elektronik"_s, 3},
                                                                       {u"EGYÉBFUNKC"_s, 6},
                                                                       {u"EGYÉBFUNKC"_s, 7},
                                                                       {u"EGYÉBFUNKC"_s, 9},
                                                                       {u"EGYÉBFUNKC"_s, 10},
                                                                       {u"EGYÉBFUNKC"_s, 12}})
        EXPECT_FALSE(window->bar(popup, n)->isEnabled()) << popup.toStdString() << n;
    // What stands already: the selection (its hook), the small dialogs, the sub-popup.
    for (const auto& [popup, n] : std::vector<std::pair<QString, int>>{{u"ugyfelek"_s, 1},
                                                                       {u"EGYÉBFUNKC"_s, 1},
                                                                       {u"EGYÉBFUNKC"_s, 2},
                                                                       {u"EGYÉBFUNKC"_s, 14},
                                                                       {u"EGYÉBFUNKC"_s, 16},
                                                                       {u"EGYÉBFUNKC"_s, 18},
                                                                       {u"EGYÉBFUNKC"_s, 20},
                                                                       {u"KORÁBBIÉVE"_s, 3}})
        EXPECT_TRUE(window->bar(popup, n)->isEnabled()) << popup.toStdString() << n;

    int opened = 0;
    // Opens a table first, so the check inside the screen has something that the item must have
    // closed.
    session().use(session().openDatabase(clientDb()), u"kesz"_s);
    menu::registerScreen(u"kmerleg"_s, [&] {
        ++opened;
        // The item closed every table first.
        EXPECT_FALSE(session().isOpen(u"kesz"_s));
    });
    // No updateMenu() is needed here: registering the screen enables its bar at once.
    ASSERT_TRUE(balance->isEnabled());
    balance->trigger();
    EXPECT_EQ(opened, 1);

    // The filing-file screen keeps the tables.
    int obr = 0;
    menu::registerScreen(u"obr_kesz"_s, [&] {
        ++obr;
        EXPECT_TRUE(session().isOpen(u"kesz"_s));
    });
    // Opened again because the balance item closed the session's tables; this time kesz must still
    // be open inside the screen.
    session().use(session().openDatabase(clientDb()), u"kesz"_s);
    window->bar(u"elektronik"_s, 3)->trigger();
    EXPECT_EQ(obr, 1);

    // A name the menu does not know throws, so a misspelt registration fails at once and does not
    // leave an item disabled unnoticed.
    EXPECT_THROW(menu::registerScreen(u"k99nincs"_s, [] {}), std::invalid_argument);
}

TEST_F(MenuTest, BarElevenOfTheChaptersStaysDisabledWithItsMarkFollowingM00)
{
    // For other bars a registered screen is what enables them; bar 11 has to stay disabled in
    // spite of it.
    menu::registerScreen(u"k07merl5"_s, [] {});
    QAction* merl5 = window->bar(u"fejezetek"_s, 11);
    EXPECT_FALSE(merl5->isEnabled());
    EXPECT_TRUE(merl5->isCheckable());
    allbe();
    setStored({{u"M00"_s, true}});
    ASSERT_TRUE(menuall());
    EXPECT_FALSE(merl5->isEnabled());
    // Mark and enabled state are independent: the M00 row sets the mark on a bar that cannot be
    // chosen.
    EXPECT_TRUE(merl5->isChecked());
}

TEST_F(MenuTest, MenuallSetsEveryMarkFromTheCompletionRows)
{
    struct Mark
    {
        const char* popup;
        int bar;
        const char* lap;
    };
    // Pairs each marked bar with its completion row. The order counts too, since tickRows() is
    // compared with the lap column as a list.
    const Mark marks[] = {
        {"fejezetek", 1, "100"},  {"fejezetek", 2, "200"},  {"fejezetek", 3, "220"},
        {"fejezetek", 5, "300"},  {"fejezetek", 7, "400"},  {"fejezetek", 8, "500"},
        {"fejezetek", 9, "600"},  {"fejezetek", 10, "700"}, {"fejezetek", 11, "M00"},
        {"fejezetek", 13, "800"}, {"fejezetek", 14, "900"}, {"fejezetek", 16, "E10"},
        {"fejezetek", 17, "E20"}, {"EGYÉBDOKUM", 1, "J00"}, {"EGYÉBDOKUM", 2, "J20"},
        {"EGYÉBDOKUM", 4, "J30"}, {"EGYÉBDOKUM", 6, "K00"}, {"EGYÉBDOKUM", 8, "L00"},
    };
    QStringList rows;
    for (const Mark& m : marks)
        rows << QString::fromLatin1(m.lap);
    EXPECT_EQ(menu::tickRows(), rows);

    // Two clients with opposite flags: every mark follows the client opened last.
    for (int pass = 0; pass < 2; ++pass) {
        // menuall() leaves kesz open exclusively, so the tables of the previous pass must be
        // released before setStored() can write through a session of its own.
        allbe();
        // The flags alternate and swap between passes: "100" (i = 0) is true in pass 0 and false
        // in pass 1, "200" (i = 1) the other way round. A mark left over from the first client
        // would therefore show.
        std::vector<std::pair<QString, bool>> flags;
        for (int i = 0; i < int(std::size(marks)); ++i)
            flags.push_back({QString::fromLatin1(marks[i].lap), (i % 2 == 0) == (pass == 0)});
        if (pass == 1) {
            state().pvkod = u"002"_s;
            // Both places have to change: clientDb() works from the fixture's clientFolder, while
            // the program reads the folder from state().pkonyv.
            clientFolder = folder.mkdir(u"00223"_s);
            state().pkonyv = clientFolder;
            // The session lets go of the first client before the second one's database is created.
            session().closeDatabases();
            createab(ClientYear{clientFolder, state().pvkod, state().pev, state().pcver,
                                state().pakonyv},
                     {u"2"_s, u"O"_s, u"A"_s});
        }
        setStored(flags);
        ASSERT_TRUE(menuall());
        EXPECT_TRUE(session().isOpen(u"kesz"_s));
        // The table stays open and exclusive after menuall(), so whoever writes completion rows
        // next must close it first.
        EXPECT_EQ(session().area(u"kesz"_s).mode(), OpenMode::Exclusive);
        for (int i = 0; i < int(std::size(marks)); ++i) {
            // Popup names contain accented letters and need UTF-8; the lap codes are plain ASCII,
            // for which Latin-1 is enough.
            QAction* a = window->bar(QString::fromUtf8(marks[i].popup), marks[i].bar);
            ASSERT_TRUE(a);
            EXPECT_EQ(a->isChecked(), flags[std::size_t(i)].second) << pass << " " << marks[i].lap;
            EXPECT_EQ(menu::tick(QString::fromLatin1(marks[i].lap)), a->isChecked());
        }
    }

    // Choosing a marked bar leaves its mark alone.
    menu::registerScreen(u"k01alt1"_s, [] {});
    QAction* first = window->bar(u"fejezetek"_s, 1);
    // Qt toggles a checkable action when it is triggered, so the menu has to put the mark back.
    // After pass 1 the "100" row is false, and without that the bar would end up checked.
    const bool before = first->isChecked();
    first->trigger();
    EXPECT_EQ(first->isChecked(), before);
}

TEST_F(MenuTest, MenuallWithoutTheCompletionTableClearsEveryMark)
{
    // Sets the marks first, so that the clearing can be seen.
    for (const QString& lap : menu::tickRows())
        menu::setTick(lap, true);
    // The run's own handle must go first, or the exclusive open on the next line would be refused.
    session().closeDatabases();
    const auto other = tbl::Database::open(clientDb(), OpenMode::Exclusive);
    DialogResponder r;
    r.answer(Qt::Key_Return);
    // A failed open shows one message and returns false, and the marks are cleared rather than
    // left showing an earlier client's state.
    EXPECT_FALSE(menuall());
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines, kOpenError);
    for (const QString& lap : menu::tickRows())
        EXPECT_FALSE(menu::tick(lap)) << lap.toStdString();
}

TEST_F(MenuTest, MenuLocksCountAndRestoreTheStateBeforeThem)
{
    {
        menu::MenuLock outer;
        EXPECT_TRUE(state().menutilt);
        {
            menu::MenuLock inner;
            // Locks end in any order: two are held, the release leaves one, and the menu stays
            // locked until inner goes too. When outer is destroyed later it must not count down a
            // second time.
            outer.release();
            EXPECT_TRUE(state().menutilt);
            EXPECT_FALSE(window->pads().at(0)->isEnabled());
        }
        EXPECT_FALSE(state().menutilt);
        EXPECT_TRUE(window->pads().at(0)->isEnabled());
    }
    // A screen opened from the selection, which holds a lock of its own, leaves it locked.
    auto selection = std::make_unique<menu::MenuLock>();
    {
        menu::MenuLock screen;
    }
    // The selection's lock makes one and the screen's two; with the screen gone one is left, so
    // the menu is still locked.
    EXPECT_TRUE(state().menutilt);
    selection.reset();
    EXPECT_FALSE(state().menutilt);
}

TEST_F(MenuTest, ExitWithTheDatabaseHeldByAnotherHandleEndsWithoutTheQuestion)
{
    int backups = 0;
    // With a backup hook set, a missing form cannot be why the question is left out; what remains
    // is the database held by the other handle.
    hooks().ment = [&](QChar) { ++backups; };
    const auto other = tbl::Database::open(clientDb(), OpenMode::Exclusive);
    // No answer is queued, because no dialog is expected; one that came up would be listed in
    // shown().
    DialogResponder r;
    window->pads().at(9)->trigger();
    EXPECT_TRUE(r.shown().empty());
    EXPECT_EQ(backups, 0);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MenuTest, ExitOffersTheBackupWhenTheDatabaseIsFree)
{
    struct Case
    {
        const char* button;
        int backups;
    };
    for (const Case c : {Case{"Nem", 0}, Case{"Igen", 1}}) {
        // The first pass destroys the window at its end, so the second starts the program again.
        if (!window) {
            window = startShell(folder.path());
            // A fresh start has no client open, so the code, the folder and the unlocked menu are
            // put back by hand, and updateMenu() applies the last of these.
            state().pvkod = u"001"_s;
            state().pkonyv = clientFolder;
            state().menutilt = false;
            window->updateMenu();
        }
        std::vector<QChar> kinds;
        hooks().ment = [&](QChar kind) {
            kinds.push_back(kind);
            // The form finds the client's database free.
            EXPECT_TRUE(tbl::Database::canOpen(clientDb(), OpenMode::Exclusive));
        };
        // The run itself holds the database exclusively. The exit has to give up this handle
        // before it calls the form, or the check in the hook would fail.
        session().openDatabase(clientDb(), OpenMode::Exclusive);
        DialogResponder r;
        r.click(QString::fromLatin1(c.button));
        QAction* exit = window->pads().at(9);
        ASSERT_EQ(exit->text(), u"&Kilépés"_s);
        exit->trigger();
        ASSERT_EQ(r.shown().size(), 1u) << c.button;
        EXPECT_EQ(r.shown()[0].name, u"uzen3"_s);
        EXPECT_EQ(r.shown()[0].lines.value(0), u"001 kódú ügyfél 2023 évi adatainak mentése?"_s);
        // "Nem" leaves the list of backups empty and "Igen" gives one entry; the program ends
        // after either answer.
        EXPECT_EQ(int(kinds.size()), c.backups) << c.button;
        if (!kinds.empty()) {
            // 'A' is the kind passed for the open client's backup; the full backup passes 'T'.
            EXPECT_EQ(kinds.front(), u'A');
        }
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(tbl::Database::canOpen(clientDb(), OpenMode::Exclusive));
        // Makes the next pass take the start-up branch at the top of the loop.
        window.reset();
    }
}

TEST_F(MenuTest, ExitWithoutABackupFormEndsWithoutTheQuestion)
{
    // No backup hook is set in this test, so there is nothing to offer, although the database is
    // free.
    DialogResponder r;
    window->pads().at(9)->trigger();
    EXPECT_TRUE(r.shown().empty());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MenuTest, ClientBackupPausesUntilAKeyAndHoldsTheDatabaseAsTheSelectionDoes)
{
    QAction* item = window->bar(u"EGYÉBFUNKC"_s, 9);
    // Disabled as long as no backup hook is set.
    EXPECT_FALSE(item->isEnabled());
    std::vector<QChar> kinds;
    hooks().ment = [&](QChar kind) {
        kinds.push_back(kind);
        // Seen from inside the form: the menu is locked, and the run has let go of the client's
        // database although the client stays selected.
        EXPECT_TRUE(state().menutilt);
        EXPECT_TRUE(tbl::Database::canOpen(clientDb(), OpenMode::Exclusive));
    };
    // A directly assigned hook does not notify the menu, so the item's state is worked out again
    // here.
    window->updateMenu();
    ASSERT_TRUE(item->isEnabled());
    pressKeySoon(window.get());
    QElapsedTimer t;
    t.start();
    item->trigger();
    // The key comes after 50 ms, so returning well within 4000 ms shows that it cut the pause
    // short.
    EXPECT_LT(t.elapsed(), 4000);
    EXPECT_EQ(kinds, std::vector<QChar>{u'A'});
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(state().menutilt);
    // Tested exclusively, then held shared: another program's selection is refused, another
    // reader is not.
    EXPECT_FALSE(tbl::Database::canOpen(clientDb(), OpenMode::Exclusive));
    EXPECT_TRUE(tbl::Database::canOpen(clientDb(), OpenMode::Shared));
    // The session answers with a shared handle, the mode in which the item reopened the database.
    EXPECT_EQ(session().openDatabase(clientDb())->mode(), OpenMode::Shared);
}

TEST_F(MenuTest, ClientBackupEndsTheProgramWhenTheDatabaseCannotBeReopened)
{
    std::shared_ptr<tbl::Database> other;
    hooks().ment = [&](QChar) { other = tbl::Database::open(clientDb(), OpenMode::Exclusive); };
    window->updateMenu();
    DialogResponder r;
    r.answer(Qt::Key_Return);
    pressKeySoon(window.get());
    window->bar(u"EGYÉBFUNKC"_s, 9)->trigger();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines, kOpenError);
    // Without its client's database the run cannot go on, so the message is followed by the end of
    // the program.
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MenuTest, FullBackupEndsTheProgramWhateverTheForm)
{
    std::vector<QChar> kinds;
    hooks().ment = [&](QChar kind) { kinds.push_back(kind); };
    window->updateMenu();
    window->bar(u"EGYÉBFUNKC"_s, 10)->trigger();
    // The hook does nothing but note its kind, and the program still ends. The client backup, bar
    // 9, returns to the menu instead.
    EXPECT_EQ(kinds, std::vector<QChar>{u'T'});
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MenuTest, RestoreReopensTheDatabaseSharedOrLeavesTheEndToTheForm)
{
    QAction* item = window->bar(u"EGYÉBFUNKC"_s, 12);
    EXPECT_FALSE(item->isEnabled());
    int restores = 0;
    // A form that returns without ending the program, as when nothing was restored; the item must
    // then open the database again.
    menu::registerScreen(u"visszat"_s, [&] { ++restores; });
    ASSERT_TRUE(item->isEnabled());
    DialogResponder r;
    item->trigger();
    EXPECT_EQ(restores, 1);
    EXPECT_TRUE(r.shown().empty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(state().menutilt);
    EXPECT_TRUE(tbl::Database::canOpen(clientDb(), OpenMode::Shared));
    // The shared handle reopened by the item is what refuses an exclusive open.
    EXPECT_FALSE(tbl::Database::canOpen(clientDb(), OpenMode::Exclusive));

    // After a completed restore the form ends the program: nothing is reopened.
    menu::registerScreen(u"visszat"_s, [] { endProgram(); });
    item->trigger();
    EXPECT_TRUE(r.shown().empty());
    EXPECT_FALSE(window->isVisible());
    // An exclusive open succeeds, so the item noticed the ended program after its form returned
    // and did not open the database again.
    EXPECT_TRUE(tbl::Database::canOpen(clientDb(), OpenMode::Exclusive));
}

TEST_F(MenuTest, RestoreEndsTheProgramWhenTheDatabaseCannotBeReopened)
{
    // Declared outside the screen's lambda so that the exclusive handle is still held when the
    // item tries to reopen.
    std::shared_ptr<tbl::Database> other;
    menu::registerScreen(u"visszat"_s,
                         [&] { other = tbl::Database::open(clientDb(), OpenMode::Exclusive); });
    DialogResponder r;
    r.answer(Qt::Key_Return);
    window->bar(u"EGYÉBFUNKC"_s, 12)->trigger();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines, kOpenError);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MenuTest, RepairWorksOnTheOpenClientsFolderAndShowsItsReport)
{
    QAction* item = window->bar(u"EGYÉBFUNKC"_s, 7);
    EXPECT_FALSE(item->isEnabled());
    QStringList folders;
    // The answer of the repair: a list names the problems found, an empty list means none, and no
    // value means that it could not be done. The hook captures it by reference, so each run can be
    // given another answer.
    std::optional<QStringList> result = QStringList{};
    hooks().javit = [&](const QString& f) {
        folders << f;
        // Everything of the run is closed, so the repair can have the client to itself.
        EXPECT_TRUE(tbl::Database::canOpen(clientDatabasePath(f), OpenMode::Exclusive));
        EXPECT_TRUE(state().menutilt);
        return result;
    };
    window->updateMenu();
    ASSERT_TRUE(item->isEnabled());
    // The run holds a table of the client exclusively, so the check in the hook passes only if the
    // item has closed it.
    session().use(session().openDatabase(clientDb(), OpenMode::Exclusive), u"kesz"_s);

    for (const QStringList& problems : {QStringList{}, QStringList{u"kesz: sérült sor"_s}}) {
        result = problems;
        QString shown;
        // The report stands on the window only during the pause inside trigger(). The timer reads
        // it there and then presses the key that ends the pause.
        QTimer::singleShot(50, window.get(), [&] {
            shown = window->reportText();
            QTest::keyClick(window.get(), Qt::Key_Space);
        });
        item->trigger();
        EXPECT_TRUE(shown.startsWith(u"Az adatbázis ellenőrzése: "_s + clientFolder));
        // With an empty list the report closes with "Nem található hiba."; otherwise the one
        // problem is its last line.
        const QString last = problems.isEmpty() ? u"Nem található hiba."_s : problems.first();
        EXPECT_TRUE(shown.endsWith(last)) << shown.toStdString();
        // The report is removed once the pause is over.
        EXPECT_TRUE(window->reportText().isEmpty());
        EXPECT_FALSE(state().menutilt);
    }
    EXPECT_EQ(folders, (QStringList{clientFolder, clientFolder}));

    // A repair that could not be done has said why: no report, no pause.
    result.reset();
    QElapsedTimer t;
    t.start();
    item->trigger();
    // No key is queued this time, so a pause would show up as a run longer than 1500 ms.
    EXPECT_LT(t.elapsed(), 1500);
    EXPECT_TRUE(window->reportText().isEmpty());
}

TEST_F(MenuTest, ClientDataUnlocksTheMenuAfterItsFormAndNeedsTheRegisterRow)
{
    int forms = 0;
    // The register must be open and standing on the open client's row when the form starts, since
    // the form reads the client from there.
    menu::registerScreen(u"cegkarb"_s, [&] {
        ++forms;
        EXPECT_TRUE(session().isOpen(u"ceg"_s));
        EXPECT_EQ(session().area(u"ceg"_s).text(u"vkod"_s), u"001"_s);
        menu::MenuLock lock; // as the form holds while it is open
        EXPECT_TRUE(state().menutilt);
    });
    QAction* item = window->bar(u"ugyfelek"_s, 2);
    item->trigger();
    EXPECT_EQ(forms, 1);
    EXPECT_FALSE(state().menutilt);

    // A client that is no longer in the register: the form does not open.
    state().pvkod = u"009"_s;
    DialogResponder r;
    r.answer(Qt::Key_Return);
    item->trigger();
    EXPECT_EQ(forms, 1);
    EXPECT_EQ(r.shown().size(), 1u);
    // The failed lookup must not leave the menu locked either.
    EXPECT_FALSE(state().menutilt);
}

TEST_F(MenuTest, TheSelectionTheManualAndTheSmallDialogsAreWired)
{
    int manual = 0;
    hooks().kezleir = [&] { ++manual; };
    window->manualPad()->trigger();
    window->bar(u"EGYÉBFUNKC"_s, 20)->trigger();
    // The pad and bar 20 lead to the same hook, one call each.
    EXPECT_EQ(manual, 2);

    // The start in SetUp() has already run the selection, so the count begins again here.
    cegvaltCalls = 0;
    window->bar(u"ugyfelek"_s, 1)->trigger();
    EXPECT_EQ(cegvaltCalls, 1);

    // Reads the titles anew at each call, because the dialogs are opened one after the other and
    // stay open.
    const auto captions = [] {
        QStringList c;
        for (kep1* w : windows<kep1>())
            c << w->windowTitle();
        return c;
    };
    window->bar(u"EGYÉBFUNKC"_s, 1)->trigger();
    EXPECT_TRUE(captions().contains(u"Nyomtatási dátum beállítása"_s))
        << captions().join(u'|').toStdString();
    // Index 7 is the "Frissítés" pad, which opens the "Névjegy" window.
    window->pads().at(7)->trigger();
    EXPECT_TRUE(captions().contains(u"Névjegy"_s));
    // The small dialogs leave the menu enabled.
    EXPECT_FALSE(state().menutilt);
    // windows() returns a list of its own, so closing the windows does not disturb the loop.
    for (kep1* w : windows<kep1>())
        w->close();

    // An earlier edition whose program is missing is reported; the program goes on.
    DialogResponder r;
    r.answer(Qt::Key_Return);
    // Bar 3 is "2019_OBR", and the path in the message carries its year as "EBSZ19OBR".
    window->bar(u"KORÁBBIÉVE"_s, 3)->trigger();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(0), u"A program nem található:"_s);
    EXPECT_TRUE(r.shown()[0].lines.value(1).contains(u"EBSZ19OBR"_s));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MenuTest, TheClientDatabaseIsWhereCreationPutsIt)
{
    // Two separate functions give this path. If they differed, the menu items would look for the
    // client's database where createab() had not put it.
    EXPECT_EQ(clientDatabasePath(clientFolder), containerPath(clientFolder));
}

} // namespace
