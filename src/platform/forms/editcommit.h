#pragma once

// What the user typed is stored before anything acts on it. A box stores its value when it
// is left; but a button pressed, a page turned, Esc or the window's close box act while the
// box still has the focus, or right after a click left it and before its check had its
// turn. Every such action first calls `commitEdits` on its window:
//
//     void PagedFrame's tab bar: a press on another page's tab
//         if (!commitEdits(this)) return; // the value was refused: stay on the page
//
// The base form does it for every close (Esc, the close box, close()), FocusButton before
// its click, the page tabs before a page turn, so a screen need not.

class QWidget;

/// Settles the edit in `within`'s window: the input box left by a click whose check has not
/// run yet is checked now, the box or grid cell that has the focus stores what it holds as if
/// it were left (it keeps the focus). False when a box or a grid cell refused its value (its
/// message was shown and it has the focus back, the cell still open with what was typed): the
/// caller does not act.
bool commitEdits(QWidget* within);
