#include "chapters/general/screens.h"

#include "chapters/general/k01alt1.h"
#include "chapters/general/k02alt2.h"
#include "chapters/general/k02alt3.h"
#include "chapters/general/k03taj.h"
#include "shell/menu.h"

using namespace Qt::StringLiterals;

void registerGeneralScreens()
{
    menu::registerScreen(u"k01alt1"_s, [] { general::k01alt1::run(); });
    menu::registerScreen(u"k02alt2"_s, [] { general::k02alt2::run(); });
    menu::registerScreen(u"k02alt3"_s, [] { general::k02alt3::run(); });
    menu::registerScreen(u"k03taj"_s, [] { general::k03taj::run(); });
}
