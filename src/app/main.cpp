#include "chapters/balance/screens.h"
#include "chapters/documents/screens.h"
#include "chapters/general/screens.h"
#include "chapters/income/screens.h"
#include "chapters/ratios/screens.h"
#include "chapters/textprograms.h"
#include "clients/backup/ment.h"
#include "clients/open/cegvalt.h"
#include "clients/open/databaseprograms.h"
#include "filing/screens.h"
#include "ledger/screens.h"
#include "printing/screens.h"
#include "rtf/rtfnyom.h"
#include "shell/application.h"
#include "shell/foprog.h"
#include "shell/smalldialogs.h"
#include "statements/screens.h"

int main(int argc, char** argv)
{
    foprogApplication app(argc, argv);
    installQtTranslation(app);
    // Each part of the program puts its screens on the menu and into the
    // start-up's hooks; a menu item nobody registered stays disabled.
    registerSmallDialogs();
    registerDatabasePrograms();
    registerClientScreens();
    registerBackupForms();
    registerStatementScreens();
    registerPrintingScreens();
    registerFilingScreens();
    registerLedgerScreens();
    registerRtfScreens();
    // The text programs of the chapters and documents, found by their print code.
    chapters::registerTextPrograms();
    registerGeneralScreens();
    registerBalanceScreens();
    registerRatioScreens();
    registerIncomeScreens();
    registerDocumentScreens();
    return foprog();
}
