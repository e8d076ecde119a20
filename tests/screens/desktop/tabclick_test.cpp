// A click on a page's tab brings that page at once, on a desktop's screen (1280 x 800 at
// 11 pt): on the first opening of every paged screen, each later page's tab clicked in turn
// where its caption shows, with the pages' captions as a new client has them and as they
// are once every page is done (wider on some screens). The press goes through the window,
// as the window system delivers it: what stands over the caption (the tab bar's scroll
// buttons among them) takes it.

#include "desktop_fixture.h"
#include "pagedscreens.h"
#include "platform/forms/dialogresponder.h"

#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class TabClick : public DesktopTest,
                 public ::testing::WithParamInterface<std::tuple<screens::Screen, bool>>
{
};

/// A press and its release on `at` of `bar`, through its window.
void click(QTabBar* bar, const QPoint& at)
{
    QWindow* window = bar->window()->windowHandle();
    const QPoint where = bar->mapTo(bar->window(), at);
    QTest::mousePress(window, Qt::LeftButton, {}, where);
    QTest::mouseRelease(window, Qt::LeftButton, {}, where);
}

TEST_P(TabClick, EachLaterPagesTabBringsItsPageAtOnce)
{
    const auto& [row, done] = GetParam();
    DialogResponder dialogs;
    screens::clientFor(row);
    if (done)
        screens::everyPageDone();
    QPointer<QWidget> s = row.open();
    ASSERT_TRUE(s) << "did not open";
    PagedFrame* frame = screens::frameOf(s);
    ASSERT_TRUE(frame);
    QTabBar* bar = frame->tabs()->tabBar();
    int clicked = 0;
    for (int n = frame->front() + 1; n <= frame->pageCount() && s; ++n) {
        if (!frame->pageEnabled(n))
            continue;
        SCOPED_TRACE(bar->tabText(n - 1).toStdString());
        click(bar, bar->tabRect(n - 1).center());
        EXPECT_EQ(frame->front(), n);
        ++clicked;
    }
    EXPECT_GT(clicked, 0);
    delete s.data();
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, TabClick,
                         ::testing::Combine(::testing::ValuesIn(screens::pagedScreens()),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_done" : "_new");
                         });

} // namespace
