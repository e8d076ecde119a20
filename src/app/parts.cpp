/*
 * Calls the registration function of each part of the program in turn, with no state or decisions
 * of its own. main() runs it once the application object exists and before foprog() starts. A new
 * part needs its header included and its call added here, or its registration does not happen.
 */
#include "app/parts.h"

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
#include "shell/smalldialogs.h"
#include "statements/screens.h"

void registerProgramParts()
{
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
}
