#pragma once

// The cell code `atkod` of a take-over rule and the chapter cell it names.
//
// A list-table cell: the row key `tkod` (two-digit table code, three-digit
// running number) and one column digit. A movement-table cell: the row key
// (movement-kind letter, three-digit running number) and two column digits.
// Besides these, fixed six-character codes name fields of the one-record
// chapter tables.

#include "platform/table/decimal.h"

#include <QChar>
#include <QString>
#include <optional>

namespace ledger {

/// The balance-sheet chapter's two bindable fields. Their former codes
/// "M32001" and "M32002" are the opening and increase cells of row M320 of
/// the tangible linear-depreciation table, so they have codes of their own.
inline constexpr char kCodeMerlkKul[] = "MERLK1";
inline constexpr char kCodeMerlkVisszaf[] = "MERLK2";

/// Where the recompute writes a rule's sum.
struct Target
{
    enum class Kind
    {
        List,      ///< row found by `key` in tag "tkod"
        Movement,  ///< row found by `key` (mod + tkod) in tag "mod"; its closing follows
        OneRecord, ///< the table's single record
    };
    Kind kind = Kind::List;
    QString table;
    QString key;
    QString field;
    bool absolute = false; ///< the tax-base lists store the sum's absolute value
};

/// The target of a cell code; none for a code that names no written cell.
std::optional<Target> targetOf(const QString& atkod);

/// The value a cell takes from its rule's sum: the tax-base lists keep its absolute value.
tbl::Decimal cellValueOf(const QString& atkod, tbl::Decimal osszeg);

/// The closing of a movement row of kind `letter`: opening + increase - decrease, and the
/// fourth amount added (a reclassification) except on the impairment schedules (O, P, Q,
/// R), where it is a write-back and reduces the closing.
tbl::Decimal movementClosing(QChar letter, tbl::Decimal nyit, tbl::Decimal nov, tbl::Decimal csok,
                             tbl::Decimal at);
/// The fourth amount of kind `letter` is a write-back.
bool isImpairment(QChar letter);

/// The cell code of a list-table cell: row key + column digit.
QString listCellCode(const QString& tkod, int column);
/// The cell code of a movement-table cell: row key + two column digits.
QString movementCellCode(const QString& tkod, int column);

} // namespace ledger
