#pragma once

#include "ledger/invoices/atvevbel.h"

/// The domestic suppliers' unpaid-invoice screen over `szallbel`: the customers' screen with
/// the suppliers' captions, options and files, and Enter in the paid column going on to the
/// next row.
class atszabel : public atvevbel
{
    Q_OBJECT

public:
    explicit atszabel(QWidget* parent = nullptr);
};
