#pragma once

#include "shell/floorguard.h"

#include "shell/meret.h"
#include "shell/modos.h"
#include "shell/nevj.h"
#include "shell/nydatum.h"

#include <QString>

class QWidget;
class kep1;

// The small forms reached from the menu bar (and the version notes from
// start-up). None of them locks the menu. The modeless ones return their
// window (an already open one is brought to the front instead of a second).

/// Opens the online user manual with the desktop's program (no window of its own).
void kezleir();
/// Starts the earlier edition of the year `ev` ("21" ... "17": "EBSZ<ev>OBR" in the program
/// folder) and ends this program; a missing program is reported and the program goes on.
void elozoev(const QString& ev);

/// Fills the start-up and menu hooks with these dialogs: `modos`, `httpletolt` and `kezleir`.
void registerSmallDialogs();
