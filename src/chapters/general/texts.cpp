#include "chapters/general/texts.h"

#include "chapters/general/nyszalt1.h"
#include "printing/chapters.h"

namespace chapters {

void registerGeneralTexts()
{
    printing::registerTextProgram(nyszalt1Program());
}

} // namespace chapters
