#pragma once

#include "database/konvert.h"

/// The amounts of the asset-structure ratio read from the client's own
/// balance sheet in `container`: the table the balance-sheet opener takes for
/// the version `mmod16` of the client's register row, rows "01", "26" and "48"
/// by their stable key. Nothing when the version is unknown or the balance sheet
/// is missing (the opener's refusal).
std::optional<AssetTotals> balanceSheetAssetTotals(const std::shared_ptr<tbl::Database>& container,
                                                   const QString& mmod16);
