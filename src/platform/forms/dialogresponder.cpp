/*
 * Watches the whole application for modal windows being shown and answers them from a queue. The
 * event filter records the window and defers the answer to the event loop, which a dialog's exec()
 * runs while it is open; respond then waits for activation, runs the hook and delivers one answer
 * as synthetic key or mouse events. A dialog that stays open comes back to respond for the next
 * answer. The application object must exist before a responder is constructed and outlive it.
 */
#include "platform/forms/dialogresponder.h"

#include "platform/forms/messagedialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>

namespace {

// Gives the text a key event carries: Qt::Key_A gives "a", with Shift "A"; a key without a
// character, such as Qt::Key_F1, gives an empty string.
QString keyText(int key, Qt::KeyboardModifiers modifiers)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const QChar c(key);
        return (modifiers & Qt::ShiftModifier) ? QString(c) : QString(c.toLower());
    }
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde && key != Qt::Key_Space)
        return QString(QChar(key));
    switch (key) {
    case Qt::Key_Space:
        return QStringLiteral(" ");
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Escape:
        return QString(QChar(27));
    default:
        return QString();
    }
}

QString withoutMnemonic(QString caption)
{
    // Parks each escaped ampersand so that removing the mnemonic marks spares it: "A && &B"
    // becomes "A & B".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}

// With 10 ms between attempts this waits about half a second before an inactive dialog is answered
// anyway.
constexpr int kActivationAttempts = 50;
constexpr int kSettleMs = 250;

} // namespace

DialogResponder::DialogResponder()
{
    qApp->installEventFilter(this);
}

DialogResponder::~DialogResponder()
{
    qApp->removeEventFilter(this);
}

DialogResponder& DialogResponder::answer(int key, Qt::KeyboardModifiers modifiers)
{
    return answer(std::vector<ResponderKey>{{key, modifiers}});
}

DialogResponder& DialogResponder::answer(std::vector<ResponderKey> keys)
{
    m_queue.push_back({std::move(keys), QString()});
    return *this;
}

DialogResponder& DialogResponder::click(const QString& caption)
{
    m_queue.push_back({{}, caption});
    return *this;
}

bool DialogResponder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && w->isModal()) {
            ShownDialog d;
            d.name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                               : w->objectName();
            d.caption = w->windowTitle();
            const QVariant lines = w->property(kMessageLinesProperty);
            if (lines.isValid())
                d.lines = lines.toStringList();
            else if (auto* box = qobject_cast<QMessageBox*>(w))
                d.lines = box->text().split(QLatin1Char('\n'));
            m_shown.push_back(d);
            // The pointer turns null when the dialog is deleted before the timer fires, and a
            // destroyed responder drops its timers, being their context object.
            QPointer<QWidget> dialog(w);
            QTimer::singleShot(0, this, [this, dialog] { respond(dialog, 0); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void DialogResponder::respond(QPointer<QWidget> dialog, int attempt)
{
    if (!dialog || !dialog->isVisible())
        return;
    // Answer once the window system has made the dialog the active window, so that its
    // controls have the real keyboard focus.
    if (!dialog->isActiveWindow() && attempt < kActivationAttempts) {
        if (attempt == 0)
            dialog->activateWindow();
        QTimer::singleShot(10, this, [this, dialog, attempt] { respond(dialog, attempt + 1); });
        return;
    }
    // The first answer gets here with an attempt from 0 to 50; follow-ups pass 51, which skips
    // both the wait and the hook.
    if (attempt <= kActivationAttempts && m_onOpen)
        m_onOpen(dialog);
    // The hook may have closed the dialog; the answer then stays queued.
    if (!dialog || !dialog->isVisible())
        return;
    if (m_queue.empty()) {
        // Nothing left to answer with: close it, or the test would wait for ever.
        ++m_unexpected;
        if (auto* d = qobject_cast<QDialog*>(dialog.data()))
            d->reject();
        else
            dialog->close();
        return;
    }
    // Taken off the queue before delivery, because a key or click can open another dialog, whose
    // own event loop runs respond again and must find the next answer in front.
    const Answer a = m_queue.front();
    m_queue.pop_front();
    if (!a.clickCaption.isEmpty()) {
        if (!clickButton(dialog, a.clickCaption))
            ++m_unexpected;
    } else {
        for (const ResponderKey& key : a.keys) {
            // A key may close the dialog; the keys left over are dropped, not passed to the next
            // dialog.
            if (!dialog || !dialog->isVisible())
                break;
            pressKey(dialog, key);
        }
    }
    // Still open: a button pressed through its Alt shortcut clicks a moment later; when the
    // dialog is still open after that, the next answer goes to it as well.
    if (dialog && dialog->isVisible())
        QTimer::singleShot(kSettleMs, this,
                           [this, dialog] { respond(dialog, kActivationAttempts + 1); });
}

void DialogResponder::pressKey(QWidget* dialog, const ResponderKey& key)
{
    // The focus may be in another window; then the control the dialog remembers as its focus gets
    // the key, else the dialog itself.
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != dialog)
        target = dialog->focusWidget();
    if (!target)
        target = dialog;
    // sendEvent returns after the handlers have run, and they may have deleted the target.
    QPointer<QWidget> guard(target);
    const QString text = keyText(key.key, key.modifiers);
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    if (guard) {
        QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, text);
        QCoreApplication::sendEvent(guard, &release);
    }
}

// True means a visible button with this caption was found and sent the click; the caller counts
// false as unexpected.
bool DialogResponder::clickButton(QWidget* dialog, const QString& caption)
{
    const auto buttons = dialog->findChildren<QAbstractButton*>();
    for (QAbstractButton* b : buttons) {
        if (!b->isVisible() || withoutMnemonic(b->text()) != caption)
            continue;
        QPointer<QAbstractButton> guard(b);
        const QPointF local = QRectF(b->rect()).center();
        const QPointF global = b->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(b, &press);
        if (guard) {
            QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(guard, &release);
        }
        return true;
    }
    return false;
}
