/*
 * Counts, for each number field of a table, the rows whose stored value is text or bytes. It
 * matches the definition against the columns SQLite really has, builds one query with a counter
 * per field, and returns only the fields with a count above zero.
 */
#include "valuecheck.h"

#include "database.h"
#include "engine.h"
#include "lockfile.h"

#include <QSet>
#include <memory>

namespace tbl {

QList<NonNumbers> nonNumbers(const Database& db, const QString& table, const QStringList& fields)
{
    const TableDef def = db.tableDef(table);
    sqlite3* h = db.handle();
    const auto prepare = [h](const QString& sql) {
        sqlite3_stmt* s = nullptr;
        const int rc = sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &s, nullptr);
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(s, &sqlite3_finalize);
        if (rc != SQLITE_OK)
            throwSqlite(h, rc, sql.left(80));
        return guard;
    };
    const QString name = quoted(def.name.toLower());

    QSet<QString> stored;
    {
        auto s = prepare(QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
        const QByteArray t = def.name.toLower().toUtf8();
        sqlite3_bind_text(s.get(), 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(s.get()) == SQLITE_ROW)
            stored.insert(readText(s.get(), 0).toLower());
    }
    QList<NonNumbers> out;
    QStringList counts;
    for (const FieldDef& f : def.fields) {
        // A field missing from the stored table is left out, as naming it would make the query
        // below fail.
        if (f.type != FieldType::Number || !stored.contains(f.name.toLower()))
            continue;
        if (!fields.isEmpty() && !fields.contains(f.name, Qt::CaseInsensitive))
            continue;
        // `out` and `counts` grow together, so result column i belongs to out[i].
        out.push_back({f.name, 0});
        // Stored values 125000, 'abc' and NULL count as 1. The ifnull() is for a table without
        // rows, where sum() gives NULL.
        counts << QStringLiteral("ifnull(sum(typeof(%1) IN ('text', 'blob')), 0)")
                      .arg(quoted(f.name.toLower()));
    }
    // With no counters the SELECT would have an empty column list, which is not valid SQL.
    if (out.isEmpty())
        return out;
    // One pass over the table for all of its number fields.
    auto s = prepare(QStringLiteral("SELECT %1 FROM %2").arg(counts.join(u", "), name));
    const int rc = sqlite3_step(s.get());
    // An aggregate query without grouping gives exactly one row, so anything else is an error.
    if (rc != SQLITE_ROW)
        throwSqlite(h, rc, def.name);
    for (int i = 0; i < out.size(); ++i)
        out[i].rows = sqlite3_column_int64(s.get(), i);
    // Fields without a finding go only now, because removing them earlier would shift the indexes
    // used above.
    out.removeIf([](const NonNumbers& n) { return n.rows == 0; });
    return out;
}

} // namespace tbl
