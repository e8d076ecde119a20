#include "chapters/general/texts.h"

#include "chapters/general/nyszalt1.h"
#include "chapters/general/nyszalt2.h"
#include "chapters/general/nyszalt3.h"
#include "chapters/general/nytaj.h"
#include "printing/chapters.h"

namespace chapters {

void registerGeneralTexts()
{
    printing::registerTextProgram(nyszalt1Program());
    printing::registerTextProgram(nyszalt2Program());
    printing::registerTextProgram(nyszalt3Program());
    printing::registerTextProgram(nytajProgram());
}

} // namespace chapters
