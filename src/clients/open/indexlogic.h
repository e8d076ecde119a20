#pragma once

#include "shell/floorguard.h"

// The client database's index rebuild and repair as the menu, the selection
// and the migration run them: on the open client/year of the run, behind the
// progress window, with their messages.

#include "database/index.h"

namespace clients {

/// The open client/year of the run for `folder` (state().pkonyv when empty):
/// its code, year, the current build and the program folder.
ClientYear runClientYear(const QString& folder = {});

/// Shows why data of the newer build `stored` are not touched.
void showNewerBuild(const QString& stored);

/// Shows the messages of a rebuild that did not happen (another user, a newer
/// build, a missing or damaged table). True when it was done.
bool reportIndexResult(const IndexResult& r);

/// `index`, as the menu, the selection and the migration run it, on
/// state().pkonyv and state().pakonyv: closes every table and database of the
/// run, locks the menu meanwhile and shows the progress window while it works.
/// When another user holds the client it shows "Jelenleg másik felhasználó is
/// használja az ügyfél adatait!" / "Az adatok rendezése nem történt meg!" and
/// changes nothing. After a completed rebuild the container is open in the
/// run's data session as the client selection leaves it: tested exclusively,
/// then shared. Returns whether the rebuild was done.
bool index();

/// The same on another client/year folder (state().pakonyv stays the program folder).
bool index(const QString& folder);

/// The same on a container the caller holds exclusively, at the migration's
/// end (which has checked the build): the run's tables are closed, its
/// databases stay as they are.
bool index(const std::shared_ptr<tbl::Database>& container);

/// The repair as the menu runs it on state().pkonyv: the rebuild as index()
/// runs it, then the check; a container found damaged is reported in a
/// message. Returns the problems found.
QStringList helyreallit();

} // namespace clients
