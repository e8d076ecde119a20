/*
 * Registers the nymerl4 and nymerl5 programs one by one, without needing the headers of the other
 * balance-sheet texts.
 */
#include "chapters/balance/texts34.h"

#include "chapters/balance/nymerl4.h"
#include "chapters/balance/nymerl5.h"
#include "printing/chapters.h"

namespace chapters {

void registerBalanceTexts34()
{
    printing::registerTextProgram(nymerl4Program());
    printing::registerTextProgram(nymerl5Program());
}

} // namespace chapters
