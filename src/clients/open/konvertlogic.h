#pragma once

#include "shell/floorguard.h"

// The client database's migration as the client/year opening runs it: what
// it needs of the run-wide state and of the open client's register row.

#include "database/konvert.h"

/// The asset-structure amounts of the open client (`cegnyit`, then its
/// balance sheet of the register's version): nothing when the register row
/// cannot be had (cegnyit has shown why) or the balance sheet is missing.
std::optional<AssetTotals> openClientAssetTotals(const std::shared_ptr<tbl::Database>& container);

/// `konvert` as the client/year selection runs it on state().pkonyv: closes
/// the run's tables and databases, shows the window "Állományok
/// aktualizálása" while the steps run and the index rebuild with its progress
/// window afterwards. Sets state().pvissza true when the migration ran to its
/// end (the caller shows "Az állományok programmódosítás miatti konvertálása
/// nem sikerült!" otherwise). Data of a newer build and a client held by
/// another user are refused with their messages.
bool konvert(const AssetTotalsHook& assetTotals = {});

/// The same on the databases the caller holds exclusively; the run's other
/// tables are closed before the rebuild, and the container stays open in the
/// run's data session afterwards.
bool konvert(const std::shared_ptr<tbl::Database>& container,
             const std::shared_ptr<tbl::Database>& cegall, const AssetTotalsHook& assetTotals = {});
