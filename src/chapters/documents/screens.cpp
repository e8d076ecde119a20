#include "chapters/documents/screens.h"

#include "chapters/documents/k19jegyz.h"
#include "shell/menu.h"
#include "shell/openscreen.h"

using namespace Qt::StringLiterals;

void registerDocumentScreens()
{
    menu::registerScreen(u"k19jegyz"_s, [] { shell::openScreen<chapters::documents::k19jegyz>(); });
}
