// The fifth balance-sheet notes screen driven as the user drives it, on a created client
// (with the deal and fair-valuation lists' default rows).

#include "chapters/balance/k07merl4.h"
#include "chapters/balance/k07merl5.h"
#include "chapters/balance/screens.h"
#include "chapters/balance/texts.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "goldentext.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "printing/chapters.h"
#include "screendriver.h"
#include "shell/routines.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using balance::k07merl5;

namespace {

class K07merl5Test : public ScreenDriver<balance::k07merl5>
{
protected:
    void SetUp() override
    {
        ScreenDriver::SetUp();
        printing::resetTextPrograms();
        chapters::registerBalanceTexts();
        registerBalanceScreens();
        window->updateMenu();
    }
    void TearDown() override
    {
        printing::resetTextPrograms();
        ScreenDriver::TearDown();
    }

    QStringList names(const QString& table) { return column(table, u"nev"_s); }
    QStringList chapterText()
    {
        return printedLines(session().openDatabase(clientDb(), tbl::OpenMode::Shared), u"35"_s);
    }
};

TEST_F(K07merl5Test, TheTwoGatesDisableTheirPagesAndTheDealListsShowTheirDefaultRows)
{
    k07merl5* s = openScreen();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->windowTitle(), u"Mérleghez kapcsolódó kiegészítések  -  5. képernyő"_s);
    // A new client: no off-balance items and no fair valuation.
    for (int n : {2, 5, 9, 11, 15})
        EXPECT_EQ(tab(s, n), u"Nem kell!"_s) << n;
    EXPECT_FALSE(s->question(u"elszv"_s)->isVisibleTo(s->content(1)));
    // "Kész / Lapoz" on page 1 leads to page 10, the last enabled page.
    QTest::mouseClick(s->command1(), Qt::LeftButton);
    EXPECT_EQ(s->aktlap(), 10);
    EXPECT_EQ(s->command1()->text(), u"Kész / Következő képernyő"_s);
    EXPECT_EQ(s->command2()->text(), u"Nincs kész / Következő képernyő"_s);
    EXPECT_FALSE(s->memo(u"feltetsz"_s)->isVisibleTo(s->content(10)));
    // Fair valuation applied: pages 11 to 15 open, the buttons page on.
    answer(s, u"valos"_s, u"2"_s);
    EXPECT_TRUE(s->pageEnabled(11));
    EXPECT_EQ(tab(s, 15), u"15.oldal"_s);
    EXPECT_EQ(s->command1()->text(), u"Kész / Lapoz"_s);
    EXPECT_TRUE(s->memo(u"feltetsz"_s)->isVisibleTo(s->content(10)));
    // The hedge list starts empty: one blank row in front, gone when the page is left.
    s->setAktlap(14);
    EXPECT_EQ(names(u"fedezet"_s), QStringList{u""_s});
    s->setAktlap(15);
    EXPECT_TRUE(names(u"fedezet"_s).isEmpty());
    EXPECT_EQ(s->command1()->text(), u"Kész / Következő képernyő"_s);
    s->setAktlap(13);
    EXPECT_EQ(s->command1()->text(), u"Kész / Lapoz"_s);

    // Off-balance items: the settlement question comes up, its answer shows the lists.
    s->setAktlap(1);
    answer(s, u"merlegki"_s, u"2"_s);
    EXPECT_TRUE(s->pageEnabled(2));
    EXPECT_EQ(tab(s, 9), u"9.oldal"_s);
    EXPECT_TRUE(s->question(u"elszv"_s)->isVisibleTo(s->content(1)));
    EXPECT_FALSE(grid(s, u"grid_elszf"_s)->isVisibleTo(s->content(1)));
    answer(s, u"elszv"_s, u"2"_s);
    EXPECT_TRUE(grid(s, u"grid_elszf"_s)->isVisibleTo(s->content(1)));
    EXPECT_EQ(names(u"elszf"_s), QStringList{u"Le nem zárt származékos ügyletek"_s});
    EXPECT_EQ(names(u"elszb"_s), QStringList{u"Le nem zárt származékos ügyletek"_s});
    // Three blank rows with the down arrow: all gone once the page is left.
    TableGrid* b = grid(s, u"grid_elszb"_s);
    b->setFocus();
    b->setCurrentIndex(b->model()->index(0, 1));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(b, Qt::Key_Down);
    EXPECT_EQ(names(u"elszb"_s).size(), 4);
    s->setAktlap(2);
    EXPECT_EQ(names(u"elszb"_s), QStringList{u"Le nem zárt származékos ügyletek"_s});
    // The answer 1 only hides the lists.
    s->setAktlap(8);
    answer(s, u"hugyv"_s, u"2"_s);
    EXPECT_TRUE(grid(s, u"grid_hugy"_s)->isVisibleTo(s->content(8)));
    EXPECT_FALSE(grid(s, u"grid_opcugy"_s)->isVisibleTo(s->content(8)));
    s->setAktlap(1);
    answer(s, u"merlegki"_s, u"1"_s);
    EXPECT_FALSE(s->pageEnabled(8));
    EXPECT_EQ(names(u"hugy"_s).size(), 6);
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(state().menutilt);
}

/// The tab captions as the user meets them, step by step: pages 3 and 12 are done, their
/// gates closed at opening; a gate that opens shows its pages plain ("3.oldal"), and a done
/// page's done caption comes back only once it is next left.
TEST_F(K07merl5Test, CaptionsOptionsAndLabelsAsTheUserMeetsThem)
{
    edit(u"kesz"_s, [](tbl::WorkArea& a) {
        a.replaceAll(u"lkesz"_s, [](const tbl::WorkArea& r) {
            return tbl::Value(QStringList{u"M03"_s, u"M12"_s}.contains(r.text(u"lap"_s).trimmed()));
        });
    });
    k07merl5* s = openScreen();
    ASSERT_TRUE(s);
    struct Row
    {
        const char* what;
        std::function<void()> step;
        int page;
        QString expected;
    };
    auto nothing = [] {};
    auto to = [s](int n) { return [s, n] { s->setAktlap(n); }; };
    auto answered = [s](int n, const char* field, const char* digit) {
        return [s, n, field, digit] {
            s->setAktlap(n);
            answer(s, QString::fromLatin1(field), QString::fromLatin1(digit));
        };
    };
    const Row table[] = {
        // At opening a done page shows its done caption, closed gate or not.
        {"opening, page 3 done behind its gate", nothing, 3, u"3.o K"_s},
        {"opening, page 4 behind its gate", nothing, 4, u"Nem kell!"_s},
        {"opening, page 12 done behind its gate", nothing, 12, u"12.o K"_s},
        // The off-balance gate opens pages 2 to 9 under their plain captions.
        {"off-balance opened: page 3 done", answered(1, "merlegki", "2"), 3, u"3.oldal"_s},
        {"off-balance opened: page 4", nothing, 4, u"4.oldal"_s},
        {"page 3 in front", to(3), 3, u"3.oldal"_s},
        {"page 3 left", to(4), 3, u"3.o K"_s},
        {"page 4 left undone", to(5), 4, u"4.oldal"_s},
        // Closed and opened again: page 3 plain again until it is next left.
        {"off-balance closed: page 3", answered(1, "merlegki", "1"), 3, u"Nem kell!"_s},
        {"off-balance reopened: page 3", answered(1, "merlegki", "2"), 3, u"3.oldal"_s},
        {"another page left: page 3 still plain", to(2), 3, u"3.oldal"_s},
        // The fair-valuation gate opens pages 11 to 15 the same way.
        {"fair valuation opened: page 12 done", answered(10, "valos", "2"), 12, u"12.oldal"_s},
        {"fair valuation opened: page 15", nothing, 15, u"15.oldal"_s},
        {"page 12 left", [s] { s->setAktlap(12), s->setAktlap(13); }, 12, u"12.o K"_s},
        {"fair valuation closed: page 12", answered(10, "valos", "1"), 12, u"Nem kell!"_s},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.what);
        r.step();
        EXPECT_EQ(tab(s, r.page), r.expected);
    }
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(K07merl5Test, PagingPastTheFourthScreenOpensThisOneAndItsLastPageClosesIt)
{
    balance::k07merl4* four = balance::k07merl4::run();
    ASSERT_TRUE(four);
    four->setAktlap(10);
    QTest::mouseClick(four->command1(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    k07merl5* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<k07merl5*>(w); s && s->isVisible())
            found = s;
    ASSERT_TRUE(found);
    EXPECT_TRUE(stored(u"710"_s));
    EXPECT_TRUE(state().menutilt);
    // Page 1 done, then page 10 done: the screen closes with its chapter done.
    QPointer<k07merl5> guard = found;
    QTest::mouseClick(found->command1(), Qt::LeftButton);
    QTest::mouseClick(found->command1(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(guard);
    EXPECT_TRUE(stored(u"M01"_s));
    EXPECT_TRUE(stored(u"M10"_s));
    EXPECT_TRUE(stored(u"M00"_s));
    EXPECT_FALSE(state().menutilt);
}

TEST_F(K07merl5Test, AClientFilledThroughTheScreenPrintsItsGoldenChapter)
{
    k07merl5* s = openScreen();
    ASSERT_TRUE(s);
    answer(s, u"merlegki"_s, u"2"_s);
    answer(s, u"elszv"_s, u"2"_s);
    TableGrid* f = grid(s, u"grid_elszf"_s);
    typeCells(f, 0, {{2, u"50000"_s}, {3, u"-1200"_s}, {4, u"-300"_s}});
    s->setAktlap(2);
    answer(s, u"leszallv"_s, u"2"_s);
    TableGrid* b = grid(s, u"grid_leszallb"_s);
    typeCells(b, 0,
              {{0, u"Nyersanyag-beszerzési szerződés"_s},
               {1, u"2024.06.30"_s},
               {2, u"9000"_s},
               {3, u"9100"_s}});
    s->setAktlap(7);
    answer(s, u"nkul"_s, u"2"_s);
    write(s, u"nkulsz"_s, u"A különbözet átmeneti."_s);
    s->setAktlap(8);
    answer(s, u"hugyv"_s, u"2"_s);
    TableGrid* h = grid(s, u"grid_hugy"_s);
    typeCells(h, 0, {{1, u"1500"_s}, {2, u"-20"_s}});
    s->setAktlap(9);
    answer(s, u"swapv"_s, u"2"_s);
    TableGrid* w = grid(s, u"grid_swap"_s);
    typeCells(w, 4, {{1, u"10"_s}, {2, u"20"_s}});
    s->setAktlap(10);
    answer(s, u"valos"_s, u"2"_s);
    write(s, u"feltetsz"_s, u"Diszkonttényező: 8%."_s);
    s->setAktlap(11);
    answer(s, u"ertkulv"_s, u"2"_s);
    TableGrid* e = grid(s, u"grid_ertkul"_s);
    typeCells(e, 2, {{1, u"100"_s}, {2, u"10"_s}, {3, u"5"_s}, {4, u"5"_s}});
    s->setAktlap(13);
    answer(s, u"szarmv"_s, u"2"_s);
    TableGrid* z = grid(s, u"grid_szarm"_s);
    typeCell(z, 0, 1, u"1000"_s);
    // Typed under the cash-flow heading, printed under it.
    typeCells(z, 0, {{3, u"30"_s}, {4, u"40"_s}});
    s->setAktlap(15);
    write(s, u"erttartsz"_s, u"A tartalék nem változott."_s);
    QTest::mouseClick(s->kiButton(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(matchesGolden(chapterText(), QStringLiteral(GOLDEN_DIR "35_kepernyo.txt")));

    const QStringList lines = notesPdfLines();
    EXPECT_TRUE(printsAll(lines, {"A különbözet átmeneti.", "A tartalék nem változott."}));
}

} // namespace
