/*
 * Holds a progress window from started() to finish(); percentages that arrive outside that span
 * are dropped, and a second finish() does nothing because the first empties the pointer.
 */
#include "clients/windowprogress.h"

WindowProgress::WindowProgress(QString title, QString task, QWidget* parent)
    : m_title(std::move(title)), m_task(std::move(task)), m_parent(parent)
{
}

WindowProgress::~WindowProgress()
{
    finish();
}

void WindowProgress::started()
{
    m_window = std::make_unique<ProgressWindow>(m_title, m_task, m_parent.data());
    m_window->start();
}

void WindowProgress::percent(int percent)
{
    if (m_window)
        m_window->setPercent(percent);
}

void WindowProgress::finish()
{
    if (m_window)
        m_window->finish();
    m_window.reset();
}
