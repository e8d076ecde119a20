#include "chapters/frame/registration/textprograms.h"

#include "chapters/balance/texts.h"
#include "chapters/documents/texts.h"
#include "chapters/general/texts.h"

namespace chapters {

void registerTextPrograms()
{
    // One call per area of the notes, each registering its chapters' programs
    // (printing::registerTextProgram refuses a print code registered twice).
    registerGeneralTexts();
    registerBalanceTexts();
    registerDocumentTexts();
}

} // namespace chapters
