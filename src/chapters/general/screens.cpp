#include "chapters/general/screens.h"

#include "chapters/general/k01alt1.h"
#include "shell/menu.h"

using namespace Qt::StringLiterals;

void registerGeneralScreens()
{
    menu::registerScreen(u"k01alt1"_s, [] { general::k01alt1::run(); });
}
