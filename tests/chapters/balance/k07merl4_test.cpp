// The fourth balance-sheet notes screen driven as the user drives it, on a created client with
// a small trial balance and unpaid invoices.

#include "../general/pagetexts.h"
#include "balancetest.h"
#include "chapters/balance/k07merl4.h"
#include "chapters/balance/screens.h"
#include "chapters/balance/texts.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "goldentext.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "printing/chapters.h"
#include "screendriver.h"
#include "shell/routines.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using balance::k07merl4;
using tbl::Decimal;

namespace {

/// The invoices and cut-off options of the chapter's own tests.
struct Chapter34Rows : BalanceChapterTest
{
    using BalanceChapterTest::domesticInvoiceRows;
    using BalanceChapterTest::foreignInvoiceRows;
    using BalanceChapterTest::listingCutOffs;
};

class K07merl4Test : public ScreenDriver<balance::k07merl4>
{
protected:
    void SetUp() override
    {
        ScreenDriver::SetUp();
        printing::resetTextPrograms();
        chapters::registerBalanceTexts();
        registerBalanceScreens();
        window->updateMenu();
        // One account with a credit balance of 300.
        edit(u"foksz"_s, [](tbl::WorkArea& a) {
            a.append({{u"fokszam"_s, u"4411"_s},
                      {u"foknev"_s, u"CÉLTARTALÉK"_s},
                      {u"konyvel"_s, u"1"_s},
                      {u"itart"_s, 0},
                      {u"ikov"_s, 300}});
        });
        edit(u"bemutat"_s, [](tbl::WorkArea& a) {
            a.replace(u"vdat"_s, QDate(2023, 12, 31));
            a.replace(u"kmod"_s, 1);
        });
    }
    void TearDown() override
    {
        printing::resetTextPrograms();
        ScreenDriver::TearDown();
    }

    void reserveLine(int amount)
    {
        edit(u"merlega"_s, [&](tbl::WorkArea& m) {
            m.replaceAll(u"targyev"_s, [&](const tbl::WorkArea& a) {
                return a.text(u"kod"_s).trimmed() == u"59" ? tbl::Value(amount) : tbl::Value(0);
            });
        });
    }

    /// The fifth screen the chain opened goes too.
    static void closeTheNextScreens()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* next = qobject_cast<lapform*>(w); next && next->isVisible())
                next->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void close(k07merl4* s)
    {
        QTest::mouseClick(s->kiButton(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList rows(const QString& table, const QString& fields)
    {
        tbl::Cursor c = select(u"SELECT %1 FROM %2 ORDER BY _r"_s.arg(fields, table));
        QStringList out;
        for (c.goTop(); !c.eof(); c.skip()) {
            QStringList r;
            for (int i = 0; i < fields.count(u',') + 1; ++i)
                r << c.value(i).toString();
            out << r.join(u'/');
        }
        return out;
    }
    bool ruleOn(const QString& code)
    {
        tbl::Cursor c = select(u"SELECT ath, osszeg FROM at WHERE atkod = ?"_s, {code});
        c.goTop();
        return !c.eof() && c.value(0).toBool();
    }
    int accountsOf(const QString& code)
    {
        tbl::Cursor c = select(u"SELECT count(*) FROM athoz WHERE atkod = ?"_s, {code});
        c.goTop();
        return c.value(0).toString().toInt();
    }
    QStringList chapterText()
    {
        return printedLines(session().openDatabase(clientDb(), tbl::OpenMode::Shared), u"34"_s);
    }
    /// The receivable and payable listings: the chapter from the customers' or suppliers'
    /// heading on.
    static QStringList listings(const QStringList& lines)
    {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i] == u"Vevői követelések" || lines[i] == u"Szállítói kötelezettségek")
                return lines.mid(i);
        return {};
    }
    void invoices()
    {
        for (const char* t : {"vevbel", "szallbel"})
            edit(QString::fromLatin1(t), [](tbl::WorkArea& a) {
                for (const tbl::Fields& r : Chapter34Rows::domesticInvoiceRows())
                    a.append(r);
            });
        for (const char* t : {"vevkul", "szallkul"})
            edit(QString::fromLatin1(t), [](tbl::WorkArea& a) {
                for (const tbl::Fields& r : Chapter34Rows::foreignInvoiceRows())
                    a.append(r);
            });
    }
};

TEST_F(K07merl4Test, OpensWithItsPagesAndTheAnswersEnableTheirPages)
{
    k07merl4* s = openScreen();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), u"Mérleghez kapcsolódó kiegészítések  -  4. képernyő"_s);
    EXPECT_TRUE(state().menutilt);
    // A created client: no tied-up reserve line, no tax-base items, no accruals.
    EXPECT_EQ(tab(s, 3), u"Nem kell!"_s);
    EXPECT_EQ(tab(s, 5), u"Nem kell!"_s);
    EXPECT_EQ(tab(s, 7), u"Nem kell"_s);
    EXPECT_FALSE(s->pageEnabled(3));
    EXPECT_TRUE(s->pageEnabled(4));
    // Answer 1 hides the capital tables; 2 shows them with a blank row each.
    EXPECT_FALSE(grid(s, u"grid_anyajt"_s)->isVisibleTo(s->content(1)));
    answer(s, u"jt"_s, u"2"_s);
    EXPECT_TRUE(grid(s, u"grid_anyajt"_s)->isVisibleTo(s->content(1)));
    // The tax-base answer 2 enables page 5, 3 disables it again.
    s->setAktlap(4);
    answer(s, u"adomod"_s, u"2"_s);
    EXPECT_TRUE(s->pageEnabled(5));
    EXPECT_TRUE(grid(s, u"grid_adocsok"_s)->isVisibleTo(s->content(4)));
    answer(s, u"adomod"_s, u"3"_s);
    EXPECT_FALSE(s->pageEnabled(5));
    EXPECT_EQ(tab(s, 5), u"Nem kell!"_s);
    answer(s, u"adomod"_s, u"2"_s);
    // The accruals: 2 enables page 7 with its flag cleared, 1 disables it as done.
    s->setAktlap(6);
    answer(s, u"elhat"_s, u"2"_s);
    EXPECT_TRUE(s->pageEnabled(7));
    EXPECT_FALSE(s->k(7));
    EXPECT_TRUE(s->question(u"elhat2"_s)->isVisibleTo(s->content(8)));
    answer(s, u"elhat"_s, u"1"_s);
    EXPECT_FALSE(s->pageEnabled(7));
    EXPECT_TRUE(s->k(7));
    EXPECT_FALSE(s->question(u"elhat2"_s)->isVisibleTo(s->content(8)));
    answer(s, u"elhat"_s, u"2"_s);
    // Page 8's reason follows its answer; page 10 names the next screen on its buttons.
    s->setAktlap(8);
    EXPECT_FALSE(s->memo(u"halbev"_s)->isVisibleTo(s->content(8)));
    answer(s, u"elhat2"_s, u"2"_s);
    EXPECT_TRUE(s->memo(u"halbev"_s)->isVisibleTo(s->content(8)));
    s->setAktlap(10);
    EXPECT_EQ(s->command1()->text(), u"Kész / Következő képernyő"_s);
    s->setAktlap(9);
    EXPECT_EQ(s->command1()->text(), u"Kész / Lapoz"_s);
    close(s);
    EXPECT_FALSE(state().menutilt);
}

/// A page that the opening finds unnecessary shows its stored done mark instead; in an annual
/// report pages 4 to 7 are "ÉVES" and count as done with the rest finished.
TEST_F(K07merl4Test, UnnecessaryPagesShowTheirStoredMarkAndAnnualPagesCountAsDone)
{
    edit(u"kesz"_s, [](tbl::WorkArea& a) {
        a.replaceAll(u"lkesz"_s, [](const tbl::WorkArea& r) {
            return tbl::Value(r.text(u"lap"_s).trimmed() == u"703");
        });
    });
    k07merl4* s = openScreen();
    ASSERT_TRUE(s);
    EXPECT_EQ(tab(s, 3), u"3.oldal K"_s);
    EXPECT_EQ(tab(s, 5), u"Nem kell!"_s);
    close(s);

    edit(u"bemutat"_s, [](tbl::WorkArea& a) { a.replace(u"kmod"_s, 2); });
    s = openScreen();
    ASSERT_TRUE(s);
    for (int n = 4; n <= 7; ++n)
        EXPECT_EQ(tab(s, n), u"ÉVES"_s) << n;
    // Page 3 is unnecessary too (no reserve line): from page 2 straight to page 8.
    for (int n = 1; n <= 2; ++n)
        QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 8);
    for (int n = 8; n <= 10; ++n)
        QTest::mouseClick(s->command1(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(stored(u"700"_s));
    closeTheNextScreens();
}

TEST_F(K07merl4Test, MovementRowsCloseAndBlankRowsGoWhenThePageIsLeft)
{
    k07merl4* s = openScreen();
    ASSERT_TRUE(s);
    answer(s, u"jt"_s, u"2"_s);
    TableGrid* g = grid(s, u"grid_anyajt"_s);
    typeCells(g, 0, {{0, u"Törzsbetét"_s}, {1, u"100"_s}, {2, u"20"_s}, {3, u"30"_s}});
    EXPECT_EQ(rows(u"anyajt"_s, u"nev, nyit, no, csok, zar"_s),
              QStringList{u"Törzsbetét/100/20/30/90"_s});
    // A second row with amounts but no name, and the blank rows of the other tables, go.
    QTest::keyClick(g, Qt::Key_Down);
    typeCells(g, 1, {{1, u"10"_s}, {3, u"30"_s}});
    EXPECT_EQ(rows(u"anyajt"_s, u"zar"_s), (QStringList{u"90"_s, u"-20"_s}));
    EXPECT_EQ(rows(u"kozosjt"_s, u"nev"_s), QStringList{u""_s});
    s->setAktlap(2);
    EXPECT_EQ(rows(u"anyajt"_s, u"nev"_s), QStringList{u"Törzsbetét"_s});
    EXPECT_TRUE(rows(u"kozosjt"_s, u"nev"_s).isEmpty());
    // Page 6: the totals follow the rows.
    s->setAktlap(6);
    answer(s, u"elhat"_s, u"2"_s);
    TableGrid* e = grid(s, u"grid_ebea"_s);
    typeCells(e, 0, {{0, u"Kamat"_s}, {1, u"100"_s}, {2, u"30"_s}, {3, u"20"_s}});
    EXPECT_EQ(s->findChild<AmountBox*>(u"total_ebea_4"_s)->amount(), Decimal(110));
    EXPECT_EQ(s->findChild<AmountBox*>(u"total_ebea_2"_s)->amount(), Decimal(30));
    close(s);
}

TEST_F(K07merl4Test, TheReserveTakesOverAndAFreedCodeTakesNoRuleWithIt)
{
    reserveLine(5000);
    k07merl4* s = openScreen();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->pageEnabled(3));
    s->setAktlap(3);
    answer(s, u"lekott"_s, u"2"_s);
    EXPECT_EQ(rows(u"lekot"_s, u"tkod"_s), QStringList{u"73001"_s});
    EXPECT_EQ(s->findChild<AmountBox*>(u"mlekot"_s)->amount(), Decimal(5000));
    // F1 in the name: the account's name, and "Igen" binds its credit balance.
    TableGrid* g = grid(s, u"grid_lekot"_s);
    g->setFocus();
    g->setCurrentIndex(g->model()->index(0, 0));
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return).click(u"Igen"_s);
    QTest::keyClick(g, Qt::Key_F1);
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(u"lekot"_s, u"tkod, nev, osszeg"_s), QStringList{u"73001/Céltartalék/300"_s});
    EXPECT_TRUE(ruleOn(u"730012"_s));
    EXPECT_EQ(s->findChild<AmountBox*>(u"vcel"_s)->amount(), Decimal(300));
    // Leaving warns of the difference from the balance sheet, and the page is left.
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    s->setAktlap(4);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines,
              (QStringList{u"A táblázatban megadott tételek összege nem egyenlő "_s,
                           u"az mérleg megfelelő sorának értékével ( 300 <> 5000 ) !"_s}));
    EXPECT_EQ(s->aktlap(), 4);

    // The tax-base lists keep the absolute value of a debit-side take-over.
    answer(s, u"adomod"_s, u"2"_s);
    TableGrid* c = grid(s, u"grid_adocsok"_s);
    EXPECT_EQ(rows(u"adocsok"_s, u"tkod"_s), QStringList{u"74001"_s});
    c->setFocus();
    c->setCurrentIndex(c->model()->index(0, 0));
    dialogs.answer(Qt::Key_Return).click(u"Igen"_s);
    QTest::keyClick(c, Qt::Key_F1);
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(u"adocsok"_s, u"tkod, osszeg"_s), QStringList{u"74001/300"_s});
    EXPECT_EQ(s->findChild<AmountBox*>(u"ocsok"_s)->amount(), Decimal(300));

    // The bound last row of the reserve blanked: leaving the page frees its code and rule.
    s->setAktlap(3);
    typeCell(g, 0, 0, {});
    dialogs.answer(Qt::Key_Return);
    s->setAktlap(4);
    EXPECT_TRUE(rows(u"lekot"_s, u"tkod"_s).isEmpty());
    EXPECT_FALSE(ruleOn(u"730012"_s));
    EXPECT_EQ(accountsOf(u"730012"_s), 0);
    // A new row gets the freed code and nothing of the rule.
    s->setAktlap(3);
    typeCells(g, 0, {{0, u"Fejlesztési tartalék"_s}, {1, u"5000"_s}});
    dialogs.answer(Qt::Key_Return);
    close(s);
    EXPECT_EQ(rows(u"lekot"_s, u"tkod, nev, osszeg"_s),
              QStringList{u"73001/Fejlesztési tartalék/5000"_s});
    EXPECT_FALSE(ruleOn(u"730012"_s));
    EXPECT_EQ(accountsOf(u"730012"_s), 0);
    EXPECT_TRUE(ruleOn(u"740012"_s));
}

TEST_F(K07merl4Test, TheListingPagesShowTheirGroupsByTheAnswers)
{
    k07merl4* s = openScreen();
    ASSERT_TRUE(s);
    s->setAktlap(9);
    // New client data: every control shown, option 5 and no grouping chosen.
    EXPECT_TRUE(s->question(u"vcs"_s)->isVisibleTo(s->content(9)));
    EXPECT_TRUE(s->question(u"vsor"_s)->isVisibleTo(s->content(9)));
    EXPECT_EQ(s->question(u"vsor"_s)->value(), 5);
    EXPECT_EQ(s->question(u"vir"_s)->value(), 2);
    answer(s, u"vcs"_s, u"1"_s);
    EXPECT_TRUE(s->memo(u"vevok"_s)->isVisibleTo(s->content(9)));
    EXPECT_FALSE(s->question(u"vsor"_s)->isVisibleTo(s->content(9)));
    answer(s, u"vevokod"_s, u"3"_s);
    EXPECT_FALSE(s->question(u"vcs"_s)->isVisibleTo(s->content(9)));
    EXPECT_FALSE(s->memo(u"vevok"_s)->isVisibleTo(s->content(9)));
    // Seven is no order of the invoices.
    answer(s, u"vevokod"_s, u"2"_s);
    answer(s, u"vcs"_s, u"2"_s);
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    answer(s, u"vsor"_s, u"7"_s);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines.value(0), u"Válasszon a megadott pontok közül ( 1..6 ) !"_s);
    close(s);
}

/// Each order or summary chosen on pages 9 and 10, with the foreign-currency invoices grouped
/// by direction on one page and not on the other, gives the listing of that layout.
TEST_F(K07merl4Test, TheListingOptionsGiveTheChosenListLayout)
{
    invoices();
    for (const auto& [option, customersGrouped] :
         {std::pair{1, true}, std::pair{2, false}, std::pair{3, true}, std::pair{4, false},
          std::pair{5, true}, std::pair{6, false}}) {
        SCOPED_TRACE(option);
        // The cut-off options belong to the unpaid-invoice screens.
        edit(u"merlk"_s, [&](tbl::WorkArea& a) {
            a.replace(Chapter34Rows::listingCutOffs(option, customersGrouped));
            a.replace(u"vevok"_s, u"A vevők egyenlegét egyeztettük.\r\n\r\n"_s);
        });
        k07merl4* s = openScreen();
        ASSERT_TRUE(s);
        s->setAktlap(9);
        answer(s, u"vevokod"_s, u"2"_s);
        answer(s, u"vcs"_s, u"2"_s);
        answer(s, u"vsor"_s, QString::number(option));
        answer(s, u"vir"_s, customersGrouped ? u"1"_s : u"2"_s);
        s->setAktlap(10);
        answer(s, u"szallkod"_s, u"2"_s);
        answer(s, u"szcs"_s, u"2"_s);
        answer(s, u"szsor"_s, QString::number(option));
        answer(s, u"szir"_s, customersGrouped ? u"2"_s : u"1"_s);
        close(s);
        const QString name = u"34_lista%1_%2.txt"_s.arg(option).arg(
            customersGrouped ? u"vevoirany"_s : u"szallirany"_s);
        const QStringList expected = goldenLines(QStringLiteral(GOLDEN_DIR) + name);
        ASSERT_FALSE(listings(expected).isEmpty()) << name.toStdString();
        EXPECT_EQ(listings(chapterText()).join(u'\n').toStdString(),
                  listings(expected).join(u'\n').toStdString());
    }
}

/// What the pages show with the answers given, read from the widgets: each text and how many
/// times it stands visibly on its page.
TEST_F(K07merl4Test, ThePagesShowTheirCaptionsOptionsAndLabels)
{
    const char* const totals = "Összesen (eFt):  ";
    const char* const leadIn =
        "Az  eszközök értékelése  következtében a társasági adó alapjának számításánál ";
    const PageText cases[] = {
        {4, {}, leadIn, 1},
        {4, {{"adomod", "2"}}, "Ö s s z e s e n :", 2},
        {4, {}, "A táblázatokban új sort  lefelé mutató nyíllal vehet fel!", 1},
        // Accruals detailed: three lists with their totals on each of pages 6 and 7.
        {6, {{"elhat", "2"}}, totals, 3},
        {6, {}, "Költségek, ráfordítások aktív időbeli elhat.", 1},
        {7, {}, totals, 3},
        {8, {}, "45.§ (5) ", 1},
        // Not detailed: the lists go with their totals and the captions of the totals; the
        // question stays, and page 8 keeps only its supplementary text.
        {6, {{"elhat", "1"}}, totals, 0},
        {6, {}, "Költségek, ráfordítások aktív időbeli elhat.", 0},
        {6, {}, "JELENTŐSEBB időbeli elhatárolások részletezése?", 1},
        {6, {}, "2. van", 1},
        {8, {}, "45.§ (5) ", 0},
        {8, {}, "NEM SZABÁLYZOTT KIEGÉSZÍTÉSEK", 1},
    };
    k07merl4* s = openScreen();
    ASSERT_TRUE(s);
    for (const PageText& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(u"page %1: %2"_s.arg(c.page).arg(text).toStdString());
        EXPECT_EQ(pagetexts::shown(pageWith(s, c.page, c.answers)).count(text), c.times);
    }
    close(s);
}

TEST_F(K07merl4Test, AClientFilledThroughTheScreenPrintsItsGoldenChapter)
{
    reserveLine(5000);
    invoices();
    k07merl4* s = openScreen();
    ASSERT_TRUE(s);
    answer(s, u"jt"_s, u"2"_s);
    TableGrid* a = grid(s, u"grid_anyajt"_s);
    typeCells(a, 0, {{0, u"Anyavállalat Zrt. törzsbetét"_s}, {1, u"3000"_s}});
    TableGrid* t = grid(s, u"grid_tarsuljt"_s);
    typeCells(t, 0, {{0, u"Társult A"_s}, {1, u"500"_s}, {2, u"100"_s}});
    s->setAktlap(2);
    answer(s, u"st"_s, u"2"_s);
    TableGrid* e = grid(s, u"grid_sajatt"_s);
    typeCells(e, 0, {{0, u"Tőketartalék"_s}, {1, u"1000"_s}, {2, u"200"_s}, {3, u"Apport"_s}});
    s->setAktlap(3);
    answer(s, u"lekott"_s, u"2"_s);
    TableGrid* r = grid(s, u"grid_lekot"_s);
    typeCells(r, 0, {{0, u"Fejlesztési tartalék"_s}, {1, u"5000"_s}});
    s->setAktlap(4);
    answer(s, u"adomod"_s, u"2"_s);
    TableGrid* c = grid(s, u"grid_adocsok"_s);
    typeCells(c, 0, {{0, u"Értékvesztés visszaírása"_s}, {1, u"1500"_s}});
    TableGrid* n = grid(s, u"grid_adonov"_s);
    typeCells(n, 0, {{0, u"Terven felüli értékcsökkenés"_s}, {1, u"800"_s}});
    s->setAktlap(5);
    TableGrid* m = grid(s, u"grid_atmenet"_s);
    typeCells(
        m, 0,
        {{0, u"Céltartalék"_s}, {1, u"300"_s}, {2, u"Későbbi években csökkenti az adóalapot"_s}});
    s->setAktlap(6);
    answer(s, u"elhat"_s, u"2"_s);
    TableGrid* b = grid(s, u"grid_ebea"_s);
    typeCells(b, 0, {{0, u"Kamatbevétel"_s}, {2, u"120"_s}});
    s->setAktlap(7);
    TableGrid* h = grid(s, u"grid_ebev"_s);
    typeCells(h, 0, {{0, u"Támogatás"_s}, {1, u"1000"_s}, {3, u"100"_s}});
    s->setAktlap(8);
    answer(s, u"elhat2"_s, u"2"_s);
    write(s, u"halbev"_s, u"A támogatást tíz év alatt számoljuk el."_s);
    write(s, u"ebsz"_s, u"Egyéb kiegészítés."_s);
    s->setAktlap(9);
    answer(s, u"vevokod"_s, u"3"_s);
    s->setAktlap(10);
    answer(s, u"szallkod"_s, u"1"_s);
    close(s);
    EXPECT_TRUE(matchesGolden(chapterText(), QStringLiteral(GOLDEN_DIR "34_kepernyo.txt")));

    // The notes' PDF from the print dialog prints the chapter as it was rebuilt.
    const QStringList lines = notesPdfLines();
    EXPECT_TRUE(printsAll(lines, {"Társult A 500 100 0 600", "Fejlesztési tartalék 5.000",
                                  "Céltartalék 300 Későbbi években csökkenti az",
                                  "Szállítói kötelezettség nincs."}));
}

} // namespace
