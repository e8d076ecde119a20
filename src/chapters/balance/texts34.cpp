#include "chapters/balance/texts34.h"

#include "chapters/balance/nymerl4.h"
#include "printing/chapters.h"

namespace chapters {

void registerBalanceTexts34()
{
    printing::registerTextProgram(nymerl4Program());
}

} // namespace chapters
