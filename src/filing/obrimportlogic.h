#pragma once

#include "shell/floorguard.h"

// The imports of the cover sheet's first page with their messages: "Könyvelő programból"
// (the bookkeeping program's client file of the open client) and "Előző évből" (the same
// client's cover sheet of the year before).

#include "filing/k00obrcore.h"

namespace filing {

/// Both true when they changed the record; false after their message, with nothing changed.
bool konyvelobol(CoverRecord& r);
bool elozoevbol(CoverRecord& r);

/// Plugs both into the buttons of the cover sheet's first page.
void registerCoverImports();

} // namespace filing
