#pragma once

#include <QDate>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QSet>
#include <vector>

/// The forms' mask notation in Qt's: 9 a digit, # a digit or sign, A a letter, N a letter or
/// digit, X any character, ! any character in upper case; every other character stands as
/// it is. Positions may stay blank, and blanks show as spaces.
QString qtInputMask(const QString& mask);

/// The input box of the forms. It selects its whole content when entered (unless told
/// otherwise); Enter moves on like Tab; a box typed full moves on to the next control by
/// itself, and a Tab or Enter the user presses right after that (before any other key in the
/// control the focus went to) does not move on a second time. When the user leaves it (Tab,
/// Enter, typed full, a click elsewhere) its own check runs: a refused value shows the box's
/// message and keeps the focus in the box; an accepted one emits `validated`. Where the check
/// shows other fields, the move goes on as moveOrder() says. A click past what was typed in a
/// masked box puts the cursor at its first free position, where typing goes on.
class InputBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit InputBox(QWidget* parent = nullptr);

    /// An input mask in the forms' notation (see qtInputMask); empty for none.
    void setMask(const QString& mask);
    QString mask() const { return m_mask; }

    void setSelectOnEntry(bool on) { m_selectOnEntry = on; }
    bool selectOnEntry() const { return m_selectOnEntry; }

    /// The value as the box holds it; with a mask, the mask's own characters and blank
    /// positions included ("  -  -      " for an empty "99-99-999999").
    virtual QString value() const;
    virtual void setValue(const QString& value);
    /// Nothing typed: only blanks and the mask's own characters.
    virtual bool isBlank() const;

    /// What the box's host form checks when the user leaves it (cover-sheet inputs).
    enum HostCheck
    {
        NoHostCheck = 0,
        MandatoryCheck = 1, ///< the mandatory-field check
        TaxNumberCheck = 2, ///< then also the tax-number check
    };
    int hostChecks() const { return m_hostChecks; }

    /// The check of leaving, run as when the user leaves the box: false keeps the focus.
    bool checkLeave();

    /// Settles what the user typed before a button, a page turn or the closing acts on it:
    /// a box just left by a click, whose check still waits for the focus change to end, is
    /// checked now; a box the user is still typing in is checked as if left (it keeps the
    /// focus). False when the value was refused: its message was shown and the box has the
    /// focus. Nothing to settle is true. (The caller is usually `commitEdits`.)
    bool commitEdit();
    /// Left by a click and not checked yet.
    bool leavePending() const { return m_pending; }

    /// The box that goes on with this one's text, as the lines of an address do: typed full,
    /// this box moves on into it and takes the word being typed with it whole, so that no
    /// word is cut in two between the lines.
    void setContinuation(InputBox* next) { m_continuation = next; }

signals:
    /// The user left the box and the box's own check accepted the value.
    void validated();

protected:
    /// Where a move on from the box goes when its check has just shown other fields.
    enum class MoveOrder
    {
        /// On to the field that was next when the key was pressed: what the check showed is
        /// passed over this time, so the fields do not change order under the typing.
        UserOrder,
        /// To the first of the fields the check showed, in reading order (an answer that
        /// opens the fields it asks for).
        RevealedFirst,
    };
    virtual MoveOrder moveOrder() const { return MoveOrder::UserOrder; }

    void setHostChecks(int checks) { m_hostChecks = checks; }
    /// The box's own check; it shows its own message and returns false to keep the focus.
    virtual bool acceptLeave() { return true; }
    /// The next typed character would not fit.
    virtual bool isFull() const;
    /// Typed full: the word the continuation takes over (empty: none).
    QString wordToCarry() const;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    /// What the move on from the box is measured against, taken before the check runs.
    struct Departure
    {
        QPointer<QWidget> next;     ///< the control a move would have reached
        QSet<const QWidget*> shown; ///< the controls that could take the focus
    };
    Departure departure(bool forward) const;
    /// The control the move goes to instead of the next in the focus chain; null for none.
    QWidget* moveTarget(const Departure& before, bool forward) const;
    /// Leaves the box forward or back after its check: `automatic` when it was typed full.
    void leave(bool forward, bool automatic = false);
    /// The check of a leave by a click, once the focus change is complete.
    bool runPendingCheck();
    /// The first position of a masked box that nothing typed follows (the box's length when
    /// it is full): where a click past what was typed puts the cursor.
    int firstFreePosition() const;

    QString m_mask;
    std::vector<bool> m_editable; // per display position: typed by the user
    bool m_selectOnEntry = true;
    bool m_leaving = false;
    bool m_pending = false;        // left by a click, its check still to run
    bool m_settledInFocus = false; // settled by commitEdit while the user stayed in it
    QPointer<InputBox> m_continuation;
    int m_hostChecks = NoHostCheck;
};

/// A date box, "2023.12.31"; a blank box is an empty date. A date that does not exist is
/// refused with a message.
class DateBox : public InputBox
{
    Q_OBJECT

public:
    explicit DateBox(QWidget* parent = nullptr);

    /// The date typed; a null date when the box is blank or the date does not exist.
    QDate date() const;
    void setDate(const QDate& date);

protected:
    bool acceptLeave() override;
};

/// The one-digit answer box beside an option group: it accepts only the listed numbers;
/// any other (0 and blank included) is refused with "Válasszon a megadott pontok közül
/// ( 1,2 ) !" and the focus stays.
class DigitBox : public InputBox
{
    Q_OBJECT

public:
    explicit DigitBox(QWidget* parent = nullptr);

    void setAllowed(const QList<int>& digits);
    QList<int> allowed() const { return m_allowed; }
    /// The refusal text; by default the one that lists the allowed numbers.
    void setRefusalMessage(const QString& text) { m_message = text; }
    QString refusalMessage() const;

    /// The digit in the box, 0 when blank.
    int digit() const;
    void setDigit(int digit);

    /// "Válasszon a megadott pontok közül ( 1,2,3 ) !"
    static QString choiceMessage(const QList<int>& digits);

signals:
    /// The user left the box with an allowed digit.
    void answered(int digit);
    /// A digit not allowed (or none) was refused; the focus stays in the box.
    void refused();

protected:
    bool acceptLeave() override;
    /// The fields an answer opens are the next ones to fill.
    MoveOrder moveOrder() const override { return MoveOrder::RevealedFirst; }

private:
    QList<int> m_allowed{1, 2};
    QString m_message;
};
