#pragma once

// The index rebuild `index` of a client/year folder: every tag of every table
// made again as creation makes it, the list tables packed, the switched-off
// take-over rules discarded with their accounts, the program folder's
// register and street types re-tagged. Also the database repair of the menu
// and the re-index of every client/year after a full restore (`indextor`).

#include "database/clientyear.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class Progress;

namespace tbl {
class Database;
}

/// How the rebuild treats a table.
enum class IndexTreatment
{
    Tags,     ///< tags made again, not packed
    PackTags, ///< packed, tags made again
    Pack,     ///< packed; creation gives it no tag
    Keep,     ///< nothing but the keys recomputed; rows marked deleted stay
};

struct IndexPlanRow
{
    QString table;
    IndexTreatment treatment;
    bool optional;     ///< data of older builds may lack it: skipped when missing
    bool progressStep; ///< the bar moves on after it
};

/// Every table of the container in the order the rebuild treats it.
const QList<IndexPlanRow>& indexPlan();

struct IndexOptions
{
    /// Told when the work starts (once the container is held exclusively and
    /// the build checked, before the first table) and each time the
    /// percentage changes: 0 first, 100 at the end. None: nothing is told.
    Progress* progress = nullptr;
    /// Called after each table is treated; an exception thrown here stops the
    /// rebuild like any failure (tests inject failures with it).
    std::function<void(const QString& table)> afterTable;
    /// False when the caller has checked the stored build itself (the migration,
    /// which holds `cegall`).
    bool checkBuild = true;
};

enum class IndexOutcome
{
    Done,
    InUse,      ///< another user holds the client's data: nothing was changed
    NewerBuild, ///< the data carry a build newer than this program: not touched
    Failed,     ///< a table is missing or damaged: nothing was changed
    Damaged,    ///< the container failed the quick check: nothing was changed (the repair copies it
                ///< anew)
};

struct IndexResult
{
    IndexOutcome outcome = IndexOutcome::Failed;
    QString storedBuild; ///< the folder's build (`cverzio`)
    QString failedTable; ///< Failed: the table being treated, when any
    QString error;       ///< Failed: what went wrong (for the log)
    /// Done: the container, still open exclusively.
    std::shared_ptr<tbl::Database> container;
    /// What the rebuild of a folder found damaged and copied anew first
    /// (Hungarian report lines, see salvageFolder()); empty when all was sound.
    QStringList salvaged;
};

/// The rebuild of `cy.folder` with the program folder's register and street
/// types of `cy.programFolder`; data of a build newer than `cy.build` are
/// refused untouched. The container is opened exclusively: InUse when another
/// handle holds it. Damaged files of the folder and the program folder are
/// copied anew first (salvageFolder()). The whole work on the
/// client's tables is one transaction, so a failure changes nothing; the
/// program-folder tables are re-tagged afterwards only when they can be had
/// exclusively, and skipped silently otherwise. Shows nothing.
IndexResult rebuildFolder(const ClientYear& cy, const IndexOptions& options = {});

/// The same on a container the caller already holds exclusively; one that
/// fails the quick check is Damaged and left as it is.
IndexResult rebuildContainer(const std::shared_ptr<tbl::Database>& container, const ClientYear& cy,
                             const IndexOptions& options = {});

/// The property of the container in which a completed migration records the
/// build it brought the data to, in the same transaction as the data.
inline constexpr char kMigratedBuildProperty[] = "cverzio";

/// The build stored with the data of `folder`: `cverzio` of `cegall`, or the
/// build a completed migration wrote into the container (`container`, when
/// given) when that is higher, i.e. when only the stamp in `cegall` was lost.
/// "" when `cegall` is missing. Throws tbl::Error (InUse, Corrupt).
QString storedBuild(const QString& folder, const tbl::Database* container = nullptr);
/// The same from an open `cegall` database.
QString storedBuild(const std::shared_ptr<tbl::Database>& cegall, const tbl::Database* container);

/// Builds are compared as text of three characters.
bool isNewerBuild(const QString& stored, const QString& pcver);

/// The two lines shown when data of a newer build are refused.
QStringList newerBuildMessage(const QString& stored);

struct RepairResult
{
    IndexResult index;
    /// The container's consistency check after the rebuild, then the number fields holding
    /// values that are not numbers (numberDamage()); empty when healthy (or when the rebuild
    /// did not run).
    QStringList problems;
};

/// The database repair ("Adatbázis helyreállítása") of `cy.folder`: the
/// index rebuild, which remakes the keys of every table (the print tables
/// `nyom` and `csopfej` among them), then the consistency check of the container.
RepairResult repairDatabase(const ClientYear& cy, const IndexOptions& options = {});

/// `indextor`, after a full restore of `programFolder`: every client/year
/// folder in it (a folder of exactly five characters from "00100" to "99999"
/// compared as text, not hidden, writable) holding a container gets its index
/// marker cleared, so that its next opening rebuilds it. Returns the folders
/// whose container could not be marked (e.g. held by another user).
QStringList indextor(const QString& programFolder);
