#include "engine.h"
#include "lockfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtDebug>

#include <sys/stat.h>

namespace tbl {

std::optional<FileId> fileIdOf(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return FileId{quint64(st.st_dev), quint64(st.st_ino)};
}

EngineSettings& engineSettings()
{
    static EngineSettings settings;
    return settings;
}

std::vector<std::weak_ptr<Database>>& liveDatabases()
{
    static std::vector<std::weak_ptr<Database>> list;
    return list;
}

namespace {

void remember(const std::shared_ptr<Database>& db)
{
    auto& live = liveDatabases();
    std::erase_if(live, [](const std::weak_ptr<Database>& w) { return w.expired(); });
    live.push_back(db);
}

const QString kFormatKey = QStringLiteral("format");
const QString kFormat = QStringLiteral("beszamolo-tables 1");

QString markerKey(Marker m)
{
    switch (m) {
    case Marker::IndexValid:
        return QStringLiteral("marker.indexvalid");
    case Marker::CreatedCompletely:
        return QStringLiteral("marker.createdcompletely");
    }
    return QStringLiteral("marker.unknown");
}

/// The file's path with its folder resolved (empty when there is no such folder).
QString canonicalPath(const QString& path)
{
    const QFileInfo fi(path);
    const QString dir = QFileInfo(fi.absolutePath()).canonicalFilePath();
    if (dir.isEmpty())
        return {};
    return QDir(dir).filePath(fi.fileName());
}

/// What a new connection needs before its first statement.
void connect(Database& db)
{
    sqlite3* h = db.handle();
    sqlite3_extended_result_codes(h, 1);
    sqlite3_busy_handler(h, &Database::Impl::busyHandler, &db.impl());
    // A double-quoted name that is no column is an error, never the text of the name.
    sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
}

void configure(Database& db, Durability durability = Durability::EachCommit)
{
    // Held exclusively (the lock file keeps every other handle out), SQLite
    // keeps its own lock until the handle closes instead of taking and
    // dropping it around every statement: from the first statement on.
    if (db.mode() == OpenMode::Exclusive)
        db.impl().execSimple(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
    if (durability == Durability::WhenFlushed) {
        db.impl().execSimple(QStringLiteral("PRAGMA journal_mode=MEMORY"));
        db.impl().execSimple(QStringLiteral("PRAGMA synchronous=OFF"));
    } else {
        db.impl().execSimple(QStringLiteral("PRAGMA journal_mode=DELETE"));
    }
    db.impl().execSimple(QStringLiteral("PRAGMA foreign_keys=OFF"));
    // Client databases are a few megabytes: keep them in memory while open.
    db.impl().execSimple(QStringLiteral("PRAGMA cache_size=-16384"));
}

bool takeDatabaseLock(Database::Impl& impl, const QString& path, OpenMode mode, bool retry)
{
    impl.databaseLock = std::make_unique<LockFile>(path);
    const auto type = mode == OpenMode::Exclusive ? LockFile::Type::Write : LockFile::Type::Read;
    return retry ? impl.databaseLock->lock(LockFile::kDatabaseByte, 1, type,
                                           engineSettings().lockRetry)
                 : impl.databaseLock->tryLock(LockFile::kDatabaseByte, 1, type);
}

// What Database::exec lets through: plain reads and writes of the user's
// tables. The engine's tables, key columns, schema changes, transactions
// (Transaction keeps count of them), ATTACH and pragmas stay out of reach.
struct ExecAuthorizer
{
    QSet<QString> inserted;
    QHash<QString, QSet<QString>> updated;
    QSet<QString> touched; ///< every table read or written: none of them may be damaged
    QString refused;

    static bool engineTable(const char* name)
    {
        return name && (name[0] == '_' || qstrnicmp(name, "sqlite_", 7) == 0);
    }

    static int callback(void* p, int action, const char* a, const char* b, const char* dbName,
                        const char*)
    {
        auto* self = static_cast<ExecAuthorizer*>(p);
        const bool temp = dbName && qstrcmp(dbName, "temp") == 0;
        if (!temp && a &&
            (action == SQLITE_READ || action == SQLITE_INSERT || action == SQLITE_UPDATE ||
             action == SQLITE_DELETE))
            self->touched.insert(QString::fromUtf8(a));
        auto refuse = [&](const char* what) {
            if (self->refused.isEmpty())
                self->refused = QString::fromUtf8(what);
            return SQLITE_DENY;
        };
        if (readingAction(action))
            return SQLITE_OK;
        switch (action) {
        case SQLITE_INSERT:
            if (temp)
                return SQLITE_OK;
            if (engineTable(a))
                return refuse("engine table");
            self->inserted.insert(QString::fromUtf8(a).toLower());
            return SQLITE_OK;
        case SQLITE_UPDATE:
            if (temp || (a && qstricmp(a, "sqlite_master") == 0))
                return SQLITE_OK; // SQLite's own reading of the schema

            if (engineTable(a) || (b && b[0] == '_'))
                return refuse("engine table or column");
            self->updated[QString::fromUtf8(a).toLower()].insert(QString::fromUtf8(b).toLower());
            return SQLITE_OK;
        case SQLITE_DELETE:
            if (temp)
                return SQLITE_OK;
            if (engineTable(a))
                return refuse("engine table");
            return SQLITE_OK;
        case SQLITE_CREATE_TEMP_TABLE:
        case SQLITE_CREATE_TEMP_INDEX:
        case SQLITE_DROP_TEMP_TABLE:
        case SQLITE_DROP_TEMP_INDEX:
            return SQLITE_OK;
        default:
            return refuse("statement kind");
        }
    }
};

} // namespace

// ---------------------------------------------------------------- Database

void Database::Impl::createEngineTables()
{
    execSimple(QStringLiteral("CREATE TABLE _meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)"));
    execSimple(QStringLiteral("CREATE TABLE _tables(seq INTEGER PRIMARY KEY AUTOINCREMENT,"
                              " name TEXT NOT NULL UNIQUE, def TEXT NOT NULL)"));
    execSimple(QStringLiteral("CREATE TABLE _deleted(tbl TEXT NOT NULL, recno INTEGER NOT NULL,"
                              " data TEXT NOT NULL, PRIMARY KEY(tbl, recno)) WITHOUT ROWID"));
    setMeta(kFormatKey, kFormat);
    setMeta(markerKey(Marker::IndexValid), QStringLiteral("1"));
}

Database::Database(QString path, OpenMode mode)
    : m_path(std::move(path)), m_mode(mode), m_impl(std::make_unique<Impl>(*this))
{
}

Database::~Database()
{
    m_impl->finalizeAll();
    if (m_setupPending && m_db) {
        m_setupPending = false;
        if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            qWarning("tbl: %s was not completed", qPrintable(m_path));
    }
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_impl.reset(); // the lock goes last, once the file is closed
}

std::shared_ptr<Database> Database::create(const QString& path, Durability durability)
{
    const QString file = canonicalPath(path);
    if (file.isEmpty())
        throw Error(Error::Kind::NotFound, QStringLiteral("no folder for %1").arg(path));
    std::shared_ptr<Database> db(new Database(file, OpenMode::Exclusive));
    if (!takeDatabaseLock(*db->m_impl, file, OpenMode::Exclusive, true))
        throw Error(Error::Kind::InUse, QStringLiteral("%1 is in use").arg(file));
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(file + QLatin1String(suffix));
    if (QFileInfo::exists(file))
        throw Error(Error::Kind::Io, QStringLiteral("cannot replace %1").arg(file));
    const int rc =
        sqlite3_open_v2(QFile::encodeName(file).constData(), &db->m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        throwSqlite(db->m_db, rc, QStringLiteral("create %1").arg(file));
    if (const auto id = fileIdOf(file))
        db->m_impl->file = *id;
    connect(*db);
    configure(*db, durability);
    // Left open: the first transaction carries them on (see Transaction).
    db->m_impl->execSimple(QStringLiteral("BEGIN IMMEDIATE"));
    db->m_impl->createEngineTables();
    db->m_setupPending = true;
    remember(db);
    return db;
}

std::shared_ptr<Database> Database::open(const QString& path, OpenMode mode, Durability durability)
{
    const std::optional<FileId> id = fileIdOf(path);
    if (!id)
        throw Error(Error::Kind::NotFound, QStringLiteral("no database %1").arg(path));
    // However the path is written, its lock file beside the database is the same file:
    // handles of one database are told apart by the file itself (FileId), not its path.
    const QString file = QFileInfo(path).absoluteFilePath();
    std::shared_ptr<Database> db(new Database(file, mode));
    db->m_impl->file = *id;
    if (!takeDatabaseLock(*db->m_impl, file, mode, true))
        throw Error(Error::Kind::InUse, QStringLiteral("%1 is in use").arg(file));
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &db->m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK)
        throwSqlite(db->m_db, rc == SQLITE_CANTOPEN ? SQLITE_IOERR : rc,
                    QStringLiteral("open %1").arg(file));
    connect(*db);
    try {
        // Shared, what the opening reads is read under one lock of SQLite's.
        const ReadScope read(*db);
        configure(*db, durability);
        if (db->m_impl->meta(kFormatKey) != kFormat)
            throw Error(Error::Kind::Corrupt, QString());
        db->m_impl->currentGeneration(); // the schema record is there; each is parsed when used
    } catch (const Error& e) {
        if (e.kind() == Error::Kind::InUse)
            throw;
        throw Error(
            Error::Kind::Corrupt,
            QStringLiteral("%1 is not a database of this program %2").arg(file, e.message()));
    }
    remember(db);
    return db;
}

void Database::share()
{
    if (m_mode == OpenMode::Shared)
        return;
    if (m_txDepth > 0)
        throw Error(Error::Kind::Invalid,
                    QStringLiteral("%1 cannot be shared inside a transaction").arg(m_path));
    m_impl->releaseLive();
    // SQLite lets its own lock go at the next read in normal mode; then the
    // lock file's byte turns from a write lock into a read lock in one step.
    m_impl->execSimple(QStringLiteral("PRAGMA locking_mode=NORMAL"));
    m_impl->meta(kFormatKey);
    if (!m_impl->databaseLock->tryLock(LockFile::kDatabaseByte, 1, LockFile::Type::Read))
        throw Error(Error::Kind::Io, QStringLiteral("cannot share %1").arg(m_path));
    m_mode = OpenMode::Shared;
    m_impl->readSchemaVersion();
}

bool Database::canOpen(const QString& path, OpenMode mode)
{
    if (!QFileInfo(path).isFile())
        return false;
    try {
        LockFile lock(path);
        return lock.tryLock(LockFile::kDatabaseByte, 1,
                            mode == OpenMode::Exclusive ? LockFile::Type::Write
                                                        : LockFile::Type::Read);
    } catch (const Error&) {
        return false;
    }
}

QStringList Database::tableNames() const
{
    m_impl->refreshIfChanged();
    return m_impl->tableNames();
}

bool Database::hasTable(const QString& name) const
{
    m_impl->refreshIfChanged();
    return m_impl->hasTable(name);
}

TableDef Database::tableDef(const QString& name) const
{
    m_impl->refreshIfChanged();
    return *m_impl->info(name)->def;
}

void Database::createTable(const TableDef& def)
{
    // The record is written once, and the table is made (and the definition
    // checked) once in the process for every file of the same schema.
    const QByteArray json = recordOf(def);
    const auto model = modelOf(def, json);
    m_impl->refreshIfChanged();
    // Nobody can have a table open that is not there yet.
    const bool replacing = m_impl->hasTable(def.name);
    const auto guard = replacing ? m_impl->lockForRestructure(def.name) : nullptr;
    m_impl->releaseLive();
    Transaction tx(*this);
    if (replacing) {
        m_impl->execSimple(QStringLiteral("DROP TABLE %1").arg(quoted(def.name.toLower())));
        Statement del = m_impl->prepare(QStringLiteral("DELETE FROM _deleted WHERE tbl = ?1"));
        del.bindText(1, def.name.toLower());
        del.run();
    }
    m_impl->createStorage(model->storage, def.name);
    {
        // SQLite reads its sequence table row by row at every INSERT until it meets the
        // table's row: made with the table, the row stands where the table stands in the
        // creation order, not behind every table that got its first row before.
        Statement seq =
            m_impl->prepare(QStringLiteral("INSERT INTO sqlite_sequence(name, seq) VALUES(?1, 0)"));
        seq.bindText(1, def.name.toLower());
        seq.run();
    }
    createTagIndexes(*m_impl, def);
    m_impl->writeSchemaRecord(def, json, model);
    if (def.kind == TableKind::OneRecord) {
        // Every column's SQL default is the field's initial value (see
        // columnDeclaration()): only the keys are given, which keeps the
        // statement small however wide the table is.
        const auto keys = model->keysOf(model->initialRow);
        QString sql = QStringLiteral("INSERT INTO ") + model->q;
        if (keys.empty()) {
            sql += QLatin1String(" DEFAULT VALUES");
        } else {
            QString cols, marks;
            for (qsizetype k = 0; k < def.tags.size(); ++k) {
                if (k) {
                    cols += u',';
                    marks += u',';
                }
                cols += quoted(keyColumn(def.tags[k].name));
                marks += u'?' + QString::number(k + 1);
            }
            sql += u'(' + cols + QLatin1String(") VALUES(") + marks + u')';
        }
        Statement ins = m_impl->prepare(sql);
        for (size_t k = 0; k < keys.size(); ++k)
            ins.bindText(int(k) + 1, keys[k]);
        ins.run();
    }
    tx.commit();
    noteChange();
}

void Database::dropTable(const QString& name)
{
    m_impl->refreshIfChanged();
    const auto t = m_impl->info(name);
    const auto guard = m_impl->lockForRestructure(name);
    m_impl->releaseLive();
    Transaction tx(*this);
    m_impl->execSimple(QStringLiteral("DROP TABLE %1").arg(t->q));
    for (const char* sql :
         {"DELETE FROM _tables WHERE name = ?1", "DELETE FROM _deleted WHERE tbl = ?1"}) {
        Statement s = m_impl->prepare(QString::fromLatin1(sql));
        s.bindText(1, name.toLower());
        s.run();
    }
    m_impl->forgetTable(name);
    tx.commit();
    noteChange();
}

void Database::addField(const QString& table, const FieldDef& field)
{
    TableDef def = tableDef(table);
    if (def.field(field.name))
        throw Error(Error::Kind::Invalid,
                    QStringLiteral("%1 already has a field %2").arg(table, field.name));
    def.fields.push_back(field);
    const auto guard = m_impl->lockForRestructure(table);
    m_impl->rebuild(def);
}

void Database::dropField(const QString& table, const QString& field)
{
    TableDef def = tableDef(table);
    const int i = def.fieldIndex(field);
    if (i < 0)
        throw Error(Error::Kind::NotFound, QStringLiteral("no field %1 in %2").arg(field, table));
    def.fields.removeAt(i);
    for (const TagDef& t : def.tags) {
        try {
            KeyExpr::compile(def, t.expression);
        } catch (const Error&) {
            throw Error(Error::Kind::Invalid,
                        QStringLiteral("tag %1 of %2 uses field %3").arg(t.name, table, field));
        }
    }
    const auto guard = m_impl->lockForRestructure(table);
    m_impl->rebuild(def);
}

void Database::alterField(const QString& table, const FieldDef& field)
{
    TableDef def = tableDef(table);
    const int i = def.fieldIndex(field.name);
    if (i < 0)
        throw Error(Error::Kind::NotFound,
                    QStringLiteral("no field %1 in %2").arg(field.name, table));
    def.fields[i] = field;
    const auto guard = m_impl->lockForRestructure(table);
    m_impl->rebuild(def);
}

void Database::addTag(const QString& table, const TagDef& tag)
{
    TableDef def = tableDef(table);
    if (def.tag(tag.name))
        throw Error(Error::Kind::Invalid,
                    QStringLiteral("%1 already has a tag %2").arg(table, tag.name));
    def.tags.push_back(tag);
    const auto guard = m_impl->lockForRestructure(table);
    m_impl->rebuild(def);
}

void Database::dropTag(const QString& table, const QString& tag)
{
    TableDef def = tableDef(table);
    const auto it = std::find_if(def.tags.begin(), def.tags.end(), [&](const TagDef& t) {
        return t.name.compare(tag, Qt::CaseInsensitive) == 0;
    });
    if (it == def.tags.end())
        throw Error(Error::Kind::NotFound, QStringLiteral("no tag %1 in %2").arg(tag, table));
    def.tags.erase(it);
    const auto guard = m_impl->lockForRestructure(table);
    m_impl->rebuild(def);
}

void Database::reindex(const QString& table)
{
    m_impl->refreshIfChanged();
    const QStringList names = table.isEmpty() ? m_impl->tableNames() : QStringList{table};
    m_impl->releaseLive();
    Transaction tx(*this);
    for (const QString& name : names) {
        const auto t = m_impl->info(name);
        if (m_impl->storageProblems(*t).isEmpty()) {
            m_impl->recomputeKeys(*t);
            createTagIndexes(*m_impl, *t->def);
        } else {
            // A column is missing or of another type: built again from its record.
            const auto guard = m_impl->lockForRestructure(name);
            m_impl->rebuild(*t->def);
        }
    }
    setMarker(Marker::IndexValid, true);
    tx.commit();
    noteChange();
}

bool Database::mendTable(const QString& table)
{
    m_impl->refreshIfChanged();
    const auto t = m_impl->info(table);
    if (m_impl->storageProblems(*t).isEmpty())
        return false;
    const auto guard = m_impl->lockForRestructure(table);
    m_impl->rebuild(*t->def);
    return true;
}

bool Database::marker(Marker m) const
{
    return m_impl->meta(markerKey(m)) == u"1";
}

void Database::setMarker(Marker m, bool on)
{
    m_impl->setMeta(markerKey(m), on ? QStringLiteral("1") : QStringLiteral("0"));
}

QString Database::property(const QString& key) const
{
    return m_impl->meta(QStringLiteral("prop.") + key);
}

void Database::setProperty(const QString& key, const QString& value)
{
    m_impl->setMeta(QStringLiteral("prop.") + key, value);
}

QStringList Database::integrityCheck() const
{
    QStringList problems;
    try {
        Statement s = m_impl->prepare(QStringLiteral("PRAGMA integrity_check"));
        while (s.step()) {
            const QString line = s.text(0);
            if (line != u"ok")
                problems << line;
        }
    } catch (const Error& e) {
        problems << e.message();
        return problems;
    }
    if (m_impl->meta(kFormatKey) != kFormat)
        problems << QStringLiteral("not a database of this program");
    m_impl->refreshIfChanged();
    QSet<QString> indexes;
    {
        Statement s =
            m_impl->prepare(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'index'"));
        while (s.step())
            indexes.insert(s.text(0).toLower());
    }
    for (const QString& name : m_impl->tableNames()) {
        const auto t = m_impl->info(name);
        bool missing = false;
        problems << m_impl->storageProblems(*t, &missing);
        if (missing)
            continue;
        for (const TagDef& g : t->def->tags) {
            if (!indexes.contains(indexName(name, g.name)))
                problems
                    << QStringLiteral("table %1: the index of tag %2 is missing").arg(name, g.name);
        }
    }
    return problems;
}

void Database::takeTablesAsMade()
{
    m_impl->tablesAsMade = true;
}

void Database::exec(const QString& sql, const QList<Value>& params)
{
    m_impl->refreshIfChanged();
    ExecAuthorizer auth;
    sqlite3_stmt* s = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const char* tail = nullptr;
    sqlite3_set_authorizer(m_db, &ExecAuthorizer::callback, &auth);
    const int rc = sqlite3_prepare_v2(m_db, utf8.constData(), int(utf8.size()), &s, &tail);
    sqlite3_set_authorizer(m_db, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(s);
        if (!auth.refused.isEmpty())
            throw Error(
                Error::Kind::Invalid,
                QStringLiteral("not allowed here (%1): %2").arg(auth.refused, sql.left(80)));
        if ((rc & 0xff) == SQLITE_ERROR) {
            // A column that a damaged table lacks is the table's fault, not the statement's.
            const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
            m_impl->requireSoundTablesOf(sql);
            throw Error(Error::Kind::Invalid, QStringLiteral("%1: %2").arg(sql.left(80), message));
        }
        throwSqlite(m_db, rc, sql.left(80));
    }
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(s, &sqlite3_finalize);
    for (const QString& table : std::as_const(auth.touched))
        m_impl->requireSoundStorage(table);
    if (!s)
        return;
    requireOneStatement(tail, sql);
    bindParameters(s, params, sql);
    Transaction tx(*this);
    int step;
    while ((step = sqlite3_step(s)) == SQLITE_ROW) {
    }
    if (step != SQLITE_DONE)
        throwSqlite(m_db, step, sql.left(80));
    guard.reset();
    noteChange();
    // Keys follow the fields that plain SQL wrote.
    QSet<QString> stale = auth.inserted;
    for (auto it = auth.updated.constBegin(); it != auth.updated.constEnd(); ++it) {
        const auto t = m_impl->findInfo(it.key());
        if (!t)
            continue;
        for (const KeyExpr& k : t->keys)
            for (int f : k.fieldsUsed())
                if (it->contains(t->def->fields[f].name.toLower()))
                    stale.insert(it.key());
    }
    for (const QString& name : stale)
        if (const auto t = m_impl->findInfo(name))
            m_impl->recomputeKeys(*t);
    tx.commit();
}

// ---------------------------------------------------------------- ReadScope

ReadScope::ReadScope(Database& db)
{
    if (db.mode() != OpenMode::Shared || !sqlite3_get_autocommit(db.handle()))
        return;
    // A statement that has begun and is not reset keeps SQLite's read of the file open:
    // those run meanwhile read under the same lock, the schema a statement is prepared on
    // too. It reads the schema's version, which the engine's look at it then reads again
    // under that lock.
    m_held = db.impl().prepare(QStringLiteral("PRAGMA schema_version"));
    m_held.step();
}

ReadScope::~ReadScope() = default; // the lease's end resets the statement: the lock goes

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Database& db) : m_db(db), m_level(db.m_txDepth + 1)
{
    if (m_level == 1 && db.m_setupPending) {
        db.m_setupPending = false; // a new file: its engine tables come with this one
        m_carriesSetup = true;
    } else if (m_level == 1)
        db.impl().execSimple(QStringLiteral("BEGIN IMMEDIATE"));
    else
        db.impl().execSimple(QStringLiteral("SAVEPOINT tx%1").arg(m_level));
    db.m_txDepth = m_level;
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    Database::Impl& impl = m_db.impl();
    try {
        impl.releaseLive();
        if (m_level == 1) {
            if (!sqlite3_get_autocommit(m_db.handle()))
                impl.execSimple(QStringLiteral("ROLLBACK"));
        } else if (!sqlite3_get_autocommit(m_db.handle())) {
            impl.execSimple(QStringLiteral("ROLLBACK TO tx%1").arg(m_level));
            impl.execSimple(QStringLiteral("RELEASE tx%1").arg(m_level));
        }
    } catch (const Error& e) {
        qWarning("tbl: rollback of %s failed: %s", qPrintable(m_db.path()), e.what());
    }
    m_db.m_txDepth = m_level - 1;
    if (m_carriesSetup) {
        // Back to the file as it was created, its engine tables again waiting.
        try {
            impl.execSimple(QStringLiteral("BEGIN IMMEDIATE"));
            impl.createEngineTables();
            m_db.m_setupPending = true;
        } catch (const Error& e) {
            qWarning("tbl: %s cannot be made again: %s", qPrintable(m_db.path()), e.what());
        }
    }
    impl.invalidateSchema();
    m_db.noteChange();
}

void Transaction::commit()
{
    if (m_done)
        throw Error(Error::Kind::Invalid, QStringLiteral("transaction committed twice"));
    if (m_db.m_txDepth != m_level)
        throw Error(Error::Kind::Invalid,
                    QStringLiteral("an inner transaction is still open on %1").arg(m_db.path()));
    if (m_level == 1)
        m_db.impl().execSimple(QStringLiteral("COMMIT"));
    else
        m_db.impl().execSimple(QStringLiteral("RELEASE tx%1").arg(m_level));
    m_db.m_txDepth = m_level - 1;
    m_done = true;
}

} // namespace tbl
