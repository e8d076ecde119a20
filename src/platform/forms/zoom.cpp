#include "platform/forms/zoom.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QSizeGrip>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QWindow>
#include <cmath>
#include <vector>

ZoomLink::ZoomLink()
    : m_own(std::make_shared<Own>()), m_nagyitas(&m_own->nagyitas), m_pszeles(&m_own->pszeles),
      m_pmagas(&m_own->pmagas), m_pallapot(&m_own->pallapot)
{
}

ZoomLink::ZoomLink(double& nagyitas, int& pszeles, int& pmagas, int& pallapot)
    : m_nagyitas(&nagyitas), m_pszeles(&pszeles), m_pmagas(&pmagas), m_pallapot(&pallapot)
{
}

void ZoomLink::setDesign(int width, int height, int windowState)
{
    *m_pszeles = width;
    *m_pmagas = height;
    *m_pallapot = windowState;
}

int windowStateCode(Qt::WindowStates states)
{
    if (states & Qt::WindowMinimized)
        return 1;
    if (states & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return 2;
    return 0;
}

int zoomScaled(int v, double f)
{
    // Six decimals are far below a pixel and far above the error of one product.
    const double p = std::round(double(v) * f * 1e6) / 1e6;
    return int(std::round(p)); // std::round rounds halves away from zero
}

QRect zoomScaled(const QRect& r, double f)
{
    return QRect(zoomScaled(r.x(), f), zoomScaled(r.y(), f), zoomScaled(r.width(), f),
                 zoomScaled(r.height(), f));
}

QString zoomColumnWidths(const QString& widths, double f)
{
    if (widths.isEmpty())
        return widths;
    QStringList parts = widths.split(QLatin1Char(','));
    for (QString& p : parts) {
        bool ok = false;
        const double n = p.trimmed().toDouble(&ok);
        if (ok)
            p = QString::number(zoomScaled(int(std::lround(n)), f));
    }
    return parts.join(QLatin1Char(','));
}

int gridHeaderHeight(const QTableView* grid)
{
    const QHeaderView* h = grid->horizontalHeader();
    if (h->minimumHeight() > 0 && h->minimumHeight() == h->maximumHeight())
        return h->minimumHeight();
    return h->sizeHint().height();
}

void setGridHeaderHeight(QTableView* grid, int height)
{
    grid->horizontalHeader()->setFixedHeight(std::max(1, height));
}

int gridRowHeight(const QTableView* grid)
{
    return grid->verticalHeader()->defaultSectionSize();
}

void setGridRowHeight(QTableView* grid, int height)
{
    QHeaderView* v = grid->verticalHeader();
    height = std::max(1, height);
    if (v->minimumSectionSize() > height)
        v->setMinimumSectionSize(height);
    v->setDefaultSectionSize(height);
}

QRect availableArea(const QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins windowFrame(const QWidget* window)
{
    QMargins frame;
    if (const QWindow* handle = window->windowHandle())
        frame = handle->frameMargins();
    if (frame.isNull() && !(window->windowFlags() & Qt::FramelessWindowHint)) {
        // Not known until the window is mapped: a title bar of two text lines.
        const int border = 4;
        frame = QMargins(border, 2 * window->fontMetrics().height() + border, border, border);
    }
    return frame;
}

namespace {

/// Moves the window's frame, reckoned by `windowFrame`, to where `place` puts it within the
/// free area. The window's own rect is set, not its frame's position: a window system that
/// tells the frame only once the window is mapped would put the window itself where its
/// frame was asked for, its title bar above the screen.
template <class Place> void placeFrame(QWidget* window, Place place)
{
    const QRect avail = availableArea(window);
    if (avail.isEmpty())
        return;
    const QMargins frame = windowFrame(window);
    const QPoint corner = place(avail, window->geometry().marginsAdded(frame));
    const QRect inner(corner + QPoint(frame.left(), frame.top()), window->size());
    if (inner != window->geometry())
        window->setGeometry(inner);
}

} // namespace

void centreOnScreen(QWidget* window)
{
    placeFrame(window, [](const QRect& avail, const QRect& outer) {
        return QPoint(avail.x() + std::max(0, (avail.width() - outer.width()) / 2),
                      avail.y() + std::max(0, (avail.height() - outer.height()) / 2));
    });
}

void keepOnScreen(QWidget* window)
{
    // As little a move as brings the frame inside; a frame larger than the area keeps its
    // top left corner (title bar and window buttons) on it.
    placeFrame(window, [](const QRect& avail, const QRect& outer) {
        if (avail.contains(outer))
            return outer.topLeft();
        return QPoint(
            std::max(avail.left(), std::min(outer.left(), avail.right() + 1 - outer.width())),
            std::max(avail.top(), std::min(outer.top(), avail.bottom() + 1 - outer.height())));
    });
}

namespace {

// One object of the walk with what it had before the walk changed anything: a child that
// inherits its parent's font would otherwise see the parent's new size and be scaled twice.
struct Node
{
    enum Kind
    {
        Control, // scales position, size and font
        Page,    // a page of a page frame: nothing of its own, only its controls
        Grid,    // a control with columns, row height and header height
    };
    QWidget* w = nullptr;
    Kind kind = Control;
    bool pixelFont = false;
    int fontSize = 0;
    std::vector<int> columns;
    int rowHeight = 0;
    int headerHeight = 0;
};

bool layoutHolds(const QLayout* layout, const QWidget* w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (!item)
            continue;
        if (item->widget() == w)
            return true;
        if (const QLayout* inner = item->layout(); inner && layoutHolds(inner, w))
            return true;
    }
    return false;
}

// Geometry that a layout or a managing parent gives the widget, not the form.
bool geometryManaged(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    if (!parent)
        return false;
    if (parent->layout() && layoutHolds(parent->layout(), w))
        return true;
    return qobject_cast<const QSplitter*>(parent) != nullptr;
}

// Controls whose children are their own parts, not controls of the form.
bool isLeaf(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QProgressBar*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QMenuBar*>(w) ||
           qobject_cast<const QStatusBar*>(w) || qobject_cast<const QToolBar*>(w);
}

void collect(QWidget* w, bool page, std::vector<Node>& out)
{
    Node n;
    n.w = w;
    n.kind = page ? Node::Page : Node::Control;
    const QFont font = w->font();
    n.pixelFont = font.pointSize() <= 0;
    n.fontSize = n.pixelFont ? font.pixelSize() : font.pointSize();
    if (auto* grid = qobject_cast<QTableView*>(w)) {
        n.kind = Node::Grid;
        const QHeaderView* h = grid->horizontalHeader();
        for (int c = 0; c < h->count(); ++c)
            n.columns.push_back(h->sectionSize(c));
        n.rowHeight = gridRowHeight(grid);
        n.headerHeight = gridHeaderHeight(grid);
        out.push_back(std::move(n));
        return; // the cells are drawn with the grid's font: nothing inside is scaled
    }
    out.push_back(std::move(n));

    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            collect(tabs->widget(i), true, out);
        return;
    }
    if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
        for (int i = 0; i < stack->count(); ++i)
            collect(stack->widget(i), true, out);
        return;
    }
    if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
        if (scroll->widget())
            collect(scroll->widget(), false, out);
        return;
    }
    if (isLeaf(w))
        return;
    const auto children = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isWindow() || qobject_cast<QSizeGrip*>(child))
            continue;
        collect(child, false, out);
    }
}

void scaleSizeLimits(QWidget* w, double f)
{
    const QSize min = w->minimumSize();
    const QSize max = w->maximumSize();
    const auto scaleDim = [f](int v) { return v >= QWIDGETSIZE_MAX ? v : zoomScaled(v, f); };
    QSize newMin(zoomScaled(min.width(), f), zoomScaled(min.height(), f));
    const QSize newMax(scaleDim(max.width()), scaleDim(max.height()));
    // A window's lower limit that its layout set stays the layout's: set here it would count
    // as the form's own and keep the window from growing when controls appear later. The
    // layout sets it again from the scaled controls.
    if (const QLayout* l = w->layout();
        w->isWindow() && l && l->sizeConstraint() == QLayout::SetDefaultConstraint) {
        const QSize own = l->totalMinimumSize();
        if (min.width() == own.width())
            newMin.setWidth(0);
        if (min.height() == own.height())
            newMin.setHeight(0);
    }
    if (newMin == min && newMax == max)
        return;
    // Grow the upper limit first when enlarging, the lower one first when shrinking, so
    // the two never cross on the way.
    if (f >= 1) {
        w->setMaximumSize(newMax);
        w->setMinimumSize(newMin);
    } else {
        w->setMinimumSize(newMin);
        w->setMaximumSize(newMax);
    }
}

void scaleGeometry(QWidget* w, double f)
{
    scaleSizeLimits(w, f);
    if (w->isWindow()) {
        if (windowStateCode(w->windowState()) != 0)
            return; // the window system owns the size of a maximised window
    } else if (geometryManaged(w)) {
        return;
    }
    w->setGeometry(zoomScaled(w->geometry(), f));
}

void scaleFont(QWidget* w, const Node& n, double f)
{
    if (n.fontSize <= 0)
        return;
    QFont font = w->font();
    const int size = std::max(1, zoomScaled(n.fontSize, f));
    if (n.pixelFont)
        font.setPixelSize(size);
    else
        font.setPointSize(size);
    w->setFont(font);
}

void apply(const Node& n, double f)
{
    QWidget* w = n.w;
    if (n.kind == Node::Page)
        return;
    scaleGeometry(w, f);
    if (n.kind == Node::Grid) {
        auto* grid = static_cast<QTableView*>(w);
        QHeaderView* h = grid->horizontalHeader();
        // A new font alone must leave the grid's sizes as they were.
        scaleFont(w, n, f);
        for (int c = 0; c < int(n.columns.size()) && c < h->count(); ++c)
            h->resizeSection(c, n.columns[c]);
        setGridRowHeight(grid, n.rowHeight);
        setGridHeaderHeight(grid, n.headerHeight);
        // Then the grid's own sizes, and each column's width.
        setGridHeaderHeight(grid, zoomScaled(n.headerHeight, f));
        setGridRowHeight(grid, zoomScaled(n.rowHeight, f));
        for (int c = 0; c < int(n.columns.size()) && c < h->count(); ++c)
            h->resizeSection(c, zoomScaled(n.columns[c], f));
        return;
    }
    scaleFont(w, n, f);
    const QVariant widths = w->property(kColumnWidthsProperty);
    if (widths.isValid() && !widths.toString().isEmpty())
        w->setProperty(kColumnWidthsProperty, zoomColumnWidths(widths.toString(), f));
}

} // namespace

void zoomWalk(QWidget* root, double f)
{
    if (!root)
        return;
    std::vector<Node> nodes;
    collect(root, false, nodes);
    for (const Node& n : nodes)
        apply(n, f);
}
