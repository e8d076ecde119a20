#include "shell/foprog.h"

#include "shell/mainwindow.h"

#include "platform/table/workarea.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QThread>

std::unique_ptr<MainWindow> startShell(const QString& programFolder)
{
    std::unique_ptr<MainWindow> window;
    startup::WindowSteps steps;
    steps.prepare = [&] {
        window = std::make_unique<MainWindow>();
        state().foablak = window.get();
        window->setWindowTitle(mainCaption());
        // Without a window manager "maximised" means nothing, so the window
        // also starts with the whole available screen.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window->setGeometry(screen->availableGeometry());
        window->showMaximized();
    };
    steps.defineMenu = [&] { window->defineMenu(); };

    const startup::Result r = startup::run(programFolder, steps);
    // The selection may have ended the program already (endProgram closes the window).
    if (r.outcome == startup::Outcome::Selection)
        return window->isVisible() ? std::move(window) : nullptr;
    if (!r.message.isEmpty())
        uzen1(r.message);
    return nullptr;
}

int foprog()
{
    // The program folder is where the program was started; it never changes.
    QString folder = QDir::currentPath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    const auto window = startShell(folder);
    if (!window)
        return 0;
    return QApplication::exec();
}
