#pragma once

#include "ledger/invoices/invoicetakeover.h"

class FocusButton;
class QWidget;

namespace ledger {

/// What an invoice list screen does after its take-over from the bookkeeping
/// program: done, the screen closes to open again on the new list; without the
/// next year's data, the cut-off box takes the focus; refused, nothing.
void afterTakeOver(TakeOver outcome, QWidget& screen, FocusButton& takeOver, QWidget& cutOffBox);

} // namespace ledger
