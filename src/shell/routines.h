#pragma once

#include "shell/floorguard.h"

#include "platform/table/database.h"

#include <functional>
#include <memory>

/// Runs a step that opens tables or databases. A table-engine failure shows
/// the open-error message ("Az állományok megnyitása sikertelen." /
/// "Az állományt más felhasználó használja vagy megsérültek az adatok.") and
/// the rest of the step is skipped. A table found damaged (its stored columns do
/// not match its definition) is named instead of the second line:
/// "A(z) tagok állomány sérült, nem olvasható.". Returns whether the step ran through;
/// callers then test whether their table is open.
bool nyithiba(const std::function<void()>& open);

/// Runs a copy of the bookkeeping program's files. Sets state().pvissza true
/// first; a table-engine failure shows "Az adatokat a könyvelőprogramban
/// használják!" / "Az átvétel sikertelen!" and sets it false. Returns state().pvissza.
/// A failure of kind Corrupt, whose subject or else message is the file's path or name, says
/// instead that the file is damaged (damagedFileText), so the user is not sent to close a program.
bool athiba(const std::function<void()>& copy);

/// "A(z) cegek.dbf állomány sérült, nem olvasható." for the file `path` (a path or a name).
QString damagedFileText(const QString& path);

/// Closes every open table of the run's data session (databases stay open).
void allbe();

/// Closes the table open under `alias` in the run's data session, if any.
void closeIfOpen(const QString& alias);

/// The program-folder database of state().pakonyv in the run's data session
/// (opened shared when it is not open yet). Throws tbl::Error.
std::shared_ptr<tbl::Database> programDatabase();

/// (Re)opens the client register `ceg` shared, in order `vkod`, and positions
/// it on state().pvkod. state().pvissza (also returned) is true only when the
/// register opened and the open client's row is in it; callers refuse to open
/// their screen otherwise. A missing row is reported to the user.
bool cegnyit();
