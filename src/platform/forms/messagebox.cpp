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

ActiveWindowKeeper::ActiveWindowKeeper() : m_window(QApplication::activeWindow()) {}

ActiveWindowKeeper::~ActiveWindowKeeper()
{
    const QWidget* active = QApplication::activeWindow();
    if (m_window && m_window->isVisible() && (!active || !active->isVisible()))
        m_window->activateWindow();
}
