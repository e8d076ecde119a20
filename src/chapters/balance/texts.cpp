/*
 * Passes the programs of nymerl1 to nymerl5 to the printing registry one after the other; a
 * further one needs its header and its call in the list.
 */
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
    for (const printing::ChapterProgram& p :
         {nymerl1Program(), nymerl2Program(), nymerl3Program(), nymerl4Program(), nymerl5Program()})
        printing::registerTextProgram(p);
}

} // namespace chapters
