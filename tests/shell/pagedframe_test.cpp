#include "platform/forms/buttons.h"
#include "platform/forms/flagtabs.h"
#include "shell/pagedframe.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

/// A frame of `count` pages, the second one scrolled, with its button row.
std::unique_ptr<PagedFrame> frame(int count)
{
    auto f = std::make_unique<PagedFrame>();
    for (int n = 1; n <= count; ++n)
        f->addPage(n == 2 ? PagedFrame::Scrolled : PagedFrame::Plain);
    f->addButtons(u"Kilépés"_s);
    return f;
}

TEST(PagedFrame, PagesAreNamedCaptionedAndFoundByTheirNumber)
{
    auto f = frame(3);
    EXPECT_EQ(f->pageCount(), 3);
    EXPECT_EQ(f->tabs()->objectName(), u"lp"_s);
    for (int n = 1; n <= 3; ++n) {
        ASSERT_TRUE(f->page(n));
        EXPECT_EQ(f->page(n)->objectName(), u"page%1"_s.arg(n));
        EXPECT_EQ(f->captionText(n), u"%1.oldal"_s.arg(n));
    }
    EXPECT_EQ(f->tabs()->widget(0), f->page(1));
    // A scrolled page is the inside of the scroll area that makes the tab.
    auto* area = qobject_cast<QScrollArea*>(f->tabs()->widget(1));
    ASSERT_TRUE(area);
    EXPECT_EQ(area->widget(), f->page(2));
    EXPECT_FALSE(f->page(0));
    EXPECT_FALSE(f->page(4));
}

TEST(PagedFrame, PagingPassesOverDisabledPagesAndEndsAfterTheLastEnabledOne)
{
    auto f = frame(5);
    QSignalSpy fronts(f.get(), &PagedFrame::frontChanged);
    f->setPageEnabled(2, false);
    f->setPageEnabled(5, false);
    EXPECT_EQ(f->enabledPages(), (QList<bool>{true, false, true, true, false}));
    EXPECT_EQ(f->step(1).nextFront, 3);
    EXPECT_EQ(f->step(1).flagPage, 1);
    EXPECT_EQ(f->step(4).nextFront, 0); // page 5 is off: the screen ends
    EXPECT_EQ(f->step(4).flagPage, 4);

    f->setFront(2); // disabled: stays where it was
    EXPECT_EQ(f->front(), 1);
    EXPECT_EQ(fronts.count(), 0);
    f->setFront(4);
    EXPECT_EQ(f->front(), 4);
    ASSERT_EQ(fronts.count(), 1);
    EXPECT_EQ(fronts.at(0).at(0).toInt(), 4);
    f->setFront(9);
    EXPECT_EQ(f->front(), 4);
}

TEST(PagedFrame, TheButtonsAskForPagingAndExitAndLeadingWidgetsStandLeft)
{
    auto f = frame(2);
    QSignalSpy paging(f.get(), &PagedFrame::pagingAsked);
    QSignalSpy exits(f.get(), &PagedFrame::exitAsked);
    auto* first = new FocusButton(u"Ellenőrzés"_s);
    auto* second = new FocusButton(u"Nyomt.kép"_s);
    f->addLeading(first);
    f->addLeading(second);
    f->resize(800, 400);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    EXPECT_EQ(f->command1()->text(), u"Kész / Lapoz"_s);
    EXPECT_EQ(f->command2()->text(), u"Nincs kész / Lapoz"_s);
    EXPECT_EQ(f->kiButton()->text(), u"Kilépés"_s);
    EXPECT_LT(first->x(), second->x());
    EXPECT_LT(second->x() + second->width(), f->command2()->x());
    EXPECT_LT(f->command2()->x(), f->command1()->x());
    EXPECT_LT(f->command1()->x(), f->kiButton()->x());

    QTest::mouseClick(f->command1(), Qt::LeftButton);
    QTest::mouseClick(f->command2(), Qt::LeftButton);
    ASSERT_EQ(paging.count(), 2);
    EXPECT_TRUE(paging.at(0).at(0).toBool());
    EXPECT_FALSE(paging.at(1).at(0).toBool());
    EXPECT_EQ(exits.count(), 0);
    QTest::mouseClick(f->kiButton(), Qt::LeftButton);
    EXPECT_EQ(exits.count(), 1);
}

TEST(PagedFrame, ACaptionTakesItsTextColourAndBoldnessAndABoldOneIsWider)
{
    auto f = frame(3);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->setCaption(2, u"!  2.oldal"_s, Qt::red);
    const int plainWidth = f->tabBar()->tabRect(1).width();
    EXPECT_FALSE(f->captionBold(2));
    f->setCaption(2, u"!  2.oldal"_s, Qt::red, true);
    EXPECT_EQ(f->captionText(2), u"!  2.oldal"_s);
    EXPECT_EQ(f->tabBar()->tabTextColor(1), QColor(Qt::red));
    EXPECT_TRUE(f->captionBold(2));
    EXPECT_FALSE(f->captionBold(1));
    // The bold caption's tab is wider by what the bold font needs more.
    QFont boldFont = f->tabBar()->font();
    boldFont.setBold(true);
    const int extra = QFontMetrics(boldFont).horizontalAdvance(u"!  2.oldal"_s) -
                      QFontMetrics(f->tabBar()->font()).horizontalAdvance(u"!  2.oldal"_s);
    EXPECT_GT(extra, 0);
    EXPECT_EQ(f->tabBar()->tabRect(1).width(), plainWidth + extra);
    // A grab paints the bold caption without complaint.
    EXPECT_FALSE(f->grab().isNull());

    f->setCaption(2, u"2.o K"_s, QColor(0, 0, 128));
    EXPECT_FALSE(f->captionBold(2));
    EXPECT_EQ(f->tabBar()->tabTextColor(1), QColor(0, 0, 128));
    f->setCaption(7, u"x"_s, Qt::red, true); // no such page: nothing happens
    EXPECT_EQ(f->tabs()->count(), 3);
}

// The page whose tab is pressed comes, even where the page left, told before it goes, sets a
// caption that moves the tabs under the pointer.
TEST(PagedFrame, APressedTabBringsItsPageWhenTheCaptionsMoveMeanwhile)
{
    auto f = frame(4);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    QTabBar* bar = f->tabBar();
    const QPoint at = bar->tabRect(2).center();
    QObject::connect(f.get(), &PagedFrame::frontLeaving, f.get(), [&] {
        // The first caption grows by about a tab: the third tab's middle is under the second.
        const QFontMetrics fm(bar->font());
        const int wider = bar->tabRect(2).width() / fm.horizontalAdvance(u'x') + 1;
        f->setCaption(1, u"1.oldal"_s + QString(wider, u'x'), Qt::black);
    });
    QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    ASSERT_EQ(bar->tabAt(at), 1) << "the tabs moved under the pointer";
    EXPECT_EQ(f->front(), 3);
}

// Ctrl+Tab and Ctrl+Shift+Tab turn to the next and the previous enabled page, round from the
// last to the first, from a paging button as from a page's control; no page is told twice.
TEST(PagedFrame, CtrlTabTurnsToTheNextEnabledPageFromEveryControl)
{
    auto f = frame(4);
    f->setPageEnabled(3, false);
    auto* box = new QLineEdit(f->page(1));
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    QSignalSpy leaving(f.get(), &PagedFrame::frontLeaving);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(f->front(), 2);
    f->command1()->setFocus();
    QTest::keyClick(f->command1(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(f->front(), 4) << "page 3 is off";
    QTest::keyClick(f->command1(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(f->front(), 1);
    f->kiButton()->setFocus();
    QTest::keyClick(f->kiButton(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(f->front(), 4);
    EXPECT_EQ(leaving.count(), 4);
}

} // namespace
