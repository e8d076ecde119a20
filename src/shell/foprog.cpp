#include "shell/foprog.h"

#include "shell/mainwindow.h"

#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/firstframe.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QThread>
#include <QTimer>

namespace {

/// How long the main window waits for the first window of start-up to paint
/// before it shows anyway.
constexpr int kBehindAtLatestMs = 500;

/// Shows the main window maximised behind the window that is in front (the
/// first one of start-up), leaving that one active and on top.
void showBehind(MainWindow* window)
{
    if (window->isVisible() || window->ended())
        return;
    window->ensureMenu();
    QWidget* front = QApplication::activeWindow();
    if (!front || front == window || !front->isVisible()) {
        window->showMaximized();
        return;
    }
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->showMaximized();
    window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    front->raise();
    front->activateWindow();
}

} // namespace

std::unique_ptr<MainWindow> startShell(const QString& programFolder)
{
    std::unique_ptr<MainWindow> window;
    FirstFrame* firstWindow = nullptr;
    startup::WindowSteps steps;
    steps.prepare = [&] {
        window = std::make_unique<MainWindow>();
        state().foablak = window.get();
        window->setWindowTitle(mainCaption());
        // Without a window manager "maximised" means nothing, so the window
        // also starts with the whole available screen.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window->setGeometry(screen->availableGeometry());
        // The first window of start-up (the version notes, the selection, a
        // message) shows first; painting the whole screen under it first
        // would only keep the user waiting for it. The window exists for the
        // window system already, so that those windows stand over it.
        (void)window->winId();
        MainWindow* w = window.get();
        // The main window comes one turn of the event loop after that frame,
        // so that whatever else was waiting for the frame (the timed start's
        // report of it) sees the frame's own time.
        firstWindow = new FirstFrame([w](QWidget* other) { return other != w; },
                                     [w](QWidget*) {
                                         QMetaObject::invokeMethod(
                                             w,
                                             [w] {
                                                 showBehind(w);
                                                 progtables::settleNewDatabase();
                                             },
                                             Qt::QueuedConnection);
                                     },
                                     w);
    };
    steps.defineMenu = [&] { window->defineMenuWhenShown(); };

    const startup::Result r = startup::run(programFolder, steps);
    if (r.outcome == startup::Outcome::Selection) {
        // The selection may have ended the program already (endProgram closes the window).
        if (window->ended())
            return nullptr;
        if (!window->isVisible()) {
            if (firstWindow->waiting()) {
                MainWindow* w = window.get();
                QTimer::singleShot(kBehindAtLatestMs, w, [w] { showBehind(w); });
            } else {
                // No window of start-up is up, or its frame is out already.
                const bool behind = firstWindow->seen();
                delete firstWindow;
                if (behind) {
                    showBehind(window.get());
                } else {
                    window->ensureMenu();
                    window->showMaximized();
                }
                progtables::settleNewDatabase();
            }
        }
        return window;
    }
    if (!r.message.isEmpty())
        uzen1(r.message);
    progtables::settleNewDatabase();
    return nullptr;
}

void watchReadyFrame()
{
    // Kept by the application: it ends the process at the frame anyway.
    // Nothing has been typed yet then, and start-up has stored what it
    // writes before its first window: ending there loses nothing.
    new FirstFrame([](QWidget* w) { return !qobject_cast<MainWindow*>(w); },
                   [](QWidget*) { endWithFrameTime(); }, qApp);
}

int foprog()
{
    if (qEnvironmentVariableIsSet(kReadyFrameVariable))
        watchReadyFrame();
    // The program folder is where the program was started; it never changes.
    QString folder = QDir::currentPath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    const auto window = startShell(folder);
    if (!window)
        return 0;
    return QApplication::exec();
}
