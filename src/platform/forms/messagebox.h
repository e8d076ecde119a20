#pragma once

#include <QPointer>
#include <QWidget>

class QString;

/// The platform's message box for a wrong entry: exclamation icon, the caption
/// "Hibás adat!", one line of text and an OK button. Modal; returns when it is closed.
void badDataBox(QWidget* parent, const QString& text);

/// Object name of that message box (the test responder reports dialogs by name).
inline constexpr char kBadDataBoxName[] = "badData";

/// The window a dialog about to open belongs to: the open modal dialog, else the active
/// window, else (right after another dialog closed, before the window system activated
/// anything) the innermost visible window opened over `main`, else `main`. A dialog
/// parented to it returns to it when it closes, instead of raising `main` over it.
QWidget* openingWindow(QWidget* main);

/// Gives the activation back to the window that had it when a modal dialog opened, once the
/// dialog is closed, so the control that had the focus gets it back (some window systems
/// leave no window active when a dialog closes).
class ActiveWindowKeeper
{
public:
    /// `fallback`'s window is given back when no window is active as the dialog opens.
    explicit ActiveWindowKeeper(QWidget* fallback = nullptr);
    ~ActiveWindowKeeper();
    ActiveWindowKeeper(const ActiveWindowKeeper&) = delete;
    ActiveWindowKeeper& operator=(const ActiveWindowKeeper&) = delete;

private:
    QPointer<QWidget> m_window;
};
