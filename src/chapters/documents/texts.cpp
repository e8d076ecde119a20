#include "chapters/documents/texts.h"

#include "chapters/documents/nyjegyz.h"
#include "printing/chapters.h"

namespace chapters {

void registerDocumentTexts()
{
    printing::registerTextProgram(nyjegyzProgram());
}

} // namespace chapters
