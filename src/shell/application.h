#pragma once

// The program's application object: an error of the table engine (or any
// other exception) that escapes an event handler is shown in the system's
// message dialog and the program goes on, instead of ending. Whatever the
// failed step had begun is undone by its own transaction.

#include <QApplication>
#include <functional>

class QTranslator;

class foprogApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

/// Loads Qt's own Hungarian texts (the file dialogs' "Mégse", "Mentés" ...)
/// when the translation is installed. Returns the installed translator (owned
/// by `app`), or null when there is none.
QTranslator* installQtTranslation(QCoreApplication& app);

/// Runs `deliver`; an exception leaving it is shown (tbl::Error as the
/// opening failure the screens show, anything else as an unexpected error)
/// and swallowed. Returns what `deliver` returned, or false after an exception.
bool deliverGuarded(const std::function<bool()>& deliver);
