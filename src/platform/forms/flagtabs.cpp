#include "platform/forms/flagtabs.h"

#include "platform/forms/editcommit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScreen>
#include <QWheelEvent>

#include <QStyleOptionTab>
#include <QStylePainter>

#include <algorithm>
#include <cstdlib>

namespace {

/// The tabs' captions with half the margin the style gives them: the pages of a screen side
/// by side in its window.
class NarrowTabs : public QProxyStyle
{
public:
    explicit NarrowTabs(QObject* owner) : QProxyStyle(QApplication::style()->name())
    {
        setParent(owner);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        const int v = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? v / 2 : v;
    }
};

/// What a window keeps around its page tabs: its frame and the margins of its layouts.
constexpr int kAroundTabs = 48;

} // namespace

FlagTabBar::FlagTabBar(QWidget* parent) : QTabBar(parent)
{
    setStyle(new NarrowTabs(this));
}

QSize FlagTabBar::minimumSizeHint() const
{
    QSize least = QTabBar::minimumSizeHint();
    int room = sizeHint().width();
    if (const QScreen* s = screen())
        room = std::min(room, s->availableGeometry().width() - kAroundTabs);
    least.setWidth(std::max(least.width(), room));
    return least;
}

void FlagTabBar::tabLayoutChange()
{
    QTabBar::tabLayoutChange();
    // A caption grown (a done page, a bold one) asks its window for the room again.
    const int width = sizeHint().width();
    if (width != m_tabsWidth) {
        m_tabsWidth = width;
        updateGeometry();
    }
}

void FlagTabBar::setTabBold(int index, bool bold)
{
    if (bold == isTabBold(index))
        return;
    if (bold)
        m_bold.insert(index);
    else
        m_bold.remove(index);
    // The tab bar lays its tabs out again, wider for a bold caption, when a caption is set.
    setTabText(index, tabText(index));
}

QFont FlagTabBar::boldFont() const
{
    QFont f = font();
    f.setBold(true);
    return f;
}

QSize FlagTabBar::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    if (isTabBold(index)) {
        const QString text = tabText(index);
        size.rwidth() += QFontMetrics(boldFont()).horizontalAdvance(text) -
                         fontMetrics().horizontalAdvance(text);
    }
    return size;
}

void FlagTabBar::paintEvent(QPaintEvent* event)
{
    // Without a bold caption the tab bar paints as every other one does.
    if (m_bold.isEmpty()) {
        QTabBar::paintEvent(event);
        return;
    }
    QStylePainter p(this);
    // The tab in front overlaps its neighbours: it is drawn last.
    const auto draw = [&](int i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        p.setFont(isTabBold(i) ? boldFont() : font());
        p.drawControl(QStyle::CE_TabBarTab, option);
    };
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex())
            draw(i);
    if (currentIndex() >= 0)
        draw(currentIndex());
}

void FlagTabBar::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const int at = tabAt(pos);
    if (event->button() == Qt::LeftButton && at >= 0 && at != currentIndex() && isTabEnabled(at)) {
        if (!commitEdits(this)) {
            event->accept();
            return;
        }
        emit leavingCurrent(at);
        // What was stored or told may have set other captions, moving the tabs under the
        // pointer: the page whose tab was pressed comes all the same.
        if (tabAt(pos) != at) {
            if (isTabEnabled(at))
                setCurrentIndex(at);
            event->accept();
            return;
        }
    }
    QTabBar::mousePressEvent(event);
}

#if QT_CONFIG(wheelevent)
void FlagTabBar::wheelEvent(QWheelEvent* event)
{
    if (!commitEdits(this)) {
        event->accept();
        return;
    }
    // A notch that turns the page tells the page about to be left while it is still in front.
    const QPoint delta = event->angleDelta();
    const int along = std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    if (std::abs(along) >= QWheelEvent::DefaultDeltasPerStep) {
        const int step = along > 0 ? -1 : 1;
        for (int i = currentIndex() + step; i >= 0 && i < count(); i += step)
            if (isTabEnabled(i) && isTabVisible(i)) {
                emit leavingCurrent(i);
                break;
            }
    }
    QTabBar::wheelEvent(event);
}
#endif
