// The first balance-sheet notes screen driven as the user drives it, on a created client with
// a small trial balance.

#include "../general/pagetexts.h"
#include "chapters/balance/k04merl1.h"
#include "chapters/balance/k04merl1core.h"
#include "chapters/balance/screens.h"
#include "chapters/balance/texts.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundlistwidget.h"
#include "chapters/frame/pagelist.h"
#include "chapters/general/k03taj.h"
#include "chapters/general/screens.h"
#include "chapters/general/texts.h"
#include "goldentext.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "printing/chapters.h"
#include "screendriver.h"
#include "shell/routines.h"

#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using balance::k04merl1;
using tbl::Decimal;

namespace {

// The trial balance (opening debit, opening credit, closing debit, closing credit):
//   11    100 0 150 20   111  40 0 70 0   1119  0 10 2 16   113 (summary) 500 0 500 0
//   114   7 7 7 7 (zero) 119  0 30 5 45   1191  0 8 0 12    12  1000 0 1200 100
class K04merl1Test : public ScreenDriver<k04merl1>
{
protected:
    void SetUp() override
    {
        ScreenDriver::SetUp();
        printing::resetTextPrograms();
        chapters::registerGeneralTexts();
        chapters::registerBalanceTexts();
        registerGeneralScreens();
        registerBalanceScreens();
        window->updateMenu();
        edit(u"foksz"_s, [](tbl::WorkArea& a) {
            const struct
            {
                const char* number;
                const char* name;
                const char* konyvel;
                int nytart, nykov, itart, ikov;
            } accounts[] = {{"11", "VAGYONI ÉRTÉKŰ JOGOK", "1", 100, 0, 150, 20},
                            {"111", "Szellemi termékek", "1", 40, 0, 70, 0},
                            {"1119", "Szellemi termékek écs.", "1", 0, 10, 2, 16},
                            {"113", "Összesítő", "2", 500, 0, 500, 0},
                            {"114", "Nullás", "1", 7, 7, 7, 7},
                            {"119", "IMMATERIÁLIS JAVAK ÉCS.", "1", 0, 30, 5, 45},
                            {"1191", "Kísérleti fejlesztés écs.", "1", 0, 8, 0, 12},
                            {"12", "Ingatlanok", "1", 1000, 0, 1200, 100}};
            for (const auto& x : accounts)
                a.append({{u"fokszam"_s, QString::fromUtf8(x.number)},
                          {u"foknev"_s, QString::fromUtf8(x.name)},
                          {u"konyvel"_s, QString::fromUtf8(x.konyvel)},
                          {u"nytart"_s, x.nytart},
                          {u"nykov"_s, x.nykov},
                          {u"itart"_s, x.itart},
                          {u"ikov"_s, x.ikov}});
        });
    }
    void TearDown() override
    {
        printing::resetTextPrograms();
        ScreenDriver::TearDown();
    }

    /// Types the bounds on the page in front and presses `button`.
    void range(k04merl1* s, const QString& from, const QString& to, const QString& button)
    {
        QWidget* page = s->content(s->aktlap());
        auto* tfel = page->findChild<InputBox*>(u"tfel"_s);
        auto* tfel2 = page->findChild<InputBox*>(u"tfel2"_s);
        ASSERT_TRUE(tfel && tfel2);
        tfel->setFocus();
        tfel->selectAll();
        if (from.isEmpty())
            QTest::keyClick(tfel, Qt::Key_Delete);
        else
            QTest::keyClicks(tfel, from);
        QTest::keyClick(tfel, Qt::Key_Tab);
        tfel2->setFocus();
        tfel2->selectAll();
        if (to.isEmpty())
            QTest::keyClick(tfel2, Qt::Key_Delete);
        else
            QTest::keyClicks(tfel2, to);
        QTest::keyClick(tfel2, Qt::Key_Tab);
        QTest::mouseClick(page->findChild<QPushButton*>(button), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    /// "key name opening/increase/decrease/fourth/closing" of the rows of one letter.
    QStringList rows(const QString& table, const QString& letter)
    {
        tbl::Cursor c = select(u"SELECT tkod, eszkoz, bnyit, bnov, bcsok, bat, bzar FROM %1 "
                               u"WHERE mod = ? ORDER BY tkod"_s.arg(table),
                               {letter});
        QStringList out;
        for (c.goTop(); !c.eof(); c.skip())
            out << u"%1 %2 %3/%4/%5/%6/%7"_s.arg(
                c.value(0).toString(), c.value(1).toString(), c.value(2).toDecimal().toString(0),
                c.value(3).toDecimal().toString(0), c.value(4).toDecimal().toString(0),
                c.value(5).toDecimal().toString(0), c.value(6).toDecimal().toString(0));
        return out;
    }
    int chapterLines()
    {
        tbl::Cursor c = select(u"SELECT count(*) FROM nyom WHERE cskod LIKE '31%'"_s);
        c.goTop();
        return c.value(0).toString().toInt();
    }
    QStringList chapterText()
    {
        return printedLines(session().openDatabase(clientDb(), tbl::OpenMode::Shared), u"31"_s);
    }
    /// The screen the chain opened after this one closes again.
    static void closeNextScreen()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* next = qobject_cast<lapform*>(w); next && next->isVisible()) {
                QTest::mouseClick(next->kiButton(), Qt::LeftButton);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
    }
    static void answer(k04merl1* s, const QString& field, const QString& digit)
    {
        chapters::Question* q = s->question(field);
        ASSERT_NE(q, nullptr) << field.toStdString();
        typeInto(q->box(), digit);
        QCoreApplication::processEvents();
    }
};

TEST_F(K04merl1Test, OpensWithItsPagesCaptionsAndTheDefaultAnswersHidingTheirSchedules)
{
    EXPECT_TRUE(menu::screen(u"k04merl1"_s));
    k04merl1* s = openScreen();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), u"Mérleghez kapcsolódó kiegészítések  -  1. képernyő"_s);
    EXPECT_EQ(s->pageCount(), 15);
    EXPECT_EQ(tab(s, 1), u"1.oldal"_s);
    EXPECT_EQ(tab(s, 15), u"15.oldal"_s);
    // Pages 3 to 7, 9, 10, 14 and 15 hide at 1, 11 to 13 at 3; 1, 2 and 8 show their grids.
    for (const char* block :
         {"lin_blokk", "deg_blokk", "telj_blokk", "tervfel_blokk", "egyeb_blokk", "kornyv_blokk",
          "vesz1_blokk", "vesz2_blokk", "vesz3_blokk", "vesz4_blokk", "hatraeszk_blokk"}) {
        QWidget* w = s->findChild<QWidget*>(QString::fromLatin1(block));
        ASSERT_NE(w, nullptr) << block;
        EXPECT_TRUE(w->isHidden()) << block;
    }
    EXPECT_FALSE(grid(s, u"grid_I"_s)->isHidden());
    // Page 1 in front: its empty schedule has its first row.
    EXPECT_EQ(rows(u"befmozg"_s, u"I"_s), QStringList{u"I001  0/0/0/0/0"_s});
    // Answering 2 shows the straight-line schedules with their first rows.
    s->setAktlap(3);
    answer(s, u"lin"_s, u"2"_s);
    EXPECT_FALSE(s->findChild<QWidget*>(u"lin_blokk"_s)->isHidden());
    EXPECT_EQ(rows(u"befmozgl"_s, u"L"_s), QStringList{u"L001  0/0/0/0/0"_s});
    EXPECT_EQ(rows(u"befmozlt"_s, u"M"_s), QStringList{u"M001  0/0/0/0/0"_s});
    // A digit the question does not offer is refused with its message.
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    answer(s, u"lin"_s, u"3"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, u"Hibás adat!"_s);
    EXPECT_EQ(dialogs.shown()[0].lines.join(u' '),
              u"Válasszon a megadott pontok közül ( 1,2 ) !"_s);
    // Leaving the page removes the empty first rows again.
    s->setAktlap(4);
    EXPECT_TRUE(rows(u"befmozgl"_s, u"L"_s).isEmpty());
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
}

TEST_F(K04merl1Test, AnAnnualReportDisablesThirteenPagesAndOpensOnTheRevaluation)
{
    edit(u"bemutat"_s, [](tbl::WorkArea& a) { a.replace(u"kmod"_s, 2); });
    k04merl1* s = openScreen();
    ASSERT_TRUE(s);
    for (int n = 1; n <= 13; ++n) {
        EXPECT_EQ(tab(s, n), u"ÉVES"_s) << n;
        EXPECT_FALSE(s->pageEnabled(n)) << n;
    }
    EXPECT_EQ(s->aktlap(), 14);
    EXPECT_TRUE(s->pageEnabled(15));
    // Both enabled pages done: the chapter is done, and its menu bar ticked.
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 15);
    EXPECT_EQ(tab(s, 14), u"14.o K"_s);
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(stored(u"414"_s));
    EXPECT_TRUE(stored(u"415"_s));
    EXPECT_TRUE(stored(u"400"_s));
    // Opened again: the done captions are back.
    s = openScreen();
    ASSERT_TRUE(s);
    EXPECT_EQ(tab(s, 15), u"15.o K"_s);
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
}

TEST_F(K04merl1Test, TheRangeTakesTheEligibleAccountsAndRefusesWithFiveMessages)
{
    k04merl1* s = openScreen();
    ASSERT_TRUE(s);
    QWidget* page = s->content(1);
    const struct
    {
        const char* from;
        const char* to;
        const char* first;
        const char* second;
        const char* focus;
    } refused[] = {
        {"", "119", "", "Adja meg a főkönyvi számot!", "tfel"},
        {"1234", "1234", "", "Ilyen főkönyvi szám nincs!", "tfel"},
        {"114", "114", "A kiválasztott főkönyvi számla egyenlege 0!", "", "tfel2"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.from);
        dialogs.clearShown();
        dialogs.answer(Qt::Key_Return);
        range(s, QString::fromLatin1(c.from), QString::fromLatin1(c.to), u"fel"_s);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].lines,
                  (QStringList{QString::fromUtf8(c.first), QString::fromUtf8(c.second)}));
        EXPECT_EQ(s->focusWidget(), page->findChild<QWidget*>(QString::fromLatin1(c.focus)));
        EXPECT_EQ(rows(u"befmozg"_s, u"I"_s), QStringList{u"I001  0/0/0/0/0"_s});
    }
    // An empty upper bound: the lower bound is typed after it.
    auto* tfel2 = page->findChild<InputBox*>(u"tfel2"_s);
    auto* tfel = page->findChild<InputBox*>(u"tfel"_s);
    tfel->setText(u"11"_s);
    tfel2->clear();
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    QTest::mouseClick(page->findChild<QPushButton*>(u"fel"_s), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines.value(1), u"Adja meg a főkönyvi számot!"_s);
    EXPECT_EQ(s->focusWidget(), tfel2);

    // A range: the postable, non-zero accounts not ending in 9, in account order, into the
    // blank first row and on.
    dialogs.clearShown();
    range(s, u"11"_s, u"119"_s, u"fel"_s);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(rows(u"befmozg"_s, u"I"_s),
              (QStringList{u"I001 Vagyoni értékű jogok 100/50/20/0/130"_s,
                           u"I002 Szellemi termékek 40/30/0/0/70"_s,
                           u"I003 Kísérleti fejlesztés écs. -8/0/4/0/-12"_s}));
    EXPECT_EQ(ruleCodes(),
              (QStringList{u"I00101"_s, u"I00102"_s, u"I00103"_s, u"I00201"_s, u"I00202"_s,
                           u"I00203"_s, u"I00301"_s, u"I00302"_s, u"I00303"_s}));
    EXPECT_TRUE(tfel->text().isEmpty());
    EXPECT_EQ(s->findChild<AmountBox*>(u"total_I_1"_s)->amount(), Decimal(132));
    EXPECT_EQ(s->findChild<AmountBox*>(u"total_I_5"_s)->amount(), Decimal(188));

    // The trial balance emptied: the first message.
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    edit(u"foksz"_s, [](tbl::WorkArea& a) { a.deleteAll(); });
    s = openScreen();
    ASSERT_TRUE(s);
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    range(s, u"11"_s, u"119"_s, u"fel"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines,
              (QStringList{u"Nincsenek megadva főkönyvi számok!"_s, QString()}));
    EXPECT_EQ(s->focusWidget(), grid(s, u"grid_I"_s));
}

TEST_F(K04merl1Test, TypingOverABoundCellAsksAndClearingKeepsTheOtherSchedule)
{
    k04merl1* s = openScreen();
    ASSERT_TRUE(s);
    s->setAktlap(3);
    answer(s, u"lin"_s, u"2"_s);
    // The depreciation range takes the accounts ending in 9 alone, credit-based.
    range(s, u"11"_s, u"119"_s, u"felim"_s);
    EXPECT_EQ(rows(u"befmozgl"_s, u"L"_s),
              (QStringList{u"L001 Szellemi termékek écs. 10/6/2/0/14"_s,
                           u"L002 Immateriális javak écs. 30/15/5/0/40"_s}));
    range(s, u"1191"_s, u"1191"_s, u"felte"_s);
    EXPECT_EQ(rows(u"befmozlt"_s, u"M"_s),
              QStringList{u"M001 Kísérleti fejlesztés écs. 8/4/0/0/12"_s});

    // Typing over a bound opening: "Nem" puts the rule's sum back, "Igen" keeps the value.
    TableGrid* g = grid(s, u"grid_L"_s);
    dialogs.clearShown();
    dialogs.click(u"Nem"_s);
    typeCell(g, 0, 1, u"70"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(rows(u"befmozgl"_s, u"L"_s).value(0), u"L001 Szellemi termékek écs. 10/6/2/0/14"_s);
    dialogs.clearShown();
    dialogs.click(u"Igen"_s);
    typeCell(g, 0, 1, u"70"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(rows(u"befmozgl"_s, u"L"_s).value(0), u"L001 Szellemi termékek écs. 70/6/2/0/74"_s);
    EXPECT_FALSE(ruleCodes().contains(u"L00101"_s));
    EXPECT_TRUE(ruleCodes().contains(u"L00102"_s));

    // "Összes sor törlése" under the first grid: one empty row, no L rule; M as it was.
    QTest::mouseClick(s->findChild<QPushButton*>(u"torol_L"_s), Qt::LeftButton);
    EXPECT_EQ(rows(u"befmozgl"_s, u"L"_s), QStringList{u"L001  0/0/0/0/0"_s});
    EXPECT_EQ(ruleCodes(), (QStringList{u"M00101"_s, u"M00102"_s, u"M00103"_s}));
    EXPECT_EQ(rows(u"befmozlt"_s, u"M"_s),
              QStringList{u"M001 Kísérleti fejlesztés écs. 8/4/0/0/12"_s});

    // A named row of zeros leaves the intangible table, not the tangible one; its rules go
    // as it goes.
    typeCell(g, 0, 0, u"Nullás sor"_s);
    typeCell(grid(s, u"grid_M"_s), 0, 1, u"0"_s);
    typeCell(grid(s, u"grid_M"_s), 0, 2, u"0"_s);
    s->setAktlap(4);
    EXPECT_TRUE(rows(u"befmozgl"_s, u"L"_s).isEmpty());
    EXPECT_EQ(rows(u"befmozlt"_s, u"M"_s).size(), 1);
}

TEST_F(K04merl1Test, F1TakesNamesAndBoundsAndTheKeysLeadThroughThePage)
{
    k04merl1* s = openScreen();
    ASSERT_TRUE(s);
    // F1 in the name cell: the picker opens at 11, Enter chooses it, "Igen" binds it.
    TableGrid* g = grid(s, u"grid_I"_s);
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 0));
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return).click(u"Igen"_s);
    QTest::keyClick(g, Qt::Key_F1);
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(u"befmozg"_s, u"I"_s),
              QStringList{u"I001 Vagyoni értékű jogok 100/50/20/0/130"_s});
    EXPECT_EQ(ruleCodes(), (QStringList{u"I00101"_s, u"I00102"_s, u"I00103"_s}));
    EXPECT_TRUE(s->findChild<QWidget*>(u"atfok1_I"_s)->isVisibleTo(s->content(1)));
    // Enter at the start of the first row's name goes on to "Kész / Lapoz".
    g->setCurrentIndex(g->model()->index(0, 0));
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(s->focusWidget(), s->command1());
    // F1 in the upper bound of page 1 opens the picker at 119 whatever is typed.
    auto* upper = s->content(1)->findChild<InputBox*>(u"tfel2"_s);
    upper->setFocus();
    dialogs.answer(Qt::Key_Return);
    QTest::keyClick(upper, Qt::Key_F1);
    EXPECT_EQ(upper->text(), u"119"_s);
    EXPECT_EQ(s->focusWidget(), s->content(1)->findChild<QWidget*>(u"fel"_s));
    upper->clear();
    // The last code refuses the next row with a message; nothing spills into another code.
    // (The screen holds the table alone: the row goes in through its own work area.)
    s->logic()
        .area(u"befmozg"_s)
        .append({{u"tkod"_s, u"I999"_s},
                 {u"mod"_s, u"I"_s},
                 {u"eszkoz"_s, u"Utolsó"_s},
                 {u"bnyit"_s, 1}});
    s->setAktlap(2);
    s->setAktlap(1);
    g->setFocus();
    g->setCurrentIndex(g->model()->index(g->model()->rowCount() - 1, 1));
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    QTest::keyClick(g, Qt::Key_Down);
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines.value(0), QString::fromUtf8(ledger::kListFull));
    EXPECT_EQ(rows(u"befmozg"_s, u"I"_s).size(), 2);

    // Depreciation: F1 in the lower bound picks both bounds, in the upper bound the button.
    s->setAktlap(3);
    answer(s, u"lin"_s, u"2"_s);
    QWidget* page = s->content(3);
    auto* tfel = page->findChild<InputBox*>(u"tfel"_s);
    auto* tfel2 = page->findChild<InputBox*>(u"tfel2"_s);
    tfel->setFocus();
    QTest::keyClicks(tfel, u"119"_s);
    dialogs.answer(Qt::Key_Return);
    QTest::keyClick(tfel, Qt::Key_F1);
    EXPECT_EQ(tfel->text(), u"119"_s);
    EXPECT_EQ(tfel2->text(), u"119"_s);
    EXPECT_EQ(s->focusWidget(), tfel2);
    QTest::keyClick(tfel2, Qt::Key_Return);
    EXPECT_EQ(s->focusWidget(), page->findChild<QWidget*>(u"felim"_s));
    // Up on the first row of the tangible grid goes to the intangible one, Enter at the
    // start of the intangible grid's first row on to the tangible grid.
    TableGrid* l = grid(s, u"grid_L"_s);
    TableGrid* m = grid(s, u"grid_M"_s);
    m->setFocus();
    m->setCurrentIndex(m->model()->index(0, 0));
    QTest::keyClick(m, Qt::Key_Up);
    EXPECT_EQ(s->focusWidget(), l);
    l->setCurrentIndex(l->model()->index(0, 0));
    QTest::keyClick(l, Qt::Key_Up);
    EXPECT_EQ(s->focusWidget(), s->question(u"lin"_s)->box());
    l->setFocus();
    l->setCurrentIndex(l->model()->index(0, 0));
    QTest::keyClick(l, Qt::Key_Return);
    EXPECT_EQ(s->focusWidget(), m);

    // Subordinated assets: the name cell binds the debit-minus-credit closing balance.
    s->setAktlap(15);
    answer(s, u"hatraeszk"_s, u"2"_s);
    TableGrid* h = grid(s, u"grid_heszkoz"_s);
    h->setFocus();
    h->setCurrentIndex(h->model()->index(0, 0));
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return).click(u"Igen"_s);
    QTest::keyClick(h, Qt::Key_F1);
    QCoreApplication::processEvents();
    EXPECT_EQ(column(u"heszkoz"_s, u"osszeg"_s), QStringList{u"130"_s});
    tbl::Cursor c = select(u"SELECT tk, ossz, atkod FROM athoz WHERE atkod LIKE '15%'"_s);
    c.goTop();
    ASSERT_FALSE(c.eof());
    EXPECT_EQ(c.value(2).toString(), u"150012"_s);
    EXPECT_EQ(c.value(0).toString(), u"T"_s);
    // "Töröl" on the only row leaves a fresh first row, and the row's rule goes with it.
    QTest::mouseClick(s->findChild<QPushButton*>(u"torol_heszkoz"_s), Qt::LeftButton);
    EXPECT_EQ(column(u"heszkoz"_s, u"tkod"_s), QStringList{u"15001"_s});
    EXPECT_FALSE(ruleCodes().contains(u"150012"_s));
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
}

TEST_F(K04merl1Test, ImpairmentSummariesAndTheChainOnToTheSecondScreen)
{
    k04merl1* s = openScreen();
    ASSERT_TRUE(s);
    range(s, u"11"_s, u"11"_s, u"fel"_s);
    s->setAktlap(3);
    answer(s, u"lin"_s, u"2"_s);
    typeCell(grid(s, u"grid_L"_s), 0, 0, u"Szoftver écs."_s);
    typeCell(grid(s, u"grid_L"_s), 0, 1, u"30"_s);
    typeCell(grid(s, u"grid_L"_s), 0, 2, u"10"_s);
    // The intangible net summary: gross less straight-line depreciation.
    s->setAktlap(9);
    answer(s, u"imosz"_s, u"2"_s);
    EXPECT_EQ(column(u"imo"_s, u"eszkoz"_s), (QStringList{u"Immateriális javak bruttó össz."_s,
                                                          u"Terv szerinti écs. lineárisan"_s}));
    EXPECT_EQ(s->findChild<AmountBox*>(u"imo_1"_s)->amount(), Decimal(70));
    EXPECT_EQ(s->findChild<AmountBox*>(u"imo_5"_s)->amount(), Decimal(90));

    // Impairment of financial investments: the write-back reduces the closing.
    s->setAktlap(12);
    answer(s, u"vesz1"_s, u"2"_s);
    TableGrid* o = grid(s, u"grid_O"_s);
    typeCells(o, 0,
              {{0, u"Részesedés értékvesztése"_s},
               {1, u"100"_s},
               {2, u"20"_s},
               {3, u"5"_s},
               {4, u"3"_s}});
    EXPECT_EQ(rows(u"befmozg"_s, u"O"_s),
              QStringList{u"O001 Részesedés értékvesztése 100/20/5/3/112"_s});

    // Revaluation: the closing follows the three amounts.
    s->setAktlap(14);
    answer(s, u"eh"_s, u"2"_s);
    TableGrid* e = grid(s, u"grid_erth"_s);
    typeCells(e, 0, {{0, u"Ingatlan"_s}, {1, u"500"_s}, {2, u"200"_s}, {3, u"50"_s}});
    EXPECT_EQ(column(u"erth"_s, u"zar"_s), QStringList{u"650"_s});

    // Page 15 pages on to the next screen: this one closes and the second one opens.
    s->setAktlap(15);
    EXPECT_EQ(s->command1()->text(), u"Kész / Következő képernyő"_s);
    QPointer<k04merl1> guard = s;
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guard);
    closeNextScreen();
    EXPECT_TRUE(stored(u"415"_s));
    EXPECT_FALSE(stored(u"400"_s));
    EXPECT_GT(chapterLines(), 0);
    EXPECT_FALSE(state().menutilt);
}

// A write-back is typed as a positive amount and lowers the closing impairment: a negative
// one is refused with a message and nothing is stored; the schedule says so under its rows.
// Each of the four impairment schedules of pages 12 and 13.
TEST_F(K04merl1Test, AWriteBackIsPositiveAndLowersTheClosing)
{
    struct Case
    {
        int page;
        const char* answer;
        const char* grid;
        const char* table;
        const char* letter;
    };
    const Case cases[] = {
        {12, "vesz1", "grid_O", "befmozg", "O"},
        {12, "vesz2", "grid_P", "befmozgk", "P"},
        {13, "vesz4", "grid_R", "befmozgk", "R"},
        {13, "vesz3", "grid_Q", "befmozg", "Q"},
    };
    k04merl1* s = openScreen();
    ASSERT_TRUE(s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        s->setAktlap(c.page);
        answer(s, QString::fromLatin1(c.answer), u"2"_s);
        TableGrid* g = grid(s, QString::fromLatin1(c.grid));
        ASSERT_TRUE(g);
        const QString table = QString::fromLatin1(c.table);
        const QString letter = QString::fromLatin1(c.letter);
        const QString key = letter + u"001"_s;
        typeCells(g, 0, {{0, u"Értékvesztés"_s}, {1, u"100"_s}, {2, u"20"_s}, {3, u"5"_s}});
        dialogs.clearShown();
        dialogs.answer(Qt::Key_Return);
        typeCells(g, 0, {{4, u"-3"_s}});
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].lines.join(u' '),
                  u"A visszaírás nem lehet negatív! Pozitív összegként írja be, a záró "
                  u"értékvesztést csökkenti."_s);
        EXPECT_EQ(rows(table, letter), QStringList{key + u" Értékvesztés 100/20/5/0/115"_s});
        typeCells(g, 0, {{4, u"3"_s}});
        EXPECT_EQ(rows(table, letter), QStringList{key + u" Értékvesztés 100/20/5/3/112"_s});
        // The schedule tells how the write-back is typed.
        QWidget* list = g;
        while (list && !qobject_cast<chapters::BoundListWidget*>(list))
            list = list->parentWidget();
        ASSERT_TRUE(list);
        QStringList notes;
        for (QLabel* l : list->findChildren<QLabel*>())
            if (l->isVisible() && l->text().contains(u"Visszaírás"_s))
                notes << l->text();
        EXPECT_EQ(notes, QStringList{u"Visszaírás: pozitív összegként írja be, a záró "
                                     u"értékvesztést csökkenti."_s});
    }
    s->close();
}

/// What the pages show with the answers given, read from the widgets: the texts and how many
/// times each stands, the buttons Tab stops at, the hints waiting for their cells, and how
/// much of a typed name a schedule keeps.
TEST_F(K04merl1Test, ThePagesShowTheirCaptionsOptionsAndLabels)
{
    enum Kind
    {
        Shown,   ///< `text` stands visibly `times` times on the page
        TabStop, ///< a button `text` that Tab stops at, `times` times
        Waiting, ///< a label `text` (shown while its cell has the focus), `times` times
        Typed,   ///< a name typed into schedule `text` keeps `times` characters
    };
    const char* const newRows = "A táblázatban új sort  lefelé mutató nyíllal vehet fel!";
    const PageText cases[] = {
        // One instruction between the intangible and the tangible schedule.
        {5, {{"telj", "2"}}, newRows, 1},
        {6, {{"tervfel", "2"}}, newRows, 1},
        {7, {{"egyeb", "2"}}, newRows, 1},
        {7, {}, "Tárgyi eszközök egyéb écs. összesen  (e Ft):  ", 1},
        // Page 8: an instruction under each list; the first list's clearing button is
        // clicked, never reached with Tab.
        {8, {}, newRows, 2},
        {8, {}, "Összes sor törlése", 2},
        {8, {}, "Összes sor törlése", 0, TabStop},
        // Page 11's question is one sentence read through its options.
        {11, {{"kornyv", "2"}}, "A környezet védelmét közvetlenül szolgáló ", 1},
        {11, {}, "1.  nincsenek", 1},
        {11, {}, "tárgyi eszközei a társaságnak", 1},
        // Impairments: each group its totals while it is answered 2.
        {12, {{"vesz1", "2"}, {"vesz2", "2"}}, "Összesen  (e Ft):  ", 2},
        {12, {{"vesz2", "3"}}, "Összesen  (e Ft):  ", 1},
        {12, {{"vesz2", "2"}}, "3.  Ne jelenjen meg ez a mondat.", 1},
        {12, {}, "3. Ne jelenjen meg", 1},
        // Financial investments and securities take 40 characters, inventories and
        // receivables 36.
        {12, {}, "O", 40, Typed},
        {12, {}, "P", 36, Typed},
        {13, {{"vesz4", "2"}, {"vesz3", "2"}}, "R", 36, Typed},
        {13, {}, "Q", 40, Typed},
        // Subordinated assets: both take-over hints wait for their cells.
        {15, {{"hatraeszk", "2"}}, "F1   -   Főkönyvi számla nevének átvétele", 1, Waiting},
        {15, {}, "F1   -   Adatátvétel főkönyvi számlákról", 1, Waiting},
        {15, {}, "Töröl", 0, TabStop},
    };
    k04merl1* s = openScreen();
    ASSERT_TRUE(s);
    for (const PageText& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(u"page %1: %2"_s.arg(c.page).arg(text).toStdString());
        QWidget* page = pageWith(s, c.page, c.answers);
        switch (c.kind) {
        case Shown:
            EXPECT_EQ(pagetexts::shown(page).count(text), c.times);
            break;
        case TabStop:
            EXPECT_EQ(pagetexts::tabStops(page).count(text), c.times);
            break;
        case Waiting:
            EXPECT_EQ(pagetexts::labels(page).count(text), c.times);
            break;
        case Typed: {
            const QString table = text == u"P" || text == u"R" ? u"befmozgk"_s : u"befmozg"_s;
            typeCell(grid(s, u"grid_"_s + text), 0, 0, QString(45, u'x'));
            const QStringList r = rows(table, text);
            ASSERT_EQ(r.size(), 1);
            EXPECT_EQ(r[0].section(u' ', 1, 1).size(), c.times);
            break;
        }
        }
    }
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
}

TEST_F(K04merl1Test, TheInformativeScreenPagedPastItsLastPageOpensThisOne)
{
    general::k03taj* taj = general::k03taj::run();
    ASSERT_TRUE(taj);
    taj->setAktlap(taj->pageCount());
    QTest::mouseClick(taj->command1(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    k04merl1* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<k04merl1*>(w); s && s->isVisible())
            found = s;
    ASSERT_TRUE(found);
    EXPECT_TRUE(state().menutilt);
    QTest::mouseClick(found->kiButton(), Qt::LeftButton);
}

TEST_F(K04merl1Test, EveryWayOfClosingRebuildsTheChapterFromWhatWasStored)
{
    const struct
    {
        const char* how;
        std::function<void(k04merl1*)> close;
    } ways[] = {
        {"Kilép", [](k04merl1* s) { QTest::mouseClick(s->kiButton(), Qt::LeftButton); }},
        {"Esc",
         [](k04merl1* s) {
             s->setFocus();
             QTest::keyClick(s, Qt::Key_Escape);
         }},
        {"close box",
         [](k04merl1* s) {
             QCloseEvent e;
             QApplication::sendEvent(s, &e);
         }},
        {"past the last page",
         [](k04merl1* s) {
             s->setAktlap(15);
             QTest::mouseClick(s->command2(), Qt::LeftButton);
         }},
    };
    int n = 0;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        k04merl1* s = openScreen();
        ASSERT_TRUE(s);
        s->setAktlap(14);
        answer(s, u"eh"_s, u"2"_s);
        TableGrid* e = grid(s, u"grid_erth"_s);
        const QString name = u"Tétel %1"_s.arg(++n);
        typeCell(e, 0, 0, name);
        // Still being typed when the screen closes: stored all the same.
        e->setFocus();
        e->setCurrentIndex(e->model()->index(0, 1));
        QTest::keyClick(e, Qt::Key_F2);
        QTest::keyClicks(e->focusWidget(), u"%1"_s.arg(n * 100));
        QPointer<k04merl1> guard = s;
        way.close(s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(guard);
        closeNextScreen();
        const QString text = chapterText().join(u'\n');
        EXPECT_TRUE(text.contains(name)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"%1"_s.arg(n * 100))) << text.toStdString();
        EXPECT_FALSE(state().menutilt);
        edit(u"erth"_s, [](tbl::WorkArea& a) { a.deleteAll(); });
    }
}

TEST_F(K04merl1Test, AClientFilledThroughTheScreenPrintsItsGoldenChapter)
{
    k04merl1* s = openScreen();
    ASSERT_TRUE(s);
    range(s, u"11"_s, u"119"_s, u"fel"_s);
    s->setAktlap(2);
    range(s, u"12"_s, u"12"_s, u"fel"_s);
    s->setAktlap(3);
    answer(s, u"lin"_s, u"2"_s);
    range(s, u"119"_s, u"119"_s, u"felim"_s);
    s->setAktlap(10);
    answer(s, u"teosz"_s, u"2"_s);
    s->setAktlap(12);
    answer(s, u"vesz1"_s, u"2"_s);
    TableGrid* o = grid(s, u"grid_O"_s);
    typeCells(o, 0,
              {{0, u"Leányvállalati részesedés értékvesztése"_s}, {1, u"100"_s}, {4, u"40"_s}});
    s->setAktlap(15);
    answer(s, u"hatraeszk"_s, u"2"_s);
    range(s, u"12"_s, u"12"_s, u"fel"_s);
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(matchesGolden(chapterText(), QStringLiteral(GOLDEN_DIR "31_kepernyo.txt")));

    // The notes' PDF from the print dialog prints the chapter as it was rebuilt.
    const QStringList lines = notesPdfLines();
    EXPECT_TRUE(printsAll(
        lines, {"Vagyoni értékű jogok 100 50 20 0 130", "Kísérleti fejlesztés écs. -8 0 4 0 -12",
                "Leányvállalati részesedés 100 0 0 40 60", "értékvesztése", "Ingatlanok 1.100"}));
}

} // namespace
