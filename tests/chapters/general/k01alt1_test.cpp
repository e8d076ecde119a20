/*
 * Drives the k01alt1 screen inside a running shell and checks both its widgets and what it leaves
 * in the client's tables. A screen test first prepares the tables with edit or setRegister, then
 * calls open(), whose opener derives values from them and stores these, then types, clicks or
 * pages, and reads the result back with bemutat, column or stored. Preparation has to come before
 * open(), since the derivation happens there; some edits are stored only when a page or the screen
 * is left. The K01alt1Core tests need no window and check the rule functions alone.
 */
#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundlistwidget.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/general/k01alt1pages.h"
#include "general_fixture.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/optiongroup.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/columnops.h"
#include "shell/menu.h"
#include "shell/routines.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace general;

namespace {

using K01alt1Test = GeneralTest;

// The reference belongs to the screen and must not be used once the screen is gone.
k01alt1Logic& logic(k01alt1* s)
{
    return s->logic();
}

// The cast is unchecked: the caller has to pair the number with the right class, as in
// k01alt1Page5 with 5. A wrong pair is undefined behaviour, not a failed test.
template <class P> P* pageOf(k01alt1* s, int n)
{
    return static_cast<P*>(s->pageObject(n));
}

TEST_F(K01alt1Test, OpeningDerivesTheValuesOfTheRegisterBalanceSheetAndCoverSheet)
{
    setRegister({{u"alakdat"_s, QDate(2010, 5, 1)},
                 {u"irszam"_s, u"1111"_s},
                 {u"varos"_s, u"Budapest"_s},
                 {u"cim"_s, u"Fő utca 1."_s}});
    edit(u"merlega"_s, [](tbl::WorkArea& m) {
        // The order is set first because seek looks the code up in the active order. A failed
        // ASSERT inside the lambda leaves only the lambda; the test itself would go on.
        m.setOrder(u"kod"_s);
        ASSERT_TRUE(m.seek(u"54"_s));
        m.replace(u"targyev"_s, -3000);
    });
    edit(u"obradat"_s, [](tbl::WorkArea& o) {
        // Kind 2 makes the opening store konyvn 2 and build kulso from the address parts. No
        // staircase is given (a37110), so the expected text goes from the building straight to the
        // floor.
        o.replace({{u"l37101"_s, 2},
                   {u"a37102"_s, u"Könyvelő Bt."_s},
                   {u"a37104"_s, u"1111"_s},
                   {u"a37105"_s, u"Budapest"_s},
                   {u"a37106"_s, u"Fő"_s},
                   {u"a37107"_s, u"utca"_s},
                   {u"a37108"_s, u"12"_s},
                   {u"a37109"_s, u"A"_s},
                   {u"a37111"_s, u"fsz"_s},
                   {u"a37112"_s, u"3"_s},
                   {u"a37202"_s, u"dr."_s},
                   {u"a37203"_s, u"Kiss"_s},
                   {u"a37204"_s, u"Anna"_s},
                   {u"a3902"_s, u"www.proba.hu"_s}});
    });
    edit(u"bemutat"_s, [](tbl::WorkArea& b) {
        b.replace({{u"kmod"_s, 1},
                   {u"toke"_s, u"typed"_s},
                   {u"beszamol"_s, u"Mérlegét \"B\" változatban készíti."_s}});
    });
    k01alt1* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), u"Általános rész   1. képernyő"_s);
    EXPECT_EQ(bemutat(u"kmod"_s).toDecimal().toInt64(), 2); // a simplified report: 1 becomes 2
    // The register holds a full date, 2010-05-01, but just its year is taken over.
    EXPECT_EQ(bemutat(u"alakdat"_s).toString(), u"2010"_s);
    EXPECT_EQ(bemutat(u"toke"_s).toString(), u"-3000 ezer Ft"_s);
    EXPECT_EQ(bemutat(u"szekh"_s).toString(), u"1111 Budapest, Fő utca 1."_s);
    EXPECT_EQ(bemutat(u"internet"_s).toString(), u"www.proba.hu"_s);
    EXPECT_EQ(bemutat(u"konyvn"_s).toDecimal().toInt64(), 2);
    EXPECT_EQ(bemutat(u"kulso"_s).toString(), u"1111 Budapest, Fő utca 12. A. épület fsz 3."_s);
    EXPECT_EQ(bemutat(u"konyvnev"_s).toString(), u"dr. Kiss Anna"_s);
    // A text of nothing but the balance-sheet sentence is made again for the client.
    EXPECT_TRUE(
        bemutat(u"beszamol"_s).toString().endsWith(u"Mérlegét \"A\" változatban készíti."_s));
    // The version sentence alone is 33 characters long, so a length over 40 proves that other text
    // was put in front of it.
    EXPECT_GT(bemutat(u"beszamol"_s).toString().size(), 40);
    // Page 5: provider shown, the question follows the cover sheet.
    auto* p5 = pageOf<k01alt1Page5>(s, 5);
    EXPECT_TRUE(p5->provider->isVisibleTo(s->page(5)));
    EXPECT_FALSE(p5->konyvn->box()->isEnabled());
    s->close();
}

TEST_F(K01alt1Test, AnAnnualReportFixesTheReportModeAndMarksIt)
{
    setRegister({{u"beszmod"_s, u"2"_s}});
    // Mode 3 would survive under a simplified report, so the 1 read below can only come from the
    // annual report kind set above.
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"kmod"_s, 3); });
    k01alt1* s = open();
    ASSERT_TRUE(s);
    auto* p1 = pageOf<k01alt1Page1>(s, 1);
    EXPECT_EQ(bemutat(u"kmod"_s).toDecimal().toInt64(), 1);
    EXPECT_FALSE(p1->kmod->box()->isEnabled());
    EXPECT_TRUE(p1->kmod->option(1)->font().bold());
    EXPECT_FALSE(p1->kmod->option(2)->font().bold());
    // With the report mode locked, the focus starts on the next field. When the mode can be
    // answered, the focus starts on its box, as the paging test checks.
    EXPECT_EQ(s->focusWidget(), p1->alakdat);
    s->close();
}

TEST_F(K01alt1Test, AnswerBoxesRefuseWhatTheirQuestionDoesNotList)
{
    // Each digit lies outside its question's list. For eva it lies in a gap: 1, 3, 4 and 5 are
    // listed, 2 is not. The messages are compared word for word, including the short form
    // "1,2,..9" for the long lists.
    const std::vector<Refusal> cases = {
        {1, "mform", "0", "Válasszon a megadott pontok közül ( 1,2,..9 ) !"},
        {1, "vezetoseg", "7", "Válasszon a megadott pontok közül ( 1,2,..6 ) !"},
        {2, "leanyv", "3", "Válasszon a megadott pontok közül ( 1,2 ) !"},
        {3, "kulfth", "3", "Válasszon a megadott pontok közül ( 1,2 ) !"},
        {3, "tulaj", "6", "Válasszon a megadott pontok közül ( 1,2,3,4,5 ) !"},
        {7, "kedij", "4", "Válasszon a megadott pontok közül ( 1,2,3 ) !"},
        {10, "eva", "2", "Válasszon a megadott pontok közül ( 1,3,4,5 ) !"},
    };
    k01alt1* s = open();
    ASSERT_TRUE(s);
    // The ASSERTs in expectRefusals return only from that function; this wrapper stops the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(expectRefusals(
        s, cases, [this](const QString& f) { return bemutat(f).toDecimal().toInt64(); }));
    s->close();
}

TEST_F(K01alt1Test, LegalFormBringsItsManagementAndTheOtherFormBox)
{
    // Form 1 would bring title 1, so a stored 5 shows whether passing through the box resets it.
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"vezetoseg"_s, 5); });
    k01alt1* s = open();
    ASSERT_TRUE(s);
    auto* p1 = pageOf<k01alt1Page1>(s, 1);
    // Passing through the box with the same form keeps the title chosen.
    typeInto(p1->mform->box(), u"1"_s);
    EXPECT_EQ(bemutat(u"vezetoseg"_s).toDecimal().toInt64(), 5);
    // A changed form does reset the title: managementFor gives 2 for form 3, and 1 for form 6
    // below.
    typeInto(p1->mform->box(), u"3"_s);
    EXPECT_EQ(bemutat(u"mform"_s).toDecimal().toInt64(), 3);
    EXPECT_EQ(bemutat(u"vezetoseg"_s).toDecimal().toInt64(), 2);
    EXPECT_FALSE(p1->mformeRow->isVisibleTo(s->page(1)));
    // The second way in, a click on the option, has to do the same as typing and also bring the
    // digit into the box.
    p1->mform->option(6)->click();
    EXPECT_EQ(bemutat(u"mform"_s).toDecimal().toInt64(), 6);
    EXPECT_EQ(bemutat(u"vezetoseg"_s).toDecimal().toInt64(), 1);
    EXPECT_EQ(p1->mform->box()->digit(), 6);
    EXPECT_TRUE(p1->mformeRow->isVisibleTo(s->page(1)));
    s->close();
}

TEST_F(K01alt1Test, PagesShowAndHideByTheirAnswersAndKeepTheHiddenData)
{
    k01alt1* s = open();
    ASSERT_TRUE(s);
    auto* p2 = pageOf<k01alt1Page2>(s, 2);
    auto* p3 = pageOf<k01alt1Page3>(s, 3);
    auto* p4 = pageOf<k01alt1Page4>(s, 4);
    auto* p6 = pageOf<k01alt1Page6>(s, 6);
    auto* p9 = pageOf<k01alt1Page9>(s, 9);
    auto* p10 = pageOf<k01alt1Page10>(s, 10);
    // Visibility is asked relative to the page, because isVisible() would be false for everything
    // on a page that is not in front.
    const auto shown = [&](QWidget* w, int page) { return w->isVisibleTo(s->page(page)); };

    EXPECT_FALSE(shown(p2->parents, 2)); // default 2: no subsidiary
    // click() works on a button of a page in the background, so no paging is needed. Typing
    // depends on the focus, which is why page 3 is brought to the front further down.
    p2->leanyv->option(1)->click();
    EXPECT_TRUE(shown(p2->parents, 2));
    EXPECT_EQ(p2->leanyv->box()->digit(), 1);

    EXPECT_FALSE(shown(p3->sites, 3));
    s->setAktlap(3);
    typeInto(p3->kulfth->box(), u"2"_s);
    EXPECT_TRUE(shown(p3->sites, 3));
    EXPECT_FALSE(shown(p3->tulaje, 3));
    p3->tulaj->option(5)->click();
    EXPECT_TRUE(shown(p3->tulaje, 3));
    EXPECT_TRUE(shown(p3->tulajeLabel, 3));

    // Members: shares shown only when asked for; tag 1 hides the list and the share question.
    EXPECT_TRUE(shown(p4->members, 4));
    // Column 2 holds the shares. It is hidden as long as aranykell is 2 and appears once option 1
    // is chosen.
    EXPECT_TRUE(p4->members->grid()->isColumnHidden(2));
    p4->aranykell->option(1)->click();
    EXPECT_FALSE(p4->members->grid()->isColumnHidden(2));
    p4->tag->option(1)->click();
    EXPECT_FALSE(shown(p4->members, 4));
    EXPECT_FALSE(shown(p4->aranykell, 4));

    // The auditor block follows the audit answer of the cover sheet (default 1: audited).
    EXPECT_TRUE(shown(p6->auditor, 6));
    EXPECT_TRUE(shown(p6->bookkeeper, 6));
    EXPECT_FALSE(shown(p6->konyvegy, 6));
    p6->konyvval->option(2)->click();
    EXPECT_FALSE(shown(p6->bookkeeper, 6));
    EXPECT_TRUE(shown(p6->konyvegy, 6));

    EXPECT_FALSE(shown(p9->tasks, 9));
    p9->utem->option(2)->click();
    EXPECT_TRUE(shown(p9->tasks, 9));
    EXPECT_FALSE(shown(p10->evasz, 10));
    // The option stays on the page but cannot be chosen, in line with the refusal of a typed 2.
    EXPECT_FALSE(p10->eva->option(2)->isEnabled());
    p10->eva->option(4)->click();
    EXPECT_TRUE(shown(p10->evasz, 10));
    s->close();
    // Read after closing: tag 1 has hidden the member list and the share question, yet the answers
    // themselves are in the table.
    EXPECT_EQ(bemutat(u"tulaj"_s).toDecimal().toInt64(), 5);
    EXPECT_EQ(bemutat(u"eva"_s).toDecimal().toInt64(), 4);
    EXPECT_EQ(bemutat(u"tag"_s).toDecimal().toInt64(), 1);
}

TEST_F(K01alt1Test, ListsGetABlankRowOnEntryGrowWithDownAndLoseBlankRowsOnLeaving)
{
    // An emptied list shows that the blank row counted below comes from entering the page. Answer
    // 2 for utem is what makes the list visible at all.
    edit(u"utemez"_s, [](tbl::WorkArea& u) { u.deleteAll(); });
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"utem"_s, 2); });
    k01alt1* s = open();
    ASSERT_TRUE(s);
    auto* p9 = pageOf<k01alt1Page9>(s, 9);
    s->setAktlap(9);
    EXPECT_EQ(column(u"utemez"_s, u"teendo"_s).size(), 1);
    TableGrid* g = p9->tasks->grid();
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 0));
    // Down on the last row appends one each time, so two presses turn one row into three, even
    // though the earlier ones are still blank.
    QTest::keyClick(g, Qt::Key_Down);
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(column(u"utemez"_s, u"teendo"_s).size(), 3);
    // A task in the middle row stays; a timing without a task goes with its row.
    g->setCurrentIndex(g->model()->index(1, 0));
    // F2 opens the cell's editor, which then holds the focus inside the grid. The keys go to that
    // editor, and Tab stores the cell.
    QTest::keyClick(g, Qt::Key_F2);
    QTest::keyClicks(g->focusWidget(), u"Leltar"_s);
    QTest::keyClick(g->focusWidget(), Qt::Key_Tab);
    g->setCurrentIndex(g->model()->index(2, 1));
    QTest::keyClick(g, Qt::Key_F2);
    QTest::keyClicks(g->focusWidget(), u"januar"_s);
    QTest::keyClick(g->focusWidget(), Qt::Key_Tab);
    // The timing takes the 33 characters the chapter prints, of the field's 35.
    g->setCurrentIndex(g->model()->index(1, 1));
    QTest::keyClick(g, Qt::Key_F2);
    QTest::keyClicks(g->focusWidget(), QString(40, u'x'));
    QTest::keyClick(g->focusWidget(), Qt::Key_Tab);
    // value(1) gives an empty string if the row is missing, so the check fails instead of reading
    // past the list.
    EXPECT_EQ(column(u"utemez"_s, u"utemezes"_s).value(1), QString(33, u'x'));
    g->setCurrentIndex(g->model()->index(0, 0));
    // Up on the first row has nowhere to go in the grid and returns the focus to the question
    // above it.
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ(s->focusWidget(), p9->utem->box());
    // Going to page 10 triggers the clean-up: row 0 is blank and row 2 has a timing without a
    // task, so both go, and the middle row stays.
    s->setAktlap(10);
    EXPECT_EQ(column(u"utemez"_s, u"teendo"_s), QStringList{u"Leltar"_s});
    s->close();
}

TEST_F(K01alt1Test, FeeRulesShowTheirPartsAndTotalTheList)
{
    edit(u"bemutat"_s, [](tbl::WorkArea& b) {
        // These three answers together give the fullest view: an audited report, the fees in
        // money, and other fees charged. It is also the one combination that shows a total.
        b.replace({{u"beszell"_s, 1}, {u"kedij2"_s, 1}, {u"kedij"_s, 1}});
    });
    edit(u"konyvdij"_s, [](tbl::WorkArea& k) {
        k.append({{u"nev"_s, u"Adótanácsadás"_s}, {u"dij"_s, 600}});
        k.append({{u"nev"_s, u"Átvilágítás"_s}, {u"dij"_s, 500}});
        k.append({{u"nev"_s, QString()}, {u"dij"_s, 900}});
    });
    k01alt1* s = open();
    ASSERT_TRUE(s);
    auto* p7 = pageOf<k01alt1Page7>(s, 7);
    const auto shown = [&](QWidget* w) { return w->isVisibleTo(s->page(7)); };
    s->setAktlap(7);
    EXPECT_TRUE(shown(p7->auditFee));
    EXPECT_TRUE(shown(p7->fees));
    EXPECT_TRUE(shown(p7->fees->totalBox()));
    EXPECT_FALSE(shown(p7->kedijsz));
    // 600 + 500 + 900 = 2.000, with a dot between thousands. The nameless row counts until the
    // page is left; after that 600 + 500 = 1.100 remains.
    EXPECT_EQ(p7->fees->totalBox()->text().trimmed(), u"2.000"_s);
    EXPECT_EQ(p7->fees->caption()->text(), u"Könyvvizsgálói díjon felül felszámított díjak:"_s);
    // Leaving the page drops the nameless fee; the next visit totals without it.
    s->setAktlap(8);
    s->setAktlap(7);
    EXPECT_EQ(p7->fees->totalBox()->text().trimmed(), u"1.100"_s);

    // Percent: no audit fee line, no total, the fee text shown; a click writes the sentence.
    p7->kedij2->option(2)->click();
    EXPECT_FALSE(shown(p7->auditFee));
    EXPECT_FALSE(shown(p7->fees->totalBox()));
    EXPECT_TRUE(shown(p7->kedijsz));
    EXPECT_EQ(p7->fees->amountHeader(), u"Felszámított díjak (%)"_s);
    // With other fees set to 1, the click on percent writes otherFeesText. The same click at the
    // end of this test finds other fees at 2 and writes auditFeeSentence.
    EXPECT_EQ(bemutat(u"kedijsz"_s).toString(), otherFeesText());
    // Other fees 1 -> 2 writes the two-sentence text; typing 1 into the unit box keeps it.
    typeInto(p7->kedij->box(), u"2"_s);
    EXPECT_EQ(bemutat(u"kedijsz"_s).toString(), auditFeeText());
    EXPECT_FALSE(shown(p7->fees));
    // Typing into the unit box changes the view but leaves the text alone, so a text the user has
    // edited is not lost by passing through the box.
    typeInto(p7->kedij2->box(), u"1"_s);
    EXPECT_EQ(bemutat(u"kedijsz"_s).toString(), auditFeeText());
    p7->kedij2->option(2)->click();
    EXPECT_EQ(bemutat(u"kedijsz"_s).toString(), auditFeeSentence());
    s->close();
}

TEST_F(K01alt1Test, UnauditedReportHidesEveryFeeControl)
{
    // The amount 700 is planted to show that hiding the fee controls does not clear what they
    // hold.
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace({{u"beszell"_s, 2}, {u"kdij"_s, 700}}); });
    k01alt1* s = open();
    ASSERT_TRUE(s);
    auto* p7 = pageOf<k01alt1Page7>(s, 7);
    s->setAktlap(7);
    // A braced list in a range-for needs a single element type, hence the casts from the different
    // widget classes to QWidget.
    for (QWidget* w : {static_cast<QWidget*>(p7->kedij2), p7->auditFee,
                       static_cast<QWidget*>(p7->kedij), static_cast<QWidget*>(p7->fees),
                       static_cast<QWidget*>(static_cast<QWidget*>(p7->kedijsz))})
        EXPECT_FALSE(w->isVisibleTo(s->page(7)));
    // With every fee control hidden, the currency becomes the page's first input, so the focus is
    // not sent to a hidden box.
    EXPECT_EQ(p7->firstInput(), p7->penznem);
    EXPECT_FALSE(pageOf<k01alt1Page6>(s, 6)->auditor->isVisibleTo(s->page(6)));
    s->close();
    EXPECT_EQ(bemutat(u"kdij"_s).toDecimal().toInt64(), 700);
}

TEST_F(K01alt1Test, FlagsCaptionsAndTheMenuTick)
{
    k01alt1* s = open();
    ASSERT_TRUE(s);
    QTabBar* tabs = s->lp()->tabBar();
    // Tabs count from 0 and pages from 1: tab 12 is page 13, which is switched off here and says
    // so in its caption.
    EXPECT_EQ(tabs->tabText(12), u"Nem kell"_s);
    EXPECT_FALSE(s->pageEnabled(13));
    EXPECT_EQ(tabs->tabText(9), u"10. oldal"_s);
    // Done through page 12: page 13 is skipped.
    pageTo(s, 12);
    EXPECT_EQ(tabs->tabText(0), u"1.o. K"_s);
    EXPECT_EQ(tabs->tabTextColor(0), lapform::navy());
    EXPECT_EQ(tabs->tabText(9), u"10.o. K"_s);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 14);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 15);
    EXPECT_EQ(s->command1()->text(), u"Kész / Következő képernyő"_s);
    EXPECT_EQ(s->command2()->text(), u"Nincs kész / Következő képernyő"_s);
    // Kilép: the flags are stored and the bar ticked; no next screen.
    int chained = 0;
    menu::registerScreen(u"k02alt2"_s, [&] { ++chained; });
    DialogResponder& r = dialogs;
    r.clearShown();
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    EXPECT_EQ(chained, 0);
    // The codes are 100 plus the page number, and 100 itself is the chapter. Page 13 was skipped,
    // yet it is stored as done, so a page that is not needed does not hold the chapter back. Page
    // 15 was not confirmed, so 115 and 100 stay false.
    EXPECT_TRUE(stored(u"113"_s));
    EXPECT_TRUE(stored(u"114"_s));
    EXPECT_FALSE(stored(u"115"_s));
    EXPECT_FALSE(stored(u"100"_s));
    EXPECT_FALSE(menu::tick(u"100"_s));
    EXPECT_FALSE(state().menutilt);

    // Reopened: done captions in navy; page 15 done makes the chapter done.
    s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->lp()->tabBar()->tabText(1), u"2.o. K"_s);
    EXPECT_EQ(s->lp()->tabBar()->tabTextColor(1), lapform::navy());
    EXPECT_EQ(s->lp()->tabBar()->tabText(0), u"1.o. K"_s);
    // The other pages were stored as done by the first run, so this one click completes the
    // chapter. It stores 115 and 100, ticks the menu and opens the next screen once.
    s->setAktlap(15);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(chained, 1);
    EXPECT_TRUE(stored(u"115"_s));
    EXPECT_TRUE(stored(u"100"_s));
    EXPECT_TRUE(menu::tick(u"100"_s));
}

TEST_F(K01alt1Test, NotDoneOnTheLastPageStillOpensTheNextScreen)
{
    int chained = 0;
    menu::registerScreen(u"k02alt2"_s, [&] { ++chained; });
    k01alt1* s = open();
    ASSERT_TRUE(s);
    s->setAktlap(15);
    DialogResponder& r = dialogs;
    r.clearShown();
    // The counterpart of the done button: it moves on to the next screen in the same way but
    // leaves the page's flag false.
    QTest::mouseClick(s->command2(), Qt::LeftButton);
    EXPECT_EQ(chained, 1);
    EXPECT_FALSE(stored(u"115"_s));
}

// An opening can fail after it has already opened some tables. Each case checks that such a
// failure gives a null screen and at least one message, and leaves the menu usable, no visible
// window and none of the listed tables open.
TEST_F(K01alt1Test, AFailedOpenerLeavesNoWindowAndFreesTheMenu)
{
    struct Case
    {
        const char* what;
        tbl::Fields registerRow;
        const char* lastLine;
    };
    // The register row is changed in place and keeps its values from case to case. So the second
    // case puts mmod16 back to A before it breaks emod16, and the third puts emod16 back before it
    // changes the code. The order of the cases matters.
    const Case cases[] = {
        // A balance-sheet or income-statement version nobody has.
        {"merleg", {{u"mmod16"_s, u"X"_s}}, "A program nem tudja megnyitni a mérleg táblát!"},
        {"eredm",
         {{u"mmod16"_s, u"A"_s}, {u"emod16"_s, u"X"_s}},
         "A program nem tudja megnyitni az eredménykimutatás táblát!"},
        // The open client missing from the register.
        {"ceg", {{u"emod16"_s, u"O"_s}, {u"vkod"_s, u"009"_s}}, nullptr},
    };
    for (const Case& c : cases) {
        setRegister(c.registerRow);
        DialogResponder& r = dialogs;
        r.clearShown();
        EXPECT_EQ(open(), nullptr) << c.what;
        ASSERT_GE(r.shown().size(), 1u) << c.what;
        if (c.lastLine) {
            EXPECT_EQ(r.shown().back().lines.join(u' '), QString::fromUtf8(c.lastLine)) << c.what;
        }
        EXPECT_FALSE(state().menutilt) << c.what;
        // Windows dropped with deleteLater are destroyed only when such events are delivered.
        // Sending them here lets the failed screen disappear before the window list is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<k01alt1*>(w) && w->isVisible()) << c.what;
        // A table still open in the run's session would show that the failed opener did not undo
        // its own steps.
        for (const QString& t : {u"bemutat"_s, u"tagok"_s, u"csopfej"_s, u"ceg"_s, u"merleg"_s})
            EXPECT_FALSE(session().isOpen(t)) << c.what << " " << t.toStdString();
    }
}

TEST_F(K01alt1Test, PreviousYearTakeOverCopiesTheFirstPagesAndTheLists)
{
    // The source is looked for under the year before the open one, so 2022 is made beside the 2023
    // of the set-up.
    const QString previous = makeYear(2022);
    edit(
        u"bemutat"_s,
        [](tbl::WorkArea& b) {
            // Values from several of the first pages, each different from what a fresh year holds.
            // vezetoseg is among them to show that it stays behind, although it stands on page 1.
            b.replace({{u"mform"_s, 3},
                       {u"tevkor"_s, u"Szoftverfejlesztés"_s},
                       {u"tag"_s, 2},
                       {u"aranykell"_s, 2},
                       {u"kulfth"_s, 2},
                       {u"lnagynev"_s, u"Anya Zrt."_s},
                       {u"kvcnyilvsz"_s, u"KV-001"_s},
                       {u"vezetoseg"_s, 5}});
        },
        previous);
    edit(
        u"tagok"_s,
        [](tbl::WorkArea& t) {
            t.append({{u"nev"_s, u"Kovács Béla"_s}, {u"arany"_s, 60}});
            t.append({{u"nev"_s, u"Nagy Éva"_s}, {u"arany"_s, 40}});
        },
        previous);
    edit(u"tagok"_s, [](tbl::WorkArea& t) { t.append({{u"nev"_s, u"Régi Tag"_s}}); });
    k01alt1* s = open();
    ASSERT_TRUE(s);
    DialogResponder& r = dialogs;
    r.clearShown();
    // The member typed this year would be replaced: asked first, "Igen" goes on.
    r.answer(Qt::Key_I);
    QTest::mouseClick(child<QPushButton>(s->page(1), u"atvetel"_s), Qt::LeftButton);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].name, u"uzen4"_s);
    EXPECT_EQ(bemutat(u"mform"_s).toDecimal().toInt64(), 3);
    EXPECT_EQ(bemutat(u"tevkor"_s).toString(), u"Szoftverfejlesztés"_s);
    EXPECT_EQ(bemutat(u"lnagynev"_s).toString(), u"Anya Zrt."_s);
    EXPECT_EQ(bemutat(u"kvcnyilvsz"_s).toString(), u"KV-001"_s);
    EXPECT_EQ(bemutat(u"vezetoseg"_s).toDecimal().toInt64(), 1); // not taken over
    // The list is replaced, not merged: this year's member is gone, and both members of the
    // previous year stand in their old order.
    EXPECT_EQ(column(u"tagok"_s, u"nev"_s), (QStringList{u"Kovács Béla"_s, u"Nagy Éva"_s}));
    // The pages follow the copied answers.
    auto* p1 = pageOf<k01alt1Page1>(s, 1);
    auto* p3 = pageOf<k01alt1Page3>(s, 3);
    auto* p4 = pageOf<k01alt1Page4>(s, 4);
    // From here on the widgets are checked, not the table: the copy has to be loaded back into
    // pages that were already built.
    EXPECT_EQ(p1->mform->box()->digit(), 3);
    EXPECT_TRUE(p3->sites->isVisibleTo(s->page(3)));
    EXPECT_TRUE(p4->members->isVisibleTo(s->page(4)));
    EXPECT_TRUE(p4->members->grid()->isColumnHidden(2));
    EXPECT_EQ(p4->members->model()->rowCount(), 2);
    s->close();
}

// The previous-year take-over asks first where it would replace what the user typed this
// year (a text of the first four pages, a member or a site), and only there; "Nem" leaves
// everything as it was.
TEST_F(K01alt1Test, PreviousYearTakeOverAsksBeforeItReplacesWhatWasTyped)
{
    struct Case
    {
        const char* name;
        tbl::Fields typed;  ///< this year's record
        const char* member; ///< a member of this year's list
        const char* site;   ///< a site of this year's list
        bool asks;
    };
    // A question is due only where typed text would be lost. The same text as last year loses
    // nothing, the capital is written by the opening itself, and a numbered answer does not count
    // as typed text.
    const Case cases[] = {
        {"nothing typed", {}, "", "", false},
        {"the activity typed", {{u"tevkor"_s, u"Kereskedelem"_s}}, "", "", true},
        {"the same activity as last year", {{u"tevkor"_s, u"Szoftverfejlesztés"_s}}, "", "", false},
        {"the parent's name typed", {{u"lnagynev"_s, u"Másik Zrt."_s}}, "", "", true},
        {"the capital the opening sets", {{u"toke"_s, u"Saját tőke"_s}}, "", "", false},
        {"an answer given", {{u"mform"_s, 2}}, "", "", false},
        {"a member typed", {}, "Új Tag", "", true},
        {"a site typed", {}, "", "Bécs", true},
    };
    const QString previous = makeYear(2022);
    edit(
        u"bemutat"_s,
        [](tbl::WorkArea& b) {
            b.replace({{u"mform"_s, 3}, {u"tevkor"_s, u"Szoftverfejlesztés"_s}});
        },
        previous);
    edit(
        u"tagok"_s,
        [](tbl::WorkArea& t) {
            t.append({{u"nev"_s, u"Kovács Béla"_s}});
        },
        previous);
    for (const Case& c : cases) {
        for (const bool yes : {false, true}) {
            // A case without a question has no "Nem" to give, so it runs once, and the take-over
            // has to go through unasked.
            if (!c.asks && !yes)
                continue;
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(yes ? "Igen" : "Nem");
            edit(u"bemutat"_s, [&](tbl::WorkArea& b) {
                // The round before may have taken over last year's values, so the record and both
                // lists are put back to a known state before the case's own value goes in.
                b.replace({{u"mform"_s, 1}, {u"tevkor"_s, QString()}, {u"lnagynev"_s, QString()}});
                if (!c.typed.empty())
                    b.replace(c.typed);
            });
            edit(u"tagok"_s, [&](tbl::WorkArea& t) {
                t.deleteAll();
                if (*c.member)
                    t.append({{u"nev"_s, QString::fromUtf8(c.member)}});
            });
            edit(u"telhely"_s, [&](tbl::WorkArea& t) {
                t.deleteAll();
                if (*c.site)
                    t.append({{u"nev"_s, QString::fromUtf8(c.site)}});
            });
            const QStringList membersBefore = column(u"tagok"_s, u"nev"_s);
            k01alt1* s = open();
            ASSERT_TRUE(s);
            // Read after the opening, so that a change made by the opening is not mistaken for one
            // made by the take-over.
            const qint64 mformBefore = bemutat(u"mform"_s).toDecimal().toInt64();
            DialogResponder& r = dialogs;
            r.clearShown();
            if (c.asks)
                r.answer(yes ? Qt::Key_I : Qt::Key_N);
            QTest::mouseClick(child<QPushButton>(s->page(1), u"atvetel"_s), Qt::LeftButton);
            QStringList questions;
            // Only the replace question is counted; any other message shown during the click does
            // not affect the case.
            for (const auto& d : r.shown())
                if (d.name == u"uzen4"_s)
                    questions << d.lines.join(u' ');
            if (c.asks) {
                ASSERT_EQ(questions.size(), 1);
                EXPECT_EQ(questions[0], u"Az első négy oldalon már vannak beírt adatok, az átvétel "
                                        u"felülírja őket. Folytatja az átvételt?"_s);
            } else {
                EXPECT_TRUE(questions.isEmpty());
            }
            // Form 3 and the one member come from last year. With the activity typed, "Nem" leaves
            // form 1 and this year's list, while "Igen" gives form 3 and Kovács Béla.
            if (yes) {
                EXPECT_EQ(bemutat(u"mform"_s).toDecimal().toInt64(), 3);
                EXPECT_EQ(column(u"tagok"_s, u"nev"_s), QStringList{u"Kovács Béla"_s});
            } else {
                EXPECT_EQ(bemutat(u"mform"_s).toDecimal().toInt64(), mformBefore);
                EXPECT_EQ(column(u"tagok"_s, u"nev"_s), membersBefore);
            }
            s->close();
        }
    }
}

// No 2022 folder is made here, so the source cannot be found. The member entered this year would
// call for the replace question, but the single dialog is the failure message: nothing is asked
// when there is nothing to take over.
TEST_F(K01alt1Test, TakeOverWithoutThePreviousYearChangesNothing)
{
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"mform"_s, 4); });
    edit(u"tagok"_s, [](tbl::WorkArea& t) { t.append({{u"nev"_s, u"Marad"_s}}); });
    k01alt1* s = open();
    ASSERT_TRUE(s);
    DialogResponder& r = dialogs;
    r.clearShown();
    r.answer(Qt::Key_Return);
    QTest::mouseClick(child<QPushButton>(s->page(1), u"atvetel"_s), Qt::LeftButton);
    ASSERT_EQ(r.shown().size(), 1u);
    ASSERT_EQ(r.shown()[0].lines.size(), 3);
    EXPECT_EQ(r.shown()[0].lines[0], QString::fromUtf16(kSourceMissing));
    // The path at the end of the line differs from run to run, so only the part before it is
    // compared.
    EXPECT_TRUE(
        r.shown()[0].lines[1].startsWith(u"001 kódú ügyfél, 2022 éve, a keresett fájl: "_s));
    EXPECT_EQ(r.shown()[0].lines[2], u"Az átvétel sikertelen!"_s);
    EXPECT_EQ(bemutat(u"mform"_s).toDecimal().toInt64(), 4);
    EXPECT_EQ(column(u"tagok"_s, u"nev"_s), QStringList{u"Marad"_s});
    s->close();
}

TEST_F(K01alt1Test, TakeOverFromAnOlderBuildNamesEachMissingGroup)
{
    const QString previous = makeYear(2022);
    {
        // An older build's record: without the parent-group fields.
        tbl::DataSession s;
        // Renaming a column changes the table's structure, so the database is opened exclusively.
        // The block ends the session before the screen needs the same file.
        auto db = s.openDatabase(clientDatabasePath(previous), tbl::OpenMode::Exclusive);
        ASSERT_TRUE(tbl::renameColumn(db, u"bemutat"_s, u"lnagynev"_s, u"regi"_s));
    }
    k01alt1* s = open();
    ASSERT_TRUE(s);
    DialogResponder& r = dialogs;
    r.clearShown();
    r.answer(Qt::Key_Return);
    QTest::mouseClick(child<QPushButton>(s->page(1), u"atvetel"_s), Qt::LeftButton);
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines[0], u"Az átveendő ügyfél adatai régebbi verzióban készültek,"_s);
    // One missing field is enough to leave out its whole group, and the message names the group,
    // not the field.
    EXPECT_EQ(r.shown()[0].lines[2], u"Nem került átvételre: az anyavállalatok adatai"_s);
    s->close();
}

TEST_F(K01alt1Test, CoverSheetKindDecidesWhoKeepsTheBooks)
{
    struct Case
    {
        int l37101;
        int konyvnBefore;
        int konyvn;
        const char* kulso;
        bool editable;
        bool providerShown;
    };
    // The starting values are chosen so that a change shows: kind 4 turns 2 into 1 and empties the
    // address, and kind 3 turns 1 into 2 and replaces "régi" with the composed address. Kind 1 is
    // the one case that leaves the question to the user.
    const Case cases[] = {
        {4, 2, 1, "", false, false},
        {1, 2, 2, "", true, false},
        {3, 1, 2, "1111 Budapest, Fő utca 12.", false, true},
        {0, 1, 1, "régi", false, true}, // nothing chosen on the cover sheet: nothing changes
    };
    for (const Case& c : cases) {
        edit(u"obradat"_s, [&](tbl::WorkArea& o) {
            // The same record serves every case, so the address parts are written each time, along
            // with the kind. With kinds 4 and 1 they are present too, yet kulso ends up empty.
            o.replace({{u"l37101"_s, c.l37101},
                       {u"a37104"_s, u"1111"_s},
                       {u"a37105"_s, u"Budapest"_s},
                       {u"a37106"_s, u"Fő"_s},
                       {u"a37107"_s, u"utca"_s},
                       {u"a37108"_s, u"12"_s}});
        });
        edit(u"bemutat"_s, [&](tbl::WorkArea& b) {
            b.replace({{u"konyvn"_s, c.konyvnBefore}, {u"kulso"_s, u"régi"_s}});
        });
        k01alt1* s = open();
        ASSERT_TRUE(s);
        auto* p5 = pageOf<k01alt1Page5>(s, 5);
        EXPECT_EQ(bemutat(u"konyvn"_s).toDecimal().toInt64(), c.konyvn) << c.l37101;
        EXPECT_EQ(bemutat(u"kulso"_s).toString(), QString::fromUtf8(c.kulso)) << c.l37101;
        EXPECT_EQ(p5->konyvn->box()->isEnabled(), c.editable) << c.l37101;
        EXPECT_EQ(p5->provider->isVisibleTo(s->page(5)), c.providerShown) << c.l37101;
        s->close();
    }
}

TEST_F(K01alt1Test, AuditorTextsComeFromTheCoverSheetOnlyForAnAuditedReport)
{
    edit(u"obradat"_s, [](tbl::WorkArea& o) {
        o.replace({{u"a383202"_s, u"dr."_s},
                   {u"a383203"_s, u"Hosszúnevű-Kétszerannyi"_s},
                   {u"a383204"_s, u"Bernadett"_s},
                   {u"a383205"_s, u"Zsófia"_s},
                   {u"a383104"_s, u"9000"_s},
                   {u"a383105"_s, u"Győr"_s},
                   {u"a383106"_s, u"Baross"_s},
                   {u"a383107"_s, u"út"_s},
                   {u"a383108"_s, u"5."_s}});
    });
    edit(u"bemutat"_s, [](tbl::WorkArea& b) {
        // Answer 2 means not audited; the planted name shows whether the cover sheet's name is
        // held back.
        b.replace({{u"beszell"_s, 2}, {u"kvnev"_s, u"Régi"_s}});
    });
    k01alt1* s = open();
    ASSERT_TRUE(s);
    s->close();
    EXPECT_EQ(bemutat(u"kvnev"_s).toString(), u"Régi"_s); // not audited: kept
    // The texts are derived at the opening, so the changed answer takes effect only when the
    // screen is opened again. Answer 3 counts as audited, like 1.
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"beszell"_s, 3); });
    s = open();
    ASSERT_TRUE(s);
    s->close();
    const QString name = u"dr. Hosszúnevű-Kétszerannyi Bernadett Zsófia"_s;
    // The name is cut at 30 characters: "dr. Hosszúnevű-Kétszerannyi " takes 28, so just "Be" is
    // left of the next name.
    EXPECT_EQ(bemutat(u"kvnev"_s).toString(), name.left(30));
    // No firm name: no seat, however full its address.
    EXPECT_EQ(bemutat(u"kvcszekh"_s).toString(), QString());
    // Once the firm has a name, the address stored earlier is composed into the seat. The house
    // number was given as "5." and does not get a second dot.
    edit(u"obradat"_s, [](tbl::WorkArea& o) { o.replace(u"a383102"_s, u"Revízor Kft."_s); });
    s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(pageOf<k01alt1Page6>(s, 6)->firstInput(),
              pageOf<k01alt1Page6>(s, 6)->konyvval->box());
    s->close();
    EXPECT_EQ(bemutat(u"kvcszekh"_s).toString(), u"9000 Győr, Baross út 5."_s);
}

// Page 6 with the audited auditor's block: brought to the front by a click on its tab or by
// "Kész / Lapoz" on page 5, it has the focus in its first field, the bookkeeper's answer,
// and what is typed at once goes there.
TEST_F(K01alt1Test, PageSixComesToTheFrontWithTheFocusInItsFirstField)
{
    edit(u"bemutat"_s, [](tbl::WorkArea& b) {
        b.replace({{u"beszell"_s, 1}, {u"konyvval"_s, 1}});
    });
    for (const bool byTab : {true, false}) {
        SCOPED_TRACE(byTab ? "a click on its tab" : "\"Kész / Lapoz\" on page 5");
        // A responder of its own for each round, so that unexpected() counts this round's dialogs
        // alone.
        DialogResponder r;
        k01alt1* s = open();
        ASSERT_TRUE(s);
        auto* p6 = pageOf<k01alt1Page6>(s, 6);
        if (byTab) {
            QTabBar* tabs = s->lp()->tabBar();
            // Tab 5 is page 6; the click goes to the middle of the tab, as a real one would.
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(5).center());
        } else {
            s->setAktlap(5);
            QTest::mouseClick(s->command1(), Qt::LeftButton);
        }
        idle();
        ASSERT_EQ(s->aktlap(), 6);
        ASSERT_TRUE(p6->auditor->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), p6->konyvval->box());
        // The key goes to whatever widget has the focus, not to a known box. If the focus were in
        // the registration number instead, the digit would turn up there, which is why that field
        // is checked to be empty.
        QTest::keyClicks(QApplication::focusWidget(), u"2"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        idle();
        EXPECT_EQ(p6->kvcnyilvsz->text(), QString());
        EXPECT_EQ(r.unexpected(), 0);
        s->close();
        EXPECT_EQ(bemutat(u"konyvval"_s).toDecimal().toInt64(), 2);
        EXPECT_EQ(bemutat(u"kvcnyilvsz"_s).toString(), QString());
        // The first round stored 2. Without putting back 1, the second round would find the
        // expected answer already there and prove nothing.
        edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"konyvval"_s, 1); });
    }
}

TEST_F(K01alt1Test, PolicyPagesTakeTheirSentencesAndSamples)
{
    // Version B differs from the set-up's A, so the sentence expected below has to come from the
    // register.
    setRegister({{u"beszmod"_s, u"2"_s}, {u"emod16"_s, u"F"_s}, {u"mmod16"_s, u"B"_s}});
    k01alt1* s = open();
    ASSERT_TRUE(s);
    auto* p11 = pageOf<k01alt1Page11>(s, 11);
    auto* p12 = pageOf<k01alt1Page12>(s, 12);
    auto* p7 = pageOf<k01alt1Page7>(s, 7);
    s->setAktlap(11);
    // If the sample text were missing, the comparisons below could hold for an empty text, so its
    // presence is required first.
    ASSERT_FALSE(logic(s).standard(u"0002"_s, u'd').isEmpty());
    QTest::mouseClick(p11->beszamol->button(1), Qt::LeftButton);
    EXPECT_EQ(bemutat(u"beszamol"_s).toString(),
              logic(s).standard(u"0002"_s, u'd') + u' ' + versionSentence(u"B"_s));
    EXPECT_EQ(s->focusWidget(), p11->beszamol->edit());
    s->setAktlap(12);
    QTest::mouseClick(p12->kkonyv->button(2), Qt::LeftButton);
    EXPECT_EQ(bemutat(u"kkonyv"_s).toString(), logic(s).standard(u"0004"_s, u'b'));
    EXPECT_FALSE(bemutat(u"kkonyv"_s).toString().isEmpty());
    s->setAktlap(7);
    // The box is filled with other text first, to show that the sample replaces the content and is
    // not added to it.
    p7->kolthasz->edit()->setPlainText(u"átírt"_s);
    QTest::mouseClick(p7->kolthasz->button(1), Qt::LeftButton);
    EXPECT_EQ(bemutat(u"kolthasz"_s).toString(), logic(s).standard(u"0014"_s, u'a'));
    s->close();
}

TEST_F(K01alt1Test, ValuationBoxesFollowTheirTicksAndTheTicksTheirBoxes)
{
    // Only the first flag is stored as true, so the opening has to show both states: 1 with "Igen"
    // for index 0, and 2 with "Nem" for index 1.
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"imjava"_s, true); });
    k01alt1* s = open();
    ASSERT_TRUE(s);
    auto* p14 = pageOf<k01alt1Page14>(s, 14);
    s->setAktlap(14);
    EXPECT_EQ(p14->yesNo[0]->digit(), 1);
    EXPECT_EQ(p14->word[0]->text(), u"Igen"_s);
    EXPECT_EQ(p14->yesNo[1]->digit(), 2);
    EXPECT_EQ(p14->word[1]->text(), u"Nem"_s);
    // First direction, from the tick to the box: the digit, the word and the stored flag all
    // follow the click.
    p14->check[1]->click();
    EXPECT_EQ(p14->yesNo[1]->digit(), 1);
    EXPECT_EQ(p14->word[1]->text(), u"Igen"_s);
    EXPECT_TRUE(bemutat(u"imjavb"_s).toBool());
    // Second direction: a typed 2 clears the tick, the stored flag and the word.
    typeInto(p14->yesNo[0], u"2"_s);
    EXPECT_FALSE(p14->check[0]->isChecked());
    EXPECT_FALSE(bemutat(u"imjava"_s).toBool());
    EXPECT_EQ(p14->word[0]->text(), u"Nem"_s);
    s->close();
}

TEST_F(K01alt1Test, MemberListOpensANewRowWithEnterInItsLastVisibleColumn)
{
    edit(u"tagok"_s, [](tbl::WorkArea& t) { t.append({{u"nev"_s, u"Tag"_s}}); });
    k01alt1* s = open();
    ASSERT_TRUE(s);
    auto* p4 = pageOf<k01alt1Page4>(s, 4);
    s->setAktlap(4);
    TableGrid* g = p4->members->grid();
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 1)); // address, shares hidden (aranykell 2)
    // The address is the last visible column while the shares are hidden, so Enter has no cell to
    // its right and opens row 1.
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(p4->members->model()->rowCount(), 2);
    EXPECT_EQ(g->currentIndex().row(), 1);
    // With the shares shown, Enter in the address goes to the share cell.
    p4->aranykell->option(1)->click();
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 1));
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(g->currentIndex().column(), 2);
    // Still two rows: with the share column visible, the same key in the same cell moves on and
    // adds nothing.
    EXPECT_EQ(p4->members->model()->rowCount(), 2);
    // Leaving the page drops the blank member; closing packs the list.
    s->setAktlap(5);
    EXPECT_EQ(column(u"tagok"_s, u"nev"_s), QStringList{u"Tag"_s});
    s->close();
}

TEST(K01alt1Core, CoverAddressesAndNames)
{
    struct Case
    {
        AddressParts parts;
        const char* expected;
    };
    // The parts are given by position, and {} leaves one out. A house number gets its dot unless
    // it has one. A floor given as a number becomes "3. emelet", while "fsz" and "Földszint" stay
    // as they are. Without any parts the result is empty, with no stray comma.
    const Case cases[] = {
        {{u"1111"_s, u"Budapest"_s, u"Fő"_s, u"utca"_s, u"12"_s, u"A"_s, {}, u"fsz"_s, u"3"_s},
         "1111 Budapest, Fő utca 12. A. épület fsz 3."},
        {{u"1111"_s, u"Budapest"_s, u"Fő"_s, u"utca"_s, u"12."_s, {}, {}, u"3"_s, u"2"_s},
         "1111 Budapest, Fő utca 12. 3. emelet 2."},
        {{u"1111"_s, u"Budapest"_s, u"Fő"_s, u"utca"_s, u"12"_s, {}, u"B."_s, u"2."_s, {}},
         "1111 Budapest, Fő utca 12. B. lépcsőház 2. emelet"},
        {{u"1111"_s, u"Budapest"_s, u"Fő"_s, u"utca"_s, u"12"_s, {}, {}, u"Földszint"_s, {}},
         "1111 Budapest, Fő utca 12. Földszint"},
        {AddressParts{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(coverAddress(c.parts), QString::fromUtf8(c.expected));
    EXPECT_EQ(composedName(u"dr."_s, u"Kiss"_s, u"Anna"_s, QString()), u"dr. Kiss Anna"_s);
    // An empty title leaves no leading space, but an empty name in the middle keeps both of its
    // separators, hence the two spaces.
    EXPECT_EQ(composedName(QString(), u"Kiss"_s, QString(), u"Mária"_s), u"Kiss  Mária"_s);
}

TEST(K01alt1Core, ReportModeManagementAndFeeRule)
{
    EXPECT_EQ(reportModeOnOpen(u"2"_s, 3), 1);
    EXPECT_EQ(reportModeOnOpen(u"1"_s, 1), 2);
    EXPECT_EQ(reportModeOnOpen(u"1"_s, 3), 3);
    // The 0 in front is a filler, so that the index equals the form's number from 1 to 9: form 3
    // gives title 2, form 8 gives 4.
    const int titles[] = {0, 1, 2, 2, 1, 1, 1, 1, 4, 3};
    for (int f = 1; f <= 9; ++f)
        EXPECT_EQ(managementFor(f), titles[f]) << f;
    struct Case
    {
        int kedij2, kedij;
        bool fee, list, total, text;
    };
    // The audit fee needs kedij2 1, the list needs kedij 1, and the total needs both. The text
    // shows whenever kedij2 is not 1, so an unanswered 0 behaves like percent.
    const Case cases[] = {{1, 1, true, true, true, false},   {1, 2, true, false, false, false},
                          {1, 3, true, false, false, false}, {2, 1, false, true, false, true},
                          {2, 2, false, false, false, true}, {0, 1, false, true, false, true}};
    for (const Case& c : cases) {
        const FeeView v = feeRule(c.kedij2, c.kedij);
        EXPECT_EQ(v.auditFee, c.fee) << c.kedij2 << c.kedij;
        EXPECT_EQ(v.list, c.list) << c.kedij2 << c.kedij;
        EXPECT_EQ(v.total, c.total) << c.kedij2 << c.kedij;
        EXPECT_EQ(v.text, c.text) << c.kedij2 << c.kedij;
    }
    // Blanks around the sentence are ignored, but a single other word makes it the user's own
    // text, which the opening must not rebuild.
    EXPECT_TRUE(onlyVersionSentence(u"  Mérlegét \"B\" változatban készíti. "_s));
    EXPECT_FALSE(onlyVersionSentence(u"x Mérlegét \"B\" változatban készíti."_s));
}

} // namespace

namespace {

TEST_F(K01alt1Test, FeeListLeavesForTheFeeTextOrTheCurrencyFromItsFirstCell)
{
    edit(u"bemutat"_s, [](tbl::WorkArea& b) {
        b.replace({{u"beszell"_s, 1}, {u"kedij2"_s, 2}, {u"kedij"_s, 1}});
    });
    k01alt1* s = open();
    ASSERT_TRUE(s);
    auto* p7 = pageOf<k01alt1Page7>(s, 7);
    s->setAktlap(7);
    TableGrid* g = p7->fees->list()->grid();
    // Percent first, then money: the field that follows the list changes with the unit, while the
    // way back up stays the same.
    for (int kedij2 : {2, 1}) {
        if (kedij2 == 1)
            p7->kedij2->option(1)->click(); // Ft: the fee text is hidden
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, 0));
        // The list holds one blank row. Enter in its empty first cell means there is nothing more
        // to enter and leaves the list.
        QTest::keyClick(g, Qt::Key_Return);
        EXPECT_EQ(s->focusWidget(), kedij2 == 2 ? static_cast<QWidget*>(p7->kedijsz->edit())
                                                : static_cast<QWidget*>(p7->penznem));
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, 0));
        QTest::keyClick(g, Qt::Key_Up);
        EXPECT_EQ(s->focusWidget(), p7->kedij->box());
    }
    // Enter never adds a fee row; Down on the last row does.
    g->setFocus();
    // The second column of the last row is where the member list would open a new row with Enter;
    // this list must not.
    g->setCurrentIndex(g->model()->index(0, 1));
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(p7->fees->list()->model()->rowCount(), 1);
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(p7->fees->list()->model()->rowCount(), 2);
    s->close();
}

} // namespace

namespace {

TEST_F(K01alt1Test, ACellStillBeingTypedIsStoredWhenTheScreenCloses)
{
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"kulfth"_s, 2); });
    k01alt1* s = open();
    ASSERT_TRUE(s);
    auto* p3 = pageOf<k01alt1Page3>(s, 3);
    s->setAktlap(3);
    TableGrid* g = p3->sites->grid();
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 0));
    // The editor is opened and typed into, but no Tab follows, so nothing has been stored when the
    // screen is told to close.
    QTest::keyClick(g, Qt::Key_F2);
    ASSERT_TRUE(g->editing());
    QTest::keyClicks(g->indexWidget(g->currentIndex()), u"Becsi telep"_s);
    // A memo text typed and not yet left, too.
    auto* p1 = pageOf<k01alt1Page1>(s, 1);
    // Page 3 is in front while this text on page 1 changes, so closing has to store pages in the
    // background too.
    p1->tevkor->edit()->setPlainText(u"Kereskedelem"_s);
    s->close();
    EXPECT_EQ(column(u"telhely"_s, u"nev"_s), QStringList{u"Becsi telep"_s});
    EXPECT_EQ(bemutat(u"tevkor"_s).toString(), u"Kereskedelem"_s);
}

} // namespace

namespace {

TEST_F(K01alt1Test, TakeOverKeepsAListItsSourceHoldsAndSaysSo)
{
    const QString previous = makeYear(2022);
    edit(
        u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"tulaj"_s, 4); }, previous);
    edit(
        u"telhely"_s,
        [](tbl::WorkArea& t) {
            t.append({{u"nev"_s, u"Bécs"_s}});
        },
        previous);
    edit(u"telhely"_s, [](tbl::WorkArea& t) { t.append({{u"nev"_s, u"Marad"_s}}); });
    // Another user works in the previous year's site list.
    tbl::DataSession other;
    auto otherDb = other.openDatabase(clientDatabasePath(previous), tbl::OpenMode::Shared);
    other.use(otherDb, u"telhely"_s, {}, tbl::OpenMode::Exclusive);
    k01alt1* s = open();
    ASSERT_TRUE(s);
    DialogResponder& r = dialogs;
    r.clearShown();
    r.answer(Qt::Key_Return);
    QTest::mouseClick(child<QPushButton>(s->page(1), u"atvetel"_s), Qt::LeftButton);
    // One dialog in all: the site entered this year brings no replace question here, just the
    // message about the list that could not be read.
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines[0], QString::fromUtf16(kSitesMissing));
    // The record is copied all the same; the locked list costs only itself. This year's sites are
    // kept, not emptied in advance.
    EXPECT_EQ(bemutat(u"tulaj"_s).toDecimal().toInt64(), 4);
    EXPECT_EQ(column(u"telhely"_s, u"nev"_s), QStringList{u"Marad"_s});
    s->close();
}

} // namespace

namespace {

TEST_F(K01alt1Test, PagingPutsTheFocusOnEachPagesFirstInput)
{
    k01alt1* s = open();
    ASSERT_TRUE(s);
    // Report kind '1': the report mode can be answered, so it is page 1's first input.
    EXPECT_EQ(s->focusWidget(), pageOf<k01alt1Page1>(s, 1)->kmod->box());
    QList<int> pages;
    while (s->aktlap() < 15) {
        // The not-done button pages ahead without setting any flag, so the walk visits each
        // enabled page once and stops at 15.
        QTest::mouseClick(s->command2(), Qt::LeftButton);
        const int n = s->aktlap();
        pages << n;
        EXPECT_EQ(s->focusWidget(), s->pageObject(n)->firstInput()) << n;
    }
    // 13 is absent because that page is switched off; the focus then has to land on page 14's
    // first input.
    EXPECT_EQ(pages, (QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}));
    EXPECT_FALSE(s->k(2)); // "Nincs kész" leaves the pages not done
    s->close();
}

} // namespace

namespace {

/// The rectangle of `w` inside the viewport of the scroll area it stands in.
bool inView(QWidget* w)
{
    QAbstractScrollArea* area = nullptr;
    // The walk ends at the nearest scroll area, so a widget inside a grid is measured against the
    // grid and not against the page.
    for (QWidget* p = w->parentWidget(); p && !area; p = p->parentWidget())
        area = qobject_cast<QAbstractScrollArea*>(p);
    if (!area)
        return false;
    QWidget* viewport = area->viewport();
    const QRect r(w->mapTo(viewport, QPoint(0, 0)), w->size());
    // The whole widget has to be inside; one that is partly scrolled out counts as not in view.
    return viewport->rect().contains(r);
}

TEST_F(K01alt1Test, TheFocusedControlIsInViewOnOpening)
{
    k01alt1* s = open();
    ASSERT_TRUE(s);
    // Layout and scrolling may still be waiting in the event queue after opening; positions are
    // measured once these have run.
    QCoreApplication::processEvents();
    QTest::qWait(20);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    ASSERT_TRUE(s->page(1)->isAncestorOf(focus));
    EXPECT_TRUE(inView(focus)) << s->width() << "x" << s->height();
    // A larger window keeps it in view.
    for (const QSize size : {QSize(1280, 800), QSize(1600, 1000)}) {
        s->resize(size);
        QTest::qWait(20);
        EXPECT_TRUE(inView(focus)) << size.width() << "x" << size.height();
    }
    s->close();
}

} // namespace

namespace {

TEST_F(K01alt1Test, Page8ShowsEachBoxUnderItsOwnCaptionAndNothingCut)
{
    k01alt1* s = open();
    ASSERT_TRUE(s);
    s->setAktlap(8);
    for (const QSize size : {QSize(1280, 800), QSize(1600, 1000)}) {
        s->resize(size);
        QTest::qWait(20);
        EXPECT_EQ(cutOff(s, 8), QStringList()) << size.width() << "x" << size.height();
        QWidget* content = s->content(8);
        // Heights are taken in the content's own coordinates, so the current scroll position does
        // not affect the comparison.
        auto top = [content](QWidget* w) { return w->mapTo(content, QPoint(0, 0)).y(); };
        QLabel* sampleCaption = nullptr;
        QLabel* textCaption = nullptr;
        // The captions are found by their text, since that is what the user sees. If either is
        // missing, the ASSERT below stops the test before a null label is used.
        for (QLabel* l : content->findChildren<QLabel*>()) {
            if (l->text() == u"( minta )"_s)
                sampleCaption = l;
            if (l->text() == u"( Szövegbe kerül )"_s)
                textCaption = l;
        }
        ASSERT_TRUE(sampleCaption && textCaption);
        auto* edit = child<QPlainTextEdit>(content, u"celk"_s);
        auto* sample = child<QPlainTextEdit>(content, u"celk_minta1"_s);
        ASSERT_TRUE(edit && sample);
        // Each caption stands right above its own box.
        EXPECT_LT(top(textCaption), top(edit));
        // The distance between the tops may be the caption's height plus 12 pixels: under a
        // caption 16 high at y 40, the box has to start at 68 or above. The check before it rules
        // out a box above its caption.
        EXPECT_LE(top(edit) - top(textCaption), textCaption->height() + 12);
        EXPECT_LT(top(sampleCaption), top(sample));
        EXPECT_LE(top(sample) - top(sampleCaption), sampleCaption->height() + 12);
    }
    s->close();
}

} // namespace
