// The second income-statement notes screen driven with keys and clicks on a created client,
// then read back from its tables and the rebuilt chapter 42.

#include "chapters/frame/memoeditor.h"
#include "chapters/income/k08ered1.h"
#include "chapters/income/k08ered1pages.h"
#include "chapters/income/k09ered2.h"
#include "chapters/income/k09ered2pages.h"
#include "incomescreens.h"
#include "platform/forms/amountbox.h"

#include <QPlainTextEdit>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace income;
using tbl::Decimal;

namespace {

// Puts a counter in place of the screen that follows, so a test can tell leading on (chained 1)
// from merely leaving (chained 0). Each test prepares its accounts, register and statement lines
// first and then calls open2(), because the pages' first state is checked straight after opening.
class K09ered2Test : public IncomeScreenTest
{
protected:
    void SetUp() override
    {
        IncomeScreenTest::SetUp();
        // The action captures the fixture, so it may run only while the test object lives.
        // Registering it under k10mut1 makes the step from page 8 visible without opening a
        // further window.
        menu::registerScreen(u"k10mut1"_s, [this] { ++chained; });
    }
    k09ered2* open2() { return openScreen<k09ered2>(); }
    template <class P> static P* page(k09ered2* s, int n)
    {
        // The cast is unchecked: the class given as P must be the real class of page n, otherwise
        // the behaviour is undefined. The pairs used here are 3 civil, 4 research, 7 tax and 8
        // free text.
        return static_cast<P*>(s->pageObject(n));
    }
    int chained = 0;
};

TEST_F(K09ered2Test, ByNatureTheCostTypesAreNotNeededAndReportMode2SkipsTheGrants)
{
    // Written before open2(), since the tab captions that depend on it are read right after
    // opening. With kmod 2 the tab of page 3 reads ÉVES and command1 steps from 2 to 4.
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"kmod"_s, 2); });
    k09ered2* s = open2();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), u"Eredménykimutatáshoz kapcsolódó kiegészítések  - 2. képernyő"_s);
    EXPECT_EQ(tab(s, 5), u"Nem kell"_s);
    EXPECT_EQ(tab(s, 3), u"ÉVES"_s);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 2);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 4);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 6);
    // Two clicks, 6 to 7 and 7 to 8, with only the end position checked. Page 5 was passed over in
    // the step from 4 because its tab says it is not needed.
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 8);
    EXPECT_EQ(s->command1()->text(), u"Kész / Következő képernyő"_s);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(chained, 1);
    EXPECT_TRUE(stored(u"900"_s));
    EXPECT_FALSE(stored(u"905"_s));
}

// Amounts are debit minus credit: 861 gives 1200 and 862 gives 0 - 30 = -30, which total 1170.
// Account 8690 balances to 5 - 5 = 0 and makes no row, and 8699999 makes none either, although its
// balance is 7.
TEST_F(K09ered2Test, OtherExpensesTakeARangeOnTheDebitSideAndKilepChecksLine270)
{
    account(u"86"_s, u"Egyéb ráfordítások"_s, 0, 0, u"2"_s);
    account(u"861"_s, u"BÍRSÁGOK"_s, 1200, 0);
    account(u"862"_s, u"Adók"_s, 0, 30);
    account(u"8690"_s, u"Kiegyenlített"_s, 5, 5);
    account(u"8699999"_s, u"Túl hosszú"_s, 7, 0);
    line(u"eredmko"_s, u"270"_s, 1000);
    k09ered2* s = open2();
    ASSERT_TRUE(s);
    IncomeListPage* p1 = s->listPage(1);
    // Opening the screen has already put one row with the first key into the empty table. The
    // takeover has to use that row up, as the two-row lists below show no blank one in front.
    EXPECT_EQ(column(u"egyebk"_s, u"tkod"_s), QStringList{u"91001"_s});
    takeRange(p1, u"86"_s, u"86"_s);
    // The summary account itself, named exactly: its balance is 0.
    dialogs.clearShown();
    // The upper end 86 also covers accounts that begin with it: 861 and 862 are taken although
    // both sort after "86" as text.
    takeRange(p1, u"861"_s, u"86"_s);
    EXPECT_EQ(column(u"egyebk"_s, u"nev"_s), (QStringList{u"Bírságok"_s, u"Adók"_s}));
    EXPECT_EQ(column(u"egyebk"_s, u"osszeg"_s), (QStringList{u"1200"_s, u"-30"_s}));
    // The second row remembers its source account, the side T and the signed amount, so a credit
    // balance taken on the debit side stays negative.
    EXPECT_EQ(accountsOf(u"910022"_s), QStringList{u"862 T -30"_s});
    EXPECT_EQ(p1->totalBox->amount(), Decimal(1170));
    dialogs.clearShown();
    // The answer is set before the click because the question is asked while the click is being
    // handled. This choice must keep the screen open; the other one, further down, lets the user
    // leave with the difference still there.
    dialogs.click(u"Javítás"_s);
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown().front().lines.value(1),
              u"az eredménykimutatás megfelelő sorának értékével ( 1170 <> 1000 ) !"_s);
    EXPECT_TRUE(s->isVisible());
    dialogs.click(u"Kilépés"_s);
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    EXPECT_FALSE(state().menutilt);
    // kiButton leaves without starting the next screen, unlike command1 and command2 on the last
    // page.
    EXPECT_EQ(chained, 0);
}

TEST_F(K09ered2Test, CostTypesByFunctionStartFromTheirNineLines)
{
    // Value F is what makes page 5 available, so it has to be in the register before the screen
    // opens.
    setRegister({{u"emod16"_s, u"F"_s}});
    k09ered2* s = open2();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->pageEnabled(5));
    s->setAktlap(5);
    IncomeListPage* p5 = s->listPage(5);
    const QStringList keys = column(u"forg"_s, u"tkod"_s);
    ASSERT_EQ(keys.size(), 9);
    EXPECT_EQ(keys.front(), u"93001"_s);
    EXPECT_EQ(column(u"forg"_s, u"nev"_s).value(8), u"Értékcsökkenési leírás"_s);
    // Page 5 has neither a takeover range nor a total, so these pointers are null. Code that
    // handles list pages in general must test them before use.
    EXPECT_EQ(p5->from, nullptr);
    EXPECT_EQ(p5->totalBox, nullptr);
    p5->list->grid()->setFocus();
    // Row 8 is the last of the nine, counted from 0. Moving down from it appends a row, which gets
    // the next key, 93010.
    p5->list->grid()->setCurrentIndex(p5->list->model()->index(8, 1));
    QTest::keyClick(p5->list->grid(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(column(u"forg"_s, u"tkod"_s).value(9), u"93010"_s);
    // Every row deleted: one blank first row, and the next visit the nine lines again.
    for (int i = 0; i < 10; ++i) {
        // Row 0 is selected anew in each pass because the rows move up after a deletion. Ten
        // passes cover the nine lines and the appended one.
        p5->list->grid()->setCurrentIndex(p5->list->model()->index(0, 0));
        QTest::mouseClick(p5->remove, Qt::LeftButton);
    }
    EXPECT_EQ(column(u"forg"_s, u"tkod"_s), QStringList{u"93001"_s});
    EXPECT_EQ(column(u"forg"_s, u"nev"_s), QStringList{QString()});
    // Leaving the page drops the lone blank row, so the table is empty while page 6 is shown. That
    // emptiness is what brings the nine lines back on return.
    s->setAktlap(6);
    EXPECT_TRUE(column(u"forg"_s, u"tkod"_s).isEmpty());
    s->setAktlap(5);
    EXPECT_EQ(column(u"forg"_s, u"tkod"_s).size(), 9);
    s->close();
}

TEST_F(K09ered2Test, GrantsResearchAndTaxBaseItems)
{
    account(u"541"_s, u"Kutatás"_s, 640, 0);
    k09ered2* s = open2();
    ASSERT_TRUE(s);
    // Page 3: a new client leaves the statement out; answer 2 shows the list.
    s->setAktlap(3);
    auto* p3 = page<k09ered2CivilPage>(s, 3);
    // isVisibleTo() asks about the block relative to its page, so the result doesn't depend on
    // whether the window itself is on screen.
    EXPECT_FALSE(p3->block->isVisibleTo(s->page(3)));
    typeInto(p3->civilj->box(), u"2"_s);
    EXPECT_TRUE(p3->block->isVisibleTo(s->page(3)));
    EXPECT_EQ(column(u"civilsz"_s, u"tkod"_s), QStringList{u"98001"_s});
    typeCell(p3->list->grid(), 0, 0, u"Sportegyesulet"_s);
    typeCell(p3->list->grid(), 0, 3, u"250000"_s);
    EXPECT_EQ(p3->ocivil->amount(), Decimal(250000));
    // The tax number is typed through its mask and kept with its hyphens; a cell left with
    // only the hyphens is empty.
    typeCell(p3->list->grid(), 0, 2, QString());
    EXPECT_EQ(column(u"civilsz"_s, u"adoszam"_s), QStringList{QString()});
    // Eleven digits go in and the mask places the hyphens 8-1-2: 18523344108 is stored as
    // 18523344-1-08.
    typeCell(p3->list->grid(), 0, 2, u"18523344108"_s);
    EXPECT_EQ(column(u"civilsz"_s, u"adoszam"_s), QStringList{u"18523344-1-08"_s});
    // Page 4: F1 on the research cost takes its own rule.
    s->setAktlap(4);
    auto* p4 = page<k09ered2ResearchPage>(s, 4);
    typeInto(p4->kutkis->box(), u"2"_s);
    EXPECT_TRUE(p4->block->isVisibleTo(s->page(4)));
    // The account and side for the takeover are prepared before F1, since the dialog opens during
    // the key press. The empty onOpen() afterwards removes the handler so that it can't act on
    // later dialogs.
    takeOverWith(u"541"_s, u"T"_s);
    p4->kut->setFocus();
    QTest::keyClick(p4->kut, Qt::Key_F1);
    QCoreApplication::processEvents();
    dialogs.onOpen({});
    EXPECT_EQ(answer(u"kut"_s), 640);
    EXPECT_TRUE(rule(u"920001"_s).ath);
    // Typing over a taken amount asks for confirmation first. After the yes, 600 replaces 640 and
    // the rule's ath flag is cleared, so the stored rule no longer marks the figure as taken over.
    dialogs.click(u"Igen"_s);
    typeInto(p4->kut, u"600"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(answer(u"kut"_s), 600);
    EXPECT_FALSE(rule(u"920001"_s).ath);
    // Page 7: the two totals; "3" is refused.
    s->setAktlap(7);
    auto* p7 = page<k09ered2TaxPage>(s, 7);
    EXPECT_FALSE(p7->block->isVisibleTo(s->page(7)));
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    typeInto(p7->tamodl->box(), u"3"_s);
    QCoreApplication::processEvents();
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().front().lines.value(0),
              u"Válasszon a megadott pontok közül ( 1,2 ) !"_s);
    // The refused 3 has to be selected so that the 2 replaces it instead of being typed beside it.
    p7->tamodl->box()->selectAll();
    QTest::keyClicks(p7->tamodl->box(), u"2"_s);
    EXPECT_TRUE(p7->block->isVisibleTo(s->page(7)));
    typeCell(p7->list->grid(), 0, 0, u"Elhatarolt veszteseg"_s);
    typeCell(p7->list->grid(), 0, 2, u"80"_s);
    EXPECT_EQ(p7->otacsokk->amount(), Decimal(80));
    // Page 8: the last page leads on.
    s->setAktlap(8);
    EXPECT_EQ(s->command2()->text(), u"Nincs kész / Következő képernyő"_s);
    // Going back to page 7 shows that the caption is set on each page change and not just once on
    // reaching page 8.
    s->setAktlap(7);
    EXPECT_EQ(s->command2()->text(), u"Nincs kész / Lapoz"_s);
    s->setAktlap(8);
    QTest::mouseClick(s->command2(), Qt::LeftButton);
    EXPECT_EQ(chained, 1);
    // Read after the screen has been left, so the entries of pages 3 and 7 must have passed
    // through their tables into the chapter.
    const QString text = printed(u"42"_s).join(u'\n');
    EXPECT_TRUE(text.contains(u"Sportegyesulet"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Elhatarolt veszteseg"_s)) << text.toStdString();
}

} // namespace

namespace {

TEST_F(K09ered2Test, AClientFilledThroughTheScreenPrintsChapter42AsItsGoldenText)
{
    setRegister({{u"emod16"_s, u"F"_s}});
    account(u"861"_s, u"Bírságok"_s, 1200, 0);
    account(u"862"_s, u"Adók"_s, 300, 0);
    k09ered2* s = open2();
    ASSERT_TRUE(s);
    takeRange(s->listPage(1), u"861"_s, u"862"_s);
    s->setAktlap(2);
    typeInto(s->listPage(2)->question->box(), u"1"_s);
    s->setAktlap(4);
    auto* p4 = page<k09ered2ResearchPage>(s, 4);
    typeInto(p4->kutkis->box(), u"2"_s);
    typeInto(p4->kut, u"600"_s);
    s->setAktlap(5);
    // Rows count from 0, so these are the third and sixth of the nine prefilled lines; their names
    // are left as they came.
    typeCell(s->listPage(5)->list->grid(), 2, 1, u"4500"_s);
    typeCell(s->listPage(5)->list->grid(), 5, 1, u"12000"_s);
    s->setAktlap(7);
    auto* p7 = page<k09ered2TaxPage>(s, 7);
    typeInto(p7->tamodl->box(), u"2"_s);
    typeCell(p7->list->grid(), 0, 0, u"Elhatarolt veszteseg"_s);
    typeCell(p7->list->grid(), 0, 2, u"80"_s);
    s->setAktlap(8);
    auto* p8 = page<k09ered2FreePage>(s, 8);
    p8->valt->edit()->setFocus();
    QTest::keyClicks(p8->valt->edit(), u"A rendelesallomany 20 szazalekkal nott."_s);
    // Leaving comes before the comparison because the chapter text is read from what the screen
    // stored on its way out.
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    // GOLDEN_DIR is joined to the file name at compile time, so it must be a string literal, and
    // nothing adds a separator between the two.
    EXPECT_TRUE(matchesGolden(printed(u"42"_s), QStringLiteral(GOLDEN_DIR "42_kepernyo.txt")));
}

} // namespace

namespace {

TEST_F(K09ered2Test, BothChaptersAsTheScreensLeftThemPrintInTheNotesPdfInPrintOrder)
{
    // An empty action under this name keeps the first screen from opening the second by itself;
    // the test opens it below and holds the pointer.
    menu::registerScreen(u"k09ered2"_s, [] {});
    k08ered1* s1 = openScreen<k08ered1>();
    ASSERT_TRUE(s1);
    typeInto(static_cast<k08ered1TradePage*>(s1->pageObject(1))->deviz->box(), u"1"_s);
    s1->setAktlap(9);
    typeCell(s1->listPage(9)->list->grid(), 0, 0, u"Karterites"_s);
    typeCell(s1->listPage(9)->list->grid(), 0, 1, u"120"_s);
    QTest::mouseClick(s1->kiButton(), Qt::LeftButton);
    k09ered2* s2 = open2();
    ASSERT_TRUE(s2);
    typeCell(s2->listPage(1)->list->grid(), 0, 0, u"Birsagok"_s);
    typeCell(s2->listPage(1)->list->grid(), 0, 1, u"75"_s);
    // Line 270 holds 0: the exit check warns, and the user leaves all the same.
    dialogs.click(u"Kilépés"_s);
    QTest::mouseClick(s2->kiButton(), Qt::LeftButton);
    // Deferred deletions wait for an event loop that a test body doesn't return to. Sending them
    // here destroys the closed screens before the PDF is made.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QStringList lines = notesPdfLines();
    // Gives the index of the first line containing the text, or -1 when there is none.
    const auto at = [&](const QString& what) {
        const auto it = std::find_if(lines.begin(), lines.end(),
                                     [&](const QString& l) { return l.contains(what); });
        return it == lines.end() ? -1 : int(it - lines.begin());
    };
    const int export41 = at(u"Exportértékesítés, importbeszerzés nem volt."_s);
    const int other41 = at(u"Karterites 120"_s);
    const int other42 = at(u"Birsagok 75"_s);
    // Requiring the first index to be at least 0 makes the two comparisons prove presence as well
    // as order: a missing text would be -1 and couldn't be greater.
    EXPECT_GE(export41, 0) << lines.join(u'\n').toStdString();
    EXPECT_GT(other41, export41);
    EXPECT_GT(other42, other41) << lines.join(u'\n').toStdString();
}

} // namespace
