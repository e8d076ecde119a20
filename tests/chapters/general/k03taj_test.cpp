/*
 * Drives the fourteen-page screen k03taj and checks which pages the report mode and the answers
 * open, how its lists gain and lose rows, what is copied from the members or the previous year,
 * how staff cells are tied to ledger accounts, and what chapter 21 prints. The stored tables are
 * the shared state: a test fills them before opening, because the screen reads them then, and
 * looks at them again after a page change or a close. The next screen is replaced by a counter.
 * One test checks the page rules without a window.
 */
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/general/k01alt1logic.h"
#include "chapters/general/k03tajpages.h"
#include "chapters/general/texts.h"
#include "clients/clientpaths.h"
#include "database/createab.h"
#include "general_fixture.h"
#include "ledger/accounts/atfokszcore.h"
#include "ledger/ledgercell.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "printing/chapters.h"
#include "shell/menu.h"
#include "shell/routines.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace general;
using tbl::Decimal;

namespace {

// Adds to GeneralTest access to the page objects and to the ledger's view of a cell binding.
class K03tajTest : public GeneralTest
{
protected:
    void SetUp() override
    {
        GeneralTest::SetUp();
        printing::resetTextPrograms();
        chapters::registerGeneralTexts();
        // Counts the openings of the screen that follows. The callback holds this fixture's
        // address, so it is of use just while the test runs.
        menu::registerScreen(u"k04merl1"_s, [this] { ++chained; });
    }
    void TearDown() override
    {
        printing::resetTextPrograms();
        GeneralTest::TearDown();
    }

    // Writes answers into tajek, in the year under test or, given a folder, in another one. It has
    // to run before openTaj if the screen is to start from these values.
    void tajek(const tbl::Fields& values, const QString& folder = {})
    {
        edit(
            u"tajek"_s, [&](tbl::WorkArea& t) { t.replace(values); }, folder);
    }
    // The cast is not checked at run time: the caller has to name the class that page n really
    // has, such as k03tajListPage for 8, k03tajOfficersPage for 9 or k03tajStaffPage for 12.
    template <class P> static P* pageOf(k03taj* s, int n)
    {
        return static_cast<P*>(s->pageObject(n));
    }
    // Page numbers start at 1, tab indexes at 0.
    QString tab(k03taj* s, int n) { return s->lp()->tabBar()->tabText(n - 1); }
    // Asks the ledger itself, not the screen, how a cell is bound. The code is the row's tkod
    // followed by the column number counted from 1: 370023 is row 37002, model column 2.
    ledger::RuleState rule(const QString& code)
    {
        return ledger::ruleState(session().openDatabase(clientDb()), code);
    }

    int chained = 0;
};

// --- frame, paging and flags ---

TEST_F(K03tajTest, ReportMode2OpensOnPage8AndTheChapterIsDoneByItsOwnPages)
{
    // Mode 2 shuts pages 1 to 7 and 9, so the screen opens on page 8, the first one left.
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"kmod"_s, 2); });
    k03taj* s = openTaj();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), u"Tájékoztató adatok"_s);
    EXPECT_EQ(s->aktlap(), 8);
    EXPECT_EQ(s->focusWidget(), pageOf<k03tajListPage>(s, 8)->firstInput());
    for (int n : {1, 2, 3, 4, 5, 6, 7, 9}) {
        EXPECT_EQ(tab(s, n), u"ÉVES"_s) << n;
        EXPECT_FALSE(s->pageEnabled(n)) << n;
    }
    // Page 10's default answer 1 needs no page 11.
    EXPECT_EQ(tab(s, 11), u"Nem kell!"_s);
    QList<int> fronts;
    // Testing for visibility as well ends the loop if the screen closes too early, instead of
    // clicking for ever.
    while (s->isVisible() && s->aktlap() < 14) {
        QTest::mouseClick(s->command1(), Qt::LeftButton);
        fronts << s->aktlap();
    }
    // Paging jumps over the closed pages 9 and 11.
    EXPECT_EQ(fronts, (QList<int>{10, 12, 13, 14}));
    EXPECT_EQ(s->command1()->text(), u"Kész / Következő képernyő"_s);
    EXPECT_EQ(s->command2()->text(), u"Nincs kész / Következő képernyő"_s);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(chained, 1);
    // Page n has the row 300 + n, and 300 is the chapter. The chapter is done with five pages
    // marked, since the closed ones are not asked for.
    for (const char* lap : {"308", "310", "312", "313", "314", "300"})
        EXPECT_TRUE(stored(QString::fromLatin1(lap))) << lap;
    EXPECT_FALSE(stored(u"301"_s));
    EXPECT_TRUE(menu::tick(u"300"_s));
    EXPECT_FALSE(state().menutilt);
}

TEST_F(K03tajTest, FullReportNeedsEveryEnabledPageAndKilepOpensNothing)
{
    // Mode 3 opens pages 1 to 7 and 9 as well, so the chapter needs them all, apart from page 11,
    // which the answer on page 10 makes unnecessary.
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"kmod"_s, 3); });
    k03taj* s = openTaj();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->aktlap(), 1);
    // The colour stays on page 1 though this mode lets it be filled in; page 8, open in both
    // modes, does not have it.
    EXPECT_EQ(s->page(1)->palette().color(QPalette::Window), lapform::annualColour());
    EXPECT_NE(s->page(8)->palette().color(QPalette::Window), lapform::annualColour());
    // Mode 3: every page is entered; page 11 is skipped as not needed.
    QList<int> fronts;
    while (s->aktlap() < 14) {
        QTest::mouseClick(s->command1(), Qt::LeftButton);
        fronts << s->aktlap();
    }
    EXPECT_EQ(fronts, (QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14}));
    EXPECT_EQ(tab(s, 3), u"3.o K"_s);
    // Index 2 is page 3, done and no longer in front, so navy; page 14 is in front and red.
    EXPECT_EQ(s->lp()->tabBar()->tabTextColor(2), lapform::navy());
    EXPECT_EQ(s->lp()->tabBar()->tabTextColor(13), lapform::red());
    // Page 14 not done: Kilép stores the flags, the chapter is not done, no next screen.
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    EXPECT_EQ(chained, 0);
    EXPECT_TRUE(stored(u"313"_s));
    EXPECT_FALSE(stored(u"314"_s));
    EXPECT_FALSE(stored(u"300"_s));
    EXPECT_FALSE(menu::tick(u"300"_s));

    s = openTaj();
    ASSERT_TRUE(s);
    EXPECT_EQ(tab(s, 2), u"2.o K"_s);
    // Memo keys: Up and Enter at the very start of page 13's text go to "Kész / Lapoz".
    s->setAktlap(13);
    auto* memo = pageOf<k03tajMemoPage>(s, 13)->memo->edit();
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Up);
    EXPECT_EQ(s->focusWidget(), s->command1());
    s->setAktlap(14);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(chained, 1);
    EXPECT_TRUE(stored(u"300"_s));
    // Only the flags that changed were written: page 14's and the chapter's.
    EXPECT_EQ(s->lastFlagWrites(), 2);
}

TEST_F(K03tajTest, AFailedOpenerLeavesNoWindowAndFreesTheMenu)
{
    // This register value makes the opener give up. The tables it had opened by then must be
    // closed again.
    setRegister({{u"mmod16"_s, u"X"_s}});
    EXPECT_EQ(openTaj(), nullptr);
    EXPECT_FALSE(state().menutilt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QString& t : {u"tajek"_s, u"leanyv"_s, u"berlet"_s, u"ceg"_s, u"csopfej"_s})
        EXPECT_FALSE(session().isOpen(t)) << t.toStdString();
}

TEST_F(K03tajTest, AnswerBoxesRefuseWhatTheirQuestionDoesNotList)
{
    // The digit typed is one above the highest answer of its question: 3 for 1 to 2, 4 for 1 to 3,
    // 5 for 1 to 4.
    const std::vector<Refusal> cases = {
        {1, "leany", "3", "Válasszon a megadott pontok közül ( 1,2 ) !"},
        {7, "kozb2", "3", "Válasszon a megadott pontok közül ( 1,2 ) !"},
        {8, "kugylet", "4", "Válasszon a megadott pontok közül ( 1,2,3 ) !"},
        {9, "nyugdij", "4", "Válasszon a megadott pontok közül ( 1,2,3 ) !"},
        {10, "elkolcs", "5", "Válasszon a megadott pontok közül ( 1,2,3,4 ) !"},
        {12, "letszam", "3", "Válasszon a megadott pontok közül ( 1,2 ) !"},
    };
    k03taj* s = openTaj();
    ASSERT_TRUE(s);
    ASSERT_NO_FATAL_FAILURE(
        expectRefusals(s, cases, [this](const QString& f) { return answer(f); }));
    s->close();
}

// --- holdings and influence ---

TEST_F(K03tajTest, ListsGetABlankRowOnEntryAndLoseNamelessRowsOnLeaving)
{
    // Answer 2 shows the lists of page 1 and the first list of page 7; the other questions keep
    // their defaults.
    tajek({{u"leany"_s, 2}, {u"tobb2"_s, 2}});
    k03taj* s = openTaj();
    ASSERT_TRUE(s);
    auto* p1 = pageOf<k03tajListPage>(s, 1);
    // Both lists show the same table leanyv, the first its names and the second its figures, so a
    // row added or named in one appears in the other.
    chapters::PageList* names = p1->blocks[0].lists[0];
    chapters::PageList* figures = p1->blocks[0].lists[1];
    EXPECT_TRUE(names->isVisibleTo(s->page(1)));
    // Nothing has been typed: the one row is the blank one added on entering the page.
    EXPECT_EQ(column(u"leanyv"_s, u"nev"_s).size(), 1);
    // A name typed in the name grid shows in the figures grid; figures without a name go.
    typeCell(names->grid(), 0, 0, u"Alfa Kft."_s);
    EXPECT_EQ(figures->model()->index(0, 0).data().toString(), u"Alfa Kft."_s);
    // Down on the last row adds a row only from the last column of the figures.
    figures->grid()->setFocus();
    // Column 2 is in the middle, so Down does nothing on the last row. From column 5, the last
    // one, the same key adds a row.
    figures->grid()->setCurrentIndex(figures->model()->index(0, 2));
    QTest::keyClick(figures->grid(), Qt::Key_Down);
    EXPECT_EQ(column(u"leanyv"_s, u"nev"_s).size(), 1);
    figures->grid()->setCurrentIndex(figures->model()->index(0, 5));
    QTest::keyClick(figures->grid(), Qt::Key_Down);
    // Gives the second row a figure but no name, which makes it one of those to be dropped.
    typeCell(figures->grid(), 1, 1, u"500"_s);
    EXPECT_EQ(column(u"leanyv"_s, u"nev"_s).size(), 2);
    EXPECT_EQ(names->model()->rowCount(), 2);
    // Page 1: Up from the first row of the last figure goes to the name grid.
    figures->grid()->setFocus();
    figures->grid()->setCurrentIndex(figures->model()->index(0, 5));
    QTest::keyClick(figures->grid(), Qt::Key_Up);
    EXPECT_TRUE(names->grid()->hasFocus());
    EXPECT_EQ(figures->model()->index(0, 4).data().toString(), u"0,00 %"_s);
    // Leaving page 1 drops the row with 500 and keeps the named one, while page 2 receives its own
    // blank row.
    s->setAktlap(2);
    EXPECT_EQ(column(u"leanyv"_s, u"nev"_s), QStringList{u"Alfa Kft."_s});
    EXPECT_EQ(column(u"kozosv"_s, u"nev"_s).size(), 1);
    // Answer 1 hides the rows and keeps them; 2 shows them again.
    s->setAktlap(1);
    typeInto(p1->blocks[0].question->box(), u"1"_s);
    EXPECT_FALSE(names->isVisibleTo(s->page(1)));
    EXPECT_FALSE(figures->isVisibleTo(s->page(1)));
    typeInto(p1->blocks[0].question->box(), u"2"_s);
    EXPECT_TRUE(names->isVisibleTo(s->page(1)));
    // One row, not two: the hidden list kept its named row and gained nothing by being shown
    // again.
    EXPECT_EQ(names->model()->rowCount(), 1);
    // Page 7: both lists of their own answers; the hidden list gets and loses its row too.
    s->setAktlap(7);
    auto* p7 = pageOf<k03tajListPage>(s, 7);
    EXPECT_TRUE(p7->blocks[0].lists[0]->isVisibleTo(s->page(7)));
    EXPECT_FALSE(p7->blocks[1].lists[0]->isVisibleTo(s->page(7)));
    // The list is hidden by its answer, yet it has a blank row; leaving the page has to clear it
    // too.
    EXPECT_EQ(column(u"jelbef2"_s, u"nev"_s).size(), 1);
    s->setAktlap(8);
    for (const QString& t : {u"kozosv"_s, u"tobbef2"_s, u"kozbef2"_s, u"jelbef2"_s})
        EXPECT_TRUE(column(t, u"nev"_s).isEmpty()) << t.toStdString();
    s->close();
}

TEST_F(K03tajTest, MemberCopyReplacesTheListWithEveryMember)
{
    // The first member's hol is longer than the target column, and the second has just a name, so
    // the copy meets both an overlong and a missing value.
    rows(u"tagok"_s,
         {{{u"nev"_s, u"Kovács Béla"_s}, {u"hol"_s, QString(60, u'h')}, {u"arany"_s, Decimal(60)}},
          {{u"nev"_s, u"Kis Éva"_s}}});
    tajek({{u"tobb1"_s, 2}});
    k03taj* s = openTaj();
    ASSERT_TRUE(s);
    s->setAktlap(5);
    auto* p5 = pageOf<k03tajListPage>(s, 5);
    // A row typed by hand, which makes the first copy ask before it replaces the list.
    typeCell(p5->blocks[0].lists[0]->grid(), 0, 0, u"Regi tag"_s);
    auto* copy = child<QPushButton>(s->page(5), u"tobbef1_atvetel"_s);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->isVisibleTo(s->page(5)));
    // The name typed would be replaced: asked first; copied again, nothing typed is lost.
    dialogs.clearShown();
    // One reply is enough for two clicks. The first copy would overwrite a typed name and asks;
    // the second finds just copied rows and goes ahead unasked.
    dialogs.answer(Qt::Key_I);
    QTest::mouseClick(copy, Qt::LeftButton);
    QTest::mouseClick(copy, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines,
              (QStringList{u"A listában már vannak adatok, az átvétel felülírja őket."_s,
                           u"Folytatja az átvételt?"_s}));
    // The typed name is gone and the members stand in the order of their own table.
    EXPECT_EQ(column(u"tobbef1"_s, u"nev"_s), (QStringList{u"Kovács Béla"_s, u"Kis Éva"_s}));
    // The 60 characters are cut to the 50 that the column holds; the copy does not fail on them.
    EXPECT_EQ(column(u"tobbef1"_s, u"hol"_s).value(0), QString(50, u'h'));
    EXPECT_EQ(p5->blocks[0].lists[0]->model()->rowCount(), 2);
    // Page 6's copy button is hidden with its answer 1.
    EXPECT_FALSE(child<QPushButton>(s->page(6), u"kozbef1_atvetel"_s)->isVisibleTo(s->page(6)));
    s->close();
}

// Of four lists filled in the previous year, two can be read and two cannot. The readable ones are
// copied, and the message names the others.
TEST_F(K03tajTest, PreviousYearTakeOverAsksAndNamesTheListsItCouldNotRead)
{
    const QString previous = makeYear(2022);
    tajek({{u"leany"_s, 2}, {u"tobb1"_s, 2}, {u"kugylet"_s, 1}}, previous);
    rows(u"leanyv"_s, {{{u"nev"_s, u"Előző Kft."_s}, {u"stoke"_s, 100}}}, previous);
    rows(u"tobbef1"_s, {{{u"nev"_s, u"Előző Tag"_s}}}, previous);
    rows(u"kozosv"_s, {{{u"nev"_s, u"Előző közös"_s}}}, previous);
    rows(u"tarsultv"_s, {{{u"nev"_s, u"Előző társult"_s}}}, previous);
    rows(u"leanyv"_s, {{{u"nev"_s, u"Mostani Kft."_s}}});
    rows(u"kozosv"_s, {{{u"nev"_s, u"Megmarad"_s}}});
    {
        // The previous year lacks one list (an older build) ...
        tbl::DataSession ds;
        // Dropping a table needs the database exclusively. The block ends this session before the
        // next one opens the same database shared.
        ds.openDatabase(clientDatabasePath(previous), tbl::OpenMode::Exclusive)
            ->dropTable(u"kozosv"_s);
    }
    // ... and another user works in another one.
    tbl::DataSession other;
    auto otherDb = other.openDatabase(clientDatabasePath(previous), tbl::OpenMode::Shared);
    // Holds one source list exclusively, so that it exists but cannot be read.
    other.use(otherDb, u"tarsultv"_s, {}, tbl::OpenMode::Exclusive);

    k03taj* s = openTaj();
    ASSERT_TRUE(s);
    auto* button = child<QPushButton>(s->page(1), u"atvetel"_s);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), u"Első hét oldal adatainak átvétele az előző évből"_s);
    // "Nem" to the question: nothing changes.
    dialogs.clearShown();
    // After "Nem" the answers and the lists have to stay as they were; leany is still at its
    // default, 1.
    dialogs.click(u"Nem"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(answer(u"leany"_s), 1);
    EXPECT_EQ(column(u"leanyv"_s, u"nev"_s), QStringList{u"Mostani Kft."_s});

    dialogs.clearShown();
    // Two replies for two boxes: "Igen" to the question, Return for the message that reports what
    // was left out.
    dialogs.click(u"Igen"_s).answer(Qt::Key_Return);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    const QStringList message = dialogs.shown()[1].lines;
    EXPECT_EQ(message.value(0), QString::fromUtf16(kSourceBusy));
    // The missing list and the one in use are named together in one line.
    EXPECT_EQ(message.value(1), u"Nem került átvételre: közösen vezetett vállalkozások, társult "
                                "vállalkozások"_s);
    EXPECT_EQ(answer(u"leany"_s), 2);
    EXPECT_EQ(answer(u"tobb1"_s), 2);
    EXPECT_EQ(answer(u"kugylet"_s), 3); // page 8 is not taken over
    EXPECT_EQ(column(u"leanyv"_s, u"nev"_s), QStringList{u"Előző Kft."_s});
    EXPECT_EQ(column(u"tobbef1"_s, u"nev"_s), QStringList{u"Előző Tag"_s});
    // A list whose source cannot be read is not emptied first, so this year's own row survives.
    EXPECT_EQ(column(u"kozosv"_s, u"nev"_s), QStringList{u"Megmarad"_s});
    // This list had no rows this year and its source was in use, so nothing may have arrived.
    EXPECT_TRUE(column(u"tarsultv"_s, u"nev"_s).isEmpty());
    // The pages follow the copied answers as at opening.
    auto* p1 = pageOf<k03tajListPage>(s, 1);
    EXPECT_EQ(p1->blocks[0].question->box()->digit(), 2);
    EXPECT_EQ(p1->blocks[0].lists[0]->model()->rowCount(), 1);
    auto* p5 = pageOf<k03tajListPage>(s, 5);
    EXPECT_TRUE(p5->blocks[0].lists[0]->isVisibleTo(s->page(5)));
    EXPECT_TRUE(child<QPushButton>(s->page(5), u"tobbef1_atvetel"_s)->isVisibleTo(s->page(5)));
    s->close();
}

// When the previous year's answers cannot be taken, nothing is, and the message says why.
TEST_F(K03tajTest, TakeOverWithoutAReadablePreviousYearChangesNothing)
{
    struct Case
    {
        const char* what;
        bool makePrevious;
        tbl::OpenMode held; ///< how another user holds the previous `tajek`
    };
    // Even a shared hold on the previous answers stops the take-over, with the same message as an
    // exclusive one. The first case makes no previous year, so its last value is not used.
    const Case cases[] = {{"no previous year", false, tbl::OpenMode::Shared},
                          {"previous answers open elsewhere", true, tbl::OpenMode::Shared},
                          {"previous answers in use", true, tbl::OpenMode::Exclusive}};
    rows(u"leanyv"_s, {{{u"nev"_s, u"Marad Kft."_s}}});
    tajek({{u"leany"_s, 2}});
    QString previous;
    for (const Case& c : cases) {
        tbl::DataSession other;
        // The lines for answers held by another user; the case without a previous year replaces
        // them below.
        QStringList expected{QString::fromUtf16(kSourceBusy), QString::fromUtf16(kTakeOverFailed)};
        if (c.makePrevious) {
            // The year is made when a case first needs it and then stays, so the case without one
            // has to come first.
            if (previous.isEmpty()) {
                previous = makeYear(2022);
                tajek({{u"leany"_s, 1}}, previous);
            }
            other.use(other.openDatabase(clientDatabasePath(previous)), u"tajek"_s, {}, c.held);
        } else {
            // As screen 1 says it: the client, the year and the file looked for.
            expected = QStringList{QString::fromUtf16(kSourceMissing),
                                   u"001 kódú ügyfél, 2022 éve, a keresett fájl: %1 (tajek)"_s.arg(
                                       QDir::toNativeSeparators(containerPath(clients::clientFolder(
                                           state().pakonyv, u"001"_s, 2022)))),
                                   QString::fromUtf16(kTakeOverFailed)};
        }
        k03taj* s = openTaj();
        ASSERT_TRUE(s) << c.what;
        dialogs.clearShown();
        dialogs.answer(Qt::Key_Return);
        QTest::mouseClick(child<QPushButton>(s->page(1), u"atvetel"_s), Qt::LeftButton);
        // Exactly one box: the source is tried before the user is asked, so there is no question
        // to answer.
        ASSERT_EQ(dialogs.shown().size(), 1u) << c.what;
        EXPECT_EQ(dialogs.shown()[0].lines, expected) << c.what;
        EXPECT_EQ(answer(u"leany"_s), 2) << c.what;
        EXPECT_EQ(column(u"leanyv"_s, u"nev"_s), QStringList{u"Marad Kft."_s}) << c.what;
        s->close();
    }
}

TEST_F(K03tajTest, NotDoneOnTheLastPageStoresItAndStillOpensTheNextScreen)
{
    // The definition keeps both chapters; the filtering is done for the opened screen.
    EXPECT_EQ(k03taj::definition().texts, (QStringList{u"21"_s, u"41"_s}));
    k03taj* s = openTaj();
    ASSERT_TRUE(s);
    // Chapter 41 has no text program here: only chapter 21 is rebuilt.
    EXPECT_EQ(s->chapter().texts, QStringList{u"21"_s});
    s->setAktlap(14);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(chained, 1);
    EXPECT_TRUE(stored(u"314"_s));
    s = openTaj();
    ASSERT_TRUE(s);
    s->setAktlap(14);
    // Page 14 was stored as done by the first round, so this click has to take back both its flag
    // and the chapter's.
    QTest::mouseClick(s->command2(), Qt::LeftButton);
    EXPECT_EQ(chained, 2);
    EXPECT_FALSE(stored(u"314"_s));
    EXPECT_FALSE(stored(u"300"_s));
    EXPECT_FALSE(menu::tick(u"300"_s));
}

TEST_F(K03tajTest, TransactionsShowWithTheirAnswerAndLoseNamelessRows)
{
    // Answers 1, 2 and 3 of one question: 1 shows the list and its text, 2 hides the list, and 3
    // is where a new client starts.
    k03taj* s = openTaj();
    ASSERT_TRUE(s);
    s->setAktlap(8);
    auto* p8 = pageOf<k03tajListPage>(s, 8);
    QWidget* page = s->page(8);
    chapters::PageList* list = p8->blocks[0].lists[0];
    auto* memo = child<QPlainTextEdit>(page, u"mkugylet"_s);
    // A new client leaves the sentence out: nothing of the list shows.
    EXPECT_EQ(answer(u"kugylet"_s), 3);
    EXPECT_FALSE(list->isVisibleTo(page));
    EXPECT_FALSE(memo->isVisibleTo(page));
    typeInto(p8->blocks[0].question->box(), u"1"_s);
    EXPECT_TRUE(list->isVisibleTo(page));
    EXPECT_TRUE(memo->isVisibleTo(page));
    // Ten digits go beyond what a 32-bit integer holds (2147483647), so a narrower type on the way
    // would change the value.
    typeCell(list->grid(), 0, 2, u"9999999999"_s);
    EXPECT_EQ(column(u"kapcsugy"_s, u"ertek"_s), QStringList{u"9999999999"_s});
    // The row now has an amount and a text but still no name, and the name alone decides whether
    // it stays.
    typeCell(list->grid(), 0, 3, u"szolgaltatas"_s);
    s->setAktlap(10);
    EXPECT_TRUE(column(u"kapcsugy"_s, u"nev"_s).isEmpty());
    s->setAktlap(8);
    typeInto(p8->blocks[0].question->box(), u"2"_s);
    EXPECT_FALSE(list->isVisibleTo(page));
    s->close();
}

// --- officers, advances and loans ---

TEST_F(K03tajTest, OfficerKindsGiveTheTextsAndTheSupervisoryBoardTheSecondAmount)
{
    // Two register flags shape the page: ig chooses between Igazgatóság and Ügyvezetés, and fb
    // adds the supervisory board to the sentences and its amount to the block.
    struct Case
    {
        bool ig, fb;
        const char* label;
        const char* remuneration;
        const char* pension;
    };
    // The four combinations of the two flags. The sentences are compared character by character,
    // blanks and colons included.
    const Case cases[] = {
        {true, true, "Igazgatóság",
         "A társaságnál az igazgatóság  és a felügyelő bizottság tagjai tevékenységükért "
         "járandóságot",
         "A társaság korábbi igazgatósági és felügyelő bizottsági tagjaival szembeni "
         "nyugdíjfizetési kötelezettség:"},
        {true, false, "Igazgatóság",
         "A társaságnál az igazgatóság tagjai tevékenységükért járandóságot",
         "A társaság korábbi igazgatósági tagjaival szembeni nyugdíjfizetési kötelezettség"},
        {false, true, "Ügyvezetés",
         "A társaságnál az ügyvezetés és a felügyelő bizottság tagjai tevékenységükért "
         "járandóságot",
         "A társaság korábbi ügyvezetőivel és felügyelő bizottsági tagjaival szembeni "
         "nyugdíjfizetési kötelezettség"},
        {false, false, "Ügyvezetés",
         "A társaságnál az ügyvezetés tagjai tevékenységükért járandóságot",
         "A társaság korábbi ügyvezetőivel szembeni nyugdíjfizetési kötelezettség"},
    };
    // Answer 2 opens the remuneration block and 1 keeps the pension block closed. The amounts 100
    // and 50 make the expected total of 150.
    tajek({{u"jaran"_s, 2}, {u"igjar"_s, 100}, {u"ugyvjar"_s, 50}, {u"nyugdij"_s, 1}});
    for (const Case& c : cases) {
        // ugyv is set as the opposite of ig, so exactly one of the two is true in each case.
        setRegister({{u"ig"_s, c.ig}, {u"ugyv"_s, !c.ig}, {u"fb"_s, c.fb}});
        k03taj* s = openTaj();
        ASSERT_TRUE(s);
        s->setAktlap(9);
        auto* p9 = pageOf<k03tajOfficersPage>(s, 9);
        QWidget* page = s->page(9);
        EXPECT_EQ(p9->jaran.question->caption()->text(), QString::fromUtf8(c.remuneration));
        EXPECT_EQ(p9->nyugdij.question->caption()->text(), QString::fromUtf8(c.pension));
        EXPECT_EQ(p9->jaran.firstLabel->text(), QString::fromUtf8(c.label));
        EXPECT_EQ(pageOf<k03tajLoansPage>(s, 10)->firstLabel->text(), QString::fromUtf8(c.label));
        EXPECT_TRUE(p9->jaran.first->isVisibleTo(page));
        EXPECT_EQ(p9->jaran.second->isVisibleTo(page), c.fb) << c.label << c.fb;
        EXPECT_EQ(p9->jaran.total->isVisibleTo(page), c.fb);
        EXPECT_FALSE(p9->nyugdij.first->isVisibleTo(page));
        // The hint belongs to both blocks and shows while at least one of them is open, here the
        // first.
        EXPECT_TRUE(p9->hint->isVisibleTo(page));
        // The total is kept up even where the second amount and the total itself are hidden.
        EXPECT_EQ(p9->jaran.total->amount(), Decimal(150));
        s->close();
    }
    // Typing: the total follows; answer 3 hides the block and keeps the amounts.
    k03taj* s = openTaj();
    ASSERT_TRUE(s);
    s->setAktlap(9);
    auto* p9 = pageOf<k03tajOfficersPage>(s, 9);
    typeInto(p9->jaran.second, u"70"_s);
    // 100 from the table and the 70 just typed.
    EXPECT_EQ(p9->jaran.total->amount(), Decimal(170));
    EXPECT_EQ(answer(u"ugyvjar"_s), 70);
    typeInto(p9->jaran.question->box(), u"3"_s);
    EXPECT_FALSE(p9->jaran.first->isVisibleTo(s->page(9)));
    EXPECT_FALSE(p9->hint->isVisibleTo(s->page(9)));
    EXPECT_EQ(answer(u"igjar"_s), 100);
    typeInto(p9->nyugdij.question->box(), u"2"_s);
    EXPECT_TRUE(p9->nyugdij.first->isVisibleTo(s->page(9)));
    // The remuneration block is closed by now, so the pension block alone brings the hint back.
    EXPECT_TRUE(p9->hint->isVisibleTo(s->page(9)));
    s->close();
}

// Answer 2 gives a table, 3 a text, 1 and 4 neither. Page 11 is needed with 2 and 3.
TEST_F(K03tajTest, Page10AnswersDecidePage11AndTheTableTotalsItsColumns)
{
    setRegister({{u"ig"_s, false}, {u"ugyv"_s, true}, {u"fb"_s, true}});
    // A new client may have no record yet, and replace needs one to write to. szam1 and szam7 are
    // the first column of two rows of six cells, szam2 the second column of the first row.
    edit(u"elkolcs"_s, [](tbl::WorkArea& e) {
        if (e.eof())
            e.appendBlank();
        e.replace({{u"szam1"_s, 5}, {u"szam7"_s, 7}, {u"szam2"_s, 1}});
    });
    k03taj* s = openTaj();
    ASSERT_TRUE(s);
    s->setAktlap(10);
    auto* p10 = pageOf<k03tajLoansPage>(s, 10);
    QWidget* page = s->page(10);
    struct Case
    {
        const char* typed;
        bool table, memo, page11;
        const char* caption;
    };
    // The order 2, 4, 3, 1 switches page 11 on and off in turn, so each step has to change it and
    // not just leave it as it was.
    const Case cases[] = {{"2", true, false, true, "11.oldal"},
                          {"4", false, false, false, "Nem kell!"},
                          {"3", false, true, true, "11.oldal"},
                          {"1", false, false, false, "Nem kell!"}};
    for (const Case& c : cases) {
        typeInto(p10->elkolcs->box(), QString::fromUtf8(c.typed));
        EXPECT_EQ(p10->table->isVisibleTo(page), c.table) << c.typed;
        EXPECT_EQ(p10->notes->isVisibleTo(page), c.table) << c.typed;
        EXPECT_EQ(p10->memo->isVisibleTo(page), c.memo) << c.typed;
        EXPECT_EQ(s->pageEnabled(11), c.page11) << c.typed;
        EXPECT_EQ(tab(s, 11), QString::fromUtf8(c.caption)) << c.typed;
    }
    typeInto(p10->elkolcs->box(), u"2"_s);
    EXPECT_TRUE(p10->cells[6]->isVisibleTo(page));
    // Column by column: 5 + 7 = 12 in the first and 1 alone in the second.
    EXPECT_EQ(p10->totals[0]->amount(), Decimal(12));
    EXPECT_EQ(p10->totals[1]->amount(), Decimal(1));
    // Cell 7 is in the second column of the second row, so that total becomes 1 + 30 = 31 and the
    // first stays at 12.
    typeInto(p10->cells[7], u"30"_s);
    EXPECT_EQ(p10->totals[1]->amount(), Decimal(31));
    EXPECT_EQ(p10->totals[0]->amount(), Decimal(12));
    // Paging from 10 goes to 11 now that it is needed.
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 11);
    s->close();

    // Without a supervisory board only the first row shows.
    setRegister({{u"fb"_s, false}});
    s = openTaj();
    ASSERT_TRUE(s);
    p10 = pageOf<k03tajLoansPage>(s, 10);
    EXPECT_TRUE(p10->cells[0]->isVisibleTo(s->page(10)));
    // Cells from index 6 on are the second row. With just one row left there is nothing to add up,
    // so the totals are hidden with it.
    EXPECT_FALSE(p10->cells[6]->isVisibleTo(s->page(10)));
    EXPECT_FALSE(p10->totals[0]->isVisibleTo(s->page(10)));
    s->close();
}

// --- staff numbers and wage costs ---

TEST_F(K03tajTest, StaffVariantsAddAndRemoveOnlyUntouchedDefaultRows)
{
    k03taj* s = openTaj();
    ASSERT_TRUE(s);
    // A simplified report with no rows: headcount only.
    EXPECT_EQ(answer(u"letszam"_s), 1);
    EXPECT_EQ(column(u"berlet"_s, u"tkod"_s), QStringList{u"37001"_s});
    // The contribution rows are made at opening too, although variant 1 keeps their block hidden.
    EXPECT_EQ(column(u"berlet2"_s, u"tkod"_s), (QStringList{u"38005"_s, u"38008"_s}));
    s->setAktlap(10);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    // Page 11 is skipped here, as page 10 still has its default answer.
    EXPECT_EQ(s->aktlap(), 12);
    auto* p12 = pageOf<k03tajStaffPage>(s, 12);
    EXPECT_EQ(s->focusWidget(), p12->staff->grid());
    EXPECT_FALSE(p12->contributionBlock->isVisibleTo(s->page(12)));
    typeInto(p12->letszam->box(), u"2"_s);
    // Going to variant 2 adds the two missing default rows and leaves 37001 in place.
    EXPECT_EQ(column(u"berlet"_s, u"tkod"_s), (QStringList{u"37001"_s, u"37002"_s, u"37003"_s}));
    EXPECT_EQ(column(u"berlet"_s, u"megn"_s).value(1), u"Bérköltség (ezer Ft)"_s);
    EXPECT_TRUE(p12->contributionBlock->isVisibleTo(s->page(12)));
    // A changed default row stays with variant 1; the untouched one goes.
    typeCell(p12->staff->grid(), 1, 0, u"Berkoltseg osszesen"_s);
    typeInto(p12->letszam->box(), u"1"_s);
    // Row 37002 carries the user's wording now and stays; 37003 still has its default text and
    // goes.
    EXPECT_EQ(column(u"berlet"_s, u"tkod"_s), (QStringList{u"37001"_s, u"37002"_s}));
    // Down on the last row: a new row counts on from the highest code.
    p12->staff->grid()->setFocus();
    p12->staff->grid()->setCurrentIndex(p12->staff->model()->index(1, 2));
    QTest::keyClick(p12->staff->grid(), Qt::Key_Down);
    // 37002 + 1 = 37003: the count starts from the highest code present, so the code of the
    // removed row is used again.
    EXPECT_EQ(column(u"berlet"_s, u"tkod"_s).value(2), u"37003"_s);
    // Contributions total.
    typeInto(p12->letszam->box(), u"2"_s);
    // Back in variant 2 the user's empty row 37003 is not turned into the default one; with a text
    // it would still be there after the close.
    typeCell(p12->contributions->grid(), 0, 1, u"120"_s);
    typeCell(p12->contributions->grid(), 1, 1, u"30"_s);
    EXPECT_EQ(p12->berjossz->amount(), Decimal(150));
    s->close();
    // The new row without a text is gone.
    EXPECT_EQ(column(u"berlet"_s, u"tkod"_s), (QStringList{u"37001"_s, u"37002"_s}));
}

// A total that was brought up to date just on a change of row would stay at 700 here, because the
// click leaves the grid without entering another row.
TEST_F(K03tajTest, TheContributionsTotalFollowsACellLeftByAClickOutsideTheGrid)
{
    k03taj* s = openTaj();
    ASSERT_TRUE(s);
    s->setAktlap(12);
    auto* p12 = pageOf<k03tajStaffPage>(s, 12);
    typeInto(p12->letszam->box(), u"2"_s);
    ASSERT_TRUE(p12->contributionBlock->isVisibleTo(s->page(12)));
    typeCell(p12->contributions->grid(), 0, 1, u"600"_s);
    typeCell(p12->contributions->grid(), 1, 1, u"100"_s);
    EXPECT_EQ(p12->berjossz->amount(), Decimal(700));
    // The second row typed again, and the editor left by a click into another box: the
    // cell is stored, and the total follows it without another row being entered.
    TableGrid* g = p12->contributions->grid();
    g->setFocus();
    g->setCurrentIndex(g->model()->index(1, 1));
    // F2 opens the cell's editor, which then holds the focus; this is how the test gets hold of
    // it.
    QTest::keyClick(g, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(g->focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, u"250"_s);
    QWidget* outside = p12->letszam->box();
    // Neither Enter nor Tab is pressed, so losing the focus is what has to store the cell.
    QTest::mouseClick(outside, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(outside->hasFocus());
    EXPECT_FALSE(g->editing());
    // 600 + 250 = 850; the earlier 100 is replaced, not added to.
    EXPECT_EQ(p12->berjossz->amount(), Decimal(850));
    s->close();
}

TEST_F(K03tajTest, AnAnnualReportIsAlwaysDetailed)
{
    // With this value the report is an annual one. The stored answer 1 is then overruled at
    // opening, the box is locked, and the detailed rows are added.
    setRegister({{u"beszmod"_s, u"2"_s}});
    tajek({{u"letszam"_s, 1}});
    k03taj* s = openTaj();
    ASSERT_TRUE(s);
    EXPECT_EQ(answer(u"letszam"_s), 2);
    auto* p12 = pageOf<k03tajStaffPage>(s, 12);
    EXPECT_FALSE(p12->letszam->box()->isEnabled());
    EXPECT_EQ(column(u"berlet"_s, u"tkod"_s), (QStringList{u"37001"_s, u"37002"_s, u"37003"_s}));
    s->close();
}

// Follows a cell's tie to the ledger through its life: made with F1, dropped with its row, and
// cleaned up at closing when the row no longer exists.
TEST_F(K03tajTest, LedgerBoundCellsTakeTheirAmountAndLoseRulesWithTheirRows)
{
    // Account 541 has 900 in itart against 0 in ikov, so a cell bound to it takes 900.
    edit(u"foksz"_s, [](tbl::WorkArea& f) {
        f.append({{u"fokszam"_s, u"541"_s},
                  {u"foknev"_s, u"Bérek"_s},
                  {u"konyvel"_s, u"1"_s},
                  {u"itart"_s, 900},
                  {u"ikov"_s, 0}});
        f.append({{u"fokszam"_s, u"531"_s},
                  {u"foknev"_s, u"Járulék"_s},
                  {u"konyvel"_s, u"1"_s},
                  {u"itart"_s, 80},
                  {u"ikov"_s, 0}});
    });
    // The third row has no amount and is not one of the two default rows of today, so it is
    // expected to go when the page is left.
    rows(u"berlet2"_s, {{{u"tkod"_s, u"38005"_s}, {u"megn"_s, u"Szociális hozzájárulási adó"_s}},
                        {{u"tkod"_s, u"38008"_s}, {u"megn"_s, u"Egyéb bérjárulékok"_s}},
                        {{u"tkod"_s, u"38009"_s}, {u"megn"_s, u"Egészségügyi hozzájárulás"_s}}});
    // An old binding of a row that no longer exists.
    edit(u"at"_s, [](tbl::WorkArea& a) {
        a.append({{u"atkod"_s, u"370092"_s},
                  {u"te"_s, u"E"_s},
                  {u"emf"_s, u"F"_s},
                  {u"ath"_s, true},
                  {u"osszeg"_s, 44}});
    });
    edit(u"athoz"_s, [](tbl::WorkArea& a) {
        // A binding has two parts, its head in at and its accounts in athoz. Both have to be dealt
        // with when it is undone.
        a.append({{u"atkod"_s, u"370092"_s},
                  {u"mekod"_s, u"541"_s},
                  {u"sszam"_s, u"541"_s},
                  {u"tk"_s, u"T"_s},
                  {u"ossz"_s, 44}});
    });
    // An annual report: the detailed rows.
    setRegister({{u"beszmod"_s, u"2"_s}});
    k03taj* s = openTaj();
    ASSERT_TRUE(s);
    s->setAktlap(12);
    auto* p12 = pageOf<k03tajStaffPage>(s, 12);
    TableGrid* staff = p12->staff->grid();
    TableGrid* contributions = p12->contributions->grid();
    // F1 on the wage cost, white-collar cell: account 541 taken over.
    dialogs.onOpen([](QWidget* d) {
        // The hook is called for the other boxes too, so it acts just on the account dialog.
        if (d->objectName() != u"atfoksz")
            return;
        d->findChild<InputBox*>(u"tk"_s)->setText(u"T"_s);
        auto* tol = d->findChild<InputBox*>(u"tol"_s);
        tol->setFocus();
        tol->selectAll();
        QTest::keyClicks(tol, u"541"_s);
        // Tab leaves the field, so that the account number is in before the button is pressed.
        QTest::keyClick(tol, Qt::Key_Tab);
        QTest::mouseClick(d->findChild<QPushButton*>(u"felvesz"_s), Qt::LeftButton);
    });
    // Queued in advance for the choice that comes up after the accounts are picked.
    dialogs.click(u"A - Értéket és kiszámolás módot  ÁTVESZ"_s);
    staff->setFocus();
    staff->setCurrentIndex(p12->staff->model()->index(1, 2));
    QTest::keyClick(staff, Qt::Key_F1);
    QCoreApplication::processEvents();
    // Row 1 is 37002 and model column 2 is its third column, hence the code 370023.
    EXPECT_TRUE(rule(u"370023"_s).ath);
    EXPECT_EQ(column(u"berlet"_s, u"szellemi"_s).value(1), u"900"_s);
    EXPECT_TRUE(p12->staffCells->isBound(1, 2));
    EXPECT_TRUE(p12->f1Hint->isVisibleTo(s->page(12)));
    // The contribution total follows an F1 take-over as well.
    dialogs.click(u"A - Értéket és kiszámolás módot  ÁTVESZ"_s);
    contributions->setFocus();
    contributions->setCurrentIndex(p12->contributions->model()->index(0, 1));
    QTest::keyClick(contributions, Qt::Key_F1);
    QCoreApplication::processEvents();
    // The same hook picks account 541 again. 900 is the sum because the other contribution rows
    // are empty.
    EXPECT_EQ(p12->berjossz->amount(), Decimal(900));
    // Takes the hook away, so that later boxes are not filled in by it.
    dialogs.onOpen({});
    // Clearing the bound row's text removes it when the page is left, and its rules with
    // it: a new row of the same code starts unbound.
    typeCell(staff, 1, 0, QString());
    s->setAktlap(13);
    EXPECT_EQ(column(u"berlet"_s, u"tkod"_s), (QStringList{u"37001"_s, u"37003"_s}));
    // A rule that goes with its row is removed altogether, unlike the older one below, which stays
    // as a record but is unbound and set to 0.
    EXPECT_FALSE(rule(u"370023"_s).exists);
    // The old health contribution row with no amount went too.
    EXPECT_EQ(column(u"berlet2"_s, u"tkod"_s), (QStringList{u"38005"_s, u"38008"_s}));
    dialogs.clearShown();
    s->close();
    // Closing unbinds the rule of a row that does not exist.
    const ledger::RuleState orphan = rule(u"370092"_s);
    EXPECT_FALSE(orphan.ath);
    EXPECT_EQ(orphan.osszeg, Decimal(0));
    // The accounts of the old rule have to be gone as well.
    EXPECT_TRUE(column(u"athoz"_s, u"atkod"_s).filter(u"370092"_s).isEmpty());
    // The counter-check: the binding of a row that still exists survives the clean-up at closing.
    EXPECT_TRUE(rule(u"380052"_s).ath);
}

TEST_F(K03tajTest, AnEmptiedStaffListComesBackWithItsDefaultsAndNoBindings)
{
    setRegister({{u"beszmod"_s, u"2"_s}});
    // Binds the second column of row 37001, one of the rows the list starts with.
    edit(u"at"_s, [](tbl::WorkArea& a) {
        a.append({{u"atkod"_s, u"370012"_s},
                  {u"te"_s, u"E"_s},
                  {u"emf"_s, u"F"_s},
                  {u"ath"_s, true},
                  {u"osszeg"_s, 12}});
    });
    k03taj* s = openTaj();
    ASSERT_TRUE(s);
    // Survives the opening, because its row exists; the later check for an unbound cell rests on
    // this.
    EXPECT_TRUE(rule(u"370012"_s).ath);
    s->setAktlap(12);
    auto* p12 = pageOf<k03tajStaffPage>(s, 12);
    // An emptied row stays in the grid until the page is left, so the row numbers 0 to 2 hold good
    // during the loop.
    for (int row = 0; row < 3; ++row)
        typeCell(p12->staff->grid(), row, 0, QString());
    s->setAktlap(13);
    EXPECT_TRUE(column(u"berlet"_s, u"tkod"_s).isEmpty());
    s->setAktlap(12);
    EXPECT_EQ(column(u"berlet"_s, u"tkod"_s), (QStringList{u"37001"_s, u"37002"_s, u"37003"_s}));
    // The default rows return under their old codes. A binding left behind would tie the new row
    // to an account that nobody chose for it.
    EXPECT_FALSE(rule(u"370012"_s).ath);
    EXPECT_FALSE(p12->staffCells->isBound(0, 1));
    s->close();
}

// Ctrl+Delete on either list removes the current row at once, with the bindings of its cells,
// and the total follows; the line under each grid says so.
TEST_F(K03tajTest, CtrlDeleteRemovesAStaffRowWithItsBindings)
{
    setRegister({{u"beszmod"_s, u"2"_s}});
    rows(u"berlet2"_s,
         {{{u"tkod"_s, u"38005"_s},
           {u"megn"_s, u"Szociális hozzájárulási adó"_s},
           {u"osszeg"_s, 70}},
          {{u"tkod"_s, u"38008"_s}, {u"megn"_s, u"Egyéb bérjárulékok"_s}, {u"osszeg"_s, 30}}});
    // One bound cell in each list: 370023 is in row 37002, 380052 in row 38005.
    edit(u"at"_s, [](tbl::WorkArea& a) {
        for (const char* code : {"370023", "380052"})
            a.append({{u"atkod"_s, QString::fromLatin1(code)},
                      {u"te"_s, u"E"_s},
                      {u"ath"_s, true},
                      {u"osszeg"_s, 5}});
    });
    k03taj* s = openTaj();
    ASSERT_TRUE(s);
    s->setAktlap(12);
    auto* p12 = pageOf<k03tajStaffPage>(s, 12);
    // The cases hold grids of the open screen, so they are built after it is there.
    const struct
    {
        TableGrid* grid;
        int row;
        int column;
        const char* table;
        QStringList left;
        const char* rule;
    } cases[] = {
        {p12->staff->grid(), 1, 2, "berlet", {u"37001"_s, u"37003"_s}, "370023"},
        {p12->contributions->grid(), 0, 1, "berlet2", {u"38008"_s}, "380052"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // Both lists have a label of this name, so it is looked up beside the grid in question and
        // not on the whole page.
        auto* hint = c.grid->parentWidget()->findChild<QLabel*>(u"sortorles"_s);
        ASSERT_TRUE(hint);
        EXPECT_TRUE(hint->isVisibleTo(s->page(12)));
        // Without this check a rule that was missing from the start would pass as removed.
        ASSERT_TRUE(rule(QString::fromLatin1(c.rule)).ath);
        c.grid->setFocus();
        c.grid->setCurrentIndex(c.grid->model()->index(c.row, c.column));
        // The page is not left, so the row and its rule have to be gone by the time the key press
        // returns.
        QTest::keyClick(c.grid, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(column(QString::fromLatin1(c.table), u"tkod"_s), c.left);
        EXPECT_FALSE(rule(QString::fromLatin1(c.rule)).exists);
    }
    // 70 + 30 was the sum; the first row went, so 30 remains.
    EXPECT_EQ(p12->berjossz->amount(), Decimal(30));
    s->close();
}

// --- the text ---

TEST_F(K03tajTest, ClosingRebuildsChapter21FromWhatWasTyped)
{
    // Fixes the officers as Ügyvezetés without a supervisory board, which decides the wording of
    // the sentence looked for at the end.
    setRegister({{u"ig"_s, false}, {u"ugyv"_s, true}, {u"fb"_s, false}});
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"kmod"_s, 1); });
    k03taj* s = openTaj();
    ASSERT_TRUE(s);
    auto* p1 = pageOf<k03tajListPage>(s, 1);
    typeInto(p1->blocks[0].question->box(), u"2"_s);
    // Lists receive their blank row when a page is entered, so page 1 is left and entered again
    // before the list is typed into.
    s->setAktlap(2);
    s->setAktlap(1);
    typeCell(p1->blocks[0].lists[0]->grid(), 0, 0, u"Leany Termelo Kft."_s);
    typeCell(p1->blocks[0].lists[0]->grid(), 0, 1, u"Gyor"_s);
    s->setAktlap(9);
    auto* p9 = pageOf<k03tajOfficersPage>(s, 9);
    typeInto(p9->jaran.question->box(), u"2"_s);
    typeInto(p9->jaran.first, u"1500"_s);
    s->setAktlap(14);
    auto* p14 = pageOf<k03tajMemoPage>(s, 14);
    p14->memo->edit()->setFocus();
    // The test library's key clicks take ASCII alone, so the typed words carry no accents.
    QTest::keyClicks(p14->memo->edit(), u"A rendelesallomany nott."_s);
    QTest::keyClick(p14->memo->edit(), Qt::Key_Tab);
    dialogs.clearShown();
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    // No box came up that the test had not prepared a reply for.
    EXPECT_EQ(dialogs.unexpected(), 0);
    // The first two characters of the section code are the chapter, so this reads the print lines
    // of chapter 21.
    tbl::Cursor c = select(u"SELECT szov1 FROM nyom WHERE substr(cskod, 1, 2) = '21'"_s);
    QString text;
    for (c.goTop(); !c.eof(); c.skip())
        text += c.value(0).toString() + u'\n';
    EXPECT_TRUE(text.contains(u"Leany Termelo Kft."_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Gyor"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"A rendelesallomany nott."_s)) << text.toStdString();
    // Wrapping and justification put line ends and extra blanks into the sentence; simplified()
    // takes them out before the comparison.
    EXPECT_TRUE(text.simplified().contains(
        u"Az ügyvezetés tagjai tevékenységükért 1500 ezer Ft járandóságot vettek fel."_s))
        << text.toStdString();
}

// --- the core ---

TEST(K03tajCore, RulesOfThePages)
{
    // The two flags given are ig and ugyv, and the label follows whichever is set.
    EXPECT_EQ(firstOfficerLabel({true, false}), u"Igazgatóság"_s);
    EXPECT_EQ(firstOfficerLabel({false, true}), u"Ügyvezetés"_s);
    // The expected visibility of the two amounts for an answer, with and without a supervisory
    // board.
    struct Block
    {
        int answer;
        bool fb, first, second;
    };
    // Answer 2 alone opens the block, and the second amount needs the supervisory board as well:
    // {2, true} shows both, {2, false} just the first.
    for (const Block& b : {Block{1, true, false, false}, Block{2, true, true, true},
                           Block{2, false, true, false}, Block{3, true, false, false}}) {
        const AmountBlockView v = amountBlock(b.answer, b.fb);
        EXPECT_EQ(v.first, b.first) << b.answer << b.fb;
        EXPECT_EQ(v.second, b.second) << b.answer << b.fb;
    }
    struct Loan
    {
        int answer;
        bool fb, table, second, memo, page11;
    };
    // Page 11 is needed with answers 2 and 3, for the table and for the text. The supervisory
    // board matters just to the second rows of the table.
    for (const Loan& l :
         {Loan{1, true, false, false, false, false}, Loan{2, true, true, true, false, true},
          Loan{2, false, true, false, false, true}, Loan{3, true, false, false, true, true},
          Loan{4, true, false, false, false, false}}) {
        const LoanView v = loanRule(l.answer, l.fb);
        EXPECT_EQ(v.table, l.table) << l.answer;
        EXPECT_EQ(v.secondRows, l.second) << l.answer;
        EXPECT_EQ(v.memo, l.memo) << l.answer;
        EXPECT_EQ(v.page11, l.page11) << l.answer;
    }
}

} // namespace

namespace {

// The header draws the current column's caption in bold, which is wider, so a caption that fits in
// plain type may still be cut when its column is entered.
TEST_F(K03tajTest, EveryListCaptionShowsWholeInBoldAsTheCurrentColumnShowsIt)
{
    k03taj* s = openTaj();
    ASSERT_TRUE(s);
    QStringList cut;
    for (int n = 1; n <= s->pageCount(); ++n) {
        // Goes through the page contents rather than the visible widgets, so lists on pages not in
        // front and hidden by their answers are measured too.
        for (TableGrid* g : s->content(n)->findChildren<TableGrid*>()) {
            for (const QString& text : cutCaptions(g->horizontalHeader()))
                cut << u"%1: %2"_s.arg(n).arg(text);
        }
    }
    // The cut captions are collected first, so that one failure prints each of them with its page
    // number.
    EXPECT_EQ(cut, QStringList());
    s->close();
}

} // namespace
