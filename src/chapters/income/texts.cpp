/*
 * Registers two text programs from one loop over a temporary list, chapter 41 first and 42 second.
 */
#include "chapters/income/texts.h"

#include "chapters/income/nyeredm1.h"
#include "chapters/income/nyeredm2.h"
#include "printing/chapters.h"

namespace chapters {

void registerIncomeTexts()
{
    for (const printing::ChapterProgram& p : {nyeredm1Program(), nyeredm2Program()})
        printing::registerTextProgram(p);
}

} // namespace chapters
