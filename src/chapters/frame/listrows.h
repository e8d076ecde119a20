#pragma once

// The row rules every editable list of a chapter page follows, without widgets: entering the
// page gives an empty list one blank row, leaving it drops the rows whose key is blank.

#include <QString>

namespace tbl {
class WorkArea;
}

namespace chapters {

/// Appends one blank row when the list has no visible row. Returns whether it did.
bool ensureOneRow(tbl::WorkArea& list);
/// Marks deleted every row whose `keyField` is blank (a blank name is no row). Returns how
/// many went; the pointer ends at the top.
int removeBlankRows(tbl::WorkArea& list, const QString& keyField);

} // namespace chapters
