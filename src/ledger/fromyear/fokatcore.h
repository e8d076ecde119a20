#pragma once

// `fokat` without a window: every take-over rule of a source client/year with the chapter
// tables its rules fill, copied into the open client/year; the copied amounts cleared and
// computed again from the open client's own accounts. The copy and the recompute are one
// transaction: a failure anywhere leaves the open client as it was.

#include "ledger/fokfriss.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace tbl {
class Database;
}

namespace ledger {

/// The tables copied, in order: the rules, the chapter tables they fill, and the holding
/// and influence tables.
const QStringList& fokatTables();
/// The amount fields of a copied table that are cleared before the recompute (none for the
/// rules and the holding tables).
QStringList fokatClearedFields(const QString& table);

struct FokatOptions
{
    /// Called after each table is copied; an exception thrown here undoes everything
    /// (tests inject failures with it).
    std::function<void(const QString& table)> afterTable;
};

struct FokatResult
{
    enum class Outcome
    {
        Done,
        SourceInUse, ///< a source table could not be opened: nothing was changed
        SourceUnfit, ///< a source table lacks fields of this program's table, or holds a value
                     ///< that is no number in a number field: nothing was changed
    };
    Outcome outcome = Outcome::Done;
    QStringList unfit;        ///< SourceUnfit: the source tables that do not fit
    QStringList faults;       ///< SourceUnfit: what of them does not fit (sourceFaults())
    FokfrissResult recompute; ///< Done: how the recompute went
};

/// Replaces the rows of every table of fokatTables() in `own` by the source's rows, clears
/// the amounts and runs the recompute. The own tables must not be open elsewhere. A source
/// table held by its user gives SourceInUse, one without every field of this program's table
/// in its type, or with a number field holding something else than numbers, SourceUnfit; other failures throw, and in every case of failure nothing of
/// `own` has changed.
FokatResult fokat(const std::shared_ptr<tbl::Database>& own,
                  const std::shared_ptr<tbl::Database>& source, const FokatOptions& options = {});

} // namespace ledger
