#pragma once

#include "shell/menudef.h"

// The menu's dispatcher and the sequences of its own items (exit, backups, restore, repair,
// client data). Reached through the main window's menu bar.

namespace menu {

/// Can the bar be chosen: its screen, form or hook is there (a pad's own lock aside).
bool available(const BarDef& bar);
/// Runs the bar's action; a bar that is not available does nothing.
void run(const BarDef& bar);

/// "Kilépés": offers a backup of the open client and year when its database can be had
/// exclusively (and the backup form is there), then ends the program.
void exitSequence();
/// "Mentés (aktuális cég )": the backup form, a pause that a key ends, then the client's
/// database opened exclusively again as the test that nobody took it meanwhile, and held
/// shared from then on, as after the client selection; the program ends when it cannot be.
void clientBackupSequence();
/// "Mentés (teljes állomány)": the backup form for every client, then the end of the program.
void fullBackupSequence();
/// "Adatok visszatöltése": the restore form, then the client's database opened shared again;
/// the program ends when it cannot be.
void restoreSequence();
/// "Adatbázis helyreállítása": the repair of the open client's own folder, its consistency
/// report on the main window until a key or two seconds have passed.
void repairSequence();
/// "Ügyfél adatainak módosítása": allbe, cegnyit, the client data form, the menu unlocked.
void clientDataSequence();

/// Waits `ms` milliseconds or until a key is pressed (the key is used up). True for a key.
bool pauseForKey(int ms);

/// A client and year are open (a client folder other than the program folder).
bool clientOpen();
/// The program is ending: the main window has been closed.
bool programEnded();

} // namespace menu
