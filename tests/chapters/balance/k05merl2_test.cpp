// The second balance-sheet notes screen driven as the user drives it, on a created client with
// a balance sheet whose goodwill and provisions lines the test sets.

#include "chapters/balance/k04merl1.h"
#include "chapters/balance/k05merl2.h"
#include "notesscreen_fixture.h"

using namespace Qt::StringLiterals;
using balance::k05merl2;
using tbl::Decimal;

namespace {

using K05merl2Test = OneScreenTest<k05merl2, 32>;

TEST_F(K05merl2Test, OpensWithItsPagesEnabledByTheCompanyFormTheProvisionsLineAndTheAnswers)
{
    EXPECT_TRUE(menu::screen(u"k05merl2"_s));
    k05merl2* s = openScreen();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), u"Mérleghez kapcsolódó kiegészítések  -  2. képernyő"_s);
    EXPECT_EQ(s->pageCount(), 13);
    // A new client: no provisions line, so pages 8 to 10 are not needed; page 12 follows the
    // hazardous-waste answer 1; page 5 the company form.
    for (int n : {8, 9, 10}) {
        EXPECT_FALSE(s->pageEnabled(n)) << n;
        EXPECT_EQ(tab(s, n), u"Nem kell!"_s) << n;
    }
    EXPECT_FALSE(s->pageEnabled(12));
    EXPECT_EQ(tab(s, 12), u"Nem kell"_s);
    const int mform = bemutat(u"mform"_s).toDecimal().toInt64();
    EXPECT_EQ(s->pageEnabled(5), mform == 2 || mform == 3);
    EXPECT_TRUE(s->findChild<QWidget*>(u"tertcsok_blokk"_s)->isHidden());
    EXPECT_TRUE(s->findChild<QWidget*>(u"kkar_blokk"_s)->isHidden());

    // Answer 2 on page 1 shows the table; a row without a name goes when the page is left.
    answer(s, u"tertcsok"_s, u"2"_s);
    EXPECT_FALSE(s->findChild<QWidget*>(u"tertcsok_blokk"_s)->isHidden());
    TableGrid* g = grid(s, u"grid_ertcsval"_s);
    typeCells(g, 0, {{0, u"Gépek"_s}, {1, u"150"_s}, {2, u"120"_s}});
    EXPECT_EQ(rows(u"ertcsval"_s, u"nev"_s, u"ered, megv, elter"_s),
              QStringList{u" Gépek 150/120/30"_s});
    QTest::keyClick(g, Qt::Key_Down);
    typeCells(g, 1, {{1, u"100"_s}, {2, u"130"_s}});
    EXPECT_EQ(s->findChild<AmountBox*>(u"oelter"_s)->amount(), Decimal(0));
    s->setAktlap(2);
    EXPECT_EQ(rows(u"ertcsval"_s, u"nev"_s, u"ered, megv, elter"_s),
              QStringList{u" Gépek 150/120/30"_s});

    // A digit page 6 does not offer is refused with its message and the focus stays.
    s->setAktlap(6);
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    answer(s, u"sreszv"_s, u"3"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, u"Hibás adat!"_s);
    EXPECT_EQ(dialogs.shown()[0].lines.join(u' '),
              u"Válasszon a megadott pontok közül ( 1,2 ) !"_s);

    // Hazardous waste arose: page 12 comes back; the closings follow each row.
    s->setAktlap(11);
    answer(s, u"vhull"_s, u"2"_s);
    EXPECT_TRUE(s->pageEnabled(12));
    EXPECT_EQ(tab(s, 12), u"12.oldal"_s);
    TableGrid* w = grid(s, u"grid_veszhull"_s);
    typeCells(w, 0,
              {{0, u"I. osztály"_s}, {1, u"100"_s}, {3, u"40"_s}, {5, u"30"_s}, {6, u"50"_s}});
    EXPECT_EQ(rows(u"veszhull"_s, u"voszt"_s, u"zm, ze"_s), QStringList{u" I. osztály 110/-50"_s});
    EXPECT_EQ(s->findChild<AmountBox*>(u"h7"_s)->amount(), Decimal(110));
    answer(s, u"vhull"_s, u"3"_s);
    EXPECT_FALSE(s->pageEnabled(12));
    EXPECT_EQ(rows(u"veszhull"_s, u"voszt"_s, u"zm, ze"_s).size(), 1);

    // The last page leads on to the next screen.
    s->setAktlap(13);
    EXPECT_EQ(s->command1()->text(), u"Kész / Következő képernyő"_s);
    s->setAktlap(12 - 1);
    EXPECT_EQ(s->command1()->text(), u"Kész / Lapoz"_s);
    closeScreen(s);
    EXPECT_FALSE(state().menutilt);
}

TEST_F(K05merl2Test, TheGoodwillAnswerFollowsItsBalanceSheetLine)
{
    line(u"07"_s, 120);
    edit(u"merlk"_s, [](tbl::WorkArea& a) { a.replace(u"ucertek"_s, 1); });
    k05merl2* s = openScreen();
    ASSERT_TRUE(s);
    // Corrected at opening without a message.
    EXPECT_EQ(merlk(u"ucertek"_s), 2);
    s->setAktlap(3);
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    answer(s, u"ucertek"_s, u"1"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines.value(0), u"A mérleg megfelelő sora (A I/5) nem üres!"_s);
    EXPECT_EQ(merlk(u"ucertek"_s), 2);
    EXPECT_TRUE(s->findChild<QWidget*>(u"ucok_blokk"_s)->isHidden());
    answer(s, u"ucertek"_s, u"3"_s);
    EXPECT_FALSE(s->findChild<QWidget*>(u"ucok_blokk"_s)->isHidden());
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    answer(s, u"ucertek"_s, u"5"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines.join(u' '),
              u"Válasszon a megadott pontok közül ( 1,2,3,4 !"_s);
    // A refused answer still in its box keeps the screen open: put a valid one back.
    answer(s, u"ucertek"_s, u"3"_s);
    closeScreen(s);

    // Without the line a stored 3 falls back to 1 at opening, and choosing 2 is refused.
    line(u"07"_s, 0);
    s = openScreen();
    ASSERT_TRUE(s);
    EXPECT_EQ(merlk(u"ucertek"_s), 1);
    s->setAktlap(3);
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    answer(s, u"ucertek"_s, u"2"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines.value(0), u"A mérleg megfelelő sora (A I/5) üres!"_s);
    EXPECT_EQ(merlk(u"ucertek"_s), 1);
    closeScreen(s);
}

TEST_F(K05merl2Test, ProvisionTitlesBoundAmountsAndTheTotalAgainstTheBalanceSheet)
{
    line(u"62"_s, 370);
    k05merl2* s = openScreen();
    ASSERT_TRUE(s);
    // With the line the stored answer 1 becomes 2, and page 8 is needed.
    EXPECT_EQ(merlk(u"celtart"_s), 2);
    EXPECT_EQ(merlk(u"celert"_s), 370);
    EXPECT_TRUE(s->pageEnabled(8));
    s->setAktlap(7);
    EXPECT_EQ(rows(u"celtart"_s), QStringList{u"56001  0/0"_s});
    // Two titles ticked: the blank row goes, the titles take the next keys.
    auto* maintenance = s->findChild<QCheckBox*>(u"cim1"_s);
    auto* severance = s->findChild<QCheckBox*>(u"cim3"_s);
    maintenance->click();
    severance->click();
    EXPECT_EQ(rows(u"celtart"_s),
              (QStringList{u"56001 Fenntartási költségek 0/0"_s, u"56002 Végkielégítés 0/0"_s}));
    // F1 in a title: the account's name and, on "Igen", its credit balance bound to the row.
    TableGrid* g = grid(s, u"grid_celtart"_s);
    g->setFocus();
    g->setCurrentIndex(g->model()->index(1, 0));
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Down).answer(Qt::Key_Return).click(u"Igen"_s);
    QTest::keyClick(g, Qt::Key_F1);
    EXPECT_EQ(rows(u"celtart"_s).value(1), u"56002 Végkielégítési céltartalék 50/0"_s);
    EXPECT_EQ(ruleCodes(), QStringList{u"560022"_s});
    EXPECT_EQ(s->findChild<AmountBox*>(u"total_celtart_osszeg"_s)->amount(), Decimal(50));
    // Typing over the bound amount: "Nem" puts the rule's sum back.
    dialogs.clearShown();
    dialogs.click(u"Nem"_s);
    typeCell(g, 1, 1, u"80"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines.value(0),
              u"Az adatok automatikus (F1-mal beállított) átvételét törli?"_s);
    EXPECT_EQ(rows(u"celtart"_s).value(1), u"56002 Végkielégítési céltartalék 50/0"_s);
    typeCell(g, 0, 1, u"320"_s);
    // Unticking removes the row of exactly its title at once, with its total.
    maintenance->click();
    EXPECT_EQ(rows(u"celtart"_s), QStringList{u"56002 Végkielégítési céltartalék 50/0"_s});
    EXPECT_EQ(s->findChild<AmountBox*>(u"total_celtart_osszeg"_s)->amount(), Decimal(50));

    // Leaving the page with a total unlike the line: the two-line warning, the page changes.
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    s->setAktlap(8);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines.value(1),
              u"Ha javítani szeretné lépjen vissza a 7. oldalra!"_s);
    // "Kilép" on page 7: "Javítás" keeps the screen open.
    s->setAktlap(7);
    dialogs.clearShown();
    dialogs.click(u"Javítás"_s);
    QPointer<k05merl2> guard = s;
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(guard);
    EXPECT_EQ(s->aktlap(), 7);
    dialogs.clearShown();
    dialogs.click(u"Kilépés"_s).answer(Qt::Key_Return);
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guard);

    // The recompute refreshes the bound amount from the changed balance.
    edit(u"foksz"_s, [](tbl::WorkArea& a) {
        a.scan([](tbl::WorkArea& r) {
            if (r.text(u"fokszam"_s).trimmed() == u"4212")
                r.replace(u"ikov"_s, 90);
            return true;
        });
    });
    ledger::fokfriss(session().openDatabase(clientDb(), tbl::OpenMode::Shared));
    EXPECT_EQ(rows(u"celtart"_s), QStringList{u"56002 Végkielégítési céltartalék 70/0"_s});
    s = openScreen();
    ASSERT_TRUE(s);
    s->setAktlap(7);
    EXPECT_EQ(s->findChild<AmountBox*>(u"total_celtart_osszeg"_s)->amount(), Decimal(70));
    // A title emptied: the row goes with its rule when the page is left.
    typeCell(grid(s, u"grid_celtart"_s), 0, 0, QString());
    dialogs.answer(Qt::Key_Return);
    s->setAktlap(8);
    EXPECT_TRUE(rows(u"celtart"_s).isEmpty());
    EXPECT_TRUE(ruleCodes().isEmpty());
    closeScreen(s);
}

/// What the bound lists ask as the user meets them: a row of each list whose amount a rule
/// binds, typed over on its page ("Nem" keeps the rule), asks the one question naming F1,
/// the key that binds.
TEST_F(K05merl2Test, CaptionsOptionsAndLabelsAsTheUserMeetsThem)
{
    line(u"62"_s, 370);
    GeneralTest::rows(u"celtart"_s,
                      {{{u"tkod"_s, u"56001"_s}, {u"jogcim"_s, u"Garancia"_s}, {u"osszeg"_s, 30}}});
    GeneralTest::rows(u"kornygar"_s,
                      {{{u"tkod"_s, u"57001"_s}, {u"nev"_s, u"Talaj"_s}, {u"tk"_s, 40}}});
    GeneralTest::rows(u"kapcscg"_s,
                      {{{u"tkod"_s, u"58001"_s}, {u"jogcim"_s, u"Kezesség"_s}, {u"osszeg"_s, 50}}});
    GeneralTest::rows(u"kapcscel"_s,
                      {{{u"tkod"_s, u"59001"_s}, {u"jogcim"_s, u"Per"_s}, {u"osszeg"_s, 60}}});
    std::vector<tbl::Fields> rules;
    for (const auto& [code, sum] : {std::pair{"560012", 30}, std::pair{"570014", 40},
                                    std::pair{"580012", 50}, std::pair{"590012", 60}})
        rules.push_back({{u"atkod"_s, QString::fromLatin1(code)},
                         {u"te"_s, u"E"_s},
                         {u"osszeg"_s, sum},
                         {u"ath"_s, true}});
    GeneralTest::rows(u"at"_s, rules);
    const QString dropQuestion = u"Az adatok automatikus (F1-mal beállított) átvételét törli?"_s;

    k05merl2* s = openScreen();
    ASSERT_TRUE(s);
    struct Row
    {
        const char* what;
        int page;
        const char* answerField; ///< answered 2 first, when given
        const char* list;
        int column;
        QString expected;
    };
    const Row table[] = {
        {"page 7 provisions", 7, nullptr, "grid_celtart", 1, dropQuestion},
        {"page 9 environmental, formed this year", 9, "kornycel", "grid_kornygar", 3, dropQuestion},
        {"page 10 guarantees", 10, "ckapcs", "grid_kapcscg", 1, dropQuestion},
        {"page 10 other related", 10, "ckapcs", "grid_kapcscel", 1, dropQuestion},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.what);
        s->setAktlap(r.page);
        ASSERT_EQ(s->aktlap(), r.page);
        if (r.answerField)
            answer(s, QString::fromLatin1(r.answerField), u"2"_s);
        dialogs.clearShown();
        dialogs.click(u"Nem"_s);
        typeCell(grid(s, QString::fromLatin1(r.list)), 0, r.column, u"99"_s);
        EXPECT_EQ(dialogs.shown().empty() ? u"(nincs kérdés)"_s
                                          : dialogs.shown().front().lines.value(0),
                  r.expected);
    }
    closeScreen(s);
}

TEST_F(K05merl2Test, ARemovedRowLeavesThePrintedTotalEqualToThePrintedRows)
{
    line(u"62"_s, 300);
    k05merl2* s = openScreen();
    ASSERT_TRUE(s);
    s->setAktlap(10);
    answer(s, u"ckapcs"_s, u"2"_s);
    TableGrid* g = grid(s, u"grid_kapcscg"_s);
    typeCells(g, 0, {{0, u"Anyavállalati garancia"_s}, {1, u"100"_s}});
    QTest::keyClick(g, Qt::Key_Down);
    typeCells(g, 1, {{0, u"Leányvállalati garancia"_s}, {1, u"40"_s}});
    EXPECT_EQ(s->findChild<AmountBox*>(u"total_kapcscg_osszeg"_s)->amount(), Decimal(140));
    // The second row's title emptied while the cell is still open when the screen closes.
    typeCell(g, 1, 0, QString());
    closeScreen(s);
    EXPECT_EQ(rows(u"kapcscg"_s), QStringList{u"58001 Anyavállalati garancia 100/0"_s});
    const QString text = chapterText().join(u'\n');
    EXPECT_TRUE(text.contains(u"Anyavállalati garancia"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Leányvállalati"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"140"_s)) << text.toStdString();
}

TEST_F(K05merl2Test, AClientWithoutABalanceSheetVersionIsToldWhatToFillFirst)
{
    setRegister({{u"mmod16"_s, u" "_s}});
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    EXPECT_EQ(openScreen(), nullptr);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines,
              (QStringList{QString::fromUtf8(chapters::kNoBalanceSheet),
                           QString::fromUtf8(chapters::kNoBalanceSheetDetail)}));
    EXPECT_FALSE(state().menutilt);
}

TEST_F(K05merl2Test, AClientFilledThroughTheScreenPrintsItsGoldenChapter)
{
    line(u"07"_s, 120);
    line(u"62"_s, 370);
    k05merl2* s = openScreen();
    ASSERT_TRUE(s);
    answer(s, u"tertcsok"_s, u"2"_s);
    TableGrid* g = grid(s, u"grid_ertcsval"_s);
    typeCells(g, 0, {{0, u"Gépek"_s}, {1, u"150"_s}, {2, u"120"_s}});
    memoText(s, u"tertcsoksz"_s, u"A gépek élettartama hosszabb a tervezettnél."_s);
    s->setAktlap(3);
    answer(s, u"ucertek"_s, u"2"_s);
    s->setAktlap(6);
    answer(s, u"sreszv"_s, u"1"_s);
    s->setAktlap(7);
    s->findChild<QCheckBox*>(u"cim3"_s)->click();
    typeCell(grid(s, u"grid_celtart"_s), 0, 1, u"370"_s);
    typeCell(grid(s, u"grid_celtart"_s), 0, 2, u"25"_s);
    s->setAktlap(8);
    memoText(s, u"celertok"_s, u"A végkielégítések összege nőtt."_s);
    s->setAktlap(9);
    answer(s, u"kornycel"_s, u"1"_s);
    s->setAktlap(13);
    answer(s, u"kkar"_s, u"2"_s);
    auto* amount = s->findChild<AmountBox*>(u"kkarossz"_s);
    typeInto(amount, u"500"_s);
    memoText(s, u"kkarleir"_s, u"Talajszennyezés kármentesítése."_s);
    // Paging past the last page closes the screen and opens the third one (or its menu item).
    QPointer<k05merl2> guard = s;
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guard);
    EXPECT_TRUE(stored(u"513"_s));
    closeOpenScreens();
    EXPECT_TRUE(matchesGolden(chapterText(), QStringLiteral(GOLDEN_DIR "32_kepernyo.txt")));

    // The notes' PDF from the print dialog prints the chapter as it was rebuilt.
    EXPECT_TRUE(printsAll(notesPdfLines(), {"Gépek 150 120 30", "Végkielégítés 370 25",
                                            "Talajszennyezés kármentesítése."}));
}

TEST_F(K05merl2Test, TheFirstScreenPagedPastItsLastPageOpensThisOne)
{
    balance::k04merl1* first = balance::k04merl1::run();
    ASSERT_TRUE(first);
    first->setAktlap(first->pageCount());
    QTest::mouseClick(first->command1(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    k05merl2* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<k05merl2*>(w); s && s->isVisible())
            found = s;
    ASSERT_TRUE(found);
    EXPECT_TRUE(state().menutilt);
    closeScreen(found);
}

} // namespace
