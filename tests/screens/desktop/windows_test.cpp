// Windows on a desktop's screen, 1280 x 800 with a desktop font: a window maximised and closed
// leaves its zoom for the next windows, and every one of them still opens inside the screen's
// free area, its title bar and window buttons on the screen; the statement windows take the
// height the screen gives them.

#include "chapters/balance/k04merl1.h"
#include "chapters/documents/k19jegyz.h"
#include "chapters/general/k02alt3.h"
#include "filing/k00obr.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/tablegrid.h"
#include "platform/forms/zoom.h"
#include "screens_fixture.h"
#include "shell/openscreen.h"
#include "statements/keredmk.h"
#include "statements/kmerleg.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

class DesktopWindows : public ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        m_font = QApplication::font();
        QFont desktop = m_font;
        desktop.setPointSize(11);
        QApplication::setFont(desktop);
    }
    void TearDown() override
    {
        QApplication::setFont(m_font);
        ScreensTest::TearDown();
    }

    /// The screen's free area; the test runs on the 1280 x 800 screen of its platform.
    static QRect freeArea()
    {
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 800))
            << "run with QT_QPA_PLATFORM=offscreen:configfile=screen1280.json (ctest does)";
        return avail;
    }

    /// `w` opened inside the free area, frame included.
    static void expectInside(QWidget* w, const char* what)
    {
        const QRect outer = w->frameGeometry();
        EXPECT_TRUE(freeArea().contains(outer)) << what << ": " << outer.x() << "," << outer.y()
                                                << " " << outer.width() << "x" << outer.height();
    }

    /// The minutes maximised by the user, then closed: the zoom maximising gave stays.
    void maximiseAndCloseTheMinutes()
    {
        QPointer<QWidget> minutes = screens::shown(chapters::documents::k19jegyz::run());
        ASSERT_TRUE(minutes);
        minutes->showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([] { return state().pallapot == 2; }));
        ASSERT_GT(state().nagyitas, 1.2);
        minutes->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(minutes.isNull() || !minutes->isVisible());
    }

    QFont m_font;
};

struct Opened
{
    const char* name;
    std::function<QWidget*()> open;
};

const Opened kWindows[] = {
    {"general3", [] { return screens::shown(general::k02alt3::run()); }},
    {"balance1", [] { return screens::shown(balance::k04merl1::run()); }},
    {"cover", [] { return screens::shown(k00obr::run()); }},
    {"balanceSheet", [] { return screens::shown(kmerleg::run()); }},
    {"incomeStatement", [] { return screens::shown(keredmk::run()); }},
    {"clientForm", [] { return screens::clientForm(); }},
};

TEST_F(DesktopWindows, AfterAMaximisedWindowEveryWindowOpensInsideTheScreen)
{
    DialogResponder r;
    const double before = state().nagyitas;
    maximiseAndCloseTheMinutes();
    const double zoom = state().nagyitas;
    ASSERT_NE(zoom, before);
    for (const Opened& o : kWindows) {
        SCOPED_TRACE(o.name);
        QPointer<QWidget> w = o.open();
        ASSERT_TRUE(w);
        expectInside(w, o.name);
        EXPECT_EQ(w->windowState(), Qt::WindowNoState);
        delete w.data();
        // A window made to fit does not change the zoom the next one opens with.
        EXPECT_DOUBLE_EQ(state().nagyitas, zoom);
    }
}

TEST_F(DesktopWindows, EveryWindowOpensInsideTheScreenAtTheDesignZoom)
{
    DialogResponder r;
    for (const Opened& o : kWindows) {
        SCOPED_TRACE(o.name);
        QPointer<QWidget> w = o.open();
        ASSERT_TRUE(w);
        expectInside(w, o.name);
        delete w.data();
    }
}

// The balance sheet and the income statement list as many rows as the screen's height holds,
// at the run's zoom as at the design's.
TEST_F(DesktopWindows, TheStatementWindowsTakeTheHeightTheScreenGives)
{
    DialogResponder r;
    for (const bool maximisedBefore : {false, true}) {
        SCOPED_TRACE(maximisedBefore ? "after a maximised window" : "at the design zoom");
        if (maximisedBefore)
            maximiseAndCloseTheMinutes();
        for (const auto& [name, grid, open] :
             {std::tuple{"balanceSheet", u"merlega"_s,
                         std::function<QWidget*()>([] { return screens::shown(kmerleg::run()); })},
              std::tuple{"incomeStatement", u"eredmko"_s, std::function<QWidget*()>([] {
                             return screens::shown(keredmk::run());
                         })}}) {
            SCOPED_TRACE(name);
            QPointer<QWidget> w = open();
            ASSERT_TRUE(w);
            expectInside(w, name);
            EXPECT_EQ(w->frameGeometry().height(), freeArea().height());
            auto* g = w->findChild<TableGrid*>(grid);
            ASSERT_TRUE(g);
            const int rows = g->viewport()->height() / g->verticalHeader()->defaultSectionSize();
            EXPECT_GE(rows, 15) << "rows in view";
            delete w.data();
        }
    }
}

} // namespace
