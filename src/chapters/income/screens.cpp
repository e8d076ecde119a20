#include "chapters/income/screens.h"

#include "chapters/income/k08ered1.h"
#include "shell/menu.h"
#include "shell/openscreen.h"

using namespace Qt::StringLiterals;

void registerIncomeScreens()
{
    menu::registerScreen(u"k08ered1"_s, [] { shell::openScreen<income::k08ered1>(); });
}
