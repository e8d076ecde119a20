/*
 * Adds two form classes to the menu with one template call, in the order listed.
 */
#include "chapters/ratios/screens.h"

#include "chapters/ratios/k10mut1.h"
#include "chapters/ratios/k11mut2.h"

void registerRatioScreens()
{
    chapters::registerScreens<chapters::k10mut1, chapters::k11mut2>();
}
