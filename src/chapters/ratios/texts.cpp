/*
 * Builds the two text programs and hands each to the print registry, which refuses a repeated
 * print code.
 */
#include "chapters/ratios/texts.h"

#include "chapters/ratios/nymut1.h"
#include "chapters/ratios/nymut2.h"
#include "printing/chapters.h"

namespace chapters {

void registerRatioTexts()
{
    for (const printing::ChapterProgram& p : {nymut1Program(), nymut2Program()})
        printing::registerTextProgram(p);
}

} // namespace chapters
