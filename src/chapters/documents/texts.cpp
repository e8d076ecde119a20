#include "chapters/documents/texts.h"

#include "chapters/documents/nyjegyz.h"
#include "chapters/documents/nyjegyz2.h"
#include "chapters/documents/nymegh.h"
#include "chapters/documents/nyuzleti.h"
#include "printing/chapters.h"

namespace chapters {

void registerDocumentTexts()
{
    printing::registerTextProgram(nyjegyzProgram());
    printing::registerTextProgram(nyjegyz2Program());
    printing::registerTextProgram(nyjegyz3Program());
    printing::registerTextProgram(nymeghProgram());
    printing::registerTextProgram(nyuzletiProgram());
}

} // namespace chapters
