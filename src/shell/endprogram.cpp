#include "shell/endprogram.h"

#include "platform/table/workarea.h"
#include "shell/menuframe.h"
#include "shell/state.h"

#include <QCoreApplication>
#include <QThread>
#include <QWidget>

void endProgram()
{
    session().closeDatabases();
    if (menu::Frame* f = menu::frame()) {
        f->allowClose();
        state().foablak->close();
    }
    // Before the event loop runs (during start-up) there is no loop to end:
    // the closed window tells start-up that the program ends.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}
