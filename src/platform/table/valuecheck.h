#pragma once

// Stored values that a field's type cannot read. A number field keeps its value as an
// integer (the decimal times 10^4); text or bytes in it, which only a program writing past
// the engine or a hand can put there, read as 0 (or as their leading digits, taken for
// ten-thousandths). What must not take a wrong figure for a right one (a take-over, the
// repair) asks here first. Each call reads the whole table, so
// it is made where such a reader starts, never at every opening of a table.

#include <QList>
#include <QString>
#include <QStringList>

namespace tbl {

class Database;

struct NonNumbers
{
    QString field; ///< as the table's record names it
    qint64 rows = 0;
};

/// The number fields of `table` (all of them, or only those named in `fields`) in which some
/// row holds a stored value that is not a number, each with how many rows do, in field
/// order. Fields the stored table lacks and rows marked deleted are not looked at. Empty:
/// every number reads as stored. Throws Error(NotFound) for an unknown table.
QList<NonNumbers> nonNumbers(const Database& db, const QString& table,
                             const QStringList& fields = {});

} // namespace tbl
