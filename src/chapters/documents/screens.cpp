#include "chapters/documents/screens.h"

#include "chapters/documents/k19jegyz.h"
#include "chapters/documents/k20jegyz.h"
#include "chapters/documents/k21kiv.h"
#include "chapters/documents/k22megh.h"
#include "chapters/documents/k23uzlj.h"
#include "shell/menu.h"
#include "shell/openscreen.h"

using namespace Qt::StringLiterals;

void registerDocumentScreens()
{
    using namespace chapters::documents;
    menu::registerScreen(u"k19jegyz"_s, [] { shell::openScreen<k19jegyz>(); });
    menu::registerScreen(u"k20jegyz"_s, [] { shell::openScreen<k20jegyz>(); });
    menu::registerScreen(u"k21kiv"_s, [] { shell::openScreen<k21kiv>(); });
    menu::registerScreen(u"k22megh"_s, [] { shell::openScreen<k22megh>(); });
    menu::registerScreen(u"k23uzlj"_s, [] { shell::openScreen<k23uzlj>(); });
}
