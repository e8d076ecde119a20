#include "shell/endprogram.h"

#include "platform/table/workarea.h"
#include "shell/mainwindow.h"
#include "shell/state.h"

#include <QCoreApplication>
#include <QThread>

void endProgram()
{
    session().closeDatabases();
    if (auto* w = qobject_cast<MainWindow*>(state().foablak.data())) {
        w->allowClose();
        w->close();
    }
    // Before the event loop runs (during start-up) there is no loop to end:
    // the closed window tells start-up that the program ends.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}
