#pragma once

// What the account-table screen computes and stores, apart from its widgets and questions.

#include <QString>

namespace tbl {
class WorkArea;
}

namespace ledger {

/// The one message of a wrong `konyvel`.
inline constexpr char kKonyvelOnly[] = "Csak 1 vagy 2 lehet: 1: könyvelhet rá, 2: összesítő számla";

/// `konyvel` accepts only "1" (postable) and "2" (summary).
bool validKonyvel(const QString& value);

/// A typed account number: digits only, at most 8 (blanks aside).
bool validAccountNumber(const QString& value);

/// The current row, left after its account number: an account with a number and no
/// `konyvel` becomes postable. Returns whether it changed.
bool markPostable(tbl::WorkArea& foksz);

/// Every amount of every row divided by 1000, rounded half away from zero.
void divideByThousand(tbl::WorkArea& foksz);

/// Every row removed, then one blank row to type into; the pointer stands on it.
void clearAccounts(tbl::WorkArea& foksz);

/// An empty table gets one blank row, so that the grid has a row.
void ensureRow(tbl::WorkArea& foksz);

/// As the screen closes: rows without an account number go and the table is packed.
void removeBlankAccounts(tbl::WorkArea& foksz);

} // namespace ledger
