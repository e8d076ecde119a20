// Windows on a desktop's screen with a desktop font: every window opens with its whole frame,
// title bar included, inside the screen's free area, and stays there when it grows for
// controls shown later or comes back from a maximise; a window maximised and closed leaves
// its zoom for the next windows; the statement windows take the height the screen gives them.
// The tests run on the 1280 x 800 screen of screen1280.json and again on the screens of
// untold/, whose window system tells no frame: there the frame is the title bar and borders
// a desktop draws.

#include "chapters/documents/k19jegyz.h"
#include "desktop_fixture.h"
#include "everyscreen.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "platform/forms/zoom.h"

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

class DesktopWindows : public DesktopTest
{
protected:
    static QRect freeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    /// The frame around `w`: the one the window system tells, or where it tells none, the
    /// title bar and borders of a desktop's window.
    static QRect outer(const QWidget* w)
    {
        QMargins frame;
        if (const QWindow* handle = w->windowHandle())
            frame = handle->frameMargins();
        if (frame.isNull())
            frame = QMargins(2, 26, 2, 2);
        return w->geometry().marginsAdded(frame);
    }

    /// `w` inside the free area, frame included.
    static void expectInside(const QWidget* w, const char* what)
    {
        const QRect o = outer(w);
        EXPECT_TRUE(freeArea().contains(o))
            << what << ": frame at " << o.x() << "," << o.y() << " " << o.width() << "x"
            << o.height() << " on " << freeArea().width() << "x" << freeArea().height();
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    /// The minutes maximised by the user, then closed: the zoom maximising gave stays.
    void maximiseAndCloseTheMinutes()
    {
        QPointer<QWidget> minutes = screens::shown(chapters::documents::k19jegyz::run());
        ASSERT_TRUE(minutes);
        minutes->showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([] { return state().pallapot == 2; }));
        ASSERT_GT(state().nagyitas, 1.1);
        minutes->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(minutes.isNull() || !minutes->isVisible());
    }
};

using screens::Screen;

class EveryWindow : public DesktopWindows, public ::testing::WithParamInterface<Screen>
{
protected:
    QWidget* open() { return screens::open(GetParam()); }
};

TEST_P(EveryWindow, OpensInsideTheScreenAtTheDesignZoom)
{
    DialogResponder r;
    QPointer<QWidget> w = open();
    ASSERT_TRUE(w);
    settle();
    expectInside(w, GetParam().name);
    delete w.data();
}

TEST_P(EveryWindow, OpensInsideTheScreenAfterAMaximisedWindow)
{
    DialogResponder r;
    maximiseAndCloseTheMinutes();
    const double zoom = state().nagyitas;
    QPointer<QWidget> w = open();
    ASSERT_TRUE(w);
    settle();
    expectInside(w, GetParam().name);
    EXPECT_EQ(w->windowState(), Qt::WindowNoState);
    delete w.data();
    // A window made to fit does not change the zoom the next one opens with.
    EXPECT_DOUBLE_EQ(state().nagyitas, zoom);
}

// Maximised by the user and back to its size: inside the screen again.
TEST_P(EveryWindow, ComesBackFromAMaximiseInsideTheScreen)
{
    DialogResponder r;
    QPointer<QWidget> w = open();
    ASSERT_TRUE(w);
    w->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isMaximized(); }));
    settle();
    w->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isMaximized(); }));
    settle();
    expectInside(w, GetParam().name);
    delete w.data();
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryWindow, ::testing::ValuesIn(screens::everyScreen()),
                         [](const auto& info) { return std::string(info.param.name); });

// The balance sheet, the income statement and the cash flow list as many rows as the screen's
// height holds, at the run's zoom as at the design's.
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
              std::tuple{"incomeStatement", u"eredmko"_s,
                         std::function<QWidget*()>([] { return screens::shown(keredmk::run()); })},
              std::tuple{"cashFlow", u"cash"_s,
                         std::function<QWidget*()>([] { return screens::shown(kcash::run()); })}}) {
            SCOPED_TRACE(name);
            QPointer<QWidget> w = open();
            ASSERT_TRUE(w);
            settle();
            expectInside(w, name);
            // The whole height with the frame the window system tells; where it tells none,
            // all but the room kept for a title bar that may be taller than a desktop's.
            if (!w->windowHandle()->frameMargins().isNull())
                EXPECT_EQ(w->frameGeometry().height(), freeArea().height());
            else
                EXPECT_GE(outer(w).height(), freeArea().height() - 2 * w->fontMetrics().height());
            auto* g = w->findChild<TableGrid*>(grid);
            ASSERT_TRUE(g);
            const int rows = g->viewport()->height() / g->verticalHeader()->defaultSectionSize();
            EXPECT_GE(rows, 15) << "rows in view";
            delete w.data();
        }
    }
}

// Every statement, of each version, walked down by the keyboard from its first amount: its
// last row (a total, that no one types) comes whole into view.
TEST_F(DesktopWindows, TheKeyboardBringsEveryStatementsLastRowIntoView)
{
    struct Case
    {
        const char* name;
        const char16_t* field; ///< the version's field in the register
        const char16_t* version;
        std::function<QWidget*()> open;
        const char16_t* grid;
    };
    const auto balance = [] { return screens::shown(kmerleg::run()); };
    const auto income = [] { return screens::shown(keredmk::run()); };
    const Case cases[] = {
        {"balance sheet A", u"mmod16", u"A", balance, u"merlega"},
        {"balance sheet B", u"mmod16", u"B", balance, u"merlegb"},
        {"micro balance sheet", u"mmod16", u"M", balance, u"merlegm"},
        {"income statement by nature", u"emod16", u"O", income, u"eredmko"},
        {"income statement by function", u"emod16", u"F", income, u"eredmkf"},
        {"micro income statement", u"emod16", u"M", income, u"eredmkm"},
        {"cash flow", u"emod16", u"O", [] { return screens::shown(kcash::run()); }, u"cash"},
    };
    DialogResponder r;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            tbl::DataSession s;
            tbl::WorkArea& ceg = s.use(programDb(), u"ceg"_s, {}, tbl::OpenMode::Shared);
            ceg.setOrder(u"vkod"_s);
            ASSERT_TRUE(ceg.seek(u"001"_s));
            ceg.replace(QString::fromUtf16(c.field), QString::fromUtf16(c.version));
        }
        QPointer<QWidget> w = c.open();
        ASSERT_TRUE(w);
        auto* g = w->findChild<TableGrid*>(QString::fromUtf16(c.grid));
        ASSERT_TRUE(g);
        g->setFocus();
        settle();
        for (int i = 0, row = -1; i < 200 && g->currentIndex().row() != row; ++i) {
            row = g->currentIndex().row();
            QTest::keyClick(g, Qt::Key_Down);
        }
        const int last = g->model()->rowCount() - 1;
        const QRect lastRow = g->visualRect(g->model()->index(last, 1));
        EXPECT_TRUE(g->viewport()->rect().contains(lastRow))
            << "row " << last << " at " << lastRow.y() << "+" << lastRow.height() << " in "
            << g->viewport()->height();
        delete w.data();
    }
}

// The client form grows when the bookkeeping code shows the program's kind and its folder:
// grown, it is still inside the screen.
TEST_F(DesktopWindows, TheClientFormStaysInsideTheScreenWhenItGrows)
{
    DialogResponder r;
    for (const double zoom : {1.0, 1.15}) {
        SCOPED_TRACE(zoom);
        state().nagyitas = zoom;
        QPointer<QWidget> form = screens::clientForm();
        ASSERT_TRUE(form);
        settle();
        expectInside(form, "opened");
        auto* atkod = form->findChild<InputBox*>(u"atkod"_s);
        auto* atvesz = form->findChild<QPushButton*>(u"atvesz"_s);
        ASSERT_TRUE(atkod && atvesz);
        ASSERT_FALSE(atvesz->isVisible());
        atkod->setFocus();
        QTest::keyClicks(atkod, u"012"_s); // typed full, the box moves on by itself
        settle();
        ASSERT_TRUE(atvesz->isVisible());
        expectInside(form, "with the bookkeeping's fields");
        delete form.data();
    }
}

} // namespace
