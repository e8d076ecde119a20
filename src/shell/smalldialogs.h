#pragma once

#include <QString>

class QWidget;

// The small forms reached from the menu bar (and the version notes from
// start-up). None of them locks the menu.

/// The print-date dialog: edits state().nydat.
void nydatum();
/// The window-size dialog: previews and stores the zoom factor (`beall.novel`, state().nagyitas).
void meret();
/// The version notes; clearing them writes `beall.modkell`.
void modos();
/// The About box (the menu pad "Frissítés"): version, the installation's user, the update links.
void nevj();
/// Opens the online user manual with the desktop's program (no window of its own).
void kezleir();
/// Starts an earlier edition's program from the program folder (no window of its own).
void elozoev();
