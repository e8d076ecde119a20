/*
 * Passes the four screen types of the general part to the shared registration template in one
 * call.
 */
#include "chapters/general/screens.h"

#include "chapters/general/k01alt1.h"
#include "chapters/general/k02alt2.h"
#include "chapters/general/k02alt3.h"
#include "chapters/general/k03taj.h"

void registerGeneralScreens()
{
    chapters::registerScreens<general::k01alt1, general::k02alt2, general::k02alt3,
                              general::k03taj>();
}
