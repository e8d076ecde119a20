/*
 * Hands the five balance-sheet screen classes to the chapter registry in one call; another screen
 * joins through its header and the type list.
 */
#include "chapters/balance/screens.h"

#include "chapters/balance/k04merl1.h"
#include "chapters/balance/k05merl2.h"
#include "chapters/balance/k06merl3.h"
#include "chapters/balance/k07merl4.h"
#include "chapters/balance/k07merl5.h"

void registerBalanceScreens()
{
    chapters::registerScreens<balance::k04merl1, balance::k05merl2, balance::k06merl3,
                              balance::k07merl4, balance::k07merl5>();
}
