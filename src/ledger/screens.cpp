/*
 * Binds screen names to lambdas for the menu. The recompute needs more than a plain start: its
 * tables are closed before and after it, and its outcome is reported, so runFokfriss() wraps those
 * steps round the computation.
 */
#include "ledger/screens.h"

#include "ledger/accounts/fokszkep.h"
#include "ledger/fokfriss.h"
#include "ledger/fromyear/atemk.h"
#include "ledger/fromyear/atszov.h"
#include "ledger/fromyear/fokatlogic.h"
#include "ledger/invoices/atszakul.h"
#include "ledger/invoices/atvevbel.h"
#include "ledger/invoices/atvevkul.h"
#include "platform/table/workarea.h"
#include "shell/hooks.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;

namespace ledger {

bool runFokfriss()
{
    allbe();
    FokfrissResult result;
    // The lambda fills `result` by reference, and nyithiba() reports whether it ran through;
    // `result` is used only after that has been checked.
    const bool ran = nyithiba(
        [&] { result = fokfriss(session().openDatabase(clientDatabasePath(state().pkonyv))); });
    allbe();
    if (!ran)
        return false;
    storedInto(session(), result.tables);
    return fokfrissMessage(result);
}

} // namespace ledger

void registerLedgerScreens()
{
    menu::registerScreen(u"fokszkep"_s, [] { fokszkep::run(); });
    menu::registerScreen(u"fokfriss"_s, [] { ledger::runFokfriss(); });
    // One screen class serves both sides: atvevbel opens it for customers, atszabel for suppliers.
    menu::registerScreen(u"atvevbel"_s, [] { atvevbel::run(ledger::InvoiceSide::Customers); });
    menu::registerScreen(u"atszabel"_s, [] { atvevbel::run(ledger::InvoiceSide::Suppliers); });
    menu::registerScreen(u"atemk"_s, [] { atemk::run(); });
    menu::registerScreen(u"atvevkul"_s, [] { atvevkul::run(); });
    menu::registerScreen(u"atszakul"_s, [] { atszakul::run(); });
    menu::registerScreen(u"atszov"_s, [] { atszov::run(); });
}
