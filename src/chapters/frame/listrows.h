#pragma once

// The row rules every editable list of a chapter page follows, without widgets: entering the
// page gives an empty list one blank row, leaving it drops the rows whose key is blank.

#include <QString>
#include <QStringList>

namespace tbl {
class WorkArea;
}

namespace chapters {

/// Appends one blank row when the list has no visible row. Returns whether it did.
bool ensureOneRow(tbl::WorkArea& list);
/// Marks deleted every row whose `keyField` is blank (a blank name is no row). Returns how
/// many went; the pointer ends at the top.
int removeBlankRows(tbl::WorkArea& list, const QString& keyField);
/// The same for a list whose row is blank only when every one of `keyFields` is blank (a
/// list of several equal columns, none of them its key).
int removeBlankRows(tbl::WorkArea& list, const QStringList& keyFields);

} // namespace chapters
