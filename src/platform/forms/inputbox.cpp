#include "platform/forms/inputbox.h"

#include "platform/forms/buttons.h"
#include "platform/forms/messagebox.h"
#include "platform/text/dateformat.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

bool isEditableMaskChar(QChar c)
{
    return QStringLiteral("9#ANX!").contains(c);
}

/// A control of `window` that Tab can give the focus to now.
bool takesTabFocus(const QWidget* w, const QWidget* window)
{
    return w->window() == window && w->isVisible() && w->isEnabled() && !w->focusProxy() &&
           (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

/// The control Tab (or Shift+Tab) goes to from `from`; null when there is none.
QWidget* nextInChain(const QWidget* from, bool forward)
{
    const QWidget* window = from->window();
    for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain();
         w && w != from; w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (takesTabFocus(w, window))
            return w;
    }
    return nullptr;
}

/// Reading order: top to bottom, and left to right on one line.
bool readsBefore(const QWidget* a, const QWidget* b, const QWidget* window)
{
    const QPoint pa = a->mapTo(window, QPoint(0, 0));
    const QPoint pb = b->mapTo(window, QPoint(0, 0));
    return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
}

bool insideItemView(const QWidget* w)
{
    for (const QWidget* at = w->parentWidget(); at && !at->isWindow(); at = at->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(at))
            return true;
    return false;
}

/// Set on the control the focus went to when a box typed full moved on by itself: the Tab or
/// Enter the user presses next was meant for the box just left, and acting on it would pass
/// over this control. Any other key, a click or the focus going elsewhere ends it.
class MovedOnByItself : public QObject
{
public:
    explicit MovedOnByItself(QWidget* w) : QObject(w)
    {
        setObjectName(name());
        w->installEventFilter(this);
    }
    static QString name() { return QStringLiteral("movedOnByItself"); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            case Qt::Key_Shift:
            case Qt::Key_Control:
            case Qt::Key_Alt:
            case Qt::Key_Meta:
            case Qt::Key_AltGr:
                return false;
            default:
                break;
            }
            const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
            // Enter too, also on a button: meant to confirm the box just left, it would turn
            // the page or start what the button does.
            const bool swallowed = mods == Qt::NoModifier &&
                                   (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Return ||
                                    key->key() == Qt::Key_Enter);
            end();
            return swallowed;
        }
        case QEvent::FocusOut:
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
            end();
            return false;
        default:
            return false;
        }
    }

private:
    void end()
    {
        parent()->removeEventFilter(this);
        deleteLater();
    }
};

/// Runs its step once the mouse button held now is released (after the release has done
/// what it does).
class AfterRelease : public QObject
{
public:
    AfterRelease(QObject* parent, std::function<void()> step)
        : QObject(parent), m_step(std::move(step))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && !m_released) {
            m_released = true;
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, parent(), m_step);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_step;
    bool m_released = false;
};

} // namespace

QString qtInputMask(const QString& mask)
{
    if (mask.isEmpty())
        return QString();
    static const QString qtMeta = QStringLiteral("AaNnXx90Dd#HhBb><!;[]{}\\");
    QString out;
    for (const QChar c : mask) {
        switch (c.unicode()) {
        case '9':
            out += QLatin1Char('0');
            break;
        case '#':
            out += QLatin1Char('#');
            break;
        case 'A':
            out += QLatin1Char('a');
            break;
        case 'N':
            out += QLatin1Char('n');
            break;
        case 'X':
            out += QLatin1Char('x');
            break;
        case '!':
            out += QStringLiteral(">x!");
            break;
        default:
            if (qtMeta.contains(c))
                out += QLatin1Char('\\');
            out += c;
        }
    }
    return out + QStringLiteral("; ");
}

InputBox::InputBox(QWidget* parent) : QLineEdit(parent) {}

void InputBox::setMask(const QString& mask)
{
    m_mask = mask;
    m_editable.clear();
    for (const QChar c : mask)
        m_editable.push_back(isEditableMaskChar(c));
    setInputMask(qtInputMask(mask));
}

QString InputBox::value() const
{
    return m_mask.isEmpty() ? text() : displayText();
}

void InputBox::setValue(const QString& value)
{
    setText(value);
}

bool InputBox::isBlank() const
{
    if (m_mask.isEmpty())
        return text().trimmed().isEmpty();
    const QString shown = displayText();
    for (int i = 0; i < shown.size() && i < int(m_editable.size()); ++i) {
        if (m_editable[size_t(i)] && shown.at(i) != QLatin1Char(' '))
            return false;
    }
    return true;
}

bool InputBox::checkLeave()
{
    if (!acceptLeave()) {
        selectAll();
        return false;
    }
    setModified(false);
    emit validated();
    return true;
}

bool InputBox::commitEdit()
{
    if (m_pending) {
        if (!isVisible()) {
            m_pending = false; // hidden meanwhile, as its deferred check would find it
            return true;
        }
        return runPendingCheck();
    }
    if (window()->focusWidget() != this || !isModified())
        return true;
    if (!checkLeave())
        return false;
    m_settledInFocus = true;
    return true;
}

bool InputBox::runPendingCheck()
{
    m_pending = false;
    if (!acceptLeave()) {
        setFocus(Qt::OtherFocusReason);
        selectAll();
        return false;
    }
    setModified(false);
    emit validated();
    return true;
}

int InputBox::firstFreePosition() const
{
    const QString shown = displayText();
    const int n = std::min(int(shown.size()), int(m_editable.size()));
    int lastTyped = -1;
    for (int i = 0; i < n; ++i)
        if (m_editable[size_t(i)] && shown.at(i) != QLatin1Char(' '))
            lastTyped = i;
    for (int i = lastTyped + 1; i < n; ++i)
        if (m_editable[size_t(i)])
            return i;
    return int(shown.size());
}

bool InputBox::isFull() const
{
    if (!m_mask.isEmpty())
        return cursorPosition() >= displayText().size();
    return maxLength() < 32767 && text().size() >= maxLength() && cursorPosition() >= text().size();
}

InputBox::Departure InputBox::departure(bool forward) const
{
    Departure d;
    // In a grid's cell editor the grid moves on; nothing is measured.
    if (insideItemView(this))
        return d;
    d.next = nextInChain(this, forward);
    if (moveOrder() == MoveOrder::RevealedFirst && forward) {
        const QWidget* w = window();
        for (const QWidget* c : w->findChildren<QWidget*>())
            if (takesTabFocus(c, w))
                d.shown.insert(c);
    }
    return d;
}

QWidget* InputBox::moveTarget(const Departure& before, bool forward) const
{
    // A check that sent the focus elsewhere itself has the last word.
    if (!before.next || window()->focusWidget() != this)
        return nullptr;
    QWidget* w = window();
    if (moveOrder() == MoveOrder::RevealedFirst && forward) {
        QWidget* first = nullptr;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (c == this || before.shown.contains(c) || !takesTabFocus(c, w) ||
                !readsBefore(this, c, w))
                continue;
            if (!first || readsBefore(c, first, w))
                first = c;
        }
        if (first)
            return first;
    }
    QWidget* next = nextInChain(this, forward);
    if (next != before.next && takesTabFocus(before.next, w))
        return before.next;
    return nullptr;
}

void InputBox::leave(bool forward, bool automatic)
{
    const Departure before = departure(forward);
    if (!checkLeave())
        return;
    m_leaving = true;
    if (QWidget* target = moveTarget(before, forward))
        target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    else
        focusNextPrevChild(forward);
    if (hasFocus()) {
        m_leaving = false; // nowhere to go: the box keeps the focus
        return;
    }
    if (automatic && !insideItemView(this)) {
        if (QWidget* now = window()->focusWidget()) {
            delete now->findChild<QObject*>(MovedOnByItself::name(), Qt::FindDirectChildrenOnly);
            new MovedOnByItself(now);
        }
    }
}

bool InputBox::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            leave(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void InputBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        leave(true);
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const QString before = displayText();
    const int cursorBefore = cursorPosition();
    QLineEdit::keyPressEvent(event);
    if (printable && (displayText() != before || cursorPosition() != cursorBefore) && isFull()) {
        const QString carried = wordToCarry();
        if (!carried.isEmpty())
            setText(text().chopped(carried.size()).trimmed());
        leave(true, true);
        if (!carried.isEmpty() && m_continuation && m_continuation->hasFocus()) {
            m_continuation->setText(carried + m_continuation->text());
            m_continuation->setModified(true);
            m_continuation->setCursorPosition(int(carried.size()));
        }
    }
}

QString InputBox::wordToCarry() const
{
    // The last word, when the box ends inside it: typing goes on in it in the next line.
    if (!m_continuation || !m_mask.isEmpty() || !m_continuation->mask().isEmpty())
        return {};
    const QString t = text();
    const qsizetype space = t.lastIndexOf(u' ');
    if (t.isEmpty() || t.back() == u' ' || space <= 0 || t.left(space).trimmed().isEmpty())
        return {};
    const QString word = t.mid(space + 1);
    const int room = m_continuation->maxLength() - int(m_continuation->text().size());
    return int(word.size()) <= room ? word : QString();
}

void InputBox::focusInEvent(QFocusEvent* event)
{
    m_leaving = false;
    m_settledInFocus = false;
    QLineEdit::focusInEvent(event);
    if (!m_selectOnEntry) {
        if (hasSelectedText() && event->reason() != Qt::MouseFocusReason) {
            deselect(); // Qt selects a box entered with Tab: this one starts at its beginning
            home(false);
        }
        return;
    }
    if (event->reason() == Qt::MouseFocusReason) {
        // The press that gave the focus places the cursor after this: select after it.
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                selectAll();
        });
    } else {
        selectAll();
    }
}

void InputBox::focusOutEvent(QFocusEvent* event)
{
    const bool checked = m_leaving;
    m_leaving = false;
    // Settled before a button or a page turn acted, and not typed into since.
    const bool settled = m_settledInFocus && !isModified();
    m_settledInFocus = false;
    QLineEdit::focusOutEvent(event);
    if (checked || settled)
        return;
    switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason: {
        // The user went elsewhere: check after the focus change is complete, and come back
        // when the value is refused. A button, a page turn or the closing that comes first
        // runs the check itself (commitEdit).
        m_pending = true;
        QPointer<InputBox> self(this);
        const auto check = [self] {
            if (!self || !self->m_pending)
                return;
            if (!self->isVisible()) {
                self->m_pending = false; // hidden meanwhile, or its form was closed
                return;
            }
            // A button still held settles the box as it is released, ahead of its click: a
            // question the check asks now would take the press from it, and the click the
            // user made would be lost.
            if (auto* b = qobject_cast<FocusButton*>(QApplication::focusWidget()); b && b->isDown())
                return;
            self->runPendingCheck();
        };
        // Left by a press still held: what the check shows or hides waits for its release,
        // so that nothing moves under the pointer and the click lands where it was aimed.
        if (event->reason() == Qt::MouseFocusReason && QGuiApplication::mouseButtons())
            new AfterRelease(this, check);
        else
            QTimer::singleShot(0, this, check);
        break;
    }
    default:
        // Another window (a message, a picker) or the program moved the focus: the user
        // has not left the box.
        break;
    }
}

void InputBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // A click past what was typed would leave the cursor where nothing can be typed (beyond
    // the mask, after the blanks of a box the focus came to when the one before was typed
    // full): it goes to the first free position instead.
    if (!m_mask.isEmpty() && !hasSelectedText() && cursorPosition() > firstFreePosition())
        setCursorPosition(firstFreePosition());
}

DateBox::DateBox(QWidget* parent) : InputBox(parent)
{
    setMask(QStringLiteral("9999.99.99"));
}

QDate DateBox::date() const
{
    return text::parseDate(displayText()).value_or(QDate());
}

void DateBox::setDate(const QDate& date)
{
    setText(text::formatDate(date));
}

bool DateBox::acceptLeave()
{
    if (isBlank() || date().isValid())
        return true;
    badDataBox(this, QStringLiteral("Érvénytelen dátum!"));
    return false;
}

DigitBox::DigitBox(QWidget* parent) : InputBox(parent)
{
    setMask(QStringLiteral("9"));
    connect(this, &InputBox::validated, this, [this] { emit answered(digit()); });
}

void DigitBox::setAllowed(const QList<int>& digits)
{
    m_allowed = digits;
}

QString DigitBox::refusalMessage() const
{
    return m_message.isEmpty() ? choiceMessage(m_allowed) : m_message;
}

int DigitBox::digit() const
{
    const QString t = text().trimmed();
    return t.isEmpty() ? 0 : t.toInt();
}

void DigitBox::setDigit(int digit)
{
    setText(digit >= 1 && digit <= 9 ? QString::number(digit) : QString());
}

QString DigitBox::choiceMessage(const QList<int>& digits)
{
    QStringList parts;
    for (int d : digits)
        parts << QString::number(d);
    return QStringLiteral("Válasszon a megadott pontok közül ( ") + parts.join(QLatin1Char(',')) +
           QStringLiteral(" ) !");
}

bool DigitBox::acceptLeave()
{
    const int d = digit();
    if (d != 0 && m_allowed.contains(d))
        return true;
    badDataBox(this, refusalMessage());
    emit refused();
    return false;
}
