#include "platform/forms/flagtabs.h"

#include "platform/forms/editcommit.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <QStyleOptionTab>
#include <QStylePainter>

#include <cstdlib>

FlagTabBar::FlagTabBar(QWidget* parent) : QTabBar(parent) {}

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
    const int at = tabAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && at >= 0 && at != currentIndex() && isTabEnabled(at)) {
        if (!commitEdits(this)) {
            event->accept();
            return;
        }
        emit leavingCurrent(at);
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
