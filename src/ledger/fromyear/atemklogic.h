#pragma once

#include "shell/floorguard.h"

// What `atemk` asks and tells after the source was chosen: the question, the take-over of
// the previous-year figures, its messages, and the index rebuild that ends it.

#include "ledger/fromyear/forrascore.h"

namespace ledger {

/// "Átvesz" of `atemk` for `source`: the source checks, the question, the take-over and its
/// messages. True when the window is to close (the take-over ran through).
bool runAtemk(const ClientYearRef& source);

} // namespace ledger
