// The first income-statement notes screen driven with keys and clicks on a created client,
// then read back from its tables and the rebuilt chapter 41.

#include "chapters/frame/memoeditor.h"
#include "chapters/income/k08ered1.h"
#include "chapters/income/k08ered1pages.h"
#include "incomescreens.h"
#include "ledger/screens.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"

#include <QApplication>
#include <QCheckBox>
#include <QWheelEvent>
#include <functional>

using namespace Qt::StringLiterals;
using namespace income;
using tbl::Decimal;

namespace {

// Fixture for the first notes screen. The screen that follows is replaced by a counter, so a test
// can tell whether leaving led on to it or only closed the window, without opening it.
class K08ered1Test : public IncomeScreenTest
{
protected:
    void SetUp() override
    {
        IncomeScreenTest::SetUp();
        // The registered action captures this fixture, so it is valid only while the test object
        // lives; it opens no window and just counts.
        menu::registerScreen(u"k09ered2"_s, [this] { ++chained; });
    }
    k08ered1* open1() { return openScreen<k08ered1>(); }
    // The cast is unchecked: the caller must name the page type that belongs to page n, or the
    // access is undefined. Pages count from 1, while the tab bar's own indexes count from 0.
    template <class P> static P* page(k08ered1* s, int n)
    {
        return static_cast<P*>(s->pageObject(n));
    }
    int chained = 0;
};

// With kmod 2 the screen opens on page 7, and pages 1 to 6 and 8 are disabled with their own
// caption. Paging has to step over the disabled page and still reach the end.
TEST_F(K08ered1Test, ReportMode2OpensOnPage7AndThePagesOfTheSimplifiedReportDecide)
{
    // The mode is written before opening, because the starting page and the disabled tabs are
    // checked as soon as the screen is up.
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"kmod"_s, 2); });
    k08ered1* s = open1();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), u"Eredménykimutatáshoz kapcsolódó kiegészítések  - 1. képernyő"_s);
    EXPECT_EQ(s->aktlap(), 7);
    for (int n : {1, 2, 3, 4, 5, 6, 8}) {
        EXPECT_EQ(tab(s, n), u"ÉVES"_s) << n;
        EXPECT_FALSE(s->pageEnabled(n)) << n;
    }
    // From page 7 the next enabled page is 9, since 8 is disabled.
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 9);
    while (s->aktlap() < 15)
        QTest::mouseClick(s->command1(), Qt::LeftButton);
    // On page 15 there is no further page, so both buttons change their captions to announce the
    // next screen.
    EXPECT_EQ(s->command1()->text(), u"Kész / Következő képernyő"_s);
    EXPECT_EQ(s->command2()->text(), u"Nincs kész / Következő képernyő"_s);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(chained, 1);
    // A page's mark is 800 plus its number, so 807 is page 7. 800 itself is stored here after the
    // last "Kész", although the disabled page 1 never got its mark 801.
    EXPECT_TRUE(stored(u"800"_s));
    EXPECT_TRUE(stored(u"807"_s));
    EXPECT_FALSE(stored(u"801"_s));
}

// Compares two ways off page 15: "Kilép" closes without leading on, while the "not done" button
// leads on but leaves neither the page's mark 815 nor 800.
TEST_F(K08ered1Test, PagingPastTheLastPageNotDoneStillLeadsOnButKilepNever)
{
    k08ered1* s = open1();
    ASSERT_TRUE(s);
    s->setAktlap(15);
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    EXPECT_EQ(chained, 0);
    // The first screen has closed, so the pointer is taken afresh before it is used again.
    s = open1();
    ASSERT_TRUE(s);
    s->setAktlap(15);
    QTest::mouseClick(s->command2(), Qt::LeftButton);
    EXPECT_EQ(chained, 1);
    EXPECT_FALSE(stored(u"815"_s));
    EXPECT_FALSE(stored(u"800"_s));
}

// Follows amounts on page 1 from typing to totals, then binds one of them to a ledger account and
// checks that typing over it does not break the binding.
TEST_F(K08ered1Test, Page1MatricesTheirTotalsAndAnAmountTakenFromTheLedger)
{
    // The two figures are the debit and credit sides. The 700 stands on the credit side, which is
    // the side "K" takes over below.
    account(u"911"_s, u"Export árbevétel EU"_s, 0, 700);
    k08ered1* s = open1();
    ASSERT_TRUE(s);
    auto* p1 = page<k08ered1TradePage>(s, 1);
    // isVisibleTo asks whether the widget would show if its page did, so the result does not
    // depend on which tab is in front.
    EXPECT_FALSE(p1->matrices->isVisibleTo(s->page(1)));
    typeInto(p1->deviz->box(), u"2"_s);
    EXPECT_EQ(answer(u"deviz"_s), 2);
    EXPECT_TRUE(p1->matrices->isVisibleTo(s->page(1)));
    // One amount feeds several totals: this 300 appears in totals 0, 3 and 4. The 40 typed next is
    // an import and reaches totals 6 and 7 without changing the export ones.
    typeInto(p1->amounts[1], u"300"_s);               // eukdev
    typeInto(p1->amounts[6], u"40"_s);                // euszimp
    EXPECT_EQ(p1->totals[0]->amount(), Decimal(300)); // termexp
    EXPECT_EQ(p1->totals[3]->amount(), Decimal(300)); // eukexp
    EXPECT_EQ(p1->totals[4]->amount(), Decimal(300)); // export
    EXPECT_EQ(p1->totals[6]->amount(), Decimal(40));  // szolgimp
    EXPECT_EQ(p1->totals[7]->amount(), Decimal(40));  // EU import
    // F1 on the goods export to the EU: its own code, its own field, its matrix's totals.
    takeOverWith(u"911"_s, u"K"_s);
    p1->amounts[0]->setFocus();
    QTest::keyClick(p1->amounts[0], Qt::Key_F1);
    // Lets work queued by the take-over finish before the dialog handler is cleared and the
    // results are read.
    QCoreApplication::processEvents();
    dialogs.onOpen({});
    EXPECT_TRUE(rule(u"080703"_s).ath);
    EXPECT_EQ(answer(u"eudev"_s), 700);
    EXPECT_EQ(answer(u"euimp"_s), 0);
    // The 300 typed earlier and the 700 taken from the ledger give 1000, so a take-over must
    // refresh the totals just as typing does.
    EXPECT_EQ(p1->totals[4]->amount(), Decimal(1000));
    // Typed over and kept with the ledger: the rule's sum comes back.
    dialogs.click(u"Nem"_s);
    // The amount is held by rule 080703, so typing over it raises a question. With "Nem" set as
    // the answer, the stored value must be 700 again and not 5.
    typeInto(p1->amounts[0], u"5"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(answer(u"eudev"_s), 700);
    // "3" hides the matrices and keeps the amounts.
    typeInto(p1->deviz->box(), u"3"_s);
    EXPECT_FALSE(p1->matrices->isVisibleTo(s->page(1)));
    EXPECT_EQ(answer(u"eukdev"_s), 300);
    s->close();
}

// The ticked boxes and the rows of the export table must stay in step: ticking appends a row,
// unticking removes it, and the list on screen is never left without a row.
TEST_F(K08ered1Test, Page2RegionBoxesAddAndRemoveTheirRows)
{
    rows(u"export"_s, {{{u"terulet"_s, u"Észak-Amerika"_s}, {u"bevet"_s, 10}},
                       {{u"terulet"_s, u"Ázsia"_s}, {u"bevet"_s, 5}, {u"import"_s, 2}}});
    eredmk({{u"exp"_s, 2}});
    k08ered1* s = open1();
    ASSERT_TRUE(s);
    s->setAktlap(2);
    auto* p2 = page<k08ered1RegionPage>(s, 2);
    QStringList ticked;
    for (QCheckBox* b : p2->ticks)
        if (b->isChecked())
            ticked << b->text();
    // The texts come in the order of the boxes, not of the table: Ázsia is box 2 and Észak-Amerika
    // box 4, though their rows were stored the other way round.
    EXPECT_EQ(ticked, (QStringList{u"Ázsia"_s, u"Észak-Amerika"_s}));
    EXPECT_EQ(p2->osszert->amount(), Decimal(15));
    p2->ticks.at(3)->click(); // Afrika
    EXPECT_EQ(column(u"export"_s, u"terulet"_s),
              (QStringList{u"Észak-Amerika"_s, u"Ázsia"_s, u"Afrika"_s}));
    p2->ticks.at(2)->click(); // Ázsia off
    p2->ticks.at(4)->click(); // Észak-Amerika off
    p2->ticks.at(3)->click(); // Afrika off: one blank row stays
    // Removing the last region leaves one blank row on the page. It is there for the screen only,
    // and leaving for page 3 below deletes it from the table.
    EXPECT_EQ(column(u"export"_s, u"terulet"_s), QStringList{QString()});
    EXPECT_EQ(p2->osszert->amount(), Decimal(0));
    EXPECT_EQ(p2->osszert2->amount(), Decimal(0));
    s->setAktlap(3);
    EXPECT_TRUE(column(u"export"_s, u"terulet"_s).isEmpty());
    s->close();
}

// Takes one list through its whole life: rows from accounts, keys given in sequence, ledger rules
// tied to those keys, and the rules removed together with their rows so that a reused key does not
// inherit one.
TEST_F(K08ered1Test, RevenueListTakesAccountsKeepsKeysAndDropsTheRulesOfRemovedRows)
{
    account(u"911"_s, u"ÁRBEVÉTEL BELFÖLD"_s, 0, 1250);
    account(u"912"_s, u"Árbevétel export"_s, 0, 300);
    account(u"913"_s, u"Kiegyenlített"_s, 40, 40);
    // Its 1550 is 911 and 912 together (1250 + 300). If the range took this summary account too,
    // the same revenue would be counted twice.
    account(u"91"_s, u"Árbevételek"_s, 0, 1550, u"2"_s);
    eredmk({{u"tev"_s, 2}});
    k08ered1* s = open1();
    ASSERT_TRUE(s);
    s->setAktlap(3);
    IncomeListPage* p3 = s->listPage(3);
    // An empty list shows its first row.
    EXPECT_EQ(column(u"tevbev"_s, u"tkod"_s), QStringList{u"83001"_s});
    // One account: the blank first row takes it, credit side, its rule on.
    takeRange(p3, u"911"_s, u"911"_s);
    // The account's name is in capitals in the ledger; the row takes it with just the first letter
    // large.
    EXPECT_EQ(column(u"tevbev"_s, u"nev"_s), QStringList{u"Árbevétel belföld"_s});
    EXPECT_EQ(column(u"tevbev"_s, u"osszeg"_s), QStringList{u"1250"_s});
    // A rule's code is the row's key followed by 2 for the amount column, so row 83001 has rule
    // 830012.
    EXPECT_TRUE(rule(u"830012"_s).ath);
    EXPECT_EQ(accountsOf(u"830012"_s), QStringList{u"911 K 1250"_s});
    EXPECT_TRUE(p3->from->text().isEmpty());
    // A range: summary and balanced accounts skipped, each account a new row.
    takeRange(p3, u"90"_s, u"91"_s);
    // The upper bound 91 also covers longer codes that begin with it, so 911 and 912 come in. 911
    // gets a second row although the first row already holds it.
    EXPECT_EQ(column(u"tevbev"_s, u"tkod"_s), (QStringList{u"83001"_s, u"83002"_s, u"83003"_s}));
    EXPECT_EQ(column(u"tevbev"_s, u"nev"_s),
              (QStringList{u"Árbevétel belföld"_s, u"Árbevétel belföld"_s, u"Árbevétel export"_s}));
    // 1250 from the single account, then 1250 and 300 from the range, make 2800.
    EXPECT_EQ(p3->totalBox->amount(), Decimal(2800));
    // A zero single account is refused with its message.
    dialogs.clearShown();
    takeRange(p3, u"913"_s, u"913"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown().front().lines.value(0),
              u"A kiválasztott főkönyvi számla egyenlege 0!"_s);
    // After a refusal the code stays in the box to be corrected, whereas a successful take-over
    // empties it.
    EXPECT_EQ(p3->from->text(), u"913"_s);
    // The last row loses its name: leaving the page removes it with its rule at once, and
    // the row that gets its key again starts unbound.
    typeCell(p3->list->grid(), 2, 0, QString());
    s->setAktlap(4);
    EXPECT_EQ(column(u"tevbev"_s, u"tkod"_s), (QStringList{u"83001"_s, u"83002"_s}));
    EXPECT_FALSE(rule(u"830032"_s).exists);
    EXPECT_TRUE(accountsOf(u"830032"_s).isEmpty());
    s->setAktlap(3);
    QTest::keyClick(p3->list->grid(), Qt::Key_Down);
    // Setting the current row to the second makes the next Down end on the third, wherever the
    // first key press left the cursor.
    p3->list->grid()->setCurrentIndex(p3->list->model()->index(1, 0));
    QTest::keyClick(p3->list->grid(), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(column(u"tevbev"_s, u"tkod"_s).value(2), u"83003"_s);
    // Row and column count from 0 here: this is the amount of the third row. Key 83003 is in use
    // again, and a surviving rule would have tied the new row to account 912.
    EXPECT_FALSE(p3->cells->isBound(2, 1));
    // "Töröl" on the second row: it goes with its rule; the first keeps its own.
    p3->list->grid()->setCurrentIndex(p3->list->model()->index(1, 1));
    QTest::mouseClick(p3->remove, Qt::LeftButton);
    EXPECT_FALSE(rule(u"830022"_s).exists);
    EXPECT_TRUE(rule(u"830012"_s).ath);
    s->close();
    // The second row went with the button and the blank third one at closing, so the first row
    // alone remains.
    EXPECT_EQ(column(u"tevbev"_s, u"tkod"_s), QStringList{u"83001"_s});
}

// "Kilép" on these pages compares the list with the statement line before closing. "Javítás" keeps
// the screen on the page, and "Kilépés" closes it in spite of the difference.
TEST_F(K08ered1Test, KilepOnPages3And13WarnsOfADifferentLineAndJavitasStays)
{
    // The two pages that hold "Kilép" back, each against its statement line (by nature).
    struct Case
    {
        int page;
        const char* table;
        const char* prefix;
        const char* line;
        // Null where the list has no switch. Page 3 needs its answer set to 2 before its list
        // counts; page 13 has no such question here.
        const char* answer; // the page's switch, when it has one
        QString first;
    };
    const Case cases[] = {
        {3, "tevbev", "83", "030", "tev",
         u"Az értékesítés nettó árbevétele tevékenységenként (3. oldal): a táblázatban "
         u"megadott bevételek összege nem egyenlő "_s},
        {13, "nemany", "87", "100", nullptr,
         u"Igénybe vett szolgáltatások (13. oldal): a táblázatban megadott költségek összege "
         u"nem egyenlő "_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const QString table = QString::fromLatin1(c.table);
        const QString key = QString::fromLatin1(c.prefix) + u"001"_s;
        line(u"eredmko"_s, QString::fromLatin1(c.line), 1000);
        if (c.answer)
            eredmk({{QString::fromLatin1(c.answer), 2}});
        // The second row has an amount but no name. It is dropped before the sum is taken, so the
        // message says 900 and not 950.
        rows(table, {{{u"tkod"_s, key}, {u"nev"_s, u"Tétel"_s}, {u"osszeg"_s, 900}},
                     {{u"tkod"_s, QString::fromLatin1(c.prefix) + u"002"_s}, {u"osszeg"_s, 50}}});
        k08ered1* s = open1();
        ASSERT_TRUE(s);
        s->setAktlap(c.page);
        dialogs.clearShown();
        // The answer is set before the click, because the message opens while the click is still
        // being handled.
        dialogs.click(u"Javítás"_s);
        QTest::mouseClick(s->kiButton(), Qt::LeftButton);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown().front().lines,
                  (QStringList{c.first, u"az eredménykimutatás megfelelő sorának értékével ( "
                                        u"1000 <> 900 ) !"_s}));
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(s->aktlap(), c.page);
        // The nameless row went at the check.
        EXPECT_EQ(column(table, u"tkod"_s), QStringList{key});
        dialogs.click(u"Kilépés"_s);
        QTest::mouseClick(s->kiButton(), Qt::LeftButton);
        EXPECT_EQ(chained, 0);
        EXPECT_FALSE(state().menutilt);
        // A closed screen waits for deferred deletion, which would otherwise need a return to the
        // event loop. Doing it here keeps the old screen out of the next pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// With emod16 "F" the statement has no line for the lists of pages 12 to 15, so their comparison
// box is hidden and the check stays silent, while page 9 keeps its box.
TEST_F(K08ered1Test, CostPagesCompareOnlyWhereTheLayoutHasTheirLine)
{
    // By function: no line 090-180, no warning anywhere, and Kilép on page 13 closes.
    setRegister({{u"emod16"_s, u"F"_s}});
    rows(u"nemany"_s, {{{u"tkod"_s, u"87001"_s}, {u"nev"_s, u"Bérleti díj"_s}, {u"osszeg"_s, 9}}});
    k08ered1* s = open1();
    ASSERT_TRUE(s);
    for (int n : {12, 13, 14, 15})
        EXPECT_FALSE(s->listPage(n)->lineBox->isVisibleTo(s->page(n))) << n;
    EXPECT_TRUE(s->listPage(9)->lineBox->isVisibleTo(s->page(9)));
    dialogs.clearShown();
    // Walks through the cost pages so that each one is also left once, then returns to 13, where
    // "Kilép" would otherwise be held back.
    for (int n = 12; n <= 15; ++n)
        s->setAktlap(n);
    s->setAktlap(13);
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(state().menutilt);
}

// On the last page a single click both leaves the page and closes the screen, yet one message must
// appear. Unlike "Kilép" with "Javítás", the difference does not stop the way on.
TEST_F(K08ered1Test, Page15WarnsOnceOnKeszAndStillLeadsOn)
{
    line(u"eredmko"_s, u"180"_s, 1000);
    rows(u"szemraf"_s, {{{u"tkod"_s, u"80001"_s}, {u"nev"_s, u"Bérek"_s}, {u"osszeg"_s, 900}},
                        {{u"tkod"_s, u"80002"_s}, {u"osszeg"_s, 7}}});
    k08ered1* s = open1();
    ASSERT_TRUE(s);
    s->setAktlap(15);
    dialogs.clearShown();
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    // On this page the list's sum comes first and the statement line second, and the nameless row
    // is still counted: 900 + 7 = 907.
    EXPECT_EQ(dialogs.shown().front().lines.value(1),
              u"az eredménykimutatás megfelelő sorának értékével ( 907 <> 1000 ) !"_s);
    EXPECT_EQ(chained, 1);
    // The nameless row is gone before the chapter was written.
    EXPECT_EQ(column(u"szemraf"_s, u"tkod"_s), QStringList{u"80001"_s});
    EXPECT_TRUE(stored(u"815"_s));
}

// A page's check warns while its own page is in front, however the next page is asked for,
// and says which list it checked, with the two amounts whole and ungrouped (the page shows
// them grouped).
TEST_F(K08ered1Test, Page13WarnsOverItsOwnPageNamingItsListWithItsAmountsWhole)
{
    // Each entry is one way to ask for the next page. They share the expectations below, so a way
    // that moved the page before the check ran would show up by its name in the trace.
    const struct
    {
        const char* name;
        std::function<void(k08ered1*)> leave;
    } ways[] = {
        {"Kész / Lapoz", [](k08ered1* s) { QTest::mouseClick(s->command1(), Qt::LeftButton); }},
        {"Nincs kész / Lapoz",
         [](k08ered1* s) { QTest::mouseClick(s->command2(), Qt::LeftButton); }},
        {"the tab of page 14",
         [](k08ered1* s) {
             QTabBar* tabs = s->lp()->tabBar();
             // Tab indexes count from 0, so 13 is page 14.
             QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(13).center());
         }},
        {"Ctrl+Tab",
         [](k08ered1* s) { QTest::keyClick(s->lp(), Qt::Key_Tab, Qt::ControlModifier); }},
        {"a notch of the wheel over the tabs",
         [](k08ered1* s) {
             QTabBar* tabs = s->lp()->tabBar();
             const QPointF at = tabs->tabRect(12).center();
             // An angle of -120 is one notch downwards, which moves to the next tab. The pointer
             // is over page 13's own tab, so it is the wheel and not the position that changes the
             // page.
             QWheelEvent wheel(at, tabs->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(tabs, &wheel);
         }},
    };
    line(u"eredmko"_s, u"100"_s, 48000);
    // Filled once for all the passes: the nameless 500 goes at a check, and the sum compared is
    // 12000 in every pass.
    rows(u"nemany"_s,
         {{{u"tkod"_s, u"87001"_s}, {u"nev"_s, u"Bérleti díj"_s}, {u"osszeg"_s, 12000}},
          {{u"tkod"_s, u"87002"_s}, {u"osszeg"_s, 500}}});
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        k08ered1* s = open1();
        ASSERT_TRUE(s);
        s->setAktlap(13);
        IncomeListPage* p13 = s->listPage(13);
        int frontAtMessage = 0;
        QStringList shownOnPage;
        // The front page and the boxes are read while the message is opening, since page 14 is in
        // front once it has closed. The handler refers to locals of this pass and must be cleared
        // before they end.
        dialogs.onOpen([&](QWidget*) {
            frontAtMessage = s->lp()->currentIndex() + 1;
            shownOnPage = {p13->lineBox->text().trimmed(), p13->totalBox->text().trimmed()};
        });
        dialogs.clearShown();
        w.leave(s);
        dialogs.onOpen({});
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(frontAtMessage, 13);
        EXPECT_EQ(shownOnPage, (QStringList{u"48.000"_s, u"12.000"_s}));
        EXPECT_EQ(dialogs.shown().front().lines,
                  (QStringList{u"Igénybe vett szolgáltatások (13. oldal): a táblázatban megadott "
                               u"költségek összege nem egyenlő "_s,
                               u"az eredménykimutatás megfelelő sorának értékével ( 48000 <> "
                               u"12000 ) !"_s}));
        // The message only warns when paging: the move to page 14 still takes place.
        EXPECT_EQ(s->aktlap(), 14);
        s->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Visits pages 4, 6, 7 and 8 in one session, checking the derived totals of each matrix and the
// warnings given on leaving pages 4 and 6.
TEST_F(K08ered1Test, StockChangeSubsidiesAndRelatedRevenue)
{
    line(u"eredmko"_s, u"040"_s, 150);
    k08ered1* s = open1();
    ASSERT_TRUE(s);
    // Page 4: a negative change, the closing follows; leaving warns with the line first.
    s->setAktlap(4);
    auto* p4 = page<k08ered1StockPage>(s, 4);
    EXPECT_FALSE(p4->matrix->isVisibleTo(s->page(4)));
    typeInto(p4->stk->box(), u"2"_s);
    EXPECT_TRUE(p4->line->isVisibleTo(s->page(4)));
    typeInto(p4->cells[0], u"500"_s);
    typeInto(p4->cells[1], u"-120"_s);
    // Closing is opening plus change: 500 - 120 = 380. The change alone, -120, is what is compared
    // with the statement's 150 on leaving.
    EXPECT_EQ(p4->closing[0]->amount(), Decimal(380));
    EXPECT_EQ(p4->sums[1]->amount(), Decimal(-120));
    dialogs.clearShown();
    s->setAktlap(5);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(
        dialogs.shown().front().lines,
        (QStringList{u"Saját termelésű készletek állományváltozása (4. oldal): a táblázatban "
                     u"megadott változás összege nem egyenlő "_s,
                     u"az eredménykimutatás megfelelő sorának értékével ( 150 <> -120 ) !"_s}));
    // Page 6: one kind against the amounts warns once.
    s->setAktlap(6);
    auto* p6 = page<k08ered1SubsidyPage>(s, 6);
    typeInto(p6->exporttam->box(), u"2"_s);
    typeInto(p6->amounts[0], u"100"_s);
    typeInto(p6->amounts[1], u"20"_s);
    typeCell(p6->list->grid(), 0, 0, u"Piacra jutasi tamogatas"_s);
    typeCell(p6->list->grid(), 0, 1, u"100"_s);
    typeCell(p6->list->grid(), 0, 2, u"20"_s);
    // The first two amounts of the row agree with the 100 and 20 typed above the list. This 30 has
    // no amount typed against it, so one difference is left to report.
    typeCell(p6->list->grid(), 0, 3, u"30"_s);
    EXPECT_EQ(p6->sums[2]->amount(), Decimal(30));
    dialogs.clearShown();
    s->setAktlap(7);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown().front().lines.value(0),
              u"Exporttámogatás fajtánként (6. oldal): a táblázatban megadott sorok összege"_s);
    // Page 7: the first programme row has its key.
    EXPECT_EQ(column(u"penztam"_s, u"tkod"_s), QStringList{u"85001"_s});
    // Page 8: the related-company matrix in its one record.
    s->setAktlap(8);
    auto* p8 = page<k08ered1RelatedPage>(s, 8);
    typeInto(p8->kapcs->box(), u"2"_s);
    typeInto(p8->cells[1], u"5"_s);
    // The single 5 reaches three totals, and since no other cell is filled they must all show just
    // that.
    EXPECT_EQ(p8->totals[1]->amount(), Decimal(5));
    EXPECT_EQ(p8->totals[3]->amount(), Decimal(5));
    EXPECT_EQ(p8->totals[5]->amount(), Decimal(5));
    EXPECT_FALSE(p8->memoBlock->isVisibleTo(s->page(8)));
    typeInto(p8->uzlert->box(), u"3"_s);
    EXPECT_TRUE(p8->memoBlock->isVisibleTo(s->page(8)));
    s->close();
    EXPECT_EQ(column(u"kapcs"_s, u"szam2"_s), QStringList{u"5"_s});
    // A second opening adds no second record.
    s = open1();
    ASSERT_TRUE(s);
    s->close();
    // The matrix lives in one record that is made when missing; reopening has to find it instead
    // of appending another.
    EXPECT_EQ(column(u"kapcs"_s, u"szam2"_s).size(), 1);
}

// A row taken from the ledger stores its account and side, not just the number, so a recompute
// must carry a changed balance into it.
TEST_F(K08ered1Test, ABoundRowFollowsTheLedgerRecompute)
{
    account(u"8721"_s, u"Bérleti díjak"_s, 400, 0);
    k08ered1* s = open1();
    ASSERT_TRUE(s);
    s->setAktlap(13);
    takeRange(s->listPage(13), u"8721"_s, u"8721"_s);
    EXPECT_EQ(column(u"nemany"_s, u"osszeg"_s), QStringList{u"400"_s});
    EXPECT_EQ(accountsOf(u"870012"_s), QStringList{u"8721 T 400"_s});
    s->close();
    // Just the ledger's debit figure changes, from 400 to 650, while the screen is closed; the row
    // itself is not touched.
    edit(u"foksz"_s, [](tbl::WorkArea& f) { f.replace(u"itart"_s, 650); });
    // The menu's recompute, as the user runs it.
    EXPECT_TRUE(ledger::runFokfriss());
    s = open1();
    ASSERT_TRUE(s);
    s->setAktlap(13);
    // Column 1 is the amount as the grid shows it. Together with the total below it proves that
    // the reopened page reads the recomputed value.
    EXPECT_EQ(s->listPage(13)->list->model()->data(s->listPage(13)->list->model()->index(0, 1)),
              u"650"_s);
    EXPECT_EQ(s->listPage(13)->totalBox->amount(), Decimal(650));
    s->close();
}

// "Kilép" gives no "done" mark, but closing still rewrites the chapter: answer 1 on page 1 prints
// its "there was none" sentence, and the row typed on page 9 is printed too.
TEST_F(K08ered1Test, ClosingRebuildsChapter41FromWhatThePagesStored)
{
    k08ered1* s = open1();
    ASSERT_TRUE(s);
    auto* p1 = page<k08ered1TradePage>(s, 1);
    typeInto(p1->deviz->box(), u"1"_s);
    s->setAktlap(9);
    typeCell(s->listPage(9)->list->grid(), 0, 0, u"Karterites"_s);
    typeCell(s->listPage(9)->list->grid(), 0, 1, u"120"_s);
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    const QString text = printed(u"41"_s).join(u'\n');
    EXPECT_TRUE(text.contains(u"Exportértékesítés, importbeszerzés nem volt."_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"Karterites"_s)) << text.toStdString();
}

} // namespace

namespace {

// Fills pages 1, 3, 4, 8, 9, 11 and 15 by keys alone and compares the whole printed chapter, so a
// change in storing, in the ledger take-over or in the layout shows here.
TEST_F(K08ered1Test, AClientFilledThroughTheScreenPrintsChapter41AsItsGoldenText)
{
    account(u"911"_s, u"TERMÉKÉRTÉKESÍTÉS"_s, 0, 8000);
    account(u"921"_s, u"Szolgáltatás árbevétele"_s, 0, 2500);
    k08ered1* s = open1();
    ASSERT_TRUE(s);
    typeInto(page<k08ered1TradePage>(s, 1)->deviz->box(), u"1"_s);
    s->setAktlap(3);
    IncomeListPage* p3 = s->listPage(3);
    typeInto(p3->question->box(), u"2"_s);
    // The range takes 911 and 921, giving the list two rows of 8000 and 2500.
    takeRange(p3, u"91"_s, u"92"_s);
    s->setAktlap(4);
    auto* p4 = page<k08ered1StockPage>(s, 4);
    typeInto(p4->stk->box(), u"2"_s);
    typeInto(p4->cells[0], u"500"_s);
    typeInto(p4->cells[1], u"-120"_s);
    typeInto(p4->cells[5], u"40"_s);
    s->setAktlap(8);
    auto* p8 = page<k08ered1RelatedPage>(s, 8);
    typeInto(p8->kapcs->box(), u"2"_s);
    typeInto(p8->cells[0], u"300"_s);
    typeInto(p8->cells[4], u"25"_s);
    s->setAktlap(9);
    typeCell(s->listPage(9)->list->grid(), 0, 0, u"Karterites"_s);
    typeCell(s->listPage(9)->list->grid(), 0, 1, u"120"_s);
    s->setAktlap(11);
    typeInto(s->listPage(11)->question->box(), u"1"_s);
    s->setAktlap(15);
    typeCell(s->listPage(15)->list->grid(), 0, 0, u"Berek"_s);
    typeCell(s->listPage(15)->list->grid(), 0, 1, u"900"_s);
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    // GOLDEN_DIR is joined to the file name by the compiler, so it must be defined as a string
    // literal.
    EXPECT_TRUE(matchesGolden(printed(u"41"_s), QStringLiteral(GOLDEN_DIR "41_kepernyo.txt")));
}

} // namespace
