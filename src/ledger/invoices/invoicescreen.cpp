/*
 * Carries out on the list screen what a take-over's outcome calls for, closing it or moving the
 * focus.
 */
#include "ledger/invoices/invoicescreen.h"

#include "platform/forms/buttons.h"
#include "shell/state.h"

namespace ledger {

void afterTakeOver(TakeOver outcome, QWidget& screen, FocusButton& takeOver, QWidget& cutOffBox)
{
    switch (outcome) {
    case TakeOver::Done:
        takeOver.setCaptionColour(Qt::black);
        // Set before close(), which runs the screen's close handling before it returns.
        state().patvalt = true;
        screen.close();
        return;
    case TakeOver::NoNextYear:
        cutOffBox.setFocus();
        return;
    case TakeOver::Refused:
        return;
    }
}

} // namespace ledger
