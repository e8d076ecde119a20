#pragma once

#include "platform/table/database.h"
#include "platform/table/schema.h"

#include <QString>
#include <memory>

/// The program-folder tables: one database file in the program folder, shared
/// by every user of the installation.
namespace progtables {

/// File name of the program-folder database.
inline constexpr const char* kFileName = "beszamolo.db";

/// The database file of a program folder (the folder ends with '/').
QString databasePath(const QString& programFolder);

/// Client register, one row per client; tags `nagynev` (upper-cased name) and `vkod`.
tbl::TableDef cegDef();
/// The register's companion (client code and year).
tbl::TableDef cegevDef();
/// The one-row settings table.
tbl::TableDef beallDef();
/// The street-type list; tag `nagynev` on the name as stored.
tbl::TableDef kozterDef();
/// The one-row installation record: the user company's name and town.
tbl::TableDef hasznaloDef();

/// Every program-folder table, in creation order.
const tbl::Schema& schema();

/// Creates whichever program-folder table is missing; existing ones are left
/// as they are. A new database is built under a temporary name and moved into
/// place at the end, so a half-created file never stands under the real name.
/// Reports nothing: a database that cannot be opened is reported by the
/// register check that follows it at start-up.
void createbe(const QString& programFolder);

/// The messages of a register or settings table that cannot be opened.
QString cegNemNyithato();
QString beallNemNyithato();

/// When the database's index marker is cleared, rebuilds the register's tags
/// `nagynev` and `vkod` with the register open exclusively (and marks the
/// index valid again); otherwise opens the register shared as a test. Either way it
/// is closed again. Returns the message to show before the program ends, or "".
QString checkCegIndex(const std::shared_ptr<tbl::Database>& db);

/// Brings the register and the settings table from build `stored` up to the
/// current one, column by column, with `beall` open shared in the run's data
/// session. Returns the message to show before the program ends, or "".
QString upgradeByBuild(const std::shared_ptr<tbl::Database>& db, const QString& stored);

/// Adds the settings columns a row of an older build lacks (whatever the build).
/// May reopen `beall`: it is open again afterwards. Returns the message or "".
QString completeBeall(const std::shared_ptr<tbl::Database>& db);

} // namespace progtables
