/*
 * Ties the filing part to the program: two menu screens by name, and the cover sheet's import
 * buttons.
 */
#include "filing/screens.h"

#include "filing/k00obr.h"
#include "filing/obr_kesz.h"
#include "filing/obrimportlogic.h"
#include "shell/menu.h"

using namespace Qt::StringLiterals;

void registerFilingScreens()
{
    menu::registerScreen(u"k00obr"_s, [] { k00obr::run(); });
    menu::registerScreen(u"obr_kesz"_s, [] { obr_kesz::run(); });
    filing::registerCoverImports();
}
