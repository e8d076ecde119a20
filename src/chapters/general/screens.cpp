#include "chapters/general/screens.h"

#include "chapters/general/k01alt1.h"
#include "chapters/general/k02alt2.h"
#include "chapters/general/k02alt3.h"
#include "chapters/general/k03taj.h"
#include "shell/menu.h"
#include "shell/openscreen.h"

using namespace Qt::StringLiterals;

void registerGeneralScreens()
{
    menu::registerScreen(u"k01alt1"_s, [] { shell::openScreen<general::k01alt1>(); });
    menu::registerScreen(u"k02alt2"_s, [] { shell::openScreen<general::k02alt2>(); });
    menu::registerScreen(u"k02alt3"_s, [] { shell::openScreen<general::k02alt3>(); });
    menu::registerScreen(u"k03taj"_s, [] { shell::openScreen<general::k03taj>(); });
}
