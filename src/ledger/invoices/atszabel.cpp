/*
 * Builds the shared screen of atvevbel for the suppliers' side.
 */
#include "ledger/invoices/atszabel.h"

atszabel::atszabel(QWidget* parent) : atvevbel(ledger::InvoiceSide::Suppliers, parent) {}
