#pragma once

// The recompute of ledger-filled amounts: every rule account's amount from the
// current account table, the sums of the rules that are on, and those sums
// written into the chapter cells the rules name.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace tbl {
class Database;
}

namespace ledger {

struct FokfrissOptions
{
    /// Called before each chapter table is written; an exception thrown here
    /// undoes the whole run (tests inject failures with it).
    std::function<void(const QString& table)> beforeTable;
};

struct FokfrissResult
{
    enum class Outcome
    {
        Done,
        NoAccounts, ///< the account table is empty; nothing was changed
    };
    Outcome outcome = Outcome::Done;
    int accountRows = 0;  ///< rule accounts recomputed
    int rulesSummed = 0;  ///< rules whose sum was set
    int cellsWritten = 0; ///< chapter cells written
    QStringList tables;   ///< the chapter tables written into, in name order
};

/// Runs the recompute on the client/year container `db`, whose tables must
/// not be open elsewhere (they are used exclusively). All of it is one
/// transaction: on any failure nothing is changed and the tbl::Error (or the
/// hook's exception) goes on to the caller.
FokfrissResult fokfriss(const std::shared_ptr<tbl::Database>& db,
                        const FokfrissOptions& options = {});

} // namespace ledger
