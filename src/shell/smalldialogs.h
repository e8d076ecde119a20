#pragma once

#include <QString>

class QWidget;
class kep1;

// The small forms reached from the menu bar (and the version notes from
// start-up). None of them locks the menu. The modeless ones return their
// window (an already open one is brought to the front instead of a second).

/// The print-date dialog: edits state().nydat.
kep1* nydatum();
/// The window-size dialog: previews and stores the zoom factor (`beall.novel`, state().nagyitas).
kep1* meret();
/// The version notes (modal); clearing them writes `beall.modkell`. Leaves `beall` open.
void modos();
/// The About box (the menu pad "Frissítés"): version, the installation's user, the update links.
kep1* nevj();
/// Opens the online user manual with the desktop's program (no window of its own).
void kezleir();
/// Starts the earlier edition of the year `ev` ("21" ... "17": "EBSZ<ev>OBR" in the program
/// folder) and ends this program; a missing program is reported and the program goes on.
void elozoev(const QString& ev);

/// Fills the start-up and menu hooks with these dialogs: `modos`, `httpletolt` and `kezleir`.
void registerSmallDialogs();

/// The version notes as the dialog shows them, lines separated by CR LF.
QString versionNotes();

/// The refusal of a zoom factor outside 0.8 to 2.
QString zoomRangeMessage();
