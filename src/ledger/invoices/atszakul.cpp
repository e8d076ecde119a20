/*
 * Builds the atvevkul screen for foreign suppliers and opens it through shell::openScreen().
 */
#include "ledger/invoices/atszakul.h"

#include "shell/openscreen.h"

atszakul::atszakul(QWidget* parent) : atvevkul(ledger::ForeignSide::Suppliers, parent) {}

atszakul* atszakul::run()
{
    return shell::openScreen<atszakul>();
}
