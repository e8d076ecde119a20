#pragma once

#include "database/konvert.h"

/// The amounts of the asset-structure ratio read from the client's own
/// balance sheet: the version the register gives the open client (`mmod16`:
/// "A" `merlega`, "B" `merlegb`, "M" `merlegm`), rows "01", "26" and "48" by
/// their stable key. Nothing when the register row cannot be had (cegnyit has
/// shown why) or the balance sheet is missing.
std::optional<AssetTotals> balanceSheetAssetTotals(const std::shared_ptr<tbl::Database>& container);
