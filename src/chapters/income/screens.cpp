/*
 * Hands the two income-statement screens to the registry in one call.
 */
#include "chapters/income/screens.h"

#include "chapters/income/k08ered1.h"
#include "chapters/income/k09ered2.h"

void registerIncomeScreens()
{
    chapters::registerScreens<income::k08ered1, income::k09ered2>();
}
