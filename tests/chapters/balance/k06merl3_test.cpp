// The third balance-sheet notes screen driven as the user drives it, on a created client with
// a balance sheet whose liability and receivable lines the test sets.

#include "chapters/balance/k04merl1.h"
#include "chapters/balance/k05merl2.h"
#include "chapters/balance/k06merl3.h"
#include "notesscreen_fixture.h"

#include <QLabel>
#include <QRadioButton>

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

/// What page `n` shows of `text` among its labels: the text, or "(nincs)" when no label
/// showing it is visible on the page.
QString shownLabel(k06merl3* s, int n, const QString& text)
{
    for (QLabel* l : s->content(n)->findChildren<QLabel*>())
        if (l->text() == text && l->isVisibleTo(s->content(n)))
            return text;
    return u"(nincs)"_s;
}

QString optionTexts(k06merl3* s, const QString& field)
{
    QStringList out;
    for (int n = 1; n <= 9; ++n)
        if (QRadioButton* o = s->question(field)->option(n))
            out << o->text();
    return out.join(u" | "_s);
}

/// The captions, options, labels and tabs of the screen as the user meets them, page by page:
/// each row types its answers on its page, then reads what the real widgets show.
TEST_F(K06merl3Test, CaptionsOptionsAndLabelsAsTheUserMeetsThem)
{
    line(u"67"_s, 10);
    line(u"71"_s, 500);
    line(u"80"_s, 300);
    line(u"34"_s, 800);
    edit(u"bemutat"_s, [](tbl::WorkArea& a) { a.replace(u"kulfth"_s, 2); });
    edit(u"kesz"_s, [](tbl::WorkArea& a) {
        a.replaceAll(u"lkesz"_s, [](const tbl::WorkArea& r) {
            return tbl::Value(QStringList{u"608"_s, u"611"_s, u"612"_s, u"613"_s}.contains(
                r.text(u"lap"_s).trimmed()));
        });
    });
    // Amounts bound to the ledger: the two of page 3 and a subordinated liability.
    GeneralTest::rows(
        u"at"_s,
        {{{u"atkod"_s, u"M32001"_s}, {u"te"_s, u"E"_s}, {u"osszeg"_s, 40}, {u"ath"_s, true}},
         {{u"atkod"_s, u"M32002"_s}, {u"te"_s, u"E"_s}, {u"osszeg"_s, 60}, {u"ath"_s, true}},
         {{u"atkod"_s, u"650012"_s}, {u"te"_s, u"E"_s}, {u"osszeg"_s, 30}, {u"ath"_s, true}}});
    GeneralTest::rows(
        u"kotel2"_s,
        {{{u"tkod"_s, u"65001"_s}, {u"kotnev"_s, u"Tagi hitel"_s}, {u"kotossz"_s, 30}}});
    const QString hint = u"A táblázatban új sort  lefelé mutató nyíllal vehet fel!"_s;
    const QString dropQuestion = u"Az adatok automatikus (F1-mal beállított) átvételét törli?"_s;

    k06merl3* s = openScreen();
    ASSERT_TRUE(s);
    // The question asked when a bound amount is typed over (answered "Nem").
    auto askedOnTypingOver = [this](const std::function<void()>& type) {
        dialogs.clearShown();
        dialogs.click(u"Nem"_s);
        type();
        return dialogs.shown().empty() ? u"(nincs kérdés)"_s
                                       : dialogs.shown().back().lines.value(0);
    };
    auto header = [s](const QString& list, int column) {
        TableGrid* g = grid(s, list);
        return g ? g->model()->headerData(column, Qt::Horizontal).toString() : QString();
    };
    // Keys pressed in the receivables' grid, from `column` of its first row.
    auto pressedOnFirstRow = [s](int column, std::initializer_list<Qt::Key> keys) {
        TableGrid* g = grid(s, u"grid_kovet"_s);
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, column));
        for (Qt::Key k : keys)
            QTest::keyClick(g, k);
    };
    auto amountTyped = [s](const char* box, const char* text) {
        typeInto(s->findChild<AmountBox*>(QString::fromLatin1(box)), QString::fromLatin1(text));
    };

    struct Row
    {
        const char* what;
        int page;
        std::vector<std::pair<const char*, const char*>> answers;
        std::function<QString()> read;
        QString expected;
    };
    const Row table[] = {
        // The done captions: "1.o K" to "10.o K", then "11.old K" to "13.old K".
        {"done page 8", 1, {}, [&] { return tab(s, 8); }, u"8.o K"_s},
        {"done page 11", 1, {}, [&] { return tab(s, 11); }, u"11.old K"_s},
        {"done page 12", 1, {}, [&] { return tab(s, 12); }, u"12.old K"_s},
        {"done page 13", 1, {}, [&] { return tab(s, 13); }, u"13.old K"_s},
        // Page 3: both amounts ask the one reset question.
        {"page 3 kul typed over",
         3,
         {{"kotvissza", "2"}},
         [&] { return askedOnTypingOver([&] { amountTyped("kul", "55"); }); },
         dropQuestion},
        {"page 3 visszaf typed over",
         3,
         {{"kotvissza", "2"}},
         [&] { return askedOnTypingOver([&] { amountTyped("visszaf", "65"); }); },
         dropQuestion},
        // Page 4: the new-row hint goes with the detailed list.
        {"page 4 hint, term 1",
         4,
         {{"futido", "1"}},
         [&] { return shownLabel(s, 4, hint); },
         u"(nincs)"_s},
        {"page 4 hint, detail 1",
         4,
         {{"futido", "2"}, {"reszlet", "1"}},
         [&] { return shownLabel(s, 4, hint); },
         u"(nincs)"_s},
        {"page 4 hint, detail 2",
         4,
         {{"futido", "2"}, {"reszlet", "2"}},
         [&] { return shownLabel(s, 4, hint); },
         hint},
        // Page 6: the subordinated liabilities.
        {"page 6 reference",
         6,
         {},
         [&] { return shownLabel(s, 6, u"Nem kötelező!"_s); },
         u"Nem kötelező!"_s},
        {"page 6 question",
         6,
         {},
         [&] { return s->question(u"hatra"_s)->caption()->text(); },
         u"Hátrasorolt kötelezettség"_s},
        {"page 6 options",
         6,
         {},
         [&] { return optionTexts(s, u"hatra"_s); },
         u"1.  nincs | 2.  az alábbiak | 3.  Ne szerepeljen ez a sor a szövegben."_s},
        {"page 6 bound amount typed over",
         6,
         {{"hatra", "2"}},
         [&] {
             return askedOnTypingOver([&] { typeCell(grid(s, u"grid_kotel2"_s), 0, 1, u"45"_s); });
         },
         dropQuestion},
        // Page 8: the other off-balance items.
        {"page 8 options",
         8,
         {},
         [&] { return optionTexts(s, u"kivul"_s); },
         u"1.  nincsenek | 2.  az alábbiak | 3.  Ne szerepeljen ez a sor a szövegben."_s},
        {"page 8 name column", 8, {}, [&] { return header(u"grid_mkivul"_s, 0); }, u"Megnevezés"_s},
        // Page 12: the receivables' valuation.
        {"page 12 options",
         12,
         {},
         [&] { return optionTexts(s, u"kov"_s); },
         u"1.  nem kell. | 2.  az alábbi"_s},
        {"page 12 answer 3 in the box",
         12,
         {{"kov", "3"}},
         [&] {
             return u"%1 %2"_s.arg(merlk(u"kov"_s))
                 .arg(s->findChild<QWidget*>(u"kov_blokk"_s)->isHidden() ? u"rejtve"_s
                                                                         : u"látszik"_s);
         },
         u"3 rejtve"_s},
        {"page 12 totals",
         12,
         {{"kov", "2"}},
         [&] { return shownLabel(s, 12, u"Összesen (eFt):  "_s); },
         u"Összesen (eFt):  "_s},
        {"page 12 hint", 12, {{"kov", "2"}}, [&] { return shownLabel(s, 12, hint); }, hint},
        {"page 12 rows added with Down",
         12,
         {{"kov", "2"}},
         [&] {
             pressedOnFirstRow(1, {Qt::Key_Down, Qt::Key_Down});
             return column(u"kovet"_s, u"tkod"_s).join(u','); // the entry row has none
         },
         u",00001,00002"_s},
        {"page 12 Up in the first row's write-back",
         12,
         {{"kov", "2"}},
         [&] {
             pressedOnFirstRow(4, {Qt::Key_Up});
             return QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                : QString();
         },
         u"kov"_s},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.what);
        if (s->aktlap() != r.page)
            s->setAktlap(r.page);
        ASSERT_EQ(s->aktlap(), r.page);
        for (const auto& [field, digit] : r.answers)
            answer(s, QString::fromLatin1(field), QString::fromLatin1(digit));
        EXPECT_EQ(r.read().toStdString(), r.expected.toStdString());
    }
    closeScreen(s);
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
