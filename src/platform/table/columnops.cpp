/*
 * Upgrade steps that change a table's columns through Database's restructuring calls. Each first
 * reads the present definition and returns false without writing when its check finds nothing to
 * do. Steps that make several changes hold them in one Transaction, so an error partway undoes
 * them all.
 */
#include "platform/table/columnops.h"

#include "platform/table/database.h"
#include "platform/table/workarea.h"

namespace tbl {

namespace {

bool has(const Database& db, const QString& table, const QString& field)
{
    return db.tableDef(table).fieldIndex(field) >= 0;
}

} // namespace

bool addColumn(Database& db, const QString& table, const FieldDef& field)
{
    if (has(db, table, field.name))
        return false;
    db.addField(table, field);
    return true;
}

bool addFilledColumn(Database& db, const QString& table, const FieldDef& field, const Value& fill)
{
    if (has(db, table, field.name))
        return false;
    FieldDef filled = field;
    // Existing rows take a new column's initial value from its default, so `fill` poses as the
    // default during addField: with fill 1 and default 0, old rows get 1 and later ones 0.
    filled.defaultValue = fill;
    Transaction tx(db);
    db.addField(table, filled);
    if (!(field.defaultValue == fill))
        db.alterField(table, field); // back to the field's own default for new rows
    tx.commit();
    return true;
}

bool widenColumn(Database& db, const QString& table, const FieldDef& target)
{
    const TableDef def = db.tableDef(table);
    const FieldDef* cur = def.field(target.name);
    if (!cur)
        return false;
    FieldDef f = target;
    f.name = cur->name;
    if (cur->type == target.type) {
        if (cur->width >= target.width && cur->decimals >= target.decimals)
            return false;
        // Each measure grows on its own: width 10, decimals 0 against a target of 8 and 2 gives 10
        // and 2.
        f.width = std::max(cur->width, target.width);
        f.decimals = std::max(cur->decimals, target.decimals);
    }
    db.alterField(table, f);
    return true;
}

bool widenColumn(Database& db, const QString& table, const QString& name, int width)
{
    const FieldDef* cur = db.tableDef(table).field(name);
    if (!cur)
        return false;
    FieldDef target = *cur;
    target.width = width;
    return widenColumn(db, table, target);
}

bool renameColumn(const std::shared_ptr<Database>& db, const QString& table, const QString& from,
                  const QString& to)
{
    const TableDef def = db->tableDef(table);
    const FieldDef* old = def.field(from);
    if (!old || def.field(to))
        return false;
    FieldDef renamed = *old;
    renamed.name = to;
    Transaction tx(*db);
    // addField appends, so the renamed column ends up last in the field order.
    db->addField(table, renamed);
    {
        // This scope closes the work area before dropField, which needs the table to itself.
        DataSession s;
        WorkArea& a = s.use(db, table);
        a.replaceAll(to, [&](const WorkArea& w) { return w.value(from); });
    }
    db->dropField(table, from);
    tx.commit();
    return true;
}

} // namespace tbl
