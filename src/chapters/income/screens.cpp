#include "chapters/income/screens.h"

#include "chapters/income/k08ered1.h"
#include "chapters/income/k09ered2.h"
#include "shell/menu.h"
#include "shell/openscreen.h"

using namespace Qt::StringLiterals;

void registerIncomeScreens()
{
    menu::registerScreen(u"k08ered1"_s, [] { shell::openScreen<income::k08ered1>(); });
    menu::registerScreen(u"k09ered2"_s, [] { shell::openScreen<income::k09ered2>(); });
}
