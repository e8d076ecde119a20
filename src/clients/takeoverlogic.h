#pragma once

#include "shell/floorguard.h"

// The message of a take-over from another client/year whose source cannot give what it
// copies, one for every take-over: the cover sheet's, the ledger's and the chapters'.

#include <QStringList>

namespace clients {

/// The source cannot give what the take-over copies (`faults`, as sourceFaults() names them:
/// fields missing, of another type, or holding a value that is not a number): nothing was
/// taken over. Every take-over that refuses its source for such faults tells it so.
void sourceFaulty(const QStringList& faults);

} // namespace clients
