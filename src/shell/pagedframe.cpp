#include "shell/pagedframe.h"

#include "platform/forms/buttons.h"
#include "platform/forms/editcommit.h"
#include "platform/forms/flagtabs.h"
#include "platform/forms/tablegrid.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

/// Ctrl+Tab (true) or Ctrl+Shift+Tab (false); none for any other key.
std::optional<bool> turnKey(const QKeyEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return std::nullopt;
    if (event->key() == Qt::Key_Backtab)
        return false;
    if (event->key() == Qt::Key_Tab)
        return !(event->modifiers() & Qt::ShiftModifier);
    return std::nullopt;
}

/// Whether `w` is a grid or inside one (a cell's editor): the grid has Ctrl+Tab of its own.
bool inGrid(const QWidget* w)
{
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const TableGrid*>(w))
            return true;
    return false;
}

/// A tab widget that takes the tab bar of bold captions. Ctrl+Tab and Ctrl+Shift+Tab that
/// reach it turn the page as the frame turns it.
class FlagTabs : public QTabWidget
{
public:
    FlagTabs(FlagTabBar* bar, PagedFrame* frame) : QTabWidget(frame), m_frame(frame)
    {
        setTabBar(bar);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (const std::optional<bool> forward = turnKey(event)) {
            m_frame->turn(*forward);
            event->accept();
            return;
        }
        QTabWidget::keyPressEvent(event);
    }

private:
    PagedFrame* m_frame;
};

} // namespace

PagedFrame::PagedFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"pagedFrame"_s);
    m_bar = new FlagTabBar;
    m_tabs = new FlagTabs(m_bar, this);
    m_tabs->setObjectName(u"lp"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs, 1);
    connect(m_tabs, &QTabWidget::currentChanged, this,
            [this](int index) { emit frontChanged(index + 1); });
    connect(m_bar, &FlagTabBar::leavingCurrent, this, &PagedFrame::frontLeaving);
    qApp->installEventFilter(this);
}

PagedFrame::~PagedFrame()
{
    qApp->removeEventFilter(this);
}

void PagedFrame::turn(bool forward)
{
    const int count = pageCount();
    int next = front();
    for (int i = 1; i < count; ++i) {
        const int n = (front() - 1 + (forward ? i : count - i)) % count + 1;
        if (pageEnabled(n)) {
            next = n;
            break;
        }
    }
    if (next == front() || !commitEdits(this))
        return;
    // The page about to be left is told while it is still in front, as on a click.
    emit frontLeaving();
    setFront(next);
}

bool PagedFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+Tab turns the page from whichever control of the window has the keys: a box, a
    // choice list, a paging button, the tabs. A grid has it first: it leaves the grid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const std::optional<bool> forward = turnKey(static_cast<QKeyEvent*>(event));
    if (!forward || !isVisible())
        return false;
    // A key passed on to the parents comes by again: only its first receiver counts.
    QWidget* first = QApplication::focusWidget();
    if (!first)
        first = window();
    if (watched != first || first->window() != window() || inGrid(first))
        return false;
    turn(*forward);
    return true;
}

QWidget* PagedFrame::addPage(PageKind kind)
{
    const int n = pageCount() + 1;
    auto* p = new QWidget;
    p->setObjectName(u"page%1"_s.arg(n));
    QWidget* tab = p;
    if (kind == Scrolled) {
        auto* area = new QScrollArea;
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        area->setFocusPolicy(Qt::NoFocus); // no stop of the Tab chain
        area->setWidget(p);
        tab = area;
    }
    m_pages << p;
    m_tabs->addTab(tab, u"%1.oldal"_s.arg(n));
    return p;
}

int PagedFrame::front() const
{
    return m_tabs->currentIndex() + 1;
}

void PagedFrame::setFront(int n)
{
    if (n >= 1 && n <= pageCount() && pageEnabled(n))
        m_tabs->setCurrentIndex(n - 1);
}

bool PagedFrame::pageEnabled(int n) const
{
    return m_tabs->isTabEnabled(n - 1);
}

void PagedFrame::setPageEnabled(int n, bool on)
{
    if (n >= 1 && n <= pageCount())
        m_tabs->setTabEnabled(n - 1, on);
}

QList<bool> PagedFrame::enabledPages() const
{
    QList<bool> enabled;
    for (int n = 1; n <= pageCount(); ++n)
        enabled << pageEnabled(n);
    return enabled;
}

void PagedFrame::setCaption(int n, const QString& text, const QColor& colour, bool bold)
{
    if (n < 1 || n > pageCount())
        return;
    m_tabs->setTabText(n - 1, text);
    m_bar->setTabTextColor(n - 1, colour);
    m_bar->setTabBold(n - 1, bold);
}

QString PagedFrame::captionText(int n) const
{
    return m_tabs->tabText(n - 1);
}

bool PagedFrame::captionBold(int n) const
{
    return m_bar->isTabBold(n - 1);
}

void PagedFrame::addButtons(const QString& exitCaption)
{
    m_command2 = new FocusButton(u"Nincs kész / Lapoz"_s, this);
    m_command2->setObjectName(u"Command2"_s);
    m_command1 = new FocusButton(u"Kész / Lapoz"_s, this);
    m_command1->setObjectName(u"Command1"_s);
    m_ki = new FocusButton(exitCaption, this);
    m_ki->setObjectName(u"ki"_s);
    m_buttons = new QHBoxLayout;
    m_buttons->addStretch();
    m_buttons->addWidget(m_command2);
    m_buttons->addWidget(m_command1);
    m_buttons->addWidget(m_ki);
    static_cast<QVBoxLayout*>(layout())->addLayout(m_buttons);
    connect(m_command2, &QPushButton::clicked, this, [this] { emit pagingAsked(false); });
    connect(m_command1, &QPushButton::clicked, this, [this] { emit pagingAsked(true); });
    connect(m_ki, &QPushButton::clicked, this, &PagedFrame::exitAsked);
}

void PagedFrame::addLeading(QWidget* w)
{
    if (m_buttons)
        m_buttons->insertWidget(m_leading++, w);
}
