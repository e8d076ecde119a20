#pragma once

// Restructuring steps that upgrades of older data repeat: each looks at the
// table's present columns first, so that it can run on any start state and
// again without harm. Each needs the table to itself, like the Database
// restructuring it calls.

#include "platform/table/schema.h"
#include "platform/table/value.h"

#include <QString>
#include <memory>

namespace tbl {

class Database;

/// Adds `field` when `table` lacks it; the rows already there get its initial
/// value. True when it was added.
bool addColumn(Database& db, const QString& table, const FieldDef& field);

/// Adds `field` when `table` lacks it, every row already there holding
/// `fill`; rows appended later get the field's own default. True when added.
bool addFilledColumn(Database& db, const QString& table, const FieldDef& field, const Value& fill);

/// Brings column `target.name` up to `target` (its default included): of the
/// same type it gets at least the target's width and decimals and is never
/// narrowed (nothing is cut); of another type it is retyped to the target. A missing column is
/// left missing. True when the column changed.
bool widenColumn(Database& db, const QString& table, const FieldDef& target);
/// The same for a column of any type, to at least `width`.
bool widenColumn(Database& db, const QString& table, const QString& name, int width);

/// Renames column `from` to `to`, every row keeping its value (rows marked
/// deleted, which nothing reads, get the initial value). Nothing happens when `from` is missing or
/// `to` is there already. A tag whose key reads `from` must be dropped first (Error Invalid
/// otherwise). True when renamed.
bool renameColumn(const std::shared_ptr<Database>& db, const QString& table, const QString& from,
                  const QString& to);

} // namespace tbl
