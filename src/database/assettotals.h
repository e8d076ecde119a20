#pragma once

#include "database/konvert.h"

/// The amounts of the asset-structure ratio read from the client's own
/// balance sheet in `container`: the version `mmod16` of the client's
/// register row ("A" `merlega`, "B" `merlegb`, "M" `merlegm`), rows "01",
/// "26" and "48" by their stable key. Nothing when the balance sheet is missing.
std::optional<AssetTotals> balanceSheetAssetTotals(const std::shared_ptr<tbl::Database>& container,
                                                   const QString& mmod16);
