#include "printing/screens.h"

#include "printing/elektron.h"
#include "printing/nyomtat.h"
#include "shell/menu.h"

using namespace Qt::StringLiterals;

void registerPrintingScreens()
{
    menu::registerScreen(u"nyomtat"_s, [] { nyomtat::run(); });
    menu::registerScreen(u"elektron"_s, [] { elektron::run(); });
}
