/*
 * Collects the chapter programs for the print codes 11, 12, 13 and 21 and registers them one after
 * another in that order.
 */
#include "chapters/general/texts.h"

#include "chapters/general/nyszalt1.h"
#include "chapters/general/nyszalt2.h"
#include "chapters/general/nyszalt3.h"
#include "chapters/general/nytaj.h"
#include "printing/chapters.h"

namespace chapters {

void registerGeneralTexts()
{
    for (const printing::ChapterProgram& p :
         {nyszalt1Program(), nyszalt2Program(), nyszalt3Program(), nytajProgram()})
        printing::registerTextProgram(p);
}

} // namespace chapters
