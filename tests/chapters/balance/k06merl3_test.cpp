// The third balance-sheet notes screen driven as the user drives it, on a created client with
// a balance sheet whose liability and receivable lines the test sets.

#include "../general/general_fixture.h"
#include "chapters/balance/k04merl1.h"
#include "chapters/balance/k05merl2.h"
#include "chapters/balance/k06merl3.h"
#include "chapters/balance/screens.h"
#include "chapters/balance/texts.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/screentables.h"
#include "chapters/general/screens.h"
#include "chapters/general/texts.h"
#include "goldentext.h"
#include "ledger/fokfriss.h"
#include "pdftext.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/tablegrid.h"
#include "printing/chapters.h"
#include "printing/nyomtat.h"
#include "shell/routines.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using balance::k05merl2;
using balance::k06merl3;
using tbl::Decimal;

namespace {

// The trial balance (opening debit, opening credit, closing debit, closing credit):
//   4211 Garanciális céltartalék 0 100 0 300     4212 Végkielégítési céltartalék 0 0 20 70
// (their credit balances stand for liabilities here).
class K06merl3Test : public GeneralTest
{
protected:
    void SetUp() override
    {
        GeneralTest::SetUp();
        printing::resetTextPrograms();
        chapters::registerGeneralTexts();
        chapters::registerBalanceTexts();
        registerGeneralScreens();
        registerBalanceScreens();
        window->updateMenu();
        edit(u"foksz"_s, [](tbl::WorkArea& a) {
            a.append({{u"fokszam"_s, u"4211"_s},
                      {u"foknev"_s, u"GARANCIÁLIS CÉLTARTALÉK"_s},
                      {u"konyvel"_s, u"1"_s},
                      {u"nykov"_s, 100},
                      {u"ikov"_s, 300}});
            a.append({{u"fokszam"_s, u"4212"_s},
                      {u"foknev"_s, u"Végkielégítési céltartalék"_s},
                      {u"konyvel"_s, u"1"_s},
                      {u"itart"_s, 20},
                      {u"ikov"_s, 70}});
        });
    }
    void TearDown() override
    {
        printing::resetTextPrograms();
        GeneralTest::TearDown();
    }
    /// The current-year amount of balance-sheet line `kod`.
    void line(const QString& kod, int amount)
    {
        edit(u"merlega"_s, [&](tbl::WorkArea& a) {
            a.scan([&](tbl::WorkArea& r) {
                if (r.text(u"kod"_s).trimmed() == kod)
                    r.replace(u"targyev"_s, amount);
                return true;
            });
        });
    }
    k06merl3* openScreen()
    {
        k06merl3* s = k06merl3::run();
        if (s) {
            s->activateWindow();
            const bool active = QTest::qWaitForWindowActive(s);
            Q_UNUSED(active);
        }
        return s;
    }
    static void closeScreen(lapform* s)
    {
        QTest::mouseClick(s->kiButton(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QString tab(lapform* s, int n) { return s->lp()->tabBar()->tabText(n - 1); }
    static TableGrid* grid(QWidget* s, const QString& name)
    {
        auto* list = s->findChild<chapters::PageList*>(name);
        EXPECT_NE(list, nullptr) << name.toStdString();
        return list ? list->grid() : nullptr;
    }
    static void typeCell(TableGrid* g, int row, int column, const QString& text)
    {
        g->setFocus();
        g->setCurrentIndex(g->model()->index(row, column));
        QTest::keyClick(g, Qt::Key_F2);
        QWidget* editor = g->focusWidget();
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            line->selectAll();
            if (text.isEmpty())
                QTest::keyClick(editor, Qt::Key_Delete);
            else
                line->insert(text);
        }
        QTest::keyClick(editor, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    static void answer(lapform* s, const QString& field, const QString& digit)
    {
        chapters::Question* q = static_cast<chapters::ChapterScreen*>(s)->question(field);
        ASSERT_NE(q, nullptr) << field.toStdString();
        typeInto(q->box(), digit);
        QCoreApplication::processEvents();
    }
    static void memoText(lapform* s, const QString& field, const QString& text)
    {
        chapters::MemoEditor* m = static_cast<chapters::ChapterScreen*>(s)->memo(field);
        ASSERT_NE(m, nullptr) << field.toStdString();
        m->edit()->setFocus();
        m->edit()->setPlainText(text);
    }
    /// "key title formed/used" of a provisions list.
    QStringList rows(const QString& table, const QString& name = u"jogcim"_s,
                     const QString& amounts = u"osszeg, felh"_s)
    {
        const bool keyed = table == u"kotel" || table == u"kotel2" || table == u"egykov";
        tbl::Cursor c = select((keyed ? u"SELECT tkod, %1, %2 FROM %3 ORDER BY tkod"_s
                                      : u"SELECT '', %1, %2 FROM %3 ORDER BY _r"_s)
                                   .arg(name, amounts, table));
        QStringList out;
        const int n = int(amounts.count(u',')) + 1;
        for (c.goTop(); !c.eof(); c.skip()) {
            QStringList v;
            for (int i = 0; i < n; ++i)
                v << c.value(2 + i).toDecimal().toString(0);
            out << u"%1 %2 %3"_s.arg(c.value(0).toString().trimmed(),
                                     c.value(1).toString().trimmed(), v.join(u'/'));
        }
        return out;
    }
    QStringList ruleCodes()
    {
        tbl::Cursor c = select(u"SELECT atkod FROM at WHERE ath ORDER BY atkod"_s);
        QStringList out;
        for (c.goTop(); !c.eof(); c.skip())
            out << c.value(0).toString().trimmed();
        return out;
    }
    QStringList chapterText(const QString& code = u"33"_s)
    {
        return printedLines(session().openDatabase(clientDb(), tbl::OpenMode::Shared), code);
    }
    int merlk(const QString& field)
    {
        tbl::Cursor c = select(u"SELECT %1 FROM merlk"_s.arg(field));
        c.goTop();
        return int(c.value(0).toDecimal().toInt64());
    }
};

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

    // Page 2: answer 3 shows both lists; the stored totals follow the amounts.
    s->setAktlap(2);
    answer(s, u"kh"_s, u"3"_s);
    TableGrid* loans = grid(s, u"grid_kolcsr"_s);
    typeCell(loans, 0, 0, u"Tagi kölcsön"_s);
    typeCell(loans, 0, 1, u"40"_s);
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
    typeCell(term, 0, 0, u"Beruházási hitel"_s);
    typeCell(term, 0, 1, u"120"_s);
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
    typeCell(loans, 0, 0, u"Tagi kölcsön"_s);
    typeCell(loans, 0, 1, u"40"_s);
    QTest::keyClick(loans, Qt::Key_Down);
    typeCell(loans, 1, 0, u"Bankkölcsön"_s);
    typeCell(loans, 1, 1, u"60"_s);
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
    typeCell(g, 0, 0, u"Óvadék"_s);
    typeCell(g, 0, 1, u"75"_s);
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
    typeCell(v, 0, 0, u"Vevők"_s);
    typeCell(v, 0, 1, u"1000"_s);
    typeCell(v, 0, 2, u"10"_s);
    typeCell(v, 0, 3, u"5"_s);
    typeCell(v, 0, 4, u"3"_s);
    EXPECT_EQ(s->findChild<AmountBox*>(u"sz5"_s)->amount(), Decimal(12));
    // Page 12 is the last page needed: paging past it closes the screen (the equity screen,
    // when registered, opens next).
    EXPECT_EQ(s->command1()->text(), u"Kész / Következő képernyő"_s);
    QPointer<k06merl3> guard = s;
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guard);
    EXPECT_TRUE(stored(u"612"_s));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* next = qobject_cast<lapform*>(w); next && next->isVisible())
            closeScreen(next);
    EXPECT_TRUE(matchesGolden(chapterText(), QStringLiteral(GOLDEN_DIR "33_kepernyo.txt")));

    // The notes' PDF from the print dialog prints the chapter as it was rebuilt.
    const QString exportFolder = folder.path() + u"export/"_s;
    QDir().mkpath(exportFolder);
    edit(u"obradat"_s, [&](tbl::WorkArea& a) {
        if (a.eof())
            a.appendBlank();
        a.replace(u"exphely"_s, exportFolder);
    });
    state().nydat = QDate(2024, 4, 30);
    nyomtat f;
    ASSERT_TRUE(f.ready());
    f.logic().askPdfFile = [&](const QString& to, const QString&) {
        return QDir(to).filePath(u"melleklet.pdf"_s);
    };
    FocusButton* pdf = f.button(printing::Output::Notes, statements::PrintButton::Pdf);
    ASSERT_TRUE(pdf);
    QTest::mouseClick(pdf, Qt::LeftButton);
    const QStringList lines = squeezedLines(pdfText(exportFolder + u"melleklet.pdf"_s));
    for (const char* expected : {"Óvadék", "Tagi kölcsön", "Bankgarancia", "Vevők"}) {
        const QString e = QString::fromUtf8(expected);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const QString& l) { return l.contains(e); }))
            << expected << "\n"
            << lines.join(u'\n').toStdString();
    }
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
