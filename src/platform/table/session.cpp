/*
 * Keeps one session's open databases and work areas, and runs read-only SQL into cursors held in
 * memory. openDatabase() finds or opens a database, use() opens a work area on one of its tables,
 * and select() goes straight to a database without an area. Work areas on the same table share one
 * TableHandle, which the session tracks only weakly, so a handle ends with its last owner. Work
 * areas point at each other through relations, so closing has to drop those pointers before it
 * destroys an area.
 */
#include "workarea_impl.h"

#include <QSet>

namespace tbl {

namespace {

// Tells whether something open as `have` can serve a request for `want`. Exclusive serves both
// modes, Shared serves only Shared.
bool covers(OpenMode have, OpenMode want)
{
    return have == OpenMode::Exclusive || want == OpenMode::Shared;
}

void checkName(const QString& name, const char* what)
{
    if (!isValidName(name))
        throw Error(Error::Kind::Invalid,
                    QStringLiteral("bad %1 name \"%2\"").arg(QLatin1String(what), name));
}

} // namespace

// ---------------------------------------------------------------- SessionState

WorkArea* SessionState::find(const QString& alias) const
{
    // Keys are stored in lower case by use(), so "Items" and "ITEMS" find the same area.
    const QString key = alias.toLower();
    for (const Area& a : areas)
        if (a.key == key)
            return a.wa.get();
    return nullptr;
}

// Gives the session's one handle on a table, so that two areas on it share their locks instead of
// waiting for each other. An exclusive request upgrades the existing handle, which then holds for
// every area using it; a shared request gets the handle in whatever mode it has. Throws when the
// lock is not got within `retry`.
std::shared_ptr<TableHandle> SessionState::handleFor(const std::shared_ptr<Database>& db,
                                                     const QString& table, OpenMode mode,
                                                     std::chrono::milliseconds retry)
{
    std::erase_if(handles, [](const std::weak_ptr<TableHandle>& w) { return w.expired(); });
    for (const auto& w : handles) {
        auto h = w.lock();
        if (h && &h->db() == db.get() && h->table() == table.toLower()) {
            if (mode == OpenMode::Exclusive)
                h->upgrade(retry);
            return h;
        }
    }
    auto h = std::make_shared<TableHandle>(db, table, mode, retry);
    // Only a weak reference is kept here: the caller must hold the returned pointer, or the handle
    // and its locks do not last.
    handles.push_back(h);
    return h;
}

void SessionState::closeArea(size_t index)
{
    WorkArea* gone = areas[index].wa.get();
    // Relations hold plain pointers to their child area, so those leading to the closing area go
    // first; otherwise they would dangle after the erase below.
    for (Area& a : areas)
        std::erase_if(a.wa->impl().relations,
                      [gone](const WorkArea::Impl::Relation& r) { return r.child == gone; });
    areas.erase(areas.begin() + qsizetype(index));
}

class DataSession::Impl : public SessionState
{
};

// ---------------------------------------------------------------- DataSession

DataSession::DataSession() : m_impl(std::make_unique<Impl>()) {}

DataSession::~DataSession()
{
    closeDatabases();
}

// Looks for the file in three places, in order: this session's databases, those other sessions
// have opened, then the disk. A database this session holds shared cannot be asked for exclusively
// and gives InUse; one that another session holds shared is passed over, and a new open is tried.
std::shared_ptr<Database> DataSession::openDatabase(const QString& path, OpenMode mode)
{
    // Told apart by the file itself, however its path is written: one look at the file.
    const std::optional<FileId> file = fileIdOf(path);
    if (!file)
        throw Error(Error::Kind::NotFound, QStringLiteral("no database %1").arg(path));
    for (const auto& db : m_impl->databases)
        if (db->impl().file == *file) {
            if (!covers(db->mode(), mode))
                throw Error(Error::Kind::InUse,
                            QStringLiteral("%1 is already open shared in this session").arg(path));
            return db;
        }
    auto& live = liveDatabases();
    std::erase_if(live, [](const std::weak_ptr<Database>& w) { return w.expired(); });
    for (const auto& w : live) {
        auto db = w.lock();
        // Only databases marked as opened through a session are shared between sessions; the mark
        // is set below, after a fresh open.
        if (db && db->impl().sessionHandle && covers(db->mode(), mode) &&
            db->impl().file == *file) {
            m_impl->databases.push_back(db);
            return db;
        }
    }
    auto db = Database::open(path, mode);
    db->impl().sessionHandle = true;
    m_impl->databases.push_back(db);
    return db;
}

void DataSession::closeDatabases()
{
    // Areas hold table handles, and handles hold their database, so the tables are closed before
    // this session lets go of its databases. A database that somebody else still holds stays open.
    closeTables();
    m_impl->databases.clear();
}

// Opens a table as a work area, placed on its first row. Nothing is added to the session until the
// area is complete, so a throw leaves its lists of areas and databases as they were. The returned
// reference stays good while other areas are opened, because the list holds pointers to the areas
// and not the areas themselves.
WorkArea& DataSession::use(const std::shared_ptr<Database>& db, const QString& table,
                           const QString& alias, OpenMode mode)
{
    if (!db)
        throw Error(Error::Kind::Invalid, QStringLiteral("no database for table %1").arg(table));
    checkName(table, "table");
    const QString a = alias.isEmpty() ? table : alias;
    checkName(a, "alias");
    if (m_impl->find(a))
        throw Error(Error::Kind::Invalid, QStringLiteral("alias %1 is in use").arg(a));
    const auto open = [&](std::chrono::milliseconds retry) {
        auto impl = std::make_unique<WorkArea::Impl>(m_impl.get(),
                                                     m_impl->handleFor(db, table, mode, retry), a);
        std::unique_ptr<WorkArea> wa(new WorkArea(std::move(impl)));
        wa->impl().goTop();
        return wa;
    };
    std::unique_ptr<WorkArea> wa;
    {
        // The look at the schema, the record, the storage check and the first row under one
        // lock of SQLite's, which is let go before the table's own lock is waited for.
        const ReadScope read(*db);
        db->impl().refreshIfChanged();
        db->impl().info(table); // NotFound before any lock is taken
        db->impl().requireSoundStorage(table);
        try {
            wa = open(std::chrono::milliseconds(0));
        } catch (const Error& e) {
            // A lock held elsewhere is no failure yet: `wa` stays empty and the waiting attempt
            // follows outside the read scope. Other errors go straight to the caller.
            if (e.kind() != Error::Kind::InUse)
                throw;
        }
    }
    // Second attempt, now with the configured waiting time. Waiting inside the scope above would
    // keep SQLite's lock for as long as the other holder keeps the table.
    if (!wa)
        wa = open(engineSettings().lockRetry);
    // A database that was not opened through this session is kept as well, and listed only once.
    if (std::find(m_impl->databases.begin(), m_impl->databases.end(), db) ==
        m_impl->databases.end())
        m_impl->databases.push_back(db);
    m_impl->areas.push_back({a.toLower(), std::move(wa)});
    return *m_impl->areas.back().wa;
}

// An area already open under the alias is returned as it stands; db, table and mode count only
// when a new one is opened.
WorkArea& DataSession::useIfNeeded(const std::shared_ptr<Database>& db, const QString& table,
                                   const QString& alias, OpenMode mode)
{
    if (WorkArea* wa = m_impl->find(alias.isEmpty() ? table : alias))
        return *wa;
    return use(db, table, alias, mode);
}

bool DataSession::isOpen(const QString& alias) const
{
    return m_impl->find(alias) != nullptr;
}

WorkArea& DataSession::area(const QString& alias)
{
    if (WorkArea* wa = m_impl->find(alias))
        return *wa;
    throw Error(Error::Kind::NotFound, QStringLiteral("no work area %1").arg(alias));
}

void DataSession::close(const QString& alias)
{
    const QString key = alias.toLower();
    for (size_t i = 0; i < m_impl->areas.size(); ++i)
        if (m_impl->areas[i].key == key) {
            m_impl->closeArea(i);
            return;
        }
}

void DataSession::closeTables()
{
    // All relations are cut before the first area is destroyed, so no area is left pointing at one
    // already gone. The areas then go in reverse order of opening.
    for (auto& a : m_impl->areas)
        a.wa->clearRelations();
    while (!m_impl->areas.empty())
        m_impl->areas.pop_back();
}

// Prepares one statement under an authorizer, checks the tables it reads, then copies the whole
// result into the Cursor. The cursor therefore needs neither the statement nor the database
// afterwards, but a large selection is held in memory in full.
Cursor DataSession::select(Database& db, const QString& sql, const QList<Value>& params)
{
    db.impl().refreshIfChanged();
    // Only reads: no ATTACH (a path in SQL text), no pragma (some change the
    // connection and still count as read-only), no second statement.
    QSet<QString> read; // the tables the statement reads: none of them may be damaged
    auto authorize = [](void* p, int action, const char* a, const char*, const char*,
                        const char*) -> int {
        // SQLite reports each column read with its table's name in `a`; the set reduces these to
        // one entry per table.
        if (action == SQLITE_READ && a)
            static_cast<QSet<QString>*>(p)->insert(QString::fromUtf8(a));
        if (readingAction(action))
            return SQLITE_OK;
        switch (action) {
        case SQLITE_UPDATE:
            // SQLite's own reading of the schema (user code cannot write it).
            return a && qstricmp(a, "sqlite_master") == 0 ? SQLITE_OK : SQLITE_DENY;
        case SQLITE_PRAGMA:
            // The ones that only describe tables (pragma_table_info(?) and the like).
            for (const char* p :
                 {"table_info", "table_xinfo", "index_list", "index_info", "index_xinfo"})
                if (a && qstricmp(a, p) == 0)
                    return SQLITE_OK;
            return SQLITE_DENY;
        default:
            return SQLITE_DENY;
        }
    };
    sqlite3* h = db.handle();
    sqlite3_stmt* s = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    // The authorizer is called while the statement is compiled. It is taken off right after, since
    // the engine's own statements on this connection must not be judged by it, and `read` is a
    // local.
    sqlite3_set_authorizer(h, authorize, &read);
    const int rc = sqlite3_prepare_v2(h, utf8.constData(), int(utf8.size()), &s, &tail);
    sqlite3_set_authorizer(h, nullptr, nullptr);
    // Set up before the first throw, so the statement is finalized on every way out. Finalizing a
    // null statement does nothing.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(s, &sqlite3_finalize);
    if (rc != SQLITE_OK) {
        // The low byte is the primary code, so extended forms of SQLITE_ERROR come here too. A
        // refusal by the authorizer is SQLITE_AUTH and goes to throwSqlite() instead.
        if ((rc & 0xff) == SQLITE_ERROR) {
            // A column that a damaged table lacks is the table's fault, not the statement's.
            const QString message = QString::fromUtf8(sqlite3_errmsg(h));
            // The message was copied first because further calls on the connection can replace it.
            db.impl().requireSoundTablesOf(sql);
            throw Error(Error::Kind::Invalid, QStringLiteral("%1: %2").arg(sql.left(80), message));
        }
        throwSqlite(h, rc, sql.left(80));
    }
    for (const QString& table : std::as_const(read))
        db.impl().requireSoundStorage(table);
    // Empty text or a mere comment compiles without error but yields no statement.
    if (!s)
        throw Error(Error::Kind::Invalid, QStringLiteral("no statement in \"%1\"").arg(sql));
    requireOneStatement(tail, sql);
    if (!sqlite3_stmt_readonly(s))
        throw Error(Error::Kind::Invalid, QStringLiteral("select() only reads: %1").arg(sql));
    bindParameters(s, params, sql);

    const int n = sqlite3_column_count(s);
    QStringList columns;
    enum class Kind
    {
        Plain,
        Number,
        Date,
        Logical
    };
    std::vector<Kind> kinds;
    for (int c = 0; c < n; ++c) {
        columns << QString::fromUtf8(sqlite3_column_name(s, c));
        // The declared type is known only for a plain table column. For an expression such as
        // count(*) SQLite gives null, which makes an empty string here and so Kind::Plain.
        const QByteArray decl = QByteArray(sqlite3_column_decltype(s, c)).toUpper();
        kinds.push_back(decl.startsWith(kNumberDecl)    ? Kind::Number
                        : decl.startsWith(kDateDecl)    ? Kind::Date
                        : decl.startsWith(kLogicalDecl) ? Kind::Logical
                                                        : Kind::Plain);
    }
    std::vector<std::vector<Value>> rows;
    int step;
    while ((step = sqlite3_step(s)) == SQLITE_ROW) {
        std::vector<Value> row;
        row.reserve(size_t(n));
        for (int c = 0; c < n; ++c) {
            const int type = sqlite3_column_type(s, c);
            if (type == SQLITE_NULL) {
                row.emplace_back();
                continue;
            }
            switch (kinds[size_t(c)]) {
            case Kind::Number:
                row.emplace_back(readColumn(s, c, FieldType::Number));
                continue;
            case Kind::Date:
                row.emplace_back(readColumn(s, c, FieldType::Date));
                continue;
            case Kind::Logical:
                row.emplace_back(readColumn(s, c, FieldType::Logical));
                continue;
            case Kind::Plain:
                break;
            }
            // Without a declared type the stored form decides. A float is rounded to four decimals
            // on its way to a Decimal: 0.123456 becomes "0.1235".
            if (type == SQLITE_INTEGER)
                row.emplace_back(qint64(sqlite3_column_int64(s, c)));
            else if (type == SQLITE_FLOAT)
                row.emplace_back(
                    Decimal::parse(QString::number(sqlite3_column_double(s, c), 'f', 4))
                        .value_or(Decimal()));
            else
                row.emplace_back(readText(s, c));
        }
        rows.push_back(std::move(row));
    }
    // The loop also ends on an error, such as a busy database; rows read so far are then dropped
    // rather than passed off as the full result.
    if (step != SQLITE_DONE)
        throwSqlite(h, step, sql.left(80));
    return Cursor(columns, std::move(rows));
}

// ---------------------------------------------------------------- Cursor

Value Cursor::value(const QString& column) const
{
    // An exact match wins over one that differs in case, so columns "a" and "A" can both be
    // reached.
    const qsizetype i = m_columns.indexOf(column, 0);
    if (i >= 0)
        return value(int(i));
    for (qsizetype c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].compare(column, Qt::CaseInsensitive) == 0)
            return value(int(c));
    throw Error(Error::Kind::NotFound, QStringLiteral("no column %1 in the selection").arg(column));
}

Value Cursor::value(int column) const
{
    if (column < 0 || column >= m_columns.size())
        throw Error(Error::Kind::NotFound,
                    QStringLiteral("no column %1 in the selection").arg(column));
    // Before the first row or past the last, a valid column gives a null Value; an unknown column
    // throws wherever the cursor stands.
    if (m_pos < 0 || m_pos >= count())
        return {};
    return m_rows[size_t(m_pos)][size_t(column)];
}

} // namespace tbl
