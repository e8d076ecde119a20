/*
 * Works the fifteen pages of the k02alt2 screen by simulated clicks, keys and typed cells, and
 * checks that the visible controls, the stored tables and the done flags agree. A test that needs
 * other than the default data seeds the tables with edit() before openScreen(), because the screen
 * takes its starting state from them. Results are read back with bemutat(), column() or stored(),
 * some while the screen is still open and some after closing it, as closing also stores and
 * tidies. One test calls the answer rules directly without a window, and the layout tests at the
 * end measure widgets at given window and font sizes.
 */
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/general/k02alt2pages.h"
#include "chapters/general/texts.h"
#include "general_fixture.h"
#include "goldentext.h"
#include "platform/forms/buttons.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/optiongroup.h"
#include "platform/forms/tablegrid.h"
#include "printing/chapters.h"
#include "shell/menu.h"
#include "shell/routines.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace general;

namespace {

// Holds no state of its own, so a test may close the screen, change the tables and open it again.
// Page numbers count from 1 in every helper.
class K02alt2Test : public GeneralTest
{
protected:
    // Gives nullptr when the screen fails to open, so the pointer needs an assertion before a page
    // is touched.
    k02alt2* openScreen() { return activated(k02alt2::run()); }
    // The cast is unchecked: P must be the class that page n really has, since a wrong pair still
    // compiles. Pages 3, 4, 11 and 12 share k02alt2TextPage.
    template <class P> static P* pageOf(k02alt2* s, int n)
    {
        return static_cast<P*>(s->pageObject(n));
    }
    // The tab bar counts from 0, so page 2 is tab 1.
    static QString tab(k02alt2* s, int n) { return s->lp()->tabBar()->tabText(n - 1); }
    // Visibility is asked relative to the page, not the screen, so a control can be checked while
    // another page is in front. A hidden container between the two counts as hidden.
    static bool shown(k02alt2* s, QWidget* w, int n) { return w->isVisibleTo(s->page(n)); }
    /// The lines chapter 12 prints now.
    QStringList chapter12()
    {
        // Reads what is stored, so it shows the rebuilt chapter only once the screen has closed.
        return printedLines(session().openDatabase(clientDb(), tbl::OpenMode::Shared), u"12"_s);
    }
};

// Takes the answers in the order 1, 4, 3, 5, 6, 5, because the caption of page 2 depends on the
// answer before as well as on the current one.
TEST_F(K02alt2Test, DepreciationMethodDecidesTheAssetGroupPage)
{
    k02alt2* s = openScreen();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), u"Általános rész   2. képernyő"_s);
    auto* p1 = pageOf<k02alt2Page1>(s, 1);
    auto* p2 = pageOf<k02alt2Page2>(s, 2);
    EXPECT_EQ(s->focusWidget(), p1->ertcs->edit());
    // Method 1 (the default): linear only, no groups to list.
    EXPECT_FALSE(s->pageEnabled(2));
    EXPECT_EQ(tab(s, 2), u"Nem kell!"_s);
    EXPECT_FALSE(shown(s, p1->other, 1));
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 3); // paging passes the page by

    s->setAktlap(1);
    typeInto(p1->ertcsterv->box(), u"4"_s);
    EXPECT_TRUE(s->pageEnabled(2));
    EXPECT_EQ(tab(s, 2), u"2.oldal"_s);
    // Columns count from 0, so this is the third one. Answer 4 lists three columns, answer 3 only
    // two.
    EXPECT_FALSE(p2->groups->grid()->isColumnHidden(2));
    // Options count from 1 like the answers, so option(3) stores 3.
    p1->ertcsterv->option(3)->click();
    EXPECT_EQ(bemutat(u"ertcsterv"_s).toDecimal().toInt64(), 3);
    EXPECT_TRUE(p2->groups->grid()->isColumnHidden(2));
    // The other method: its text shown, the page disabled under the caption it had.
    p1->ertcsterv->option(5)->click();
    EXPECT_FALSE(s->pageEnabled(2));
    EXPECT_EQ(tab(s, 2), u"2.oldal"_s);
    EXPECT_TRUE(shown(s, p1->other, 1));
    p1->ertcsterv->option(6)->click();
    EXPECT_EQ(tab(s, 2), u"Nem kell!"_s);
    EXPECT_FALSE(shown(s, p1->other, 1));
    // The same answer 5 that left "2.oldal" above now leaves "Nem kell!": it disables the page
    // without touching the caption, and answer 6 had set this one.
    p1->ertcsterv->option(5)->click();
    EXPECT_EQ(tab(s, 2), u"Nem kell!"_s);
    s->close();
}

TEST_F(K02alt2Test, AnswerBoxesRefuseWhatTheirQuestionDoesNotList)
{
    // Each entry gives the page, the field, the digit typed and the message expected. The digits
    // lie just outside the range, such as 7 where 1 to 6 are allowed; ertcsterv is also tried with
    // 0, below it.
    const std::vector<Refusal> cases = {
        {1, "ertcsterv", "7", "Válasszon a megadott pontok közül ( 1,2,3,4,5,6 ) !"},
        {1, "ertcsterv", "0", "Válasszon a megadott pontok közül ( 1,2,3,4,5,6 ) !"},
        {6, "kertek", "5", "Válasszon a megadott pontok közül ( 1,2,3,4 ) !"},
        {6, "ertelj", "4", "Válasszon a megadott pontok közül ( 1,2,3 ) !"},
        {6, "onkszab", "4", "Válasszon a megadott pontok közül ( 1,2,3 ) !"},
        {9, "min", "3", "Válasszon a megadott pontok közül ( 1,2 ) !"},
        {10, "arf", "8", "Válasszon a megadott pontok közül ( 1-7 ) !"},
        {14, "onell", "4", "Válasszon a megadott pontok közül ( 1,2,3 ) !"},
        {14, "ellen", "4", "Válasszon a megadott pontok közül ( 1,2,3 ) !"},
    };
    k02alt2* s = openScreen();
    ASSERT_TRUE(s);
    // A fatal failure inside a helper ends only the helper, so the macro is needed to end this
    // test too. The lambda lets the helper read the stored answer of a field as a number.
    ASSERT_NO_FATAL_FAILURE(expectRefusals(
        s, cases, [this](const QString& f) { return bemutat(f).toDecimal().toInt64(); }));
    s->close();
}

TEST_F(K02alt2Test, ValuationPagesShowAndHideByTheirAnswersAndKeepWhatIsHidden)
{
    // These rows are here to show that hiding a page or a grid deletes nothing. The asset row
    // needs its name, because page 7 drops nameless rows when it is left.
    edit(u"erteljv"_s, [](tbl::WorkArea& e) { e.append({{u"eszkoz"_s, u"Áruk"_s}}); });
    edit(u"ertelv"_s, [](tbl::WorkArea& e) { e.append({{u"szov"_s, u"Készlet"_s}}); });
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace({{u"ertelj"_s, 2}, {u"ertelv"_s, 2}}); });
    k02alt2* s = openScreen();
    ASSERT_TRUE(s);
    auto* p6 = pageOf<k02alt2Page6>(s, 6);
    auto* p8 = pageOf<k02alt2Page8>(s, 8);
    s->setAktlap(6);
    EXPECT_TRUE(s->pageEnabled(7));
    EXPECT_EQ(tab(s, 7), u"7.oldal"_s);
    EXPECT_TRUE(shown(s, p6->erteljHint, 6));
    EXPECT_FALSE(shown(s, p6->kerteke, 6));
    // Answer 3 brings up the free text kerteke, and what is typed there can be read from the table
    // while the screen is still open.
    p6->kertek->option(3)->click();
    EXPECT_TRUE(shown(s, p6->kerteke, 6));
    typeInto(p6->kerteke, u"sulyozott atlagaron"_s);
    EXPECT_EQ(bemutat(u"kerteke"_s).toString(), u"sulyozott atlagaron"_s);
    // Unchanged procedures: the page of the changes is not needed, its rows stay.
    typeInto(p6->ertelj->box(), u"1"_s);
    EXPECT_FALSE(s->pageEnabled(7));
    EXPECT_EQ(tab(s, 7), u"Nem kell!"_s);
    EXPECT_FALSE(shown(s, p6->erteljHint, 6));
    // Page 7 is disabled at this point, so one step from page 6 leads to page 8.
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 8);
    EXPECT_EQ(column(u"erteljv"_s, u"eszkoz"_s), QStringList{u"Áruk"_s});

    EXPECT_TRUE(shown(s, p8->changed, 8));
    p8->ertelv->option(1)->click();
    EXPECT_FALSE(shown(s, p8->changed, 8));
    EXPECT_TRUE(shown(s, p8->ertelv, 8));
    // Page 8 is left with its grid hidden before the table is read, so the check also covers
    // whatever leaving the page does to the rows.
    s->setAktlap(9);
    EXPECT_EQ(column(u"ertelv"_s, u"szov"_s), QStringList{u"Készlet"_s});
    s->close();
}

// The effects of the changed principles: Ctrl+Delete removes the current row, the line under
// the grid says so, and the stored rows follow.
TEST_F(K02alt2Test, CtrlDeleteRemovesAnEffectOfTheChangedPrinciples)
{
    edit(u"ertelv"_s, [](tbl::WorkArea& e) {
        e.append({{u"szov"_s, u"Készlet"_s}, {u"ered"_s, 100}, {u"mod"_s, 80}});
        e.append({{u"szov"_s, u"Céltartalék"_s}, {u"ered"_s, 50}});
    });
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace({{u"ertelv"_s, 2}}); });
    k02alt2* s = openScreen();
    ASSERT_TRUE(s);
    s->setAktlap(8);
    auto* g = pageOf<k02alt2Page8>(s, 8)->changed->findChild<TableGrid*>(u"ertelv"_s);
    ASSERT_TRUE(g);
    // The hint is looked up among the children of the grid's own parent, so the two must stay in
    // one container and keep their object names.
    auto* hint = g->parentWidget()->findChild<QLabel*>(u"sortorles"_s);
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->isVisibleTo(s->page(8)));
    g->setFocus();
    // The shortcut works on the row of the current cell, so the cell is set first. With row 0
    // current "Készlet" goes and "Céltartalék" stays.
    g->setCurrentIndex(g->model()->index(0, 1));
    QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(column(u"ertelv"_s, u"szov"_s), QStringList{u"Céltartalék"_s});
    EXPECT_EQ(g->model()->rowCount(), 1);
    s->close();
}

TEST_F(K02alt2Test, CostRulesOptionBringsItsSentenceTheTypedNumberOnlyShowsTheText)
{
    k02alt2* s = openScreen();
    ASSERT_TRUE(s);
    auto* p6 = pageOf<k02alt2Page6>(s, 6);
    s->setAktlap(6);
    // The letters run crosswise to the answers: answer 1 loads variant b and answer 2 variant a,
    // the same pairing that costRulesVariant() is tested for below.
    const QString noRules = s->logic().standard(u"0021"_s, u'b');
    const QString rules = s->logic().standard(u"0021"_s, u'a');
    // With empty or equal sentences the comparisons below could not tell which variant was loaded.
    ASSERT_FALSE(noRules.isEmpty());
    ASSERT_NE(noRules, rules);
    EXPECT_FALSE(shown(s, p6->onkszov, 6)); // default 3
    p6->onkszab->option(1)->click();
    EXPECT_EQ(bemutat(u"onkszov"_s).toString(), noRules);
    EXPECT_TRUE(shown(s, p6->onkszov, 6));
    EXPECT_EQ(s->focusWidget(), p6->onkszov->edit());
    // Unlike the valuation rows, this text is emptied and not merely hidden when its question no
    // longer needs it. That is why the typed 2 further down finds an empty text to show.
    p6->onkszab->option(3)->click();
    EXPECT_EQ(bemutat(u"onkszov"_s).toString(), QString());
    EXPECT_FALSE(shown(s, p6->onkszov, 6));
    // Typed: shown, not reloaded; the button reloads by the stored answer.
    typeInto(p6->onkszab->box(), u"2"_s);
    EXPECT_TRUE(shown(s, p6->onkszov, 6));
    EXPECT_EQ(p6->onkszov->text(), QString());
    EXPECT_EQ(bemutat(u"onkszov"_s).toString(), QString());
    // The stored answer is 2 by now, so the button brings variant a.
    QTest::mouseClick(p6->onkszov->button(1), Qt::LeftButton);
    EXPECT_EQ(bemutat(u"onkszov"_s).toString(), rules);
    // Enter at the very start of the text goes to the inventory question.
    p6->onkszov->edit()->setFocus();
    p6->onkszov->edit()->moveCursor(QTextCursor::Start);
    QTest::keyClick(p6->onkszov->edit(), Qt::Key_Return);
    // The move goes back to the number box of kertek, not to one of its option buttons.
    EXPECT_EQ(s->focusWidget(), p6->kertek->box());
    s->close();
}

TEST_F(K02alt2Test, ValuationChangesComputeTheirEffectAndLoseNamelessRows)
{
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"ertelj"_s, 2); });
    k02alt2* s = openScreen();
    ASSERT_TRUE(s);
    auto* p7 = pageOf<k02alt2Page7>(s, 7);
    s->setAktlap(7);
    EXPECT_EQ(column(u"erteljv"_s, u"eszkoz"_s).size(), 1); // an empty list gets a row
    TableGrid* g = p7->changes->grid();
    // Column 0 is the asset group and columns 1 and 2 the amounts. Column 3 is computed and is
    // never typed here.
    typeCells(g, 0, {{0, u"Anyagok"_s}, {1, u"500"_s}, {2, u"350"_s}});
    // The effect is the first amount less the second, 500 - 350 = 150, and it reaches the table
    // without the page being left.
    EXPECT_EQ(column(u"erteljv"_s, u"hatas"_s), QStringList{u"150"_s});
    // The unit belongs to the display only; the table holds the bare 150.
    EXPECT_EQ(g->model()->index(0, 3).data().toString(), u"150 e Ft"_s);
    EXPECT_EQ(g->model()->index(0, 1).data().toString(), u"500 e Ft"_s);
    // Down on the last row appends a new one.
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(p7->changes->model()->rowCount(), 2);
    // Column 0 is left out on purpose, to make a row with amounts but no name. Its effect is
    // computed all the same, 350 - 500 = -150, so the sign must survive.
    typeCells(g, 1, {{1, u"350"_s}, {2, u"500"_s}});
    EXPECT_EQ(column(u"erteljv"_s, u"hatas"_s).value(1), u"-150"_s);
    // A row with amounts but no asset group goes when the page is left.
    s->setAktlap(8);
    EXPECT_EQ(column(u"erteljv"_s, u"eszkoz"_s), QStringList{u"Anyagok"_s});
    s->close();
}

TEST_F(K02alt2Test, AssetGroupsKeepARowWithOnlyItsHiddenColumnFilled)
{
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"ertcsterv"_s, 3); });
    // Three kinds of row: one with linear filled, one with only telj filled and one wholly blank.
    // Whether a row is empty has to be judged by its stored fields, not by the columns in view.
    edit(u"tleiras"_s, [](tbl::WorkArea& t) {
        t.append({{u"linear"_s, u"Épületek"_s}});
        t.append({{u"telj"_s, u"Járművek"_s}});
        t.appendBlank();
    });
    k02alt2* s = openScreen();
    ASSERT_TRUE(s);
    auto* p2 = pageOf<k02alt2Page2>(s, 2);
    // Answer 3 enables page 2, so the button stops there instead of passing on to page 3.
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 2);
    EXPECT_EQ(s->focusWidget(), p2->groups->grid());
    EXPECT_TRUE(p2->groups->grid()->isColumnHidden(2));
    EXPECT_EQ(p2->groups->model()->rowCount(), 3);
    // Enter at the start of the first cell leaves for "Kész / Lapoz".
    QTest::keyClick(p2->groups->grid(), Qt::Key_Return);
    EXPECT_EQ(s->focusWidget(), s->command1());
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    // Two rows are left: the first has no telj and so reads empty, the second keeps its value.
    // Only the blank third row is gone.
    EXPECT_EQ(column(u"tleiras"_s, u"telj"_s), (QStringList{QString(), u"Járművek"_s}));
}

TEST_F(K02alt2Test, AnEmptyAssetGroupListShowsOneRowAndKeepsNoneUntyped)
{
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"ertcsterv"_s, 4); });
    k02alt2* s = openScreen();
    ASSERT_TRUE(s);
    auto* p2 = pageOf<k02alt2Page2>(s, 2);
    // The "not done" button pages forward just as the other one does, but sets no flag.
    QTest::mouseClick(s->command2(), Qt::LeftButton);
    ASSERT_EQ(s->aktlap(), 2);
    EXPECT_EQ(p2->groups->model()->rowCount(), 1);
    EXPECT_FALSE(p2->groups->grid()->isColumnHidden(2));
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    // The row shown in the grid is only a place to type. Nothing was typed, so no record may
    // remain after closing.
    edit(u"tleiras"_s, [](tbl::WorkArea& t) { EXPECT_EQ(t.reccount(), 0); });
    // The flag key is the screen number followed by the page in two digits: 202 is page 2 of
    // screen 2, and 200 stands for the whole screen.
    EXPECT_FALSE(stored(u"202"_s));
}

TEST_F(K02alt2Test, SelfRevisionAndAuditWarnWhenTheStatementsShowNoModification)
{
    k02alt2* s = openScreen();
    ASSERT_TRUE(s);
    auto* p14 = pageOf<k02alt2Page14>(s, 14);
    s->setAktlap(14);
    EXPECT_FALSE(shown(s, p14->onellDetails, 14));
    dialogs.clearShown();
    // The key has to be queued before the click, because the message comes up and is answered
    // while the click is still being handled.
    dialogs.answer(Qt::Key_Return);
    p14->onell->option(2)->click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, u"Figyelem!"_s);
    EXPECT_EQ(dialogs.shown()[0].lines,
              (QStringList{u"Az önellenőrzés során kimutatott eltérések nem jelentek meg"_s,
                           u"az eredménykimutatás és mérleg módosítás oszlopában!"_s}));
    // The message only warns: the answer 2 is kept, its details appear and the number box follows
    // the option.
    EXPECT_EQ(bemutat(u"onell"_s).toDecimal().toInt64(), 2);
    EXPECT_TRUE(shown(s, p14->onellDetails, 14));
    EXPECT_EQ(p14->onell->box()->digit(), 2);
    // Leaving the box with 2 again warns again.
    activated(s); // keys and focus as on a desktop again, after a message took them
    dialogs.answer(Qt::Key_Return);
    p14->onell->box()->setFocus();
    QTest::keyClick(p14->onell->box(), Qt::Key_Return);
    // The list of messages is not cleared in between, so it grows from 1 to 2 here and to 3 with
    // the audit question.
    EXPECT_EQ(dialogs.shown().size(), 2u);
    activated(s); // keys and focus as on a desktop again, after a message took them
    dialogs.answer(Qt::Key_Return);
    typeInto(p14->ellen->box(), u"2"_s);
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[2].lines.value(0),
              u"Az ellenőrzés során kimutatott eltérések nem jelentek meg"_s);
    EXPECT_TRUE(shown(s, p14->ellenDetails, 14));
    // Answer 3 hides the details without a message, so the count stays at 3.
    p14->ellen->option(3)->click();
    EXPECT_FALSE(shown(s, p14->ellenDetails, 14));
    EXPECT_EQ(dialogs.shown().size(), 3u);
    s->close();

    // A statement row with a modification: the answer is believed.
    edit(u"merlega"_s, [](tbl::WorkArea& m) { m.replace(u"mod"_s, 12); });
    s = openScreen();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->logic().modos());
    // The page pointers of the closed screen must not be used again, so the page is fetched anew
    // from the new one.
    p14 = pageOf<k02alt2Page14>(s, 14);
    s->setAktlap(14);
    dialogs.clearShown();
    // The screen reopens with 2 already stored. Going to 1 first makes the next click a real
    // change of answer.
    p14->onell->option(1)->click();
    p14->onell->option(2)->click();
    typeInto(p14->ellen->box(), u"2"_s);
    EXPECT_EQ(dialogs.shown().size(), 0u);
    s->close();
}

TEST_F(K02alt2Test, ClassificationAndCurrencyDescriptionsFollowTheirAnswers)
{
    edit(u"bemutat"_s, [](tbl::WorkArea& b) {
        b.replace({{u"min"_s, 1}, {u"minsz"_s, u"Eszköz leírás"_s}, {u"arf"_s, 3}});
    });
    k02alt2* s = openScreen();
    ASSERT_TRUE(s);
    auto* p9 = pageOf<k02alt2Page9>(s, 9);
    auto* p10 = pageOf<k02alt2Page10>(s, 10);
    s->setAktlap(9);
    EXPECT_TRUE(shown(s, p9->descriptions, 9));
    p9->min->option(2)->click();
    EXPECT_FALSE(shown(s, p9->descriptions, 9));
    // Answer 2 hides the descriptions but leaves their text in the table, so it is still there if
    // the answer goes back to 1.
    EXPECT_EQ(bemutat(u"minsz"_s).toString(), u"Eszköz leírás"_s);
    s->setAktlap(10);
    // The description is hidden for answers 3 and 1 and shown for 4.
    EXPECT_FALSE(shown(s, p10->arfsz, 10));
    typeInto(p10->arf->box(), u"4"_s);
    EXPECT_TRUE(shown(s, p10->arfsz, 10));
    p10->arf->option(1)->click();
    EXPECT_FALSE(shown(s, p10->arfsz, 10));
    s->close();
}

TEST_F(K02alt2Test, StandardSentencesAndSamplesReplaceTheWholeText)
{
    k02alt2* s = openScreen();
    ASSERT_TRUE(s);
    auto* p3 = pageOf<k02alt2TextPage>(s, 3);
    auto* p11 = pageOf<k02alt2TextPage>(s, 11);
    auto* p15 = pageOf<k02alt2Page15>(s, 15);
    auto* p5 = pageOf<k02alt2Page5>(s, 5);
    s->setAktlap(3);
    // The texts of a page count from 0 but the buttons of a text from 1, so this is the second
    // text and button(1) its first button.
    chapters::MemoEditor* maradv = p3->texts.at(1);
    // A foreign text is put in first, so the equality below shows that the button replaces the
    // text and does not add to it.
    maradv->edit()->setPlainText(u"átírt"_s);
    QTest::mouseClick(maradv->button(1), Qt::LeftButton);
    EXPECT_EQ(bemutat(u"maradv"_s).toString(), s->logic().standard(u"0016"_s, u'a'));
    EXPECT_EQ(s->focusWidget(), maradv->edit());
    s->setAktlap(11);
    QTest::mouseClick(p11->texts.at(1)->button(1), Qt::LeftButton);
    EXPECT_EQ(bemutat(u"aktpassz"_s).toString(), s->logic().standard(u"0012"_s, u'a'));
    s->setAktlap(5);
    // The second button loads variant b where the first one loads variant a.
    QTest::mouseClick(p5->imjteszk->button(2), Qt::LeftButton);
    EXPECT_EQ(bemutat(u"imjteszk"_s).toString(), s->logic().standard(u"0007"_s, u'b'));
    s->setAktlap(15);
    // The third button loads a sample and not a lettered sentence. Only its closing words are
    // compared, after trailing white space is trimmed.
    QTest::mouseClick(p15->piaci_hely->button(3), Qt::LeftButton);
    EXPECT_TRUE(bemutat(u"piaci_hely"_s)
                    .toString()
                    .trimmed()
                    .endsWith(u"Ennek megváltoztatására tett intézkedések:"_s));
    // Only the last page names the next screen on its buttons; one page back, the first button
    // pages again.
    EXPECT_EQ(s->command1()->text(), u"Kész / Következő képernyő"_s);
    EXPECT_EQ(s->command2()->text(), u"Nincs kész / Következő képernyő"_s);
    s->setAktlap(14);
    EXPECT_EQ(s->command1()->text(), u"Kész / Lapoz"_s);
    s->close();
}

TEST_F(K02alt2Test, OpeningRefreshesAnUneditedResidualValueAndEmptiesRetiredTexts)
{
    // The former residual-value sentence, as migrated data carry it.
    edit(u"mszov"_s, [](tbl::WorkArea& m) {
        // The order has to be set before the seek, as it decides which key "0016" is looked up by.
        m.setOrder(u"standkod"_s);
        ASSERT_TRUE(m.seek(u"0016"_s));
        m.replace(u"bvalt"_s, u"Régi maradványérték mondat."_s);
    });
    edit(u"bemutat"_s, [](tbl::WorkArea& b) {
        // The two trailing spaces are deliberate: a stored text that differs from the former
        // sentence only by them still counts as unedited and is refreshed.
        b.replace({{u"maradv"_s, u"Régi maradványérték mondat.  "_s},
                   {u"jelkul"_s, u"Régi értelmezés"_s},
                   {u"ismkoz"_s, u"Régi közzététel"_s}});
    });
    k02alt2* s = openScreen();
    ASSERT_TRUE(s);
    EXPECT_EQ(bemutat(u"maradv"_s).toString(), s->logic().standard(u"0016"_s, u'a'));
    // Unlike maradv, these two are emptied whatever they contain, here with texts that match no
    // standard sentence. For 2012 the next test finds ismkoz kept.
    EXPECT_EQ(bemutat(u"jelkul"_s).toString(), QString());
    EXPECT_EQ(bemutat(u"ismkoz"_s).toString(), QString());
    EXPECT_FALSE(s->pageEnabled(13));
    EXPECT_EQ(tab(s, 13), u"Nem kell!"_s);
    auto* p12 = pageOf<k02alt2TextPage>(s, 12);
    // Only the second text of page 12 goes in such a year; the first stays, so the page itself is
    // still needed.
    EXPECT_FALSE(shown(s, p12->texts.at(1), 12));
    EXPECT_TRUE(shown(s, p12->texts.at(0), 12));
    s->setAktlap(12);
    // Page 13 is disabled, so the step from 12 leads to 14.
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 14);
    s->close();

    // Edited by one character: kept.
    edit(u"bemutat"_s,
         [](tbl::WorkArea& b) { b.replace(u"maradv"_s, u"Régi maradványérték mondat!"_s); });
    s = openScreen();
    ASSERT_TRUE(s);
    EXPECT_EQ(bemutat(u"maradv"_s).toString(), u"Régi maradványérték mondat!"_s);
    s->close();
}

TEST_F(K02alt2Test, RepeatedPublicationIsAskedForYearsUpTo2012)
{
    // The year, the fixture's folder and the program's folder change together and before the
    // seeding, so that edit() and the screen work on the same tables. 2012 is the last year in
    // which the question is asked.
    state().pev = 2012;
    clientFolder = makeYear(2012);
    state().pkonyv = clientFolder;
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"ismkoz"_s, u"Közzététel"_s); });
    k02alt2* s = openScreen();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->pageEnabled(13));
    EXPECT_EQ(bemutat(u"ismkoz"_s).toString(), u"Közzététel"_s);
    EXPECT_TRUE(shown(s, pageOf<k02alt2TextPage>(s, 12)->texts.at(1), 12));
    s->close();
}

TEST_F(K02alt2Test, DisabledPagesCountAsDoneAndADoneDisabledPageShowsItsFlag)
{
    // 207 is the flag of page 7, set here before the screen opens although that page will be
    // disabled.
    edit(u"kesz"_s, [](tbl::WorkArea& k) {
        k.setOrder(u"lap"_s);
        ASSERT_TRUE(k.seek(u"207"_s));
        k.replace(u"lkesz"_s, true);
    });
    k02alt2* s = openScreen();
    ASSERT_TRUE(s);
    // Page 7 is disabled by the default answer, but its flag was read after the rule.
    EXPECT_FALSE(s->pageEnabled(7));
    EXPECT_EQ(tab(s, 7), u"7.o K"_s);
    EXPECT_EQ(tab(s, 2), u"Nem kell!"_s);
    QList<int> pages{1};
    while (s->aktlap() < 15) {
        QTest::mouseClick(s->command1(), Qt::LeftButton);
        pages << s->aktlap();
        // Each step has to put the focus on the first input of the page it reaches; the page
        // number is printed if one does not.
        EXPECT_EQ(s->focusWidget(), s->pageObject(s->aktlap())->firstInput()) << s->aktlap();
    }
    // Pages 2, 7 and 13 are passed by, as the default answers and the year disable them.
    EXPECT_EQ(pages, (QList<int>{1, 3, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15}));
    EXPECT_EQ(tab(s, 1), u"1.o K"_s);
    // Tab 3 is page 4, which the loop has marked as done.
    EXPECT_EQ(s->lp()->tabBar()->tabTextColor(3), lapform::navy());
    int chained = 0;
    // A counter is registered in place of the next screen, so the chaining can be checked without
    // opening it.
    menu::registerScreen(u"k02alt3"_s, [&] { ++chained; });
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(chained, 1);
    EXPECT_TRUE(stored(u"215"_s));
    // The disabled pages 2 and 13 get no flag of their own, yet they do not hold back 200, the
    // flag of the whole screen.
    EXPECT_FALSE(stored(u"202"_s));
    EXPECT_FALSE(stored(u"213"_s));
    EXPECT_TRUE(stored(u"200"_s));
    EXPECT_TRUE(menu::tick(u"200"_s));
    EXPECT_FALSE(state().menutilt);
}

TEST_F(K02alt2Test, KilepStoresTheFlagsWithoutTheNextScreenAndNotDoneStillChains)
{
    int chained = 0;
    menu::registerScreen(u"k02alt3"_s, [&] { ++chained; });
    k02alt2* s = openScreen();
    ASSERT_TRUE(s);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    // Closing by this button keeps the flag of page 1, which was finished, but does not open the
    // next screen. 200 stays unset because other pages are still open.
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    EXPECT_EQ(chained, 0);
    EXPECT_TRUE(stored(u"201"_s));
    EXPECT_FALSE(stored(u"200"_s));
    EXPECT_FALSE(state().menutilt);

    s = openScreen();
    ASSERT_TRUE(s);
    EXPECT_EQ(tab(s, 1), u"1.o K"_s);
    s->setAktlap(15);
    // On the last page the "not done" button goes on to the next screen as well, without setting
    // 215 or 200.
    QTest::mouseClick(s->command2(), Qt::LeftButton);
    EXPECT_EQ(chained, 1);
    EXPECT_FALSE(stored(u"215"_s));
    EXPECT_FALSE(stored(u"200"_s));
}

TEST_F(K02alt2Test, AFailedOpenerLeavesNoWindowAndFreesTheMenu)
{
    // With this register entry the opener fails at the mérleg table.
    setRegister({{u"mmod16"_s, u"X"_s}});
    dialogs.clearShown();
    EXPECT_EQ(openScreen(), nullptr);
    ASSERT_GE(dialogs.shown().size(), 1u);
    // Other messages may come before it, so only the last one is compared.
    EXPECT_EQ(dialogs.shown().back().lines.join(u' '),
              u"A program nem tudja megnyitni a mérleg táblát!"_s);
    EXPECT_FALSE(state().menutilt);
    // Qt does not deliver deferred deletions in ordinary event processing outside a running event
    // loop. They are sent explicitly, so that a window given up by the opener is gone before the
    // top-level widgets are searched.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<k02alt2*>(w) && w->isVisible());
    // A failed opening must also close the tables it had opened by then, or they would stay open
    // in the session.
    for (const QString& t : {u"bemutat"_s, u"tleiras"_s, u"csopfej"_s, u"ceg"_s, u"merleg"_s})
        EXPECT_FALSE(session().isOpen(t)) << t.toStdString();
}

TEST_F(K02alt2Test, ClosingRebuildsChapter12FromWhatWasTyped)
{
    // The program registers its text programs at start-up.
    if (!printing::chapterProgram(u"12"_s))
        chapters::registerGeneralTexts();
    // Answer 2 enables page 7, whose rows are to appear in the chapter.
    edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"ertelj"_s, 2); });
    k02alt2* s = openScreen();
    ASSERT_TRUE(s);
    auto* p6 = pageOf<k02alt2Page6>(s, 6);
    auto* p7 = pageOf<k02alt2Page7>(s, 7);
    s->setAktlap(6);
    typeInto(p6->kertek->box(), u"1"_s);
    s->setAktlap(7);
    TableGrid* g = p7->changes->grid();
    typeCells(g, 0, {{0, u"Befejezetlen termeles"_s}, {1, u"500"_s}, {2, u"350"_s}});
    // Two blank rows below it: gone before the text is built, whichever way the screen closes.
    g->setCurrentIndex(g->model()->index(0, 0));
    // Each Down from the last row appends one, so two of them make three rows out of one.
    QTest::keyClick(g, Qt::Key_Down);
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(p7->changes->model()->rowCount(), 3);
    dialogs.clearShown();
    // Esc closes the screen as Kilép does (once no control holds the keys).
    s->setFocus();
    QTest::keyClick(s, Qt::Key_Escape);
    EXPECT_FALSE(state().menutilt);
    // No message is expected during closing. One that comes up is reported with its text, which
    // tells more than a bare count.
    for (const auto& d : dialogs.shown())
        ADD_FAILURE() << d.lines.join(u' ').toStdString();
    const QStringList lines = chapter12();
    EXPECT_TRUE(lines.contains(
        u"A készletek értékelése FIFO módszerrel (tényleges beszerzési áron) történik."_s))
        << lines.join(u'\n').toStdString();
    // The printed row is the name padded to 39 characters and then the amounts, right-aligned in
    // widths of 11, 12 and 12: 500, 350 and their difference 150.
    const QString row = u"Befejezetlen termeles"_s.leftJustified(39) + u"        500"_s +
                        u"         350"_s + u"         150"_s;
    EXPECT_EQ(lines.count(row), 1) << lines.join(u'\n').toStdString();
    EXPECT_FALSE(lines.contains(QString(75, QChar(0x2014))));
    EXPECT_EQ(column(u"erteljv"_s, u"eszkoz"_s), QStringList{u"Befejezetlen termeles"_s});
    edit(u"erteljv"_s, [](tbl::WorkArea& e) { EXPECT_EQ(e.reccount(), 1); }); // packed
    tbl::Cursor c = select(u"SELECT COUNT(*) FROM csopfej WHERE cskod LIKE '1202%'"_s);
    c.goTop();
    EXPECT_GE(c.value(0).toDecimal().toInt64(), 2);
}

TEST_F(K02alt2Test, UpAndEnterAtTheStartOfATextMoveToTheControlsThePageNames)
{
    // These answers bring up the texts that depend on them, such as the descriptions for min 1 and
    // arfsz for arf 7. A hidden text could not take the focus.
    edit(u"bemutat"_s, [](tbl::WorkArea& b) {
        b.replace({{u"ertcsterv"_s, 5}, {u"min"_s, 1}, {u"arf"_s, 7}, {u"onell"_s, 2}});
    });
    k02alt2* s = openScreen();
    ASSERT_TRUE(s);
    auto* p1 = pageOf<k02alt2Page1>(s, 1);
    auto* p3 = pageOf<k02alt2TextPage>(s, 3);
    auto* p4 = pageOf<k02alt2TextPage>(s, 4);
    auto* p9 = pageOf<k02alt2Page9>(s, 9);
    auto* p10 = pageOf<k02alt2Page10>(s, 10);
    auto* p11 = pageOf<k02alt2TextPage>(s, 11);
    auto* p14 = pageOf<k02alt2Page14>(s, 14);
    auto* p15 = pageOf<k02alt2Page15>(s, 15);
    QWidget* done = s->command1();
    struct Case
    {
        int page;
        chapters::MemoEditor* text;
        Qt::Key key;
        QWidget* target;
    };
    // Return leads forward and Up leads back. Where the page has no further control in that
    // direction the target is the done button, as with Up in the first text of pages 4 and 11.
    const Case cases[] = {
        {1, p1->ertcs, Qt::Key_Return, p1->ertcsterv->box()},
        {1, p1->ertcsegy, Qt::Key_Up, p1->ertcsterv->box()},
        {1, p1->ertcsegy, Qt::Key_Return, done},
        {3, p3->texts.at(0), Qt::Key_Return, p3->texts.at(1)->edit()},
        {3, p3->texts.at(1), Qt::Key_Up, p3->texts.at(0)->edit()},
        {3, p3->texts.at(2), Qt::Key_Return, done},
        {4, p4->texts.at(0), Qt::Key_Up, done},
        {9, p9->minsz, Qt::Key_Return, p9->minsz2->edit()},
        {9, p9->minsz2, Qt::Key_Up, p9->minsz->edit()},
        {10, p10->arfsz, Qt::Key_Up, p10->arf->box()},
        {11, p11->texts.at(0), Qt::Key_Up, done},
        {11, p11->texts.at(1), Qt::Key_Return, done},
        {14, p14->onszov, Qt::Key_Return, p14->ellen->box()},
        {15, p15->piaci_hely, Qt::Key_Up, p15->piaci_hely->button(2)},
    };
    for (const Case& c : cases) {
        s->setAktlap(c.page);
        QPlainTextEdit* e = c.text->edit();
        e->setFocus();
        // The keys leave the text only from its very start, so the cursor is put there each time.
        e->moveCursor(QTextCursor::Start);
        QTest::keyClick(e, c.key);
        EXPECT_EQ(s->focusWidget(), c.target) << c.page << " " << c.text->field().toStdString();
    }
    // Elsewhere in the text Enter edits.
    s->setAktlap(9);
    p9->minsz->edit()->setFocus();
    p9->minsz->edit()->setPlainText(u"Tartalom"_s);
    p9->minsz->edit()->moveCursor(QTextCursor::End);
    // With the cursor at the end of a filled text the same key has to stay in the editor, or no
    // second paragraph could be typed.
    QTest::keyClick(p9->minsz->edit(), Qt::Key_Return);
    EXPECT_EQ(s->focusWidget(), p9->minsz->edit());
    s->close();
}

TEST(K02alt2Core, RulesOfTheAnswers)
{
    struct Case
    {
        int ertcsterv;
        bool enabled, three, notNeeded;
    };
    // Only 3 and 4 enable the page, and only 4 has the third column. Answer 5 stands apart:
    // disabled but not marked as not needed, which is why the screen leaves the caption alone for
    // it.
    const Case cases[] = {{1, false, false, true},  {2, false, false, true},
                          {3, true, false, false},  {4, true, true, false},
                          {5, false, false, false}, {6, false, false, true}};
    for (const Case& c : cases) {
        const AssetGroupRule r = assetGroupRule(c.ertcsterv);
        EXPECT_EQ(r.enabled, c.enabled) << c.ertcsterv;
        EXPECT_EQ(r.threeColumns, c.three) << c.ertcsterv;
        EXPECT_EQ(r.notNeeded, c.notNeeded) << c.ertcsterv;
    }
    EXPECT_TRUE(valuationChangesNeeded(2));
    EXPECT_FALSE(valuationChangesNeeded(1));
    EXPECT_FALSE(valuationChangesNeeded(3));
    // Both sides of the limit are checked: 2012 still has the texts, 2013 no longer.
    EXPECT_TRUE(retiredYear(2013));
    EXPECT_FALSE(retiredYear(2012));
    EXPECT_EQ(costRulesVariant(1), u'b');
    EXPECT_EQ(costRulesVariant(2), u'a');
    // Answer 3 has no sentence. The null character says so, and the screen empties the text for
    // it.
    EXPECT_TRUE(costRulesVariant(3).isNull());
    EXPECT_EQ(valuationEffect(500, 350), tbl::Decimal(150));
    EXPECT_EQ(valuationEffect(350, 500), tbl::Decimal(-150));
}

} // namespace

namespace {

TEST_F(K02alt2Test, Page1ShowsEveryControlAndCaptionWhole)
{
    k02alt2* s = openScreen();
    ASSERT_TRUE(s);
    for (const QSize size : {QSize(1280, 800), QSize(1600, 1000)}) {
        s->resize(size);
        // The wait runs the event loop, so pending layout work is finished before the widgets are
        // measured.
        QTest::qWait(20);
        EXPECT_EQ(cutOff(s, 1), QStringList()) << size.width() << "x" << size.height();
    }
    s->close();
}

} // namespace

namespace {

TEST_F(K02alt2Test, LongOptionsWrapSoThePageFitsTheWindowAtADesktopFontSize)
{
    // The offscreen platform's default type is smaller than a desktop's. At 10 and 11 points
    // the depreciation question's fourth option is wider than a 1600-pixel window: it must
    // wrap rather than push the page, and the "Átvesz" button with it, out at the right.
    const QFont before = QApplication::font();
    for (int points : {10, 11}) {
        SCOPED_TRACE(points);
        QFont desktop = before;
        desktop.setPointSize(points);
        // The font is set before the screen is opened, so its widgets are built and laid out with
        // it from the start.
        QApplication::setFont(desktop);
        k02alt2* s = openScreen();
        s->resize(1600, 1000);
        s->setAktlap(1);
        QTest::qWait(20); // the layout settles the wrapped heights in a second pass
        auto* take = s->findChild<QAbstractButton*>(u"ertcs_at1"_s);
        ASSERT_TRUE(take && take->isVisibleTo(s));
        // The button's rectangle is mapped into the screen's coordinates and has to lie wholly
        // inside, so a button cut in half fails too.
        EXPECT_TRUE(s->rect().contains(QRect(take->mapTo(s, QPoint(0, 0)), take->size())));
        auto* group = s->findChild<vorlib::radio*>(u"ertcsterv_opt"_s);
        ASSERT_TRUE(group);
        // This is the option with the longest caption. The fifth serves below as the measure of an
        // unwrapped line's height.
        QRadioButton* longest = group->option(4);
        EXPECT_TRUE(s->rect().contains(QRect(longest->mapTo(s, QPoint(0, 0)), longest->size())));
        // Narrower than its one line, it takes a second.
        EXPECT_TRUE(longest->width() >= longest->sizeHint().width() ||
                    longest->height() > group->option(5)->height())
            << longest->width() << " " << longest->sizeHint().width() << " " << longest->height();
        EXPECT_TRUE(longest->text().contains(u"teljesítményarányos"_s)); // the caption whole
        s->close();
        // Lets the closing finish before the next round changes the font and opens another screen.
        QCoreApplication::processEvents();
    }
    // The font belongs to the whole application; left at 11 points it would change the
    // measurements of tests that run later.
    QApplication::setFont(before);
}

} // namespace
