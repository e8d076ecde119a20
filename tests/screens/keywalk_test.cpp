// Every page and every field of every paged screen is reached without the mouse. From the
// field a page puts the focus on, Tab goes round the page's controls (out of a grid by
// Ctrl+Tab), never stopping on the page's scrolling area, and over the paging buttons back
// into the page; then Ctrl+Tab from where the round ended (out of a grid first) turns to the
// next enabled page, and Ctrl+Shift+Tab from the field a page came up with turns back to the
// page before it. The walk ends when it comes round to a page it has walked. The statements
// hold an amount on every line, so that the pages explaining a line are there to walk.

#include "pagedscreens.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/tablegrid.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// Every line of the open year's statements holds `amount` in the current year.
void everyLine(int amount)
{
    tbl::DataSession s;
    auto db = tbl::Database::open(containerPath(state().pkonyv), tbl::OpenMode::Shared);
    for (const QString& table : {u"merlega"_s, u"eredmko"_s})
        s.use(db, table, table, tbl::OpenMode::Exclusive).scan([&](tbl::WorkArea& r) {
            r.replace(u"targyev"_s, amount);
            return true;
        });
}

/// The control the keys of `w` belong to: the grid for a cell's editor, the list for its
/// line editor.
QWidget* fieldOf(QWidget* w)
{
    QWidget* field = w;
    for (QWidget* at = w; at && !at->isWindow(); at = at->parentWidget())
        if (qobject_cast<QAbstractItemView*>(at) || qobject_cast<QComboBox*>(at) ||
            qobject_cast<QAbstractSpinBox*>(at))
            field = at;
    return field;
}

bool isGrid(const QWidget* field)
{
    return qobject_cast<const TableGrid*>(field) != nullptr;
}

QString nameOf(const QWidget* w)
{
    if (!w)
        return u"(none)"_s;
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

/// The fields of `page` the keyboard should reach: every control shown there that takes the
/// focus by Tab.
QList<QWidget*> fieldsOf(QWidget* page)
{
    QList<QWidget*> out;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) ||
            w->focusProxy() || fieldOf(w) != w)
            continue;
        out << w;
    }
    return out;
}

class KeyWalk : public ScreensTest, public ::testing::WithParamInterface<screens::Screen>
{
protected:
    /// Where the keys go once what a key did has settled (a message it showed gave the keys
    /// back to the screen).
    static QWidget* focus()
    {
        QCoreApplication::processEvents();
        QWidget* at = QApplication::focusWidget();
        for (int i = 0; i < 50 && !at; ++i) {
            QTest::qWait(10);
            at = QApplication::focusWidget();
        }
        return at;
    }

    /// Ctrl+Tab (or Ctrl+Shift+Tab) where the focus is until a page other than `page` is in
    /// front: a second one only when the first came out of a grid. Whether it turned.
    static bool turnFrom(PagedFrame* frame, int page, bool forward)
    {
        for (int press = 0; press < 2 && frame->front() == page; ++press) {
            QWidget* at = focus();
            if (!at)
                return false;
            const bool fromGrid = isGrid(fieldOf(at));
            if (forward)
                QTest::keyClick(at, Qt::Key_Tab, Qt::ControlModifier);
            else
                QTest::keyClick(at, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            if (frame->front() != page)
                return true;
            if (!fromGrid) {
                ADD_FAILURE() << (forward ? "Ctrl+Tab" : "Ctrl+Shift+Tab") << " on page " << page
                              << " from " << nameOf(at).toStdString() << " turns no page";
                return false;
            }
            if (focus() && fieldOf(focus()) == fieldOf(at)) {
                ADD_FAILURE() << (forward ? "Ctrl+Tab" : "Ctrl+Shift+Tab") << " on page " << page
                              << " does not leave the grid " << nameOf(at).toStdString();
                return false;
            }
        }
        return frame->front() != page;
    }

    /// Tab round page `page` from where the focus is, out of each grid by Ctrl+Tab, until the
    /// round comes back to a field it reached. The fields reached.
    static QSet<QWidget*> roundOf(PagedFrame* frame, int page)
    {
        QWidget* content = frame->page(page);
        QSet<QWidget*> reached;
        bool wentOut = false;
        for (int key = 0; key < 400; ++key) {
            QWidget* at = focus();
            if (!at)
                break;
            const bool inPage = content->isAncestorOf(at);
            QWidget* field = fieldOf(at);
            if (inPage) {
                if (reached.contains(field) && wentOut)
                    return reached;
                reached.insert(field);
                // The page's scrolling area takes no typing: keys typed there are lost.
                if (qobject_cast<QScrollArea*>(at))
                    ADD_FAILURE() << "Tab stops on the scrolling area of page " << page;
            } else {
                wentOut = true;
            }
            QTest::keyClick(at, Qt::Key_Tab,
                            inPage && isGrid(field) ? Qt::ControlModifier : Qt::NoModifier);
            if (frame->front() != page) {
                ADD_FAILURE() << "Tab from " << nameOf(at).toStdString() << " turned page " << page;
                break;
            }
        }
        ADD_FAILURE() << "Tab does not come round page " << page << " (the focus stays in "
                      << nameOf(focus()).toStdString() << ")";
        return reached;
    }
};

TEST_P(KeyWalk, EveryPageAndEveryFieldIsReachedWithoutTheMouse)
{
    const screens::Screen& row = GetParam();
    DialogResponder dialogs;
    screens::clientFor(row);
    everyLine(100);
    QPointer<QWidget> s = row.open();
    ASSERT_TRUE(s) << "did not open";
    PagedFrame* frame = screens::frameOf(s);
    ASSERT_TRUE(frame);

    QList<int> walked;
    QStringList missed;
    int before = 0;
    while (s && !walked.contains(frame->front())) {
        const int page = frame->front();
        SCOPED_TRACE(u"page %1"_s.arg(page).toStdString());
        walked << page;
        ASSERT_TRUE(focus() && s->isAncestorOf(focus())) << "no field has the keys";
        if (before != 0) {
            // Back to the page before, and on again.
            ASSERT_TRUE(turnFrom(frame, page, false));
            EXPECT_EQ(frame->front(), before) << "Ctrl+Shift+Tab";
            ASSERT_TRUE(turnFrom(frame, frame->front(), true));
            ASSERT_EQ(frame->front(), page) << "Ctrl+Tab";
        }
        const QSet<QWidget*> reached = roundOf(frame, page);
        for (QWidget* w : fieldsOf(frame->page(page)))
            if (!reached.contains(w))
                missed << u"page %1: %2"_s.arg(page).arg(nameOf(w));
        before = page;
        if (!turnFrom(frame, page, true))
            break;
    }
    ASSERT_TRUE(s);
    for (int n = 1; n <= frame->pageCount(); ++n) {
        if (frame->pageEnabled(n)) {
            EXPECT_TRUE(walked.contains(n)) << "page " << n << " not reached";
        }
    }
    EXPECT_TRUE(missed.isEmpty()) << missed.join(u'\n').toStdString();
    delete s.data();
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, KeyWalk, ::testing::ValuesIn(screens::pagedScreens()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
