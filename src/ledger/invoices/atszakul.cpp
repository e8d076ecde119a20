#include "ledger/invoices/atszakul.h"

#include "statements/statementscreen.h"

atszakul::atszakul(QWidget* parent) : atvevkul(ledger::ForeignSide::Suppliers, parent) {}

atszakul* atszakul::run()
{
    return statements::openScreen<atszakul>();
}
