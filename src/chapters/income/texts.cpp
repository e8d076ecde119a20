#include "chapters/income/texts.h"

#include "chapters/income/nyeredm1.h"
#include "chapters/income/nyeredm2.h"
#include "printing/chapters.h"

namespace chapters {

void registerIncomeTexts()
{
    printing::registerTextProgram(nyeredm1Program());
    printing::registerTextProgram(nyeredm2Program());
}

} // namespace chapters
