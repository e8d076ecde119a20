#pragma once

// What every take-over from another client/year shares: the check that a source table has
// the layout and the values the copy expects, made before anything is deleted, and the hook
// through which tests make a take-over fail half-way. Lists and main records are checked
// alike: a list that does not fit is left as it is where the take-over goes on without it,
// a main record that does not fit stops the take-over before anything is written.

#include "platform/table/schema.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace tbl {
class Database;
}

/// The fields of `copied` that the source table `source` lacks or holds in another type
/// (text, number, date, logical, memo; widths may differ). Empty: the source's layout fits,
/// and a copy that matches fields by name finds every field of `copied` in it.
QStringList unfitFields(const tbl::TableDef& source, const tbl::TableDef& copied);

/// The fields `fields` of the own table `own` (named as `own`), as a definition to check a
/// source against: a main record is copied field by field, not whole.
tbl::TableDef copiedFields(const tbl::TableDef& own, const QStringList& fields);

/// What keeps the fields of `copied` from being taken over from the table of the same name
/// in `source`, one Hungarian phrase per field: the fields the source lacks ("bemutat.mform
/// hiányzik"), holds in another type ("bemutat.mform más típusú"), or holds a value in that
/// is not a number although the field is one ("eredmko.targyev: 2 sor értéke nem szám"),
/// which would be read as 0. Empty: every value of `copied` can be taken as it is. Reads the
/// source table's values once. Throws tbl::Error when the table cannot be read.
QStringList sourceFaults(const tbl::Database& source, const tbl::TableDef& copied);

/// How sourceFaults() names a field that table `table` of the source lacks.
QString missingFieldFault(const QString& table, const QString& field);

/// The first line of the message that names the lists whose source does not fit.
inline constexpr char16_t kSourceUnfit[] =
    u"Az átveendő ügyfél adatai között eltérő szerkezetű lista van, az nem került átvételre!";

/// The first line of the message of a take-over refused for the faults of its source (what
/// sourceFaults() names follows it): nothing was taken over.
inline constexpr char16_t kSourceFaulty[] =
    u"Az átveendő ügyfél adatai között hiányzó, eltérő típusú vagy sérült mező van!";

struct TakeOverHooks
{
    /// Called inside the take-over's transaction after each table is written; an exception
    /// thrown here undoes the whole take-over like any failure (tests inject failures with it).
    std::function<void(const QString& table)> afterTable;
};
