#include "chapters/ratios/texts.h"

#include "chapters/ratios/nymut1.h"
#include "printing/chapters.h"

namespace chapters {

void registerRatioTexts()
{
    printing::registerTextProgram(nymut1Program());
}

} // namespace chapters
