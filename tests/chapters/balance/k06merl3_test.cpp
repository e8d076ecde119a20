// The third balance-sheet notes screen driven as the user drives it, on a created client with
// a balance sheet whose liability and receivable lines the test sets.

#include "chapters/balance/k04merl1.h"
#include "chapters/balance/k05merl2.h"
#include "chapters/balance/k06merl3.h"
#include "notesscreen_fixture.h"

using namespace Qt::StringLiterals;
using balance::k05merl2;
using balance::k06merl3;
using tbl::Decimal;

namespace {

// The trial balance's credit balances stand for liabilities here.
using K06merl3Test = OneScreenTest<k06merl3, 33>;

TEST_F(K06merl3Test, OpensWithItsPagesEnabledByTheBalanceSheetLines)
{
    EXPECT_TRUE(menu::screen(u"k06merl3"_s));
    k06merl3* s = openScreen();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), u"Mérleghez kapcsolódó kiegészítések  -  3. képernyő"_s);
    // A new client: no liabilities and no receivables, no foreign sites.
    for (int n : {1, 2, 3, 4, 5, 6, 9, 10, 12, 13}) {
        EXPECT_FALSE(s->pageEnabled(n)) << n;
        EXPECT_EQ(tab(s, n), u"Nem kell!"_s) << n;
    }
    EXPECT_EQ(s->aktlap(), 7);
    // Page 11 is then the last page and leads on to the next screen.
    s->setAktlap(11);
    EXPECT_EQ(s->command1()->text(), u"Kész / Következő képernyő"_s);
    s->setAktlap(8);
    EXPECT_EQ(s->command1()->text(), u"Kész / Lapoz"_s);
    closeScreen(s);

    // Only the subordinated and the long-term lines: pages 1 to 6 and 9 are needed.
    line(u"67"_s, 10);
    line(u"71"_s, 500);
    s = openScreen();
    ASSERT_TRUE(s);
    for (int n : {1, 2, 3, 4, 5, 6, 9})
        EXPECT_TRUE(s->pageEnabled(n)) << n;
    EXPECT_FALSE(s->pageEnabled(10));
    EXPECT_EQ(s->aktlap(), 1);
    closeScreen(s);
}

TEST_F(K06merl3Test, BoundLiabilitiesListsTotalsAndTheRelatedPartyMatrix)
{
    line(u"80"_s, 300);
    line(u"71"_s, 500);
    line(u"89"_s, 250);
    k06merl3* s = openScreen();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->findChild<AmountBox*>(u"mrl"_s)->amount(), Decimal(250));
    // Page 1: answer 2 shows the list; F1 names the row and binds its credit balance.
    answer(s, u"egyebk"_s, u"2"_s);
    EXPECT_FALSE(s->findChild<QWidget*>(u"egyebk_blokk"_s)->isHidden());
    EXPECT_EQ(rows(u"kotel"_s, u"kotnev"_s, u"kotossz"_s), QStringList{u"61001  0"_s});
    TableGrid* g = grid(s, u"grid_kotel"_s);
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 0));
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return).click(u"Igen"_s);
    QTest::keyClick(g, Qt::Key_F1);
    EXPECT_EQ(rows(u"kotel"_s, u"kotnev"_s, u"kotossz"_s),
              QStringList{u"61001 Garanciális céltartalék 300"_s});
    EXPECT_EQ(ruleCodes(), QStringList{u"610012"_s});
    EXPECT_EQ(s->findChild<AmountBox*>(u"total_kotel_kotossz"_s)->amount(), Decimal(300));
    // Typing over it: "Igen" keeps the typed amount and the rule goes.
    dialogs.clearShown();
    dialogs.click(u"Igen"_s);
    typeCell(g, 0, 1, u"210"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(ruleCodes().isEmpty());
    EXPECT_EQ(rows(u"kotel"_s, u"kotnev"_s, u"kotossz"_s),
              QStringList{u"61001 Garanciális céltartalék 210"_s});
    // "Felvesz": every account of the range, one row each, bound to its credit balance.
    QWidget* page = s->content(1);
    page->findChild<InputBox*>(u"tfel"_s)->setText(u"42"_s);
    page->findChild<InputBox*>(u"tfel2"_s)->setText(u"429"_s);
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    QTest::mouseClick(page->findChild<QPushButton*>(u"fel"_s), Qt::LeftButton);
    EXPECT_EQ(
        rows(u"kotel"_s, u"kotnev"_s, u"kotossz"_s),
        (QStringList{u"61001 Garanciális céltartalék 210"_s, u"61002 Garanciális céltartalék 300"_s,
                     u"61003 Végkielégítési céltartalék 50"_s}));
    EXPECT_EQ(ruleCodes(), (QStringList{u"610022"_s, u"610032"_s}));
    // "Töröl": the current row goes at once; the others keep their rules.
    g->setCurrentIndex(g->model()->index(0, 0));
    QTest::mouseClick(s->findChild<QPushButton*>(u"torol_kotel"_s), Qt::LeftButton);
    EXPECT_EQ(rows(u"kotel"_s, u"kotnev"_s, u"kotossz"_s),
              (QStringList{u"61002 Garanciális céltartalék 300"_s,
                           u"61003 Végkielégítési céltartalék 50"_s}));
    EXPECT_EQ(ruleCodes(), (QStringList{u"610022"_s, u"610032"_s}));

    // Page 11: leaving with a total unlike line '39' warns with both amounts.
    s->setAktlap(11);
    answer(s, u"egykov"_s, u"2"_s);
    typeCell(grid(s, u"grid_egykov"_s), 0, 0, u"Adott előleg"_s);
    typeCell(grid(s, u"grid_egykov"_s), 0, 1, u"50"_s);
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    s->setAktlap(8);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines.value(1),
              u"a mérleg megfelelő sorának értékével ( 50 <> 0 ) !"_s);

    // Page 2: answer 3 shows both lists; the stored totals follow the amounts.
    s->setAktlap(2);
    answer(s, u"kh"_s, u"3"_s);
    TableGrid* loans = grid(s, u"grid_kolcsr"_s);
    typeCells(loans, 0, {{0, u"Tagi kölcsön"_s}, {1, u"40"_s}});
    EXPECT_EQ(merlk(u"kolcs"_s), 40);
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    answer(s, u"kh"_s, u"5"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines.join(u' '),
              u"Válasszon a megadott pontok közül ( 1,2,3,4, ) !"_s);
    answer(s, u"kh"_s, u"4"_s);
    EXPECT_TRUE(s->findChild<QWidget*>(u"lista_kolcsr"_s) == nullptr ||
                s->findChild<QWidget*>(u"lista_kolcsr"_s)->isHidden());

    // Page 4: the detail list's total is the stored total over five years.
    s->setAktlap(4);
    answer(s, u"futido"_s, u"2"_s);
    EXPECT_FALSE(s->findChild<QWidget*>(u"futossz_blokk"_s)->isHidden());
    EXPECT_TRUE(s->findChild<QWidget*>(u"futkot_blokk"_s)->isHidden());
    answer(s, u"reszlet"_s, u"2"_s);
    EXPECT_FALSE(s->findChild<QWidget*>(u"futkot_blokk"_s)->isHidden());
    TableGrid* term = grid(s, u"grid_futkot"_s);
    typeCells(term, 0, {{0, u"Beruházási hitel"_s}, {1, u"120"_s}});
    EXPECT_EQ(merlk(u"futossz"_s), 120);

    // Page 9: the column totals follow each box.
    s->setAktlap(9);
    answer(s, u"kapcs1"_s, u"2"_s);
    typeInto(s->findChild<AmountBox*>(u"k13"_s), u"100"_s);
    typeInto(s->findChild<AmountBox*>(u"k15"_s), u"30"_s);
    EXPECT_EQ(s->content(9)->findChild<AmountBox*>(u"o1"_s)->amount(), Decimal(130));
    EXPECT_EQ(s->content(9)->findChild<AmountBox*>(u"o2"_s)->amount(), Decimal(0));

    EXPECT_EQ(merlk(u"k13"_s), 100);
    closeScreen(s);
}

TEST_F(K06merl3Test, ARemovedRowLeavesThePrintedTotalEqualToThePrintedRows)
{
    line(u"71"_s, 500);
    k06merl3* s = openScreen();
    ASSERT_TRUE(s);
    s->setAktlap(2);
    answer(s, u"kh"_s, u"1"_s);
    TableGrid* loans = grid(s, u"grid_kolcsr"_s);
    typeCells(loans, 0, {{0, u"Tagi kölcsön"_s}, {1, u"40"_s}});
    QTest::keyClick(loans, Qt::Key_Down);
    typeCells(loans, 1, {{0, u"Bankkölcsön"_s}, {1, u"60"_s}});
    EXPECT_EQ(merlk(u"kolcs"_s), 100);
    // The second row's name emptied: leaving removes it and the stored total follows.
    typeCell(loans, 1, 0, QString());
    closeScreen(s);
    EXPECT_EQ(merlk(u"kolcs"_s), 40);
    const QString text = chapterText().join(u'\n');
    EXPECT_TRUE(text.contains(u"Tagi kölcsön"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Bankkölcsön"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"100"_s)) << text.toStdString();
}

TEST_F(K06merl3Test, AClientWithoutABalanceSheetVersionIsToldWhatToFillFirst)
{
    setRegister({{u"mmod16"_s, u" "_s}});
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    EXPECT_EQ(openScreen(), nullptr);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines.value(0), QString::fromUtf8(chapters::kNoBalanceSheet));
    EXPECT_FALSE(state().menutilt);
}

TEST_F(K06merl3Test, AClientFilledThroughTheScreenPrintsItsGoldenChapter)
{
    line(u"80"_s, 300);
    line(u"71"_s, 500);
    line(u"34"_s, 800);
    k06merl3* s = openScreen();
    ASSERT_TRUE(s);
    answer(s, u"egyebk"_s, u"2"_s);
    TableGrid* g = grid(s, u"grid_kotel"_s);
    typeCells(g, 0, {{0, u"Óvadék"_s}, {1, u"75"_s}});
    s->setAktlap(2);
    answer(s, u"kh"_s, u"1"_s);
    typeCell(grid(s, u"grid_kolcsr"_s), 0, 0, u"Tagi kölcsön"_s);
    typeCell(grid(s, u"grid_kolcsr"_s), 0, 1, u"40"_s);
    s->setAktlap(4);
    answer(s, u"futido"_s, u"2"_s);
    typeInto(s->findChild<AmountBox*>(u"futossz"_s), u"250"_s);
    s->setAktlap(8);
    answer(s, u"kivul"_s, u"2"_s);
    typeCell(grid(s, u"grid_mkivul"_s), 0, 0, u"Bankgarancia"_s);
    typeCell(grid(s, u"grid_mkivul"_s), 0, 1, u"90"_s);
    s->setAktlap(10);
    answer(s, u"kapcs2"_s, u"2"_s);
    typeInto(s->findChild<AmountBox*>(u"k21"_s), u"500"_s);
    s->setAktlap(12);
    answer(s, u"kov"_s, u"2"_s);
    TableGrid* v = grid(s, u"grid_kovet"_s);
    typeCells(v, 0, {{0, u"Vevők"_s}, {1, u"1000"_s}, {2, u"10"_s}, {3, u"5"_s}, {4, u"3"_s}});
    EXPECT_EQ(s->findChild<AmountBox*>(u"sz5"_s)->amount(), Decimal(12));
    // Page 12 is the last page needed: paging past it closes the screen (the equity screen,
    // when registered, opens next).
    EXPECT_EQ(s->command1()->text(), u"Kész / Következő képernyő"_s);
    QPointer<k06merl3> guard = s;
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guard);
    EXPECT_TRUE(stored(u"612"_s));
    closeOpenScreens();
    EXPECT_TRUE(matchesGolden(chapterText(), QStringLiteral(GOLDEN_DIR "33_kepernyo.txt")));

    // The notes' PDF from the print dialog prints the chapter as it was rebuilt.
    EXPECT_TRUE(printsAll(notesPdfLines(), {"Óvadék", "Tagi kölcsön", "Bankgarancia", "Vevők"}));
}

TEST_F(K06merl3Test, TheSecondScreenPagedPastItsLastPageOpensThisOne)
{
    k05merl2* second = k05merl2::run();
    ASSERT_TRUE(second);
    second->setAktlap(second->pageCount());
    QTest::mouseClick(second->command1(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    k06merl3* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<k06merl3*>(w); s && s->isVisible())
            found = s;
    ASSERT_TRUE(found);
    EXPECT_TRUE(state().menutilt);
    closeScreen(found);
}

} // namespace
