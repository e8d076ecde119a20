#pragma once

// The ledger screens on the menu, and the recompute as the menu runs it.

namespace ledger {

/// "Főkönyvi számlák alapján kitöltött adatok újraszámolása": closes every table, recomputes
/// the ledger-filled amounts of the open client and year, and says how it went. Returns
/// whether the recompute ran through.
bool runFokfriss();

} // namespace ledger

/// Puts the account-table screen, the recompute, the invoice lists and the take-overs from
/// another client/year on the menu.
void registerLedgerScreens();
