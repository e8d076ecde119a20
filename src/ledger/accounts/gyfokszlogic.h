#pragma once

#include "shell/floorguard.h"

// The positioning of the account picker `gyfoksz` on the caller's `foksz`.

#include <QString>

namespace tbl {
class WorkArea;
}

namespace ledger {

/// Account-number order, on the account whose number is `text` (trimmed, upper-cased) or
/// the next higher one; past the last number, on the last account. A blank text stands on
/// the first account. False for an empty table.
bool positionAccount(tbl::WorkArea& foksz, const QString& text);

/// The picker's refusal of an empty table; true when it refused (the message was shown).
bool refuseEmptyPicker(tbl::WorkArea& foksz);

} // namespace ledger
