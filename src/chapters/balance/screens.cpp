#include "chapters/balance/screens.h"

#include "chapters/balance/k04merl1.h"
#include "shell/menu.h"
#include "shell/openscreen.h"

using namespace Qt::StringLiterals;

void registerBalanceScreens()
{
    menu::registerScreen(u"k04merl1"_s, [] { shell::openScreen<balance::k04merl1>(); });
}
