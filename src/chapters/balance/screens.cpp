#include "chapters/balance/screens.h"

#include "chapters/balance/k04merl1.h"
#include "chapters/balance/k05merl2.h"
#include "chapters/balance/k06merl3.h"
#include "chapters/balance/k07merl4.h"
#include "chapters/balance/k07merl5.h"
#include "shell/menu.h"
#include "shell/openscreen.h"

using namespace Qt::StringLiterals;

void registerBalanceScreens()
{
    menu::registerScreen(u"k04merl1"_s, [] { shell::openScreen<balance::k04merl1>(); });
    menu::registerScreen(u"k05merl2"_s, [] { shell::openScreen<balance::k05merl2>(); });
    menu::registerScreen(u"k06merl3"_s, [] { shell::openScreen<balance::k06merl3>(); });
    menu::registerScreen(u"k07merl4"_s, [] { shell::openScreen<balance::k07merl4>(); });
    menu::registerScreen(u"k07merl5"_s, [] { shell::openScreen<balance::k07merl5>(); });
}
