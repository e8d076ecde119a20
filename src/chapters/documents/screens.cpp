#include "chapters/documents/screens.h"

#include "chapters/documents/k19jegyz.h"
#include "shell/menu.h"

using namespace Qt::StringLiterals;

void registerDocumentScreens()
{
    menu::registerScreen(u"k19jegyz"_s, [] { chapters::documents::k19jegyz::run(); });
}
