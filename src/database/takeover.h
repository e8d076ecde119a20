#pragma once

// What every take-over of lists from another client/year shares: the check that a source
// table has the layout the copy expects, made before anything is deleted, and the hook
// through which tests make a take-over fail half-way.

#include "platform/table/schema.h"

#include <QString>
#include <QStringList>
#include <functional>

/// The fields of `copied` that the source table `source` lacks or holds in another type
/// (text, number, date, logical, memo; widths may differ). Empty: the source fits, and a
/// copy that matches fields by name takes every value of `copied` from it. A take-over asks
/// this of each source table before it empties the table it copies into, and leaves a table
/// whose source does not fit as it is.
QStringList unfitFields(const tbl::TableDef& source, const tbl::TableDef& copied);

/// The first line of the message that names the lists whose source does not fit.
inline constexpr char16_t kSourceUnfit[] =
    u"Az átveendő ügyfél adatai között eltérő szerkezetű lista van, az nem került átvételre!";

struct TakeOverHooks
{
    /// Called inside the take-over's transaction after each table is written; an exception
    /// thrown here undoes the whole take-over like any failure (tests inject failures with it).
    std::function<void(const QString& table)> afterTable;
};
