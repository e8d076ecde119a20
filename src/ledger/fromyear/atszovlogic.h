#pragma once

#include "shell/floorguard.h"

// What `atszov` asks and tells after the source was chosen.

#include "ledger/fromyear/forrascore.h"

namespace ledger {

/// "Átvesz" of `atszov` for `source`: the source checks, the question and the copy of the
/// general part's texts. True when the window is to close; otherwise the open client's
/// texts are unchanged and the reason was shown.
bool runAtszov(const ClientYearRef& source);

} // namespace ledger
