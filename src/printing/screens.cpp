#include "printing/screens.h"

#include "printing/justify.h"
#include "shell/hooks.h"

void registerPrintingScreens()
{
    hooks().sorkizar = [](const QString& text) { return printing::sorkizar(text); };
}
