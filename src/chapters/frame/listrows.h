#pragma once

// The row rules every editable list of a chapter page follows, without widgets: entering the
// page gives an empty list one blank row, leaving it drops the rows whose key is blank, and
// a list of numbered rows gives a new row the next running number.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace tbl {
class Database;
class Record;
class WorkArea;
} // namespace tbl

namespace chapters {

/// Appends one blank row when the list has no visible row. Returns whether it did.
bool ensureOneRow(tbl::WorkArea& list);
/// Marks deleted every row whose `keyField` is blank (a blank name is no row). Returns how
/// many went; the pointer ends at the top.
int removeBlankRows(tbl::WorkArea& list, const QString& keyField);
/// The same for a list whose row is blank only when every one of `keyFields` is blank (a
/// list of several equal columns, none of them its key).
int removeBlankRows(tbl::WorkArea& list, const QStringList& keyFields);
/// Whether a visible row has its `keyField` filled: the user typed the list. The pointer ends
/// at the top.
bool hasNamedRow(tbl::WorkArea& list, const QString& keyField);
/// The filled `keyField`s of the visible rows, trimmed, in order. The pointer ends at the top.
QStringList namesOf(tbl::WorkArea& list, const QString& keyField);
/// Whether the visible rows of `list` are `rows`, one for one and field for field (a field
/// `rows` lack counts as a difference). The pointer ends at the top.
bool holdsRows(tbl::WorkArea& list, const std::vector<tbl::Record>& rows);
/// The running number of a row added to `table` of `db`: one more than `field` of its last
/// row as stored (deleted rows do not count; a row without a number counts as 0), `digits`
/// digits with leading zeros ("00001"). None when it would not fit in `digits` digits.
std::optional<QString> nextNumber(tbl::Database& db, const QString& table, const QString& field,
                                  int digits);

/// Sets `target` of the row to `plus` + `more` - `less` (a closing from its opening, increase
/// and decrease).
void setNet(tbl::WorkArea& row, const QString& target, const QString& plus, const QString& more,
            const QString& less);
/// The same as a list's derived-column step.
std::function<void(tbl::WorkArea&)> netOf(QString target, QString plus, QString more, QString less);

} // namespace chapters
