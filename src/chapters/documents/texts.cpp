/*
 * Collects the program descriptions of the five document texts and hands them one by one to the
 * printing registry, in the order listed.
 */
#include "chapters/documents/texts.h"

#include "chapters/documents/nyjegyz.h"
#include "chapters/documents/nyjegyz2.h"
#include "chapters/documents/nymegh.h"
#include "chapters/documents/nyuzleti.h"
#include "printing/chapters.h"

namespace chapters {

void registerDocumentTexts()
{
    for (const printing::ChapterProgram& p :
         {nyjegyzProgram(), nyjegyz2Program(), nyjegyz3Program(), nymeghProgram(),
          nyuzletiProgram()})
        printing::registerTextProgram(p);
}

} // namespace chapters
