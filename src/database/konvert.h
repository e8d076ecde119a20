#pragma once

// The migration `konvert`: brings the data of a client/year folder made by an
// older build of this program up to what the current build (`pcver`)
// expects, step by step, each step keyed by the build that introduced it;
// then stamps the folder and runs the index rebuild.

#include "database/index.h"
#include "platform/table/decimal.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace tbl {
class Database;
}

/// The balance-sheet amounts the asset-structure ratio is computed from: rows
/// "01" (A, fixed assets), "26" (B, current assets) and "48" (C, accruals) of
/// the client's balance sheet, previous year (e…) and current year (t…).
struct AssetTotals
{
    tbl::Decimal ea, eb, ec;
    tbl::Decimal ta, tb, tc;
};

/// Reads the amounts from the client's balance sheet (the caller's logic
/// opens the client's register row, `cegnyit`, and reads the balance sheet the opener `nyitmerl`
/// takes, `balanceSheetAssetTotals`). Without a hook the stored ratios stay as they are, exactly as
/// when the opener fails. Returns
/// nothing when the register or the balance sheet could not be opened (the caller's opener has
/// shown its message). `container` is the client's database, which the migration holds exclusively.
using AssetTotalsHook =
    std::function<std::optional<AssetTotals>(const std::shared_ptr<tbl::Database>& container)>;

struct KonvertOptions
{
    AssetTotalsHook assetTotals;
    /// Shows an informing two-line message of a step as it is given (the
    /// caller's `uzen12`); every one is also kept in the result.
    std::function<void(const QString&, const QString&)> message;
    /// Called after each step that ran; an exception thrown here stops the
    /// migration like any failure (tests inject failures with it).
    std::function<void(int step)> afterStep;
    /// Passed on to the index rebuild at the end.
    IndexOptions index;
    /// Run the index rebuild at the end (the window's run does it behind its own window).
    bool rebuild = true;
};

enum class KonvertOutcome
{
    Done,       ///< migrated (or nothing was due) and stamped
    InUse,      ///< another user holds the client's data: nothing was changed
    NewerBuild, ///< the data carry a build newer than this program: not touched
    Failed,     ///< a step failed: nothing was changed, the old stamp stays
};

struct KonvertResult
{
    KonvertOutcome outcome = KonvertOutcome::Failed;
    QString storedBuild;        ///< the build the folder arrived with
    QList<int> stepsRun;        ///< in the order they ran
    int failedStep = 0;         ///< Failed: the step that failed (0: before or after the steps)
    QString error;              ///< Failed: what went wrong (for the log)
    IndexResult index;          ///< the rebuild at the end (when it ran)
    QList<QStringList> notices; ///< the informing messages of the steps, two lines each
    /// Done: the container, still open exclusively.
    std::shared_ptr<tbl::Database> container;
};

/// Every step's number and threshold, in the order the steps run.
struct KonvertStep
{
    int number;
    const char* below; ///< the step runs when the stored build is below this
};
const QList<KonvertStep>& konvertSteps();

/// The migration of `cy.folder` (its container and `cegall` are opened
/// exclusively here) for the year `cy.year` up to the current build
/// `cy.build` (`pcver`). Every step whose threshold lies above the stored build runs,
/// in the fixed order, all of them in one transaction on the container, which
/// also records the new build: a run that fails anywhere changes nothing and
/// is repeated cleanly at the next opening, and one that succeeded never runs
/// a step again even if the stamp in `cegall` could not be written. Then
/// `cegall` is stamped with `pcver` and the index rebuild runs; its own
/// outcome (in `index`) does not make the migration fail. Data of a newer
/// build than `pcver` are refused untouched. Shows nothing: the cash-flow
/// messages of the steps go to `options.message` and into the result.
KonvertResult konvertFolder(const ClientYear& cy, const KonvertOptions& options = {});

/// The same on the folder's container and `cegall`, which the caller has
/// opened exclusively (the client/year selection's one-user test); no table
/// of either may be open in a work area.
KonvertResult konvertDatabases(const std::shared_ptr<tbl::Database>& container,
                               const std::shared_ptr<tbl::Database>& cegall, const ClientYear& cy,
                               const KonvertOptions& options = {});

/// The asset-structure sentence chosen from the ratios (empty when a
/// previous-year ratio is 0), as the first ratio screen chooses it.
QString vhszovFor(tbl::Decimal tartare, tbl::Decimal tartart, tbl::Decimal forgare,
                  tbl::Decimal forgart);
/// eb / (ea + eb + ec) × 100 as number 10,2, 0 when the sum is 0.
tbl::Decimal currentAssetRatio(tbl::Decimal a, tbl::Decimal b, tbl::Decimal c);
