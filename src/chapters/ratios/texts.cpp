#include "chapters/ratios/texts.h"

#include "chapters/ratios/nymut1.h"
#include "chapters/ratios/nymut2.h"
#include "printing/chapters.h"

namespace chapters {

void registerRatioTexts()
{
    printing::registerTextProgram(nymut1Program());
    printing::registerTextProgram(nymut2Program());
}

} // namespace chapters
