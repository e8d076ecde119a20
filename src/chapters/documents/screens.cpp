/*
 * Passes the five document screen classes to the shared registration template in a single call, so
 * a new document screen is added to its list.
 */
#include "chapters/documents/screens.h"

#include "chapters/documents/k19jegyz.h"
#include "chapters/documents/k20jegyz.h"
#include "chapters/documents/k21kiv.h"
#include "chapters/documents/k22megh.h"
#include "chapters/documents/k23uzlj.h"

void registerDocumentScreens()
{
    using namespace chapters::documents;
    chapters::registerScreens<k19jegyz, k20jegyz, k21kiv, k22megh, k23uzlj>();
}
