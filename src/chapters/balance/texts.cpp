#include "chapters/balance/texts.h"

#include "chapters/balance/nymerl1.h"
#include "chapters/balance/nymerl2.h"
#include "chapters/balance/nymerl3.h"
#include "chapters/balance/nymerl4.h"
#include "chapters/balance/nymerl5.h"
#include "printing/chapters.h"

namespace chapters {

void registerBalanceTexts()
{
    printing::registerTextProgram(nymerl1Program());
    printing::registerTextProgram(nymerl2Program());
    printing::registerTextProgram(nymerl3Program());
    printing::registerTextProgram(nymerl4Program());
    printing::registerTextProgram(nymerl5Program());
}

} // namespace chapters
