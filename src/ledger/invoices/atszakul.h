#pragma once

#include "ledger/invoices/atvevkul.h"

/// The foreign-currency suppliers' invoice list "Külföldi bejövő számlák" over `szallkul`:
/// the customers' screen with the suppliers' texts, the exchange gain taken off the balance,
/// and no next screen.
class atszakul : public atvevkul
{
    Q_OBJECT

public:
    explicit atszakul(QWidget* parent = nullptr);

    /// Opens the screen over the main window; nullptr when it could not open.
    static atszakul* run();
};
