#pragma once

#include "shell/floorguard.h"

// What `fokat` asks and tells after the source was chosen: the question when the open
// client has no accounts, the confirmation, the take-over and the recompute's message.

#include "ledger/fromyear/forrascore.h"

namespace ledger {

struct FokfrissResult;

/// What the recompute ended with, as the user is told: false when there were no accounts.
bool fokfrissMessage(const FokfrissResult& result);

/// "Átvesz" of `fokat` for `source`. True when the window is to close (the take-over ran
/// through); otherwise the open client's data are as they were and the reason was shown.
bool runFokat(const ClientYearRef& source);

} // namespace ledger
