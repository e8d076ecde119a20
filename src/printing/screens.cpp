#include "printing/screens.h"

#include "platform/report/printdialogs.h"
#include "printing/elektron.h"
#include "printing/nyomtat.h"
#include "printing/readerslogic.h"
#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;

void registerPrintingScreens()
{
    menu::registerScreen(u"nyomtat"_s, [] { nyomtat::run(); });
    menu::registerScreen(u"elektron"_s, [] { elektron::run(); });
    // What a screen or a take-over stores reaches the chapters printed from it.
    hooks().tablesStored = printing::rebuildReaders;
    rpt::setUnavailableNotice(
        [](const QString& why) { uzen12(u"A nyomtatás nem indítható el:"_s, why); });
}
