/*
 * Reads a database file's layout through SQLite itself, then writes over the raw file with QFile,
 * so the damage lands on chosen pages. The lookups go through one read-only query helper whose
 * connection is closed before it returns, and no SQLite handle is open while bytes are
 * overwritten. Page numbers and the page size must therefore be read while the file is still
 * readable.
 */
#include "damagedfile.h"

#include <QFile>
#include <random>
#include <sqlite3.h>

namespace damaged {

namespace {

// A failed open or prepare gives an empty list, the same as no match. A null `arg` binds nothing,
// for SQL without a parameter.
QList<QList<QString>> query(const QString& path, const QString& sql, const QString& arg = {})
{
    QList<QList<QString>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) == SQLITE_OK) {
            const QByteArray a = arg.toUtf8();
            if (!arg.isNull())
                sqlite3_bind_text(s, 1, a.constData(), int(a.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(s) == SQLITE_ROW) {
                QList<QString> row;
                for (int i = 0; i < sqlite3_column_count(s); ++i)
                    row << QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(s, i)));
                rows << row;
            }
        }
        sqlite3_finalize(s);
    }
    // Also reached after a failed open, which can still leave a handle to release.
    sqlite3_close(db);
    return rows;
}

int pageSize(const QString& path)
{
    const auto r = query(path, QStringLiteral("PRAGMA page_size"));
    return r.isEmpty() ? 0 : r[0][0].toInt();
}

} // namespace

QList<int> pages(const QString& path, const QString& name, const QString& type)
{
    QList<int> out;
    for (const auto& r :
         query(path,
               QStringLiteral(
                   "SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = '%1' ORDER BY pageno")
                   .arg(type),
               name))
        out << r[0].toInt();
    return out;
}

QList<QString> indexesOf(const QString& path, const QString& table)
{
    QList<QString> out;
    for (const auto& r :
         query(path,
               QStringLiteral(
                   "SELECT name FROM sqlite_schema WHERE type = 'index' AND tbl_name = ?1"),
               table))
        out << r[0];
    return out;
}

bool scramblePage(const QString& path, int page, unsigned seed)
{
    const int size = pageSize(path);
    if (size <= 0 || page < 1)
        return false;
    // Page 1 starts at offset 0, so with 4096-byte pages page 3 starts at 8192.
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(qint64(page - 1) * size))
        return false;
    // A fixed seed yields the same bytes on each run, so a failing test can be repeated.
    std::mt19937 rng(seed);
    QByteArray bytes(size, '\0');
    for (char& c : bytes)
        c = char(rng());
    return f.write(bytes) == size;
}

bool scrambleIndexes(const QString& path, const QString& table)
{
    // Targets are collected before the first write, since finding them needs SQLite to read the
    // file.
    QList<int> targets;
    for (const QString& index : indexesOf(path, table)) {
        const QList<int> leaves = pages(path, index);
        if (!leaves.isEmpty())
            targets << leaves.first();
    }
    bool ok = !targets.isEmpty();
    // The call stands before `&& ok` so that one failure doesn't skip the remaining pages.
    for (int p : targets)
        ok = scramblePage(path, p) && ok;
    return ok;
}

bool truncate(const QString& path, qint64 size)
{
    QFile f(path);
    return f.resize(size);
}

bool writeForeign(const QString& path)
{
    // Without this, sqlite3_open would open the existing database and add the table to it.
    QFile::remove(path);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK &&
              sqlite3_exec(db,
                           "CREATE TABLE recipes(name TEXT, minutes INTEGER);"
                           "INSERT INTO recipes VALUES('soup', 30), ('bread', 180);",
                           nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

} // namespace damaged
