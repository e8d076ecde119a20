/*
 * Shows the wrong-entry message, finds the window a new dialog should belong to, and gives the
 * activation back once a dialog has closed, by means of a keeper object whose destructor runs
 * after exec() returns.
 */
#include "platform/forms/messagebox.h"

#include <QApplication>
#include <QMessageBox>

void badDataBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Hibás adat!"), text, QMessageBox::Ok,
                    parent);
    box.setObjectName(QString::fromLatin1(kBadDataBoxName));
    box.setTextFormat(Qt::PlainText);
    ActiveWindowKeeper keeper;
    box.exec();
}

QWidget* openingWindow(QWidget* main)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    QWidget* at = main ? main->window() : nullptr;
    // Each pass steps to a visible window whose parent lies in the current one: with A opened over
    // main and B over A, it goes main, A, B. It stops when a pass finds no further window.
    for (bool deeper = at != nullptr; deeper;) {
        deeper = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != at && w->isVisible() && w->parentWidget() &&
                w->parentWidget()->window() == at) {
                at = w;
                deeper = true;
                break;
            }
    }
    return at;
}

ActiveWindowKeeper::ActiveWindowKeeper(QWidget* fallback)
    : m_window(QApplication::activeWindow() ? QApplication::activeWindow()
                                            : (fallback ? fallback->window() : nullptr))
{
}

ActiveWindowKeeper::~ActiveWindowKeeper()
{
    const QWidget* active = QApplication::activeWindow();
    if (m_window && m_window->isVisible() && (!active || !active->isVisible()))
        m_window->activateWindow();
}
