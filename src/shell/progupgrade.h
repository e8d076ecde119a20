#pragma once

// The program-folder tables as the start-up brings them up to date, with the
// run's data session.

#include "platform/table/database.h"

#include <QString>
#include <memory>

namespace progtables {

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
