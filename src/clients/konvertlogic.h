#pragma once

// The client database's migration as the client/year opening runs it: what
// it needs of the run-wide state and of the open client's register row.

#include "database/konvert.h"

/// The asset-structure amounts of the open client (`cegnyit`, then its
/// balance sheet of the register's version): nothing when the register row
/// cannot be had (cegnyit has shown why) or the balance sheet is missing.
std::optional<AssetTotals> openClientAssetTotals(const std::shared_ptr<tbl::Database>& container);
