#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

class QWidget;

/// A key as the responder presses it.
struct ResponderKey
{
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

/// A dialog the responder saw open.
struct ShownDialog
{
    QString name;      ///< the dialog's object name ("uzen3", "badData"), else its class
    QString caption;   ///< window title
    QStringList lines; ///< the message dialog's lines, a message box's text lines
};

/// Answers modal dialogs in tests the way a user does: when a modal dialog opens, the next
/// queued answer is given by sending real key presses to the dialog's focused control, or a
/// real mouse click to one of its buttons. Every dialog that opens is recorded with its lines.
///
///     DialogResponder r;
///     r.answer(Qt::Key_Return);
///     uzen3("Törli a tételt?");
///     ASSERT_EQ(r.shown().size(), 1u);
///
/// Answers are used in order by whichever modal dialog is open: a dialog still open after
/// its answer (Esc on a message dialog) gets the next one too. A dialog that opens, or stays
/// open, with nothing queued is counted in `unexpected()` and closed by the program (a
/// message dialog then gives the answer of the button focused on opening).
/// One responder at a time; it stops answering when destroyed.
class DialogResponder : public QObject
{
    Q_OBJECT

public:
    DialogResponder();
    ~DialogResponder() override;

    /// The next dialog gets these keys, in order.
    DialogResponder& answer(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    DialogResponder& answer(std::vector<ResponderKey> keys);
    /// The next dialog gets a mouse click on its button captioned `caption` (without "&").
    DialogResponder& click(const QString& caption);

    const std::vector<ShownDialog>& shown() const { return m_shown; }
    /// Answers queued but not yet given.
    int pending() const { return int(m_queue.size()); }
    int unexpected() const { return m_unexpected; }
    void clearShown() { m_shown.clear(); }

    /// Runs `check` with each dialog once it is active, before its first answer (to look
    /// at its widgets, focus or colours). Replaces an earlier one.
    void onOpen(std::function<void(QWidget*)> check) { m_onOpen = std::move(check); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Answer
    {
        std::vector<ResponderKey> keys;
        QString clickCaption;
    };
    void respond(QPointer<QWidget> dialog, int attempt);
    static void pressKey(QWidget* dialog, const ResponderKey& key);
    static bool clickButton(QWidget* dialog, const QString& caption);

    std::deque<Answer> m_queue;
    std::vector<ShownDialog> m_shown;
    std::function<void(QWidget*)> m_onOpen;
    int m_unexpected = 0;
};
