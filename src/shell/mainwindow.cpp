#include "shell/mainwindow.h"

#include "shell/hooks.h"
#include "shell/state.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
{
    setCentralWidget(new QWidget(this));
}

void MainWindow::defineMenu()
{
    QMenuBar* bar = menuBar();
    bar->clear();
    m_pads.clear();
    // Pads that open a popup; the popups are filled by their screens' owners.
    const auto popupPad = [&](const QString& caption, const QString& name) {
        QMenu* menu = bar->addMenu(caption);
        menu->setObjectName(name);
        m_pads << menu->menuAction();
    };
    const auto actionPad = [&](const QString& caption) {
        QAction* a = bar->addAction(caption);
        m_pads << a;
        return a;
    };
    popupPad(u"&Ugyfelek"_s, u"ugyfelek"_s);
    popupPad(u"&Előkészítés"_s, u"ELŐKÉSZÍTÉ"_s);
    popupPad(u"&Fejezetek"_s, u"fejezetek"_s);
    popupPad(u"&Egyéb dokumentumok"_s, u"EGYÉBDOKUM"_s);
    popupPad(u"&Elektronikus beszámoló"_s, u"elektronik"_s);
    popupPad(u"&Nyomtatás, exportálás"_s, u"NYOMTATÁSE"_s);
    popupPad(u"&Egyéb funkciók"_s, u"EGYÉBFUNKC"_s);
    actionPad(u"&Frissítés"_s);
    m_manual = actionPad(u"&Kezelési leírás"_s);
    connect(m_manual, &QAction::triggered, this, [] { callHook(hooks().kezleir); });
    actionPad(u"&Kilépés"_s);
    updateMenu();
}

void MainWindow::updateMenu()
{
    const bool enabled = !state().menutilt;
    for (QAction* pad : std::as_const(m_pads))
        pad->setEnabled(pad == m_manual || enabled);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_closable)
        QMainWindow::closeEvent(event);
    else
        event->ignore();
}
