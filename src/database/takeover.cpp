/*
 * Compares the fields a copy needs with what a source table offers, first by name and type, then
 * by stored values. unfitFields() works on two definitions in memory, while sourceFaults() fetches
 * the source's definition itself and words each mismatch as a phrase. copiedFields() cuts an own
 * table down to the part to be checked.
 */
#include "database/takeover.h"

#include "platform/table/database.h"
#include "platform/table/valuecheck.h"

using namespace Qt::StringLiterals;

QStringList unfitFields(const tbl::TableDef& source, const tbl::TableDef& copied)
{
    QStringList out;
    for (const tbl::FieldDef& f : copied.fields) {
        const tbl::FieldDef* s = source.field(f.name);
        if (!s || s->type != f.type)
            out << f.name;
    }
    return out;
}

tbl::TableDef copiedFields(const tbl::TableDef& own, const QStringList& fields)
{
    // Only name and fields are carried over, and a name that `own` lacks is skipped.
    tbl::TableDef out(own.name);
    for (const QString& name : fields)
        if (const tbl::FieldDef* f = own.field(name))
            out.fields.push_back(*f);
    return out;
}

QString missingFieldFault(const QString& table, const QString& field)
{
    return u"%1.%2 hiányzik"_s.arg(table.toLower(), field);
}

QStringList sourceFaults(const tbl::Database& source, const tbl::TableDef& copied)
{
    const tbl::TableDef def = source.tableDef(copied.name);
    const QString table = copied.name.toLower();
    QStringList out;
    QStringList numbers; // the copied number fields the source holds as numbers
    for (const tbl::FieldDef& f : copied.fields) {
        const tbl::FieldDef* s = def.field(f.name);
        if (!s)
            out << missingFieldFault(table, f.name);
        else if (s->type != f.type)
            out << u"%1.%2 más típusú"_s.arg(table, f.name);
        else if (f.type == tbl::FieldType::Number)
            numbers << f.name;
    }
    // Only fields of matching number type get here, so no field is reported twice; without any,
    // the rows are not read.
    if (!numbers.isEmpty())
        for (const tbl::NonNumbers& n : tbl::nonNumbers(source, copied.name, numbers))
            out << u"%1.%2: %3 sor értéke nem szám"_s.arg(table, n.field).arg(n.rows);
    return out;
}
