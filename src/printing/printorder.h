#pragma once

// The print order of the notes: the balance-sheet and income-statement chapters print in
// the order of the statement lines of the client's versions, every other chapter and every
// document under its own code.

#include <QString>

namespace tbl {
class WorkArea;
}

namespace printing {

/// Gives every line of `nyom` its print-order key `sorrend`: the first two characters of its
/// code, or, where a row of `nyomsorol` has the line's first five characters as its key, that
/// row's key for the client's versions: `merla` for balance sheet "A", else `merlb`; `eredmo`
/// for income statement "O", else `eredmf` (a blank column leaves the key as it was, and the
/// income-statement key wins where a row fills both). Running it again gives the same keys.
void tolnyom(tbl::WorkArea& nyom, tbl::WorkArea& nyomsorol, const QString& mmod16,
             const QString& emod16);

} // namespace printing
