/*
 * Drives the nine-page screen k02alt3 with key presses and clicks and checks where the input ends
 * up: in the widgets, in the stored tables bemutat and kesz, and in the print lines of chapter 13.
 * The fixture registers the chapter texts before a screen opens, because closing the screen
 * rebuilds chapter 13 from them. A typical test opens the screen, types or clicks, and closes it
 * before it reads page flags or print lines. Expected proposal sentences are written out here,
 * independent of the code under test. One test calls the rules behind the screen with plain values
 * and no window.
 */
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/general/k02alt3.h"
#include "chapters/general/k02alt3core.h"
#include "chapters/general/screens.h"
#include "chapters/general/texts.h"
#include "general_fixture.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/optiongroup.h"
#include "printing/chapters.h"
#include "shell/menu.h"
#include "shell/routines.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace general;

namespace {

// Options 1, 2 and 5 have fixed sentences. They are spelled out rather than taken from
// proposalText, so that a changed word in the program fails here. Options 3 and 4 carry an amount
// and come from dividendProposal; option 6 has no sentence.
const QString kProposal1 =
    u"A tárgyévi adózott eredmény teljes összege osztalékként kerül jóváhagyásra."_s;
const QString kProposal2 = u"A tárgyévi adózott eredmény és az eredménytartalék teljes összege "
                           u"osztalékként kerül jóváhagyásra."_s;
const QString kProposal5 = u"Osztalék jóváhagyására nem kerül sor, a tárgyévi adózott eredmény "
                           u"az eredménytartalékba kerül átvezetésre."_s;

QString dividendProposal(const QString& amount, const QString& unit)
{
    return u"A tárgyévi adózott eredményből "_s + amount + u" "_s + unit +
           u" osztalékként kerül jóváhagyásra, a fennmaradó összeg eredménytartalékba kerül "
           u"átvezetésre."_s;
}

// Adds to GeneralTest a typed opener and readers of the stored rows. The tests compare tables as
// well as widgets, which catches a value that is shown but was not stored.
class K02alt3Test : public GeneralTest
{
protected:
    void SetUp() override
    {
        GeneralTest::SetUp();
        // The program registers every chapter's text at start-up.
        printing::resetTextPrograms();
        // The registry is reached through free functions and outlives a test, so it is emptied
        // before this registration and a test starts from the general chapters' texts alone.
        chapters::registerGeneralTexts();
    }
    void TearDown() override
    {
        GeneralTest::TearDown();
        // Leaves the registry empty for whichever fixture runs next.
        printing::resetTextPrograms();
    }

    // Returns null when the opener gives up, so callers test the result first. The test does not
    // own the screen: once closed it may be deleted by the event loop, and a test that reopens
    // takes the new pointer.
    k02alt3* open3() { return activated(k02alt3::run()); }

    // Reads the stored value, whatever the box on the page shows at that moment.
    qint64 number(const QString& field) { return bemutat(field).toDecimal().toInt64(); }

    /// The section rows of chapter 13 and its print lines, in order.
    QStringList sections()
    {
        // The section codes start with the chapter number, so the prefix takes in the whole
        // chapter; the ordering lets a test compare with a literal list.
        return rows(u"SELECT cskod FROM csopfej WHERE cskod LIKE '13%' ORDER BY cskod"_s);
    }
    QStringList printLines()
    {
        // Section first, then line number: this restores the reading order that checks of the
        // first line and of the end of the text depend on.
        return rows(u"SELECT szov1 FROM nyom WHERE cskod LIKE '13%' ORDER BY cskod, sor"_s);
    }
    /// The print lines as one run of words: justification only moves blanks.
    QString printedWords() { return printLines().join(u' ').simplified(); }

    QStringList rows(const QString& sql)
    {
        tbl::Cursor c = select(sql);
        QStringList out;
        // An empty result gives an empty list, so a test for missing rows is a plain comparison.
        for (c.goTop(); !c.eof(); c.skip())
            out << c.value(0).toString();
        return out;
    }

    /// Types into a memo as the user does, over what it held.
    static void typeText(chapters::MemoEditor* m, const QString& text)
    {
        m->edit()->setFocus();
        // With the old text selected, the first typed character replaces it. The new text is still
        // being edited on return; tests press Tab, change the page or close the screen to have it
        // stored.
        m->edit()->selectAll();
        typeKeys(m->edit(), text);
    }
    /// Key presses of any characters (the test library's own take ASCII only).
    static void typeKeys(QWidget* w, const QString& text)
    {
        // The texts hold accented letters, which have no ASCII key. Key code 0 with the letter as
        // the event's text is enough for a text editor to insert it. sendEvent delivers at once
        // and takes no ownership, so the events can live on the stack.
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &press);
            QApplication::sendEvent(w, &release);
        }
    }
};

// The starting state of an untouched client: questions telter and teleg stand at 1, which hides
// their explanations, and erfelhtip stands at 6, which leaves both amount boxes disabled and the
// proposal empty.
TEST_F(K02alt3Test, ANewClientShowsOnlyTheQuestionsAndTheOwnProposalWithClosedBoxes)
{
    k02alt3* s = open3();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), u"Általános rész   3. képernyő"_s);
    EXPECT_EQ(s->pageCount(), 9);
    // The object names do not follow the page numbers: page 5 is Page11 and page 9 is Page14.
    // Pages are therefore addressed by number throughout.
    const QStringList names{u"lp1"_s,   u"lp2"_s,   u"lp3"_s,   u"Page4"_s, u"Page11"_s,
                            u"Page5"_s, u"Page6"_s, u"Page7"_s, u"Page14"_s};
    for (int n = 1; n <= 9; ++n) {
        // Pages count from 1, names and tabs from 0: page 9 is names.at(8) and tabText(8).
        EXPECT_EQ(s->page(n)->objectName(), names.at(n - 1));
        EXPECT_TRUE(s->pageEnabled(n));
        EXPECT_EQ(s->lp()->tabBar()->tabText(n - 1), u"%1.oldal"_s.arg(n));
    }
    // Red marks the tab in front and black the others; a page marked done turns navy once it is no
    // longer in front.
    EXPECT_EQ(s->lp()->tabBar()->tabTextColor(0), lapform::red());
    EXPECT_EQ(s->lp()->tabBar()->tabTextColor(1), QColor(Qt::black));
    EXPECT_EQ(s->telter->box()->digit(), 1);
    EXPECT_EQ(s->teleg->box()->digit(), 1);
    // isVisibleTo tells whether the block would show with its page in front. Plain isVisible would
    // be false for page 2 in any case, since page 1 is in front.
    EXPECT_FALSE(s->melterBlock->isVisibleTo(s->page(1)));
    EXPECT_FALSE(s->melegBlock->isVisibleTo(s->page(2)));
    EXPECT_TRUE(s->erfelhtip->option(6)->isChecked());
    EXPECT_EQ(s->erfelhtip->box()->digit(), 6);
    EXPECT_FALSE(s->erfn1->isEnabled());
    EXPECT_FALSE(s->erfn2->isEnabled());
    EXPECT_EQ(s->memo(u"erfelh"_s)->text(), QString());
    EXPECT_EQ(s->focusWidget(), s->telter->box());
    // The menu lock is held while the screen is open and let go by closing it.
    EXPECT_TRUE(state().menutilt);
    s->close();
    EXPECT_FALSE(state().menutilt);
}

TEST_F(K02alt3Test, AnswerBoxesRefuseWhatTheirQuestionDoesNotList)
{
    // A row gives the page, the box, the digit typed and the message expected. The digits lie just
    // outside the ranges: 3 above 1 to 2, 0 below it, and 7 above 1 to 6.
    const std::vector<Refusal> cases = {
        {1, "telter", "3", "Válasszon a megadott pontok közül ( 1,2 ) !"},
        {2, "teleg", "0", "Válasszon a megadott pontok közül ( 1,2 ) !"},
        {9, "erfelhtip", "7", "Válasszon a megadott pontok közül ( 1,2,3,4,5,6 ) !"},
    };
    k02alt3* s = open3();
    ASSERT_TRUE(s);
    // A fatal assertion inside a helper returns from the helper alone; the macro makes it stop
    // this test as well.
    ASSERT_NO_FATAL_FAILURE(
        expectRefusals(s, cases, [this](const QString& f) { return number(f); }));
    s->close();
}

// The answer decides what is shown, not what is kept: the text of melter survives both answer 1
// and reopening.
TEST_F(K02alt3Test, AnExplanationShowsForItsAnswerAndKeepsItsTextWhenHidden)
{
    k02alt3* s = open3();
    ASSERT_TRUE(s);
    // Page 1 by its answer box, page 2 by a click on its option.
    typeInto(s->telter->box(), u"2"_s);
    EXPECT_TRUE(s->melterBlock->isVisibleTo(s->page(1)));
    EXPECT_TRUE(s->telter->option(2)->isChecked());
    EXPECT_TRUE(child<QLabel>(s->melterBlock, u"melter_magyarazat"_s)
                    ->text()
                    .startsWith(u"A törvény előírásaitól való eltérést (csak könyvvizsgáló "
                                u"egyetértése és ilyen tartalmú nyilatkozata mellett "
                                u"lehetséges)"_s));
    EXPECT_EQ(s->memo(u"melter"_s)->hint()->text(),
              u"Kilépés a szerkesztésből TAB -> billentyűvel!"_s);
    typeText(s->memo(u"melter"_s), u"A készleteket eltérően értékelte."_s);
    // Tab leaves the memo instead of inserting a tab character, and by then the text has to be in
    // bemutat.
    QTest::keyClick(s->memo(u"melter"_s)->edit(), Qt::Key_Tab);
    EXPECT_EQ(bemutat(u"melter"_s).toString(), u"A készleteket eltérően értékelte."_s);
    // Box and options follow each other both ways: typing 2 above checked option 2, and clicking
    // option 1 here has to put the digit 1 into the box.
    s->telter->option(1)->click();
    EXPECT_FALSE(s->melterBlock->isVisibleTo(s->page(1)));
    EXPECT_EQ(s->telter->box()->digit(), 1);
    EXPECT_EQ(bemutat(u"melter"_s).toString(), u"A készleteket eltérően értékelte."_s);

    s->setAktlap(2);
    s->teleg->option(2)->click();
    EXPECT_TRUE(s->melegBlock->isVisibleTo(s->page(2)));
    EXPECT_EQ(s->teleg->box()->digit(), 2);
    EXPECT_EQ(number(u"teleg"_s), 2);
    s->close();

    // Reopened: the stored answers decide again.
    s = open3();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->melterBlock->isVisibleTo(s->page(1)));
    EXPECT_TRUE(s->melegBlock->isVisibleTo(s->page(2)));
    // The memo is loaded although answer 1 keeps its block hidden.
    EXPECT_EQ(s->memo(u"melter"_s)->text(), u"A készleteket eltérően értékelte."_s);
    s->close();
}

// Walks through options 1 to 5 on one open screen, so each later step also has to replace the
// proposal of the step before it.
TEST_F(K02alt3Test, EachOptionWritesItsProposalAndOpensOnlyItsOwnDividendBox)
{
    struct Case
    {
        int option;
        QString proposal;
        // Whether erfn1 and erfn2 are expected to be enabled under this option.
        bool box1, box2;
    };
    // No dividend has been typed, so options 3 and 4 expect an amount of 0 in their sentences.
    // Option 6 is left out, as it has no sentence of its own.
    const Case cases[] = {
        {1, kProposal1, false, false},
        {2, kProposal2, false, false},
        {3, dividendProposal(u"0"_s, u"ezer Ft"_s), true, false},
        {4, dividendProposal(u"0"_s, u"Ft"_s), false, true},
        {5, kProposal5, false, false},
    };
    k02alt3* s = open3();
    ASSERT_TRUE(s);
    s->setAktlap(9);
    for (const Case& c : cases) {
        typeInto(s->erfelhtip->box(), QString::number(c.option));
        EXPECT_EQ(number(u"erfelhtip"_s), c.option);
        // Table and memo are compared separately, since the screen has to bring both up to date;
        // the option number names the failing case.
        EXPECT_EQ(bemutat(u"erfelh"_s).toString(), c.proposal) << c.option;
        EXPECT_EQ(s->memo(u"erfelh"_s)->text(), c.proposal) << c.option;
        EXPECT_EQ(s->erfn1->isEnabled(), c.box1) << c.option;
        EXPECT_EQ(s->erfn2->isEnabled(), c.box2) << c.option;
        EXPECT_TRUE(s->erfelhtip->option(c.option)->isChecked());
    }
    s->close();
}

// A dividend belongs to one option: it is kept while that option stays and set to zero when
// another is chosen.
TEST_F(K02alt3Test, ADividendGoesIntoItsProposalAndAnotherOptionClearsIt)
{
    k02alt3* s = open3();
    ASSERT_TRUE(s);
    s->setAktlap(9);
    s->erfelhtip->option(3)->click();
    ASSERT_TRUE(s->erfn1->isEnabled());
    // The 1500 has to reach two fields: erfn1, and erfelh, whose sentence is built again around
    // the new amount.
    typeInto(s->erfn1, u"1500"_s);
    EXPECT_EQ(number(u"erfn1"_s), 1500);
    EXPECT_EQ(bemutat(u"erfelh"_s).toString(), dividendProposal(u"1500"_s, u"ezer Ft"_s));
    // Passing through the answer box with option 3 keeps the dividend.
    typeInto(s->erfelhtip->box(), u"3"_s);
    EXPECT_EQ(bemutat(u"erfelh"_s).toString(), dividendProposal(u"1500"_s, u"ezer Ft"_s));
    EXPECT_EQ(s->erfn1->amount(), tbl::Decimal(1500));

    // Leaving option 3 clears the amount in the table and in the box. A leftover 1500 would
    // otherwise be stored next to a proposal that does not mention it.
    s->erfelhtip->option(1)->click();
    EXPECT_EQ(number(u"erfn1"_s), 0);
    EXPECT_FALSE(s->erfn1->isEnabled());
    EXPECT_EQ(s->erfn1->amount(), tbl::Decimal(0));
    EXPECT_EQ(bemutat(u"erfelh"_s).toString(), kProposal1);

    // Option 4 in forints, nine digits.
    typeInto(s->erfelhtip->box(), u"4"_s);
    ASSERT_TRUE(s->erfn2->isEnabled());
    typeInto(s->erfn2, u"250000"_s);
    EXPECT_EQ(bemutat(u"erfelh"_s).toString(), dividendProposal(u"250000"_s, u"Ft"_s));
    // The same rule for the other box: going from 4 to 5 drops the 250000 from erfn2.
    typeInto(s->erfelhtip->box(), u"5"_s);
    EXPECT_EQ(number(u"erfn2"_s), 0);
    EXPECT_FALSE(s->erfn2->isEnabled());
    EXPECT_EQ(bemutat(u"erfelh"_s).toString(), kProposal5);
    s->close();
}

// One mouse click has two effects here: the amount box loses the focus and the option is applied.
// The typed amount must be taken first; the other way round the sentence would be built with the
// old amount, 0.
TEST_F(K02alt3Test, AnOptionClickedWhileADividendIsTypedTakesTheDividendFirst)
{
    k02alt3* s = open3();
    ASSERT_TRUE(s);
    s->setAktlap(9);
    s->erfelhtip->option(3)->click();
    // Typed, and the same option clicked with the mouse: the dividend stays in the proposal.
    QTest::mouseClick(s->erfn1, Qt::LeftButton);
    s->erfn1->selectAll();
    QTest::keyClicks(s->erfn1, u"1500"_s);
    // A real mouse click is needed, because calling click() on the button would not move the focus
    // out of the amount box.
    QTest::mouseClick(s->erfelhtip->option(3), Qt::LeftButton);
    // Lets work queued by the click run before the tables are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(number(u"erfn1"_s), 1500);
    EXPECT_EQ(s->erfn1->amount(), tbl::Decimal(1500));
    EXPECT_EQ(bemutat(u"erfelh"_s).toString(), dividendProposal(u"1500"_s, u"ezer Ft"_s));
    // Typed again, and another option clicked: the other option's proposal, the box cleared.
    QTest::mouseClick(s->erfn1, Qt::LeftButton);
    s->erfn1->selectAll();
    QTest::keyClicks(s->erfn1, u"700"_s);
    QTest::mouseClick(s->erfelhtip->option(1), Qt::LeftButton);
    QCoreApplication::processEvents();
    // The 700 was taken and then cleared by option 1, so neither the field nor the proposal may
    // show it.
    EXPECT_EQ(number(u"erfn1"_s), 0);
    EXPECT_FALSE(s->erfn1->isEnabled());
    EXPECT_EQ(bemutat(u"erfelh"_s).toString(), kProposal1);
    s->close();
    // Read once more after closing, since closing stores the page in front and must not bring the
    // dividend back.
    EXPECT_EQ(bemutat(u"erfelh"_s).toString(), kProposal1);
}

// The text under option 6 belongs to the user. It may change when the option changes, not when the
// same option is given again.
TEST_F(K02alt3Test, TheOwnProposalIsKeptByPassingThroughAndReplacedByAnotherOption)
{
    k02alt3* s = open3();
    ASSERT_TRUE(s);
    s->setAktlap(9);
    typeText(s->memo(u"erfelh"_s), u"Az eredmény felét osztalékként fizeti ki."_s);
    QTest::keyClick(s->memo(u"erfelh"_s)->edit(), Qt::Key_Tab);
    // Typing 6 in the box and clicking the already checked option 6 are both passes from 6 to 6,
    // so the user's sentence has to survive them.
    typeInto(s->erfelhtip->box(), u"6"_s);
    EXPECT_EQ(bemutat(u"erfelh"_s).toString(), u"Az eredmény felét osztalékként fizeti ki."_s);
    s->erfelhtip->option(6)->click();
    EXPECT_EQ(bemutat(u"erfelh"_s).toString(), u"Az eredmény felét osztalékként fizeti ki."_s);
    s->erfelhtip->option(2)->click();
    EXPECT_EQ(bemutat(u"erfelh"_s).toString(), kProposal2);
    // Option 6 in place of another empties the proposal for the user's own.
    typeInto(s->erfelhtip->box(), u"6"_s);
    // The user's earlier sentence does not come back: option 2 had overwritten it.
    EXPECT_EQ(bemutat(u"erfelh"_s).toString(), QString());
    EXPECT_EQ(s->memo(u"erfelh"_s)->text(), QString());
    s->close();
}

// Follows the done flags from the buttons to the tab captions, on to the stored rows, and from
// there to the tick in the menu.
TEST_F(K02alt3Test, FlagsCaptionsButtonsAndTheMenuTick)
{
    int chained = 0;
    // Counts the openings of the next screen instead of opening one, which tells a plain close
    // from going on.
    menu::registerScreen(u"k03taj"_s, [&] { ++chained; });
    k02alt3* s = open3();
    ASSERT_TRUE(s);
    QTabBar* tabs = s->lp()->tabBar();
    // command1 marks the page done and turns to the next one. The loop stops on page 9, as one
    // more click would leave the screen.
    while (s->aktlap() < 9)
        QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(tabs->tabText(0), u"1.oldal K"_s);
    EXPECT_EQ(tabs->tabTextColor(0), lapform::navy());
    EXPECT_EQ(tabs->tabText(7), u"8.oldal K"_s);
    // Index 8 is page 9, in front and therefore red. Arriving there has not marked it done, which
    // its caption shows once page 8 is in front.
    EXPECT_EQ(tabs->tabTextColor(8), lapform::red());
    // On the last page both buttons lead out of the screen, so their captions change; going back
    // to page 8 restores the paging captions.
    EXPECT_EQ(s->command1()->text(), u"Kész / Következő képernyő"_s);
    EXPECT_EQ(s->command2()->text(), u"Nincs kész / Következő képernyő"_s);
    s->setAktlap(8);
    EXPECT_EQ(s->command1()->text(), u"Kész / Lapoz"_s);
    EXPECT_EQ(s->command2()->text(), u"Nincs kész / Lapoz"_s);
    EXPECT_EQ(tabs->tabText(8), u"9.oldal"_s);
    EXPECT_EQ(tabs->tabTextColor(8), QColor(Qt::black));
    // Kilép: the flags are stored, page 9 is not done, no next screen.
    dialogs.clearShown();
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    EXPECT_EQ(chained, 0);
    // Page n has the row 220 + n in kesz, and 220 itself is the row of the whole chapter, whose
    // flag the menu tick repeats.
    for (const char* lap : {"221", "222", "223", "224", "225", "226", "227", "228"})
        EXPECT_TRUE(stored(QString::fromLatin1(lap))) << lap;
    EXPECT_FALSE(stored(u"229"_s));
    EXPECT_FALSE(stored(u"220"_s));
    EXPECT_FALSE(menu::tick(u"220"_s));
    EXPECT_FALSE(state().menutilt);

    // Reopened: the done captions in navy; page 9 done makes the chapter done.
    s = open3();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->lp()->tabBar()->tabText(1), u"2.oldal K"_s);
    EXPECT_EQ(s->lp()->tabBar()->tabTextColor(1), lapform::navy());
    EXPECT_EQ(s->lp()->tabBar()->tabText(8), u"9.oldal"_s);
    s->setAktlap(9);
    // One click is enough to complete the chapter, since the flags of the first eight pages came
    // back from the table at opening.
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(chained, 1);
    EXPECT_TRUE(stored(u"229"_s));
    EXPECT_TRUE(stored(u"220"_s));
    EXPECT_TRUE(menu::tick(u"220"_s));
}

// Leaving page 9 as not done still closes the screen, rebuilds the text and goes on to the next
// screen.
TEST_F(K02alt3Test, NotDoneOnTheLastPageRebuildsTheChapterAndOpensTheInformativeScreen)
{
    // Gives the rebuilt chapter a known sentence to be looked for at the end.
    edit(u"bemutat"_s, [](tbl::WorkArea& b) {
        b.replace({{u"erfelhtip"_s, 1}, {u"erfelh"_s, kProposal1}});
    });
    edit(u"kesz"_s, [](tbl::WorkArea& k) {
        // seek searches by the order that is set, so the order comes first. The flag of page 9
        // starts as true, so finding it false later proves that the button wrote it.
        k.setOrder(u"lap"_s);
        if (k.seek(u"229"_s))
            k.replace(u"lkesz"_s, true);
    });
    bool menuLockedOnChain = false;
    int chained = 0;
    menu::registerScreen(u"k03taj"_s, [&] {
        ++chained;
        // Noted inside the callback, because the lock matters at the moment of passing on and has
        // been let go again by the time the click returns.
        menuLockedOnChain = state().menutilt;
        // The tables of the screen are closed before the next one opens.
        EXPECT_FALSE(session().isOpen(u"bemutat"_s));
        EXPECT_FALSE(session().isOpen(u"csopfej"_s));
    });
    k02alt3* s = open3();
    ASSERT_TRUE(s);
    s->setAktlap(9);
    dialogs.clearShown();
    QTest::mouseClick(s->command2(), Qt::LeftButton);
    EXPECT_EQ(chained, 1);
    // The lock is still held when the next opener runs. That callback opens nothing, so the lock
    // has to be free afterwards.
    EXPECT_TRUE(menuLockedOnChain);
    EXPECT_FALSE(stored(u"229"_s));
    EXPECT_EQ(sections(), QStringList{u"1301101"_s});
    EXPECT_TRUE(printedWords().contains(kProposal1));
    EXPECT_FALSE(state().menutilt);
}

// Nothing is registered under k03taj here. The screen has to store its flag, close and free the
// menu without showing a message.
TEST_F(K02alt3Test, WithoutTheInformativeScreenPagingPastTheLastPageOnlyCloses)
{
    k02alt3* s = open3();
    ASSERT_TRUE(s);
    // A QPointer turns null when its object is destroyed; the plain pointer could not show that.
    QPointer<k02alt3> alive(s);
    s->setAktlap(9);
    dialogs.clearShown();
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    // A deletion by deleteLater waits for the event loop, which does not run between test steps,
    // so it is carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(stored(u"229"_s));
    EXPECT_FALSE(state().menutilt);
    // Turns a message box that did appear into a failure that quotes its text.
    for (const auto& d : dialogs.shown())
        ADD_FAILURE() << d.lines.join(u' ').toStdString();
}

// An opener that fails has to undo what it did up to then: close its tables, free the menu and
// leave no window behind.
TEST_F(K02alt3Test, AScreenThatCannotOpenLeavesNoWindowAndFreesTheMenu)
{
    struct Case
    {
        const char* what;
        const char* heldTable; ///< held exclusively by another user; null: none
        // The loop does not put the register back, so a case that changes it has to stand last.
        tbl::Fields registerRow;
    };
    const Case cases[] = {
        {"print lines in use", "nyom", {}},
        {"chapter table in use", "szaltal", {}},
        // The open client missing from the register.
        {"register", nullptr, {{u"vkod"_s, u"009"_s}}},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so that the table it holds does not also stop the next
        // case.
        tbl::DataSession other;
        if (c.heldTable) {
            // The database is opened shared and the table alone exclusively, so the screen gets as
            // far as the table and fails there.
            auto db = other.openDatabase(clientDb(), tbl::OpenMode::Shared);
            other.use(db, QString::fromLatin1(c.heldTable), {}, tbl::OpenMode::Exclusive);
        }
        if (!c.registerRow.empty())
            setRegister(c.registerRow);
        dialogs.clearShown();
        EXPECT_EQ(open3(), nullptr) << c.what;
        EXPECT_GE(dialogs.shown().size(), 1u) << c.what;
        EXPECT_FALSE(state().menutilt) << c.what;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A failed window may still be listed among the top-level widgets, so just visible ones
        // count against the screen.
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<k02alt3*>(w) && w->isVisible()) << c.what;
        for (const QString& t :
             {u"bemutat"_s, u"szaltal"_s, u"kesz"_s, u"csopfej"_s, u"nyom"_s, u"ceg"_s})
            EXPECT_FALSE(session().isOpen(t)) << c.what << " " << t.toStdString();
        // Nothing was written.
        EXPECT_FALSE(stored(u"221"_s)) << c.what;
    }
}

// The screen is opened here the way the menu does it, through the action, and its effect is read
// back from the same action.
TEST_F(K02alt3Test, TheMenuOpensTheScreenAndTicksItsBar)
{
    registerGeneralScreens();
    window->updateMenu();
    QAction* bar = nullptr;
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == u"Általános rész  /  3"_s)
            bar = a;
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isEnabled());
    bar->trigger();
    k02alt3* s = nullptr;
    // Triggering an action returns no screen, so it is looked up among the visible top-level
    // windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* k = qobject_cast<k02alt3*>(w); k && k->isVisible())
            s = k;
    ASSERT_TRUE(s);
    EXPECT_TRUE(state().menutilt);
    // Marks the pages without paging through them; closing then stores the flags and works out the
    // chapter's own.
    for (int n = 1; n <= 9; ++n)
        s->setK(n, true);
    s->close();
    EXPECT_FALSE(state().menutilt);
    EXPECT_TRUE(menu::tick(u"220"_s));
    EXPECT_TRUE(bar->isChecked());
}

// Collects text from four pages and closes while the last memo is still being edited, so the
// rebuild has to wait until that memo is stored.
TEST_F(K02alt3Test, ClosingRebuildsChapterThirteenFromWhatWasTyped)
{
    k02alt3* s = open3();
    ASSERT_TRUE(s);
    typeInto(s->telter->box(), u"2"_s);
    typeText(s->memo(u"melter"_s), u"A készleteket a törvénytől eltérően értékelte."_s);
    QTest::keyClick(s->memo(u"melter"_s)->edit(), Qt::Key_Tab);
    s->setAktlap(4);
    typeText(s->memo(u"mossze"_s), u"Az egyéb követeléseket összevontan mutatja ki."_s);
    s->setAktlap(9);
    s->erfelhtip->option(3)->click();
    typeInto(s->erfn1, u"1500"_s);
    // The comparability text of page 8 is typed last and never left.
    s->setAktlap(8);
    typeText(s->memo(u"ehas"_s), u"Az adatok összehasonlíthatók."_s);
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);

    EXPECT_EQ(sections(), QStringList{u"1301101"_s});
    const QStringList lines = printLines();
    // The chapter opens with a blank line. value(0) is empty for an empty list too, so it is the
    // checks below that prove there are lines.
    EXPECT_EQ(lines.value(0).trimmed(), QString());
    // Short sentences fit on one line and can be compared whole. The dividend sentence wraps, so
    // it is looked for in the joined words below.
    EXPECT_TRUE(lines.contains(u"A készleteket a törvénytől eltérően értékelte."_s));
    EXPECT_TRUE(lines.contains(u"Az egyéb követeléseket összevontan mutatja ki."_s));
    EXPECT_TRUE(lines.contains(u"Az adatok összehasonlíthatók."_s));
    // The order in print follows the chapter, not the typing: the dividend ends the text although
    // page 8 was typed after it.
    EXPECT_TRUE(printedWords().endsWith(dividendProposal(u"1500"_s, u"ezer Ft"_s)));
    // 76 characters is the widest line expected, wrapped and justified ones included.
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 76);

    // The departure answered "no" again: its text stays but is no longer printed.
    s = open3();
    ASSERT_TRUE(s);
    s->telter->option(1)->click();
    s->close();
    EXPECT_EQ(bemutat(u"melter"_s).toString(), u"A készleteket a törvénytől eltérően értékelte."_s);
    EXPECT_FALSE(printLines().contains(u"A készleteket a törvénytől eltérően értékelte."_s));
    EXPECT_TRUE(printLines().contains(u"Az egyéb követeléseket összevontan mutatja ki."_s));
}

// Four ways out of the screen have to end alike: the amount still being typed is stored, put into
// the sentence, and printed.
TEST_F(K02alt3Test, EveryWayOfClosingLeavesThePageInFrontBeforeTheText)
{
    // A dividend typed and not yet left, on the page in front as the screen closes.
    enum class Way
    {
        Kilep,
        Escape,
        CloseBox,
        PagedPast
    };
    const std::pair<Way, const char*> ways[] = {{Way::Kilep, "Kilép"},
                                                {Way::Escape, "Esc"},
                                                {Way::CloseBox, "close box"},
                                                {Way::PagedPast, "paged past"}};
    // The passes type 101, 102, 103 and 104, so a result left by an earlier pass cannot be taken
    // for the current one.
    int amount = 100;
    for (const auto& [way, what] : ways) {
        // Puts the stored dividend back to 0 and option 3 in force, so that erfn1 is enabled when
        // page 9 comes up.
        edit(u"bemutat"_s, [](tbl::WorkArea& b) {
            b.replace({{u"erfelhtip"_s, 3},
                       {u"erfn1"_s, 0},
                       {u"erfelh"_s, dividendProposal(u"0"_s, u"ezer Ft"_s)}});
        });
        k02alt3* s = open3();
        ASSERT_TRUE(s) << what;
        s->setAktlap(9);
        ++amount;
        s->erfn1->setFocus();
        s->erfn1->selectAll();
        // No Tab follows, so the number is still in the box when the screen is told to close.
        QTest::keyClicks(s->erfn1, QString::number(amount));
        switch (way) {
        case Way::Kilep:
            QTest::mouseClick(s->kiButton(), Qt::LeftButton);
            break;
        case Way::Escape:
            // With the focus on the form itself, Escape arrives there and not in the amount box.
            s->setFocus();
            QTest::keyClick(s, Qt::Key_Escape);
            break;
        case Way::CloseBox: {
            // This is the event Qt delivers when the window's close box is used; close() is not
            // called.
            QCloseEvent e;
            QApplication::sendEvent(s, &e);
            break;
        }
        case Way::PagedPast:
            QTest::mouseClick(s->command1(), Qt::LeftButton);
            break;
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(number(u"erfn1"_s), amount) << what;
        EXPECT_EQ(bemutat(u"erfelh"_s).toString(),
                  dividendProposal(QString::number(amount), u"ezer Ft"_s))
            << what;
        EXPECT_TRUE(
            printedWords().contains(dividendProposal(QString::number(amount), u"ezer Ft"_s)))
            << what;
        EXPECT_FALSE(state().menutilt) << what;
        // Destroys the closed screen before the next pass opens another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Checks which field takes the focus on arrival, then the two keys that behave differently at the
// very start of a text.
TEST_F(K02alt3Test, FocusOnArrivalAndTheKeysAtTheStartOfATextBox)
{
    k02alt3* s = open3();
    ASSERT_TRUE(s);
    // The first input of pages 1 to 9 in order: an answer box on pages 1, 2 and 9, a text on the
    // rest.
    const char* first[] = {"telter", "teleg",  "matter", "mossze",   "mhas",
                           "eatter", "eossze", "ehas",   "erfelhtip"};
    for (int n = 1; n <= 9; ++n) {
        ASSERT_EQ(s->aktlap(), n);
        QWidget* f = s->focusWidget();
        ASSERT_TRUE(f) << n;
        EXPECT_EQ(f->objectName(), QString::fromLatin1(first[n - 1])) << n;
        if (n < 9)
            QTest::mouseClick(s->command1(), Qt::LeftButton);
    }
    // Page 1: Up at the start of the explanation goes to the answer, Enter to "Kész / Lapoz".
    s->setAktlap(1);
    // Answer 2 shows the explanation; a hidden memo could not take the focus.
    s->telter->option(2)->click();
    QPlainTextEdit* melter = s->memo(u"melter"_s)->edit();
    melter->setFocus();
    // The text is empty, so the cursor is at its start and both keys leave the memo.
    QTest::keyClick(melter, Qt::Key_Up);
    EXPECT_EQ(s->focusWidget(), s->telter->box());
    melter->setFocus();
    QTest::keyClick(melter, Qt::Key_Return);
    EXPECT_EQ(s->focusWidget(), s->command1());
    EXPECT_EQ(melter->toPlainText(), QString());
    // Elsewhere in a text both keys edit; Up at the start of page 3's text does nothing.
    s->setAktlap(3);
    QPlainTextEdit* matter = s->memo(u"matter"_s)->edit();
    matter->setFocus();
    typeKeys(matter, u"Első"_s);
    // The cursor stands after the typed word, so Enter adds a line. After the move to the start
    // the same key goes to the button and leaves the text as it is.
    QTest::keyClick(matter, Qt::Key_Return);
    EXPECT_EQ(matter->toPlainText(), u"Első\n"_s);
    matter->moveCursor(QTextCursor::Start);
    QTest::keyClick(matter, Qt::Key_Up);
    // The text is the first input of page 3, so there is no field above it for Up to go to.
    EXPECT_EQ(s->focusWidget(), matter);
    QTest::keyClick(matter, Qt::Key_Return);
    EXPECT_EQ(s->focusWidget(), s->command1());
    s->close();
}

// The lock passes from one form to the next without being let go in between, so it still holds
// after the first screen is destroyed and falls when the second closes.
TEST_F(K02alt3Test, FromTheMenuBarPagingPastTheLastPageHandsTheMenuLockToTheNextScreen)
{
    // The informative screen's place in the chain, held by a plain chapter form.
    QPointer<lapform> next;
    registerGeneralScreens();
    // Comes after registerGeneralScreens, so that this registration is the one in force under
    // k03taj.
    menu::registerScreen(u"k03taj"_s, [&] {
        ChapterDef d;
        // Gives the plain form flag rows of its own, away from the 220s of the screen under test.
        d.firstPage = u"301"_s;
        d.chapterRow = u"300"_s;
        next = lapform::present(new lapform(d, state().foablak.data()));
    });
    window->updateMenu();
    QAction* bar = nullptr;
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == u"Általános rész  /  3"_s)
            bar = a;
    ASSERT_TRUE(bar);
    bar->trigger();
    QPointer<k02alt3> s;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* k = qobject_cast<k02alt3*>(w); k && k->isVisible())
            s = k;
    ASSERT_TRUE(s);
    s->setAktlap(9);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(s);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->isVisible());
    EXPECT_TRUE(state().menutilt);
    EXPECT_TRUE(stored(u"229"_s));
    next->close();
    EXPECT_FALSE(state().menutilt);
}

// The screen can also be destroyed without close(), for instance with its parent, and has to give
// back its tables and the menu lock all the same.
TEST_F(K02alt3Test, AScreenDestroyedUnclosedGivesItsTablesBack)
{
    k02alt3* s = open3();
    ASSERT_TRUE(s);
    s->setAktlap(9);
    s->erfelhtip->option(3)->click();
    s->erfn1->setFocus();
    // Leaves an unfinished amount in a focused box, so that destruction meets an edit in progress.
    QTest::keyClicks(s->erfn1, u"12"_s);
    delete s;
    QCoreApplication::processEvents();
    for (const QString& t : {u"bemutat"_s, u"kesz"_s, u"csopfej"_s, u"nyom"_s, u"szaltal"_s})
        EXPECT_FALSE(session().isOpen(t)) << t.toStdString();
    EXPECT_FALSE(state().menutilt);
}

// The rules behind the screen with plain values: the sentence for an option, the step from one
// option to another, and when the chapter is done.
TEST(K02alt3Core, ProposalsAndTheChapterRule)
{
    EXPECT_EQ(proposalText(1, 0), kProposal1);
    EXPECT_EQ(proposalText(3, 1500), dividendProposal(u"1500"_s, u"ezer Ft"_s));
    // Nine digits go through without grouping or rounding.
    EXPECT_EQ(proposalText(4, 123456789), dividendProposal(u"123456789"_s, u"Ft"_s));
    EXPECT_EQ(proposalText(6, 0), QString());

    struct Case
    {
        Proposal before;
        int option;
        Proposal after;
    };
    // A Proposal lists option, erfn1, erfn2 and erfelh. The "x" is an old sentence that has to
    // disappear: {3, 1500, 0, "x"} with option 1 gives option 1, both amounts 0 and the first
    // fixed sentence.
    const Case cases[] = {
        // A dividend box the option closes is cleared.
        {{3, 1500, 0, u"x"_s}, 1, {1, 0, 0, kProposal1}},
        {{4, 0, 900, u"x"_s}, 3, {3, 0, 0, dividendProposal(u"0"_s, u"ezer Ft"_s)}},
        {{3, 1500, 0, u"x"_s}, 3, {3, 1500, 0, dividendProposal(u"1500"_s, u"ezer Ft"_s)}},
        // The user's own text: kept by option 6 again, emptied when 6 replaces another.
        {{6, 0, 0, u"Saját."_s}, 6, {6, 0, 0, u"Saját."_s}},
        {{2, 0, 0, kProposal2}, 6, {6, 0, 0, QString()}},
    };
    for (const Case& c : cases) {
        const Proposal p = applyOption(c.before, c.option);
        EXPECT_EQ(p.option, c.after.option);
        EXPECT_EQ(p.erfn1, c.after.erfn1) << c.option;
        EXPECT_EQ(p.erfn2, c.after.erfn2) << c.option;
        EXPECT_EQ(p.erfelh, c.after.erfelh) << c.option;
    }

    const QList<bool> all(9, true);
    QList<bool> no3and4 = all;
    // The lists count from 0, so indexes 2 and 3 are pages 3 and 4.
    no3and4[2] = no3and4[3] = false;
    QList<bool> no5 = all;
    no5[4] = false;
    // The first list says which pages are done, the second which are enabled. Page 5 stays
    // required even when it is switched off.
    EXPECT_TRUE(chapterComplete(all, all));
    EXPECT_FALSE(chapterComplete(no3and4, all));
    // Pages 3 and 4 switched off count as done; no other page does.
    EXPECT_TRUE(chapterComplete(no3and4, no3and4));
    EXPECT_FALSE(chapterComplete(no5, no5));
}

TEST_F(K02alt3Test, PagesThreeAndFourSwitchedOffCountAsDone)
{
    k02alt3* s = open3();
    ASSERT_TRUE(s);
    // Switches pages 3 and 4 off, so the seven pages marked below are enough to complete the
    // chapter.
    s->tilt2();
    EXPECT_FALSE(s->pageEnabled(3));
    EXPECT_FALSE(s->pageEnabled(4));
    for (int n : {1, 2, 5, 6, 7, 8, 9})
        s->setK(n, true);
    s->close();
    EXPECT_TRUE(stored(u"220"_s));
    s = open3();
    ASSERT_TRUE(s);
    s->enged2();
    EXPECT_TRUE(s->pageEnabled(3));
    s->close();
    // With pages 3 and 4 needed again and not done, closing takes the chapter's flag back although
    // no page was unmarked.
    EXPECT_FALSE(stored(u"220"_s));
}

} // namespace
