/*
 * Edits a database file directly through SQLite, keeping a table's real columns and its JSON
 * record in `_tables` in step. The two layout changes read the record first, then within one
 * transaction alter the table, write the new record and commit. Their steps are chained with &&,
 * so the first failure skips the rest, COMMIT included, and closing the connection rolls the
 * transaction back. Each failing step reports itself as a test failure, and the caller just gets
 * false.
 */
#include "relayout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace relayout {

namespace {

// Owns one connection, closed by the destructor, which is why copying is forbidden.
class File
{
public:
    explicit File(const QString& path)
    {
        // Without the create flag a missing file is an error instead of a new empty database.
        // SQLite may hand back a handle even when opening fails, so it is closed here and set to
        // null, which the other methods check and the destructor accepts.
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << path.toStdString();
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
    ~File() { sqlite3_close(m_db); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool run(const QString& sql)
    {
        // The constructor has already reported the failure, so no second one is added.
        if (!m_db)
            return false;
        char* error = nullptr;
        const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
        if (rc != SQLITE_OK)
            ADD_FAILURE() << (error ? error : "") << " in " << sql.toStdString();
        sqlite3_free(error);
        return rc == SQLITE_OK;
    }
    QByteArray definition(const QString& table)
    {
        QByteArray out;
        sqlite3_stmt* s = nullptr;
        if (m_db && sqlite3_prepare_v2(m_db, "SELECT def FROM _tables WHERE name = ?1", -1, &s,
                                       nullptr) == SQLITE_OK) {
            // Records are looked up by lower-case table name, whatever case the caller used.
            const QByteArray name = table.toLower().toUtf8();
            sqlite3_bind_text(s, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            // The bytes are copied at once, as SQLite's pointer dies when the statement is
            // finalized.
            if (sqlite3_step(s) == SQLITE_ROW)
                out = QByteArray(static_cast<const char*>(sqlite3_column_blob(s, 0)),
                                 sqlite3_column_bytes(s, 0));
        }
        sqlite3_finalize(s);
        // No such row, an empty record and an unopened file all end here; callers take the empty
        // result as the sign to stop.
        if (out.isEmpty())
            ADD_FAILURE() << "no schema record of " << table.toStdString();
        return out;
    }
    bool setDefinition(const QString& table, const QByteArray& json)
    {
        sqlite3_stmt* s = nullptr;
        bool ok = m_db && sqlite3_prepare_v2(m_db, "UPDATE _tables SET def = ?1 WHERE name = ?2",
                                             -1, &s, nullptr) == SQLITE_OK;
        if (ok) {
            const QByteArray name = table.toLower().toUtf8();
            sqlite3_bind_text(s, 1, json.constData(), int(json.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(s, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            // An UPDATE that matches no row also ends in SQLITE_DONE. The callers have read the
            // record under the same name before, so the row is known to exist.
            ok = sqlite3_step(s) == SQLITE_DONE;
        }
        sqlite3_finalize(s);
        EXPECT_TRUE(ok) << "schema record of " << table.toStdString();
        return ok;
    }

private:
    sqlite3* m_db = nullptr;
};

QString quoted(const QString& name)
{
    return u'"' + name.toLower() + u'"';
}

/// The schema record of `table` without `field`, and `replacement` appended when given.
QByteArray withoutField(const QByteArray& json, const QString& field,
                        const QJsonObject& replacement = {})
{
    QJsonObject root = QJsonDocument::fromJson(json).object();
    // compare() gives 0 for the field to leave out, in any case of letters; the others keep their
    // order. A replacement goes last, just where ADD COLUMN puts the new column.
    QJsonArray kept;
    for (const QJsonValue& f : root.value(QStringLiteral("fields")).toArray())
        if (f.toObject()
                .value(QStringLiteral("name"))
                .toString()
                .compare(field, Qt::CaseInsensitive))
            kept.append(f);
    if (!replacement.isEmpty())
        kept.append(replacement);
    root.insert(QStringLiteral("fields"), kept);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace

bool dropField(const QString& path, const QString& table, const QString& field)
{
    File f(path);
    const QByteArray json = f.definition(table);
    return !json.isEmpty() && f.run(QStringLiteral("BEGIN")) &&
           f.run(
               QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(quoted(table), quoted(field))) &&
           f.setDefinition(table, withoutField(json, field)) && f.run(QStringLiteral("COMMIT"));
}

bool retypeToNumber(const QString& path, const QString& table, const QString& field)
{
    File f(path);
    const QByteArray json = f.definition(table);
    // The width must agree with the NUMBER_INT(10,0) column added below.
    const QJsonObject number{{QStringLiteral("name"), field.toLower()},
                             {QStringLiteral("type"), QStringLiteral("number")},
                             {QStringLiteral("width"), 10}};
    // The old column is dropped, not converted, so its values are lost. SQLite accepts a NOT NULL
    // column on a table with rows only with a non-null default, which also fills the existing rows
    // with 0.
    return !json.isEmpty() && f.run(QStringLiteral("BEGIN")) &&
           f.run(
               QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(quoted(table), quoted(field))) &&
           f.run(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 NUMBER_INT(10,0) NOT NULL DEFAULT 0")
                     .arg(quoted(table), quoted(field))) &&
           f.setDefinition(table, withoutField(json, field, number)) &&
           f.run(QStringLiteral("COMMIT"));
}

bool storeText(const QString& path, const QString& table, const QString& field, const QString& text)
{
    File f(path);
    // Quotes are doubled, so d'or is sent as 'd''or'. The three-argument arg() fills all places in
    // one pass, so a %1 inside the text is left alone. In a column made by retypeToNumber(),
    // SQLite keeps abc as text but turns 12 into an integer.
    return f.run(
        QStringLiteral("UPDATE %1 SET %2 = '%3'")
            .arg(quoted(table), quoted(field), QString(text).replace(u'\'', QStringLiteral("''"))));
}

} // namespace relayout
