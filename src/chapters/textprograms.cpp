#include "chapters/textprograms.h"

#include "chapters/balance/texts.h"
#include "chapters/documents/texts.h"
#include "chapters/general/texts.h"
#include "chapters/income/texts.h"
#include "chapters/ratios/texts.h"

namespace chapters {

void registerTextPrograms()
{
    // One call per area of the notes, each registering its chapters' programs
    // (printing::registerTextProgram refuses a print code registered twice).
    registerGeneralTexts();
    registerBalanceTexts();
    registerIncomeTexts();
    registerRatioTexts();
    registerDocumentTexts();
}

} // namespace chapters
