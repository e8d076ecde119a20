#include "chapters/frame/screenpages.h"

#include "chapters/frame/lapform.h"
#include "platform/forms/tablegrid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace chapters {

namespace {

/// The control that takes the focus from the keyboard is always in view (the first input at
/// the foot of a long page, a move between boxes, the fields an answer opened): once the
/// page's layout has settled, the area of its page scrolls to it. One taken by a click is
/// where the user clicked: the page does not move under the pointer between the press and the
/// release. One filter serves every page of the screen.
class FocusInView : public QObject
{
public:
    FocusInView() { qApp->installEventFilter(this); }

    /// The page whose content is `inner` scrolls in `scroll`.
    void add(QScrollArea* scroll, QWidget* inner) { m_pages.push_back({scroll, inner}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn || !watched->isWidgetType() ||
            static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
            return false;
        auto* now = static_cast<QWidget*>(watched);
        for (const Page& p : m_pages) {
            if (!p.inner->isAncestorOf(now))
                continue;
            QPointer<QWidget> focused(now);
            QTimer::singleShot(0, p.scroll, [scroll = p.scroll, focused] {
                if (focused && focused->hasFocus())
                    scroll->ensureWidgetVisible(focused);
            });
            break;
        }
        return false;
    }

private:
    struct Page
    {
        QScrollArea* scroll;
        QWidget* inner;
    };
    std::vector<Page> m_pages;
};

} // namespace

PageSteps::PageSteps(QObject* parent, QWidget* content, int number)
    : QObject(parent), m_content(content), m_number(number)
{
}

ScreenPages::ScreenPages(lapform& form) : m_form(form)
{
    auto* inView = new FocusInView;
    m_focusInView.reset(inView);
    for (int n = 1; n <= form.pageCount(); ++n) {
        QWidget* page = form.page(n);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        // A long page stays reachable on a small screen.
        auto* scroll = new QScrollArea(page);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        // No stop of the Tab chain: the keys go from the paging buttons to the page's first
        // control, and the area follows the focus into view by itself.
        scroll->setFocusPolicy(Qt::NoFocus);
        auto* inner = new QWidget(scroll);
        inner->setObjectName(page->objectName() + u"_tartalom"_s);
        // A click on the page's empty area takes the focus from the box it was in (the box
        // is left and stored), so the next keys do not land in a box the user has left.
        inner->setFocusPolicy(Qt::ClickFocus);
        scroll->setWidget(inner);
        layout->addWidget(scroll);
        inView->add(scroll, inner);
        m_content.push_back(inner);
    }
    m_steps.assign(m_content.size(), nullptr);
}

ScreenPages::~ScreenPages()
{
    // The steps and their controls hold the screen's tables: they go first, so that nothing
    // of them (a cell editor committing as it is destroyed) reaches a closed table.
    for (PageSteps* s : m_steps)
        delete s;
    for (QWidget* inner : m_content)
        qDeleteAll(inner->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

QWidget* ScreenPages::content(int n) const
{
    return n >= 1 && n <= int(m_content.size()) ? m_content[size_t(n - 1)] : nullptr;
}

void ScreenPages::add(PageSteps* steps)
{
    const int n = steps->number();
    if (n >= 1 && n <= int(m_steps.size()))
        m_steps[size_t(n - 1)] = steps;
}

PageSteps* ScreenPages::steps(int n) const
{
    return n >= 1 && n <= int(m_steps.size()) ? m_steps[size_t(n - 1)] : nullptr;
}

void ScreenPages::activated(int n)
{
    if (m_front == n)
        return;
    if (PageSteps* was = steps(m_front)) {
        was->left();
        if (m_checked != m_front)
            was->leavingCheck();
    }
    m_checked = 0;
    m_front = n;
    if (PageSteps* now = steps(n))
        now->entered();
}

void ScreenPages::leaving()
{
    PageSteps* s = steps(m_front);
    if (!s)
        return;
    s->leavingCheck();
    // The page comes away at once; should it stay in front after all, its next leaving
    // checks again.
    m_checked = m_front;
    QTimer::singleShot(0, &m_deferred, [this] { m_checked = 0; });
}

bool ScreenPages::focusFirstInput(int n) const
{
    PageSteps* s = steps(n);
    QWidget* first = s ? s->firstInput() : nullptr;
    if (!first || !first->isVisibleTo(m_form.page(n)) || !first->isEnabled())
        return false;
    first->setFocus(Qt::TabFocusReason);
    return true;
}

void commitOpenCells(QWidget& form)
{
    // As any other commit: stored, settled and told before the closing goes on.
    for (TableGrid* grid : form.findChildren<TableGrid*>())
        grid->commitEdit();
}

void ScreenPages::refresh()
{
    for (PageSteps* s : m_steps)
        if (s)
            s->refresh();
}

void ScreenPages::closing()
{
    // A cell still being edited is stored before the flags and the text.
    commitOpenCells(m_form);
    if (PageSteps* s = steps(m_front))
        s->left();
}

} // namespace chapters
