#pragma once

// What a window's captions look like to the user: every visible caption (a label, a check
// box, an option, a button, a group box's title, a page tab, a grid's column caption, a cell
// of a column that is shown and never typed, a read-only box that shows a value such as a
// list's total) is cut when its text needs more room than it
// is shown in (a label or a button narrower or lower than its text, an elided tab or column,
// a caption clipped by its parent or the window's edge, a page wider than its scrolling
// area), and two captions overlap when the rects they are drawn in cross.

#include <QRect>
#include <QString>
#include <vector>

class QWidget;

struct CaptionFault
{
    QString caption; ///< the caption's text, on one line
    QString fault;   ///< "cut …" or "over \"other caption\""
};

/// The faults of the captions of `window` as it shows now.
std::vector<CaptionFault> captionFaults(QWidget* window);
