/*
 * Shows a fixed notice while the migration blocks the program; start() puts it on screen, and
 * closeEvent refuses every close until finish() has set m_closing.
 */
#include "clients/open/konvertwindow.h"

#include "shell/uzen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

konvertForm::konvertForm(QWidget* parent) : kep1(runZoom(), parent)
{
    setObjectName(u"konvert"_s);
    setWindowTitle(u"Állományok aktualizálása"_s);
    // The customised hints leave a title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* label =
        new QLabel(u"Programmódosítás miatt az állományok aktualizálása folyamatban!"_s, this);
    label->setObjectName(u"uzenet"_s);
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 30, 30, 30);
    layout->addWidget(label);
    resize(520, 110);
}

void konvertForm::start()
{
    show();
    repaint();
    // Paints the window now, since the steps that follow may not return to the event loop; user
    // input stays queued.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void konvertForm::finish()
{
    m_closing = true;
    close();
}

void konvertForm::closeEvent(QCloseEvent* event)
{
    if (m_closing)
        event->accept();
    else
        event->ignore();
}
