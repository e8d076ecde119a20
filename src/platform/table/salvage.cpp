#include "salvage.h"

#include "database.h"
#include "error.h"

#include <QFile>
#include <QFileInfo>
#include <limits>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace tbl {

namespace {

QString lastError(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

QStringList runCheck(sqlite3* db)
{
    QStringList problems;
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &s, nullptr);
    if (rc != SQLITE_OK) {
        problems << lastError(db);
        sqlite3_finalize(s);
        return problems;
    }
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const QString line =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        if (line != u"ok")
            problems << line;
    }
    if (rc != SQLITE_DONE)
        problems << lastError(db);
    sqlite3_finalize(s);
    return problems;
}

/// One raw connection, closed with its scope.
class Connection
{
public:
    Connection(const QString& path, int flags)
    {
        m_rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
        if (m_rc == SQLITE_OK) {
            // A double-quoted name that is no column is an error, never the name's text.
            sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
            sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        }
    }
    ~Connection() { sqlite3_close(m_db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    bool ok() const { return m_rc == SQLITE_OK; }
    sqlite3* get() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
    int m_rc = SQLITE_ERROR;
};

/// A prepared statement, finalized with its scope.
class Query
{
public:
    Query(sqlite3* db, const QString& sql)
    {
        m_rc = sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &m_s, nullptr);
    }
    ~Query() { sqlite3_finalize(m_s); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    bool ok() const { return m_rc == SQLITE_OK; }
    sqlite3_stmt* get() const { return m_s; }

private:
    sqlite3_stmt* m_s = nullptr;
    int m_rc = SQLITE_ERROR;
};

QString quoted(const QString& name)
{
    return u'"' + QString(name).replace(u"\""_s, u"\"\""_s) + u'"';
}

void execOrThrow(sqlite3* db, const QString& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString what = QString::fromUtf8(message ? message : "");
        sqlite3_free(message);
        throw Error(Error::Kind::Io, QStringLiteral("salvage: %1: %2").arg(sql.left(60), what));
    }
}

struct SchemaEntry
{
    QString type, name, sql;
};

/// Copies the rows of `table` in rowid order; past an unreadable stretch it
/// seeks on to ever larger rowids, so the rows behind a damaged page survive.
qint64 copyRows(sqlite3* from, sqlite3* to, const QString& table, int columns, qint64& lostRows,
                bool& unreadable)
{
    QStringList marks;
    for (int i = 0; i < columns; ++i)
        marks << u'?' + QString::number(i + 1);
    Query insert(to, u"INSERT INTO %1 VALUES(%2)"_s.arg(quoted(table), marks.join(u',')));
    Query select(from,
                 u"SELECT rowid, * FROM %1 WHERE rowid > ?1 ORDER BY rowid"_s.arg(quoted(table)));
    Query count(from, u"SELECT count(*) FROM %1"_s.arg(quoted(table)));
    qint64 expected = -1;
    if (count.ok() && sqlite3_step(count.get()) == SQLITE_ROW)
        expected = sqlite3_column_int64(count.get(), 0);
    if (!insert.ok()) {
        unreadable = true;
        return 0;
    }
    qint64 copied = 0;
    if (!select.ok()) {
        // A table without rowids is copied in one pass, up to its first unreadable page.
        Query all(from, u"SELECT * FROM %1"_s.arg(quoted(table)));
        int rc = SQLITE_ERROR;
        while (all.ok() && (rc = sqlite3_step(all.get())) == SQLITE_ROW) {
            sqlite3_reset(insert.get());
            for (int i = 0; i < columns; ++i)
                sqlite3_bind_value(insert.get(), i + 1, sqlite3_column_value(all.get(), i));
            if (sqlite3_step(insert.get()) == SQLITE_DONE)
                ++copied;
            else
                ++lostRows;
        }
        unreadable = rc != SQLITE_DONE;
        if (expected > copied + lostRows)
            lostRows = expected - copied;
        return copied;
    }
    qint64 after = std::numeric_limits<qint64>::min();
    qint64 jump = 1;
    for (int restarts = 0; restarts < 64;) {
        sqlite3_reset(select.get());
        sqlite3_bind_int64(select.get(), 1, after);
        int rc;
        bool progressed = false;
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            after = sqlite3_column_int64(select.get(), 0);
            progressed = true;
            sqlite3_reset(insert.get());
            for (int i = 0; i < columns; ++i)
                sqlite3_bind_value(insert.get(), i + 1, sqlite3_column_value(select.get(), i + 1));
            if (sqlite3_step(insert.get()) == SQLITE_DONE)
                ++copied;
            else
                ++lostRows; // e.g. a damaged value breaking a constraint
        }
        if (rc == SQLITE_DONE)
            break;
        unreadable = true;
        // Unreadable from here on: try again behind it.
        ++restarts;
        if (progressed)
            jump = 1;
        if (after > std::numeric_limits<qint64>::max() - jump)
            break;
        after = after == std::numeric_limits<qint64>::min() ? jump : after + jump;
        jump *= 4;
    }
    if (expected > copied + lostRows)
        lostRows = expected - copied;
    return copied;
}

} // namespace

QStringList quickCheck(const Database& db)
{
    return runCheck(db.handle());
}

QStringList quickCheckFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {QStringLiteral("%1 is missing").arg(path)};
    Connection c(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
    if (!c.ok())
        return {QStringLiteral("%1 cannot be opened").arg(path)};
    return runCheck(c.get());
}

namespace {

SalvageResult salvageFrom(sqlite3* from, const QString& fresh)
{
    SalvageResult r;
    if (QFileInfo::exists(fresh))
        throw Error(Error::Kind::Io, QStringLiteral("salvage: %1 exists").arg(fresh));
    Connection to(fresh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
    if (!to.ok())
        throw Error(Error::Kind::Io, QStringLiteral("salvage: cannot create %1").arg(fresh));

    QList<SchemaEntry> entries;
    bool schemaWhole = true;
    // A damaged entry of the table list would make every statement fail:
    // with the schema writable SQLite passes over it.
    struct WritableSchema
    {
        sqlite3* db;
        ~WritableSchema()
        {
            if (db)
                sqlite3_exec(db, "PRAGMA writable_schema=OFF", nullptr, nullptr, nullptr);
        }
    } writable{from};
    if (from)
        sqlite3_exec(from, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
    if (from) {
        // The table list too is read past unreadable pages.
        Query q(
            from,
            u"SELECT rowid, type, name, sql FROM sqlite_schema WHERE rowid > ?1 ORDER BY rowid"_s);
        qint64 after = std::numeric_limits<qint64>::min();
        for (int restarts = 0; q.ok() && restarts < 64; ++restarts) {
            sqlite3_reset(q.get());
            sqlite3_bind_int64(q.get(), 1, after);
            int rc;
            while ((rc = sqlite3_step(q.get())) == SQLITE_ROW) {
                after = sqlite3_column_int64(q.get(), 0);
                auto text = [&](int i) {
                    return QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(q.get(), i)));
                };
                entries.push_back({text(1), text(2), text(3)});
            }
            if (rc == SQLITE_DONE)
                break;
            schemaWhole = false;
            if (after == std::numeric_limits<qint64>::min())
                after = 0;
            after += 1 + restarts * 8;
        }
        r.schemaRead = !entries.isEmpty();
    }
    if (!r.schemaRead)
        return r;
    if (!schemaWhole)
        r.lost.push_back({u"sqlite_schema"_s, -1});
    execOrThrow(to.get(), u"BEGIN"_s);
    for (const SchemaEntry& e : std::as_const(entries)) {
        if (e.type != u"table" || e.sql.isEmpty() || e.name.startsWith(u"sqlite_"))
            continue;
        if (sqlite3_exec(to.get(), e.sql.toUtf8().constData(), nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
            r.lost.push_back({e.name, -1}); // its declaration itself is damaged
            continue;
        }
        ++r.tables;
        int columns = 0;
        {
            Query info(to.get(), u"SELECT count(*) FROM pragma_table_info(%1)"_s.arg(
                                     u'\'' + QString(e.name).replace(u"'"_s, u"''"_s) + u'\''));
            if (info.ok() && sqlite3_step(info.get()) == SQLITE_ROW)
                columns = sqlite3_column_int(info.get(), 0);
        }
        qint64 lostRows = 0;
        bool unreadable = false;
        r.rows += copyRows(from, to.get(), e.name, columns, lostRows, unreadable);
        if (lostRows > 0 || unreadable)
            r.lost.push_back({e.name, lostRows > 0 ? lostRows : -1});
    }
    // Indexes (and whatever else was declared) once the rows are in, so
    // damaged index pages are simply made anew.
    for (const SchemaEntry& e : std::as_const(entries)) {
        if (e.type == u"table" || e.sql.isEmpty() || e.name.startsWith(u"sqlite_"))
            continue;
        char* message = nullptr;
        if (sqlite3_exec(to.get(), e.sql.toUtf8().constData(), nullptr, nullptr, &message) !=
            SQLITE_OK)
            r.lost.push_back({e.name, -1});
        sqlite3_free(message);
    }
    execOrThrow(to.get(), u"COMMIT"_s);
    return r;
}

/// The size the file's header gives it; 0 when the header is no SQLite header.
qint64 declaredSize(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray h = f.read(100);
    if (h.size() < 100 || !h.startsWith("SQLite format 3"))
        return 0;
    const auto* b = reinterpret_cast<const uchar*>(h.constData());
    qint64 pageSize = (b[16] << 8) | b[17];
    if (pageSize == 1)
        pageSize = 65536;
    const qint64 pages = (qint64(b[28]) << 24) | (b[29] << 16) | (b[30] << 8) | b[31];
    return pageSize * pages;
}

} // namespace

SalvageResult salvage(const QString& damaged, const QString& fresh)
{
    // SQLite refuses a file shorter than its header says: the rows in the
    // pages that are left are read from a copy filled up with empty pages.
    const qint64 declared = declaredSize(damaged);
    QString source = damaged;
    const QString padded = fresh + u".teljes"_s;
    if (declared > QFileInfo(damaged).size() && declared < (qint64(1) << 34)) {
        QFile::remove(padded);
        if (QFile::copy(damaged, padded) && QFile(padded).resize(declared))
            source = padded;
    }
    SalvageResult r;
    {
        // Read-only: a hot journal beside the damaged file is left as it is.
        Connection from(source, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
        r = salvageFrom(from.ok() ? from.get() : nullptr, fresh);
    }
    QFile::remove(padded);
    return r;
}

SalvageResult salvage(const Database& damaged, const QString& fresh)
{
    // A file cut short is read from its filled-up copy, never from itself.
    if (declaredSize(damaged.path()) > QFileInfo(damaged.path()).size())
        return salvage(damaged.path(), fresh);
    return salvageFrom(damaged.handle(), fresh);
}

} // namespace tbl
