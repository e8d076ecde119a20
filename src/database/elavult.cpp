/*
 * Keeps the names of marked tables as rows of `elavult`. Names passed in are normalised by
 * lowerCase() and matched by markedOf() against what staleTables() reads, so marking inserts just
 * the missing names and clearing deletes just those present.
 */
#include "database/elavult.h"

#include "database/schema.h"

using namespace Qt::StringLiterals;

namespace {

const QString kTable = u"elavult"_s;

// Trims and lower-cases the names, dropping blanks and repeats but keeping the order: {"Forg ",
// "forg", ""} becomes {"forg"}.
QStringList lowerCase(const QStringList& tables)
{
    QStringList out;
    for (const QString& t : tables) {
        const QString name = t.trimmed().toLower();
        if (!name.isEmpty() && !out.contains(name))
            out << name;
    }
    return out;
}

/// The marked ones of `tables` (lower case).
QStringList markedOf(tbl::Database& db, const QStringList& tables)
{
    QStringList out;
    for (const QString& t : staleTables(db))
        if (tables.contains(t))
            out << t;
    return out;
}

} // namespace

void markStale(tbl::Database& db, const QStringList& tables)
{
    const QStringList names = lowerCase(tables);
    if (names.isEmpty())
        return;
    tbl::Transaction tx(db);
    if (!db.hasTable(kTable))
        db.createTable(*clientSchema().find(kTable));
    // Read before the inserts: a name found here gets no second row and so keeps its place in the
    // order.
    const QStringList marked = markedOf(db, names);
    for (const QString& t : names)
        if (!marked.contains(t))
            db.exec(u"INSERT INTO elavult (tabla) VALUES (?)"_s, {t});
    tx.commit();
}

QStringList staleTables(tbl::Database& db)
{
    if (!db.hasTable(kTable))
        return {};
    tbl::DataSession s;
    tbl::Cursor c = s.select(db, u"SELECT tabla FROM elavult ORDER BY _r"_s);
    QStringList out;
    for (c.goTop(); !c.eof(); c.skip()) {
        const QString t = c.value(0).toString().trimmed();
        if (!out.contains(t))
            out << t;
    }
    return out;
}

void clearStale(tbl::Database& db, const QStringList& tables)
{
    const QStringList marked = markedOf(db, lowerCase(tables));
    if (marked.isEmpty())
        return;
    tbl::Transaction tx(db);
    for (const QString& t : marked)
        db.exec(u"DELETE FROM elavult WHERE tabla = ?"_s, {t});
    tx.commit();
}

void replaceMarked(tbl::WorkArea& area, const tbl::Fields& values)
{
    // Spans both writes, so the new values are not committed without their mark.
    tbl::Transaction tx(area.database());
    area.replace(values);
    markStale(area.database(), {area.tableName()});
    tx.commit();
}
