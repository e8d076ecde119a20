/*
 * Works out the tab captions from each page's done flag and from whether the page has been left.
 * refresh() has to be told of each page change, since it learns that a page was left only by
 * comparing the new front page with the last one.
 */
#include "chapters/frame/tabcaptions.h"

#include "chapters/frame/lapform.h"

#include <QTabBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace chapters {

TabCaptions::TabCaptions(lapform* form, const QString& doneFormat)
    : m_form(form), m_done(doneFormat)
{
}

void TabCaptions::setFirstCaption(int page, const QString& caption)
{
    m_first.insert(page, caption);
}

QString TabCaptions::caption(int n) const
{
    if (m_form->k(n) && !m_form->showsPlain(n))
        return m_form->chapter().doneCaptionOf(n, m_done);
    if (m_first.contains(n) && !m_left.contains(n))
        return m_first.value(n);
    return u"%1.oldal"_s.arg(n);
}

void TabCaptions::refresh(int front)
{
    // 0 means that no page was in front yet. After refresh(10) and refresh(3), page 10 is in
    // m_left and no longer gets its first caption.
    if (m_front != 0 && m_front != front)
        m_left.insert(m_front);
    m_front = front;
    QTabBar* tabs = m_form->lp()->tabBar();
    for (int n = 1; n <= m_form->pageCount(); ++n) {
        if (!m_form->pageEnabled(n))
            continue;
        tabs->setTabText(n - 1, caption(n));
        QColor colour = Qt::black;
        if (n == front)
            colour = lapform::red();
        else if (m_form->k(n) && !m_form->showsPlain(n))
            colour = lapform::navy();
        tabs->setTabTextColor(n - 1, colour);
    }
}

} // namespace chapters
