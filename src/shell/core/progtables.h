#pragma once

#include "platform/table/database.h"
#include "platform/table/schema.h"
#include "platform/table/workarea.h"

#include <QString>
#include <memory>

/// The program-folder tables: one database file in the program folder, shared
/// by every user of the installation.
namespace progtables {

/// File name of the program-folder database.
inline constexpr const char* kFileName = "beszamolo.db";

/// The client register: its table, and the alias it is opened under.
inline const QString kCeg = QStringLiteral("ceg");
/// The copy of a client's register row kept in the client's folder: its table, and the
/// alias it is opened under.
inline const QString kCegall = QStringLiteral("cegall");

/// The program folder's own folder of backups, the backup's destination in new settings: a
/// path without a drive, which the backup and restore forms take from the program folder.
inline const QString kBackupFolder = QStringLiteral("MENTES");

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
/// place at the end, so a half-created file never stands under the real name; one that a
/// power cut left empty (before it reached the disk) is made again.
/// Reports nothing: a database that cannot be opened is reported by the
/// register check that follows it at start-up. `open`, when given, is the program folder's
/// database already open shared, which is used rather than opened again.
void createbe(const QString& programFolder, const std::shared_ptr<tbl::Database>& open = {});

/// A new program database made by createbe() goes on the disk beside the rest of start-up;
/// this waits until it is there (at once when none was made or it is there already). Called
/// once start-up's first window is up, before anything writes into the database. False when
/// the disk refused it.
bool settleNewDatabase();

/// Writes a new program-folder database with every table at `path`, where nobody opens it
/// yet (the file is on the disk when this returns). A new program folder gets a copy of
/// the one the build made with it (`kNewDatabaseResource`); this makes that one, and
/// serves when the copy is not linked in. Throws tbl::Error.
void writeNewDatabase(const QString& path);

/// Where the build's new program-folder database is compiled in.
inline constexpr const char* kNewDatabaseResource = ":/progtables/beszamolo.db";

/// Does the register of definition `ceg` lack a column of this build, or
/// hold one narrower than this build's?
bool cegNeedsUpgrade(const tbl::TableDef& ceg);

/// Brings the register `ceg` of `db` from whatever older layout it has to
/// this build's columns, in one transaction: the bookkeeping kind `ktip`
/// (existing clients 1) and folder `utv` ("C:\DIZORIRI\"), the address
/// parts (the one-line address `cim` becoming the street name when there was
/// none), the wider name and address, the building and staircase, and the
/// statement versions of 2016 (`emod16`, `mmod16`, taken from `emod` and
/// `mmod` where blank). Nothing is narrowed. `s` holds the register open
/// exclusively under the alias "ceg", and does so again afterwards (the work
/// area of the old columns does not see the new ones). Throws tbl::Error
/// (InUse while another user has it), leaving the register as it was.
void upgradeCeg(const std::shared_ptr<tbl::Database>& db, tbl::DataSession& s);

} // namespace progtables
