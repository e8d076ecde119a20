#include "chapters/ratios/screens.h"

#include "chapters/ratios/k10mut1.h"
#include "chapters/ratios/k11mut2.h"
#include "shell/menu.h"
#include "shell/openscreen.h"

using namespace Qt::StringLiterals;

void registerRatioScreens()
{
    menu::registerScreen(u"k10mut1"_s, [] { shell::openScreen<chapters::k10mut1>(); });
    menu::registerScreen(u"k11mut2"_s, [] { shell::openScreen<chapters::k11mut2>(); });
}
