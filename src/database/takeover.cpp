#include "database/takeover.h"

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
