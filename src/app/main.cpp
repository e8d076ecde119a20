#include "clients/cegvalt.h"
#include "clients/databaseprograms.h"
#include "clients/ment.h"
#include "shell/foprog.h"
#include "shell/smalldialogs.h"
#include "statements/screens.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Each part of the program puts its screens on the menu and into the
    // start-up's hooks; a menu item nobody registered stays disabled.
    registerSmallDialogs();
    registerDatabasePrograms();
    registerClientScreens();
    registerBackupForms();
    registerStatementScreens();
    return foprog();
}
