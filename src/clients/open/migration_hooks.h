#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace tbl {
class Database;
}

/// What the migration of one client/year folder is handed: the folder and
/// its two databases, both opened exclusively by the caller.
struct MigrationJob
{
    QString folder; ///< the client/year folder, ending with '/'
    std::shared_ptr<tbl::Database> container;
    std::shared_ptr<tbl::Database> cegall;
};

/// Where the client/year opening hands over to the migration and the index
/// rebuild of the client database, which fill these in. An empty hook means
/// the routine is not there; each caller says what it does then.
struct MigrationHooks
{
    /// Migration of data made by another build (`konvert`): runs every step
    /// above the stored build, stamps the build and rebuilds the indexes.
    /// True when it ran to its end. Unset: such data are refused.
    std::function<bool(const MigrationJob&)> konvert;
    /// Index rebuild of one client/year folder (`index`), named explicitly,
    /// with every table and database of the run closed; it reports its own
    /// failures. True when it completed. Unset: the client database's own
    /// `index` runs.
    std::function<bool(const QString& folder)> index;
};

/// The one set of migration hooks of the run.
MigrationHooks& migrationHooks();
/// Empties both hooks (tests).
void resetMigrationHooks();
