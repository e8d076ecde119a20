/*
 * Ties three menu names to the run functions of their screens; registering starts no screen, it
 * only stores the callbacks.
 */
#include "statements/screens.h"

#include "shell/menu.h"
#include "statements/kcash.h"
#include "statements/keredmk.h"
#include "statements/kmerleg.h"

using namespace Qt::StringLiterals;

void registerStatementScreens()
{
    menu::registerScreen(u"keredmk"_s, [] { keredmk::run(); });
    menu::registerScreen(u"kmerleg"_s, [] { kmerleg::run(); });
    menu::registerScreen(u"kcash"_s, [] { kcash::run(); });
}
