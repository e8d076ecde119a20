#pragma once

// Header only, on Qt Widgets alone, so that a bare comparison program can
// watch its own window the same way the program watches its first window.

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>

/// Watches the application's windows until one that `counts` accepts has
/// painted its first frame, then calls `painted` with it once, right after
/// the frame is out (the paint and its flush to the screen are one step, so
/// a call queued during the paint runs after both). Removes itself from the
/// application then; deleting it earlier stops the watch.
class FirstFrame : public QObject
{
public:
    FirstFrame(std::function<bool(QWidget*)> counts, std::function<void(QWidget*)> painted,
               QObject* parent = nullptr)
        : QObject(parent), m_counts(std::move(counts)), m_painted(std::move(painted))
    {
        qApp->installEventFilter(this);
    }
    ~FirstFrame() override { qApp->removeEventFilter(this); }

    /// A frame of a counted window was painted (the call may still be on its way).
    bool seen() const { return m_seen; }
    /// A counted window was shown since the watch began and is up, but has not painted yet.
    bool waiting() const { return !m_seen && m_shown && m_shown->isVisible(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (m_seen || (type != QEvent::Paint && type != QEvent::Show) || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() || !m_counts(w))
            return false;
        if (type == QEvent::Show) {
            m_shown = w;
            return false;
        }
        m_seen = true;
        QMetaObject::invokeMethod(
            this,
            [this, window = QPointer<QWidget>(w)] {
                qApp->removeEventFilter(this);
                if (window)
                    m_painted(window);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<bool(QWidget*)> m_counts;
    std::function<void(QWidget*)> m_painted;
    QPointer<QWidget> m_shown;
    bool m_seen = false;
};

/// Writes the monotonic clock's time in nanoseconds and a line end on the
/// standard output and ends the process at once: what a timed start reports
/// at its first frame to the bench that started it.
[[noreturn]] inline void endWithFrameTime()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    std::_Exit(0);
}
