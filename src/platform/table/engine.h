#pragma once

// Engine-private pieces shared by the database, work area and session code.

#include "database.h"
#include "fieldblank.h"
#include "keyexpr.h"
#include "workarea.h"

#include <QHash>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace tbl {

/// Maps an SQLite result code to the engine's error kinds and throws.
[[noreturn]] void throwSqlite(sqlite3* db, int rc, const QString& context);

/// "name" for SQL text; only ever called with names that passed isValidName()
/// or engine-made names.
QString quoted(const QString& identifier);
QString keyColumn(const QString& tag);
QString indexName(const QString& table, const QString& tag);

// Declared column types; the cursor recognises them by sqlite3_column_decltype.
inline constexpr const char* kNumberDecl = "NUMBER_INT";
inline constexpr const char* kDateDecl = "DATE_TEXT";
inline constexpr const char* kLogicalDecl = "LOGICAL_INT";
inline constexpr const char* kMemoDecl = "MEMO_TEXT";
QString columnDeclaration(const FieldDef& f);

/// The value as it is stored for the field: text right-trimmed and cut to the
/// width, numbers rounded to the field's decimals, a null value as the type's
/// blank. `strict`: a value of another type throws Error(Invalid); otherwise
/// it is converted leniently (appending from other tables).
Value storedForm(const FieldDef& f, const Value& v, bool strict);
void bindValue(sqlite3_stmt* s, int index, const FieldDef& f, const Value& stored);
/// Binds text as the UTF-8 the file stores.
void bindText(sqlite3_stmt* s, int index, QStringView text);
/// Writes the UTF-8 of `text` at `out` (room for 3 bytes a character); returns its end.
char* encodeUtf8(char* out, QStringView text);

/// The values of one row bound without SQLite copying them: text and dates
/// are encoded into the binder's buffer, which holds them until the next
/// begin(). Only for a statement that is stepped before the binder begins
/// again and that is bound afresh before every step.
class RowBinder
{
public:
    /// Room for the row (the sum of room() of its values, plus 3 bytes a
    /// character of other text bound with text()).
    void begin(size_t bytes);
    static size_t room(const FieldDef& f, const Value& stored);
    void value(sqlite3_stmt* s, int index, const FieldDef& f, const Value& stored);
    void text(sqlite3_stmt* s, int index, QStringView text);

private:
    std::vector<char> m_buf;
    size_t m_used = 0;
};
/// Binds a caller's parameter: a Decimal as its raw (stored) integer.
void bindParameter(sqlite3_stmt* s, int index, const Value& v);
/// An authorizer's actions that only read, which every statement may take.
bool readingAction(int action);
/// Refuses (Error(Invalid)) SQL text that goes on after its first statement (`tail`).
void requireOneStatement(const char* tail, const QString& sql);
/// Binds a caller's parameters in order; refuses (Error(Invalid)) a number other than the
/// statement's.
void bindParameters(sqlite3_stmt* s, const QList<Value>& params, const QString& sql);
Value readColumn(sqlite3_stmt* s, int column, FieldType type);
QString readText(sqlite3_stmt* s, int column);
QByteArray bytesOf(sqlite3_stmt* s, int column); ///< a text column's UTF-8 bytes

class TableHandle;
class LockFile;

/// Which file a path names: its device and inode, whatever links or spelling led there.
struct FileId
{
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileId&) const = default;
};
/// The file `path` names when it is a regular file (links followed); nothing otherwise.
std::optional<FileId> fileIdOf(const QString& path);

/// A prepared statement leased from its database's cache; returned (reset)
/// when the lease ends.
class Statement
{
public:
    Statement() = default;
    Statement(Database::Impl* owner, const QString& sql, sqlite3_stmt* s)
        : m_owner(owner), m_sql(sql), m_stmt(s)
    {
    }
    ~Statement() { release(); }
    Statement(Statement&& o) noexcept { *this = std::move(o); }
    Statement& operator=(Statement&& o) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return m_stmt != nullptr; }
    /// Leased for this very SQL text (the same string, not only equal text).
    bool isFor(const QString& sql) const { return m_stmt && m_sql.constData() == sql.constData(); }
    sqlite3_stmt* get() const { return m_stmt; }
    void release();

    void bindInt64(int i, qint64 v) { sqlite3_bind_int64(m_stmt, i, v); }
    void bindText(int i, const QString& s);
    void bindNull(int i) { sqlite3_bind_null(m_stmt, i); }
    /// True when a row is available; false when done. Throws on failure.
    bool step()
    {
        const int rc = sqlite3_step(m_stmt);
        return rc == SQLITE_ROW || stepEnded(rc);
    }
    void reset();
    /// Steps to the end, for statements without result rows.
    void run()
    {
        while (step()) {
        }
    }

    qint64 int64(int col) const { return sqlite3_column_int64(m_stmt, col); }
    QString text(int col) const { return readText(m_stmt, col); }

private:
    bool stepEnded(int rc); ///< false when done; throws on failure

    Database::Impl* m_owner = nullptr;
    QString m_sql;
    sqlite3_stmt* m_stmt = nullptr;
};

/// A table as the engine handles it: its definition, compiled keys and SQL.
/// The stored columns a table must have, as the engine makes them: each field's column
/// (lower-case name, declared type) and each tag's key column, in UTF-8 for SQLite.
struct StoredColumns
{
    QByteArray table; ///< the SQL name, lower case
    std::vector<std::pair<QByteArray, QByteArray>> fields;
    std::vector<QByteArray> keys;
};

struct TableInfo
{
    std::shared_ptr<const TableDef> def;
    std::shared_ptr<const StoredColumns> stored; ///< made once per model, shared by its copies
    std::vector<KeyExpr> keys;                   ///< per def->tags
    std::vector<Value> initialRow;               ///< stored form of a new row's values
    QHash<QString, int> byName;                  ///< lower-case field name -> index
    QString q;                                   ///< quoted table name
    QString columns;                             ///< "_r", then every field, quoted
    QString insertSql;      ///< _r, every field and every key column, as ?1..?n
    QString insertTail;     ///< insertSql after "INSERT INTO <table>"
    QString selectOne;      ///< "_r" and every field of the row ?1, as a first read asks
    QString storage;        ///< storageColumns() of the definition (in modelOf()'s only)
    quint64 generation = 0; ///< of the schema cache that last confirmed it

    int fieldIndex(const QString& name) const
    {
        auto it = byName.constFind(name);
        if (it != byName.constEnd())
            return *it;
        it = byName.constFind(name.toLower());
        return it == byName.constEnd() ? -1 : *it;
    }
    int tagIndex(const QString& tag) const;
    /// Every key of a row given in stored form.
    std::vector<QString> keysOf(const std::vector<Value>& row) const;
};

std::shared_ptr<TableInfo> makeTableInfo(const TableDef& def, quint64 generation);
/// The table of `def` (whose record is `json`), made once in the process;
/// checks the definition the first time (throws Invalid as validate()).
std::shared_ptr<const TableInfo> modelOf(const TableDef& def, const QByteArray& json);
/// The SQL column list of a table: the row number, every field, every key column.
QString storageColumns(const TableDef& def);
void createTagIndexes(Database::Impl& impl, const TableDef& def);

class Database::Impl
{
public:
    explicit Impl(Database& db) : m_db(db) {}
    ~Impl();

    Database& db() const { return m_db; }
    sqlite3* handle() const { return m_db.handle(); }

    /// Opened by a data session of this program (not by Database::open of
    /// another owner): only such handles are shared between the sessions.
    bool sessionHandle = false;
    /// The file this handle has open, as it was when it was opened.
    FileId file;
    /// Its tables are taken as made (Database::takeTablesAsMade()).
    bool tablesAsMade = false;

    /// A cached prepared statement (prepared now when none is free).
    Statement prepare(const QString& sql);
    void giveBack(const QString& sql, sqlite3_stmt* s);
    void finalizeAll();
    /// Runs statements without parameters or results ("BEGIN", "PRAGMA ...").
    void execSimple(const QString& sql);
    /// A new file's engine tables, in the transaction that is open.
    void createEngineTables();
    /// Commits a new file's engine tables before a statement outside a transaction.
    void settle()
    {
        if (m_db.m_setupPending && m_db.m_txDepth == 0) {
            m_db.m_setupPending = false;
            execSimple(QStringLiteral("COMMIT"));
        }
    }

    // --- the schema record, cached ---
    // Each record is parsed when its table is first used and kept while the
    // handle is open; this handle's own changes update the cache in place.
    std::shared_ptr<const TableInfo> info(const QString& table);     ///< throws NotFound
    std::shared_ptr<const TableInfo> findInfo(const QString& table); ///< null when absent
    bool hasTable(const QString& table);
    const QStringList& tableNames();
    /// Re-reads the schema record when another connection changed the file's schema.
    void refreshIfChanged();
    void invalidateSchema() { m_schemaLoaded = false; }
    /// Notes the file's schema version, which refreshIfChanged() compares with
    /// (only needed in shared use).
    void readSchemaVersion();
    quint64 generation() const { return m_generation; }
    /// The generation after (re)loading the schema record when it was invalidated.
    quint64 currentGeneration()
    {
        if (!m_schemaLoaded)
            loadSchema();
        return m_generation;
    }

    // --- this handle's open tables (of every session) ---
    void registerHandle(TableHandle* h) { m_handles.push_back(h); }
    void unregisterHandle(TableHandle* h) { std::erase(m_handles, h); }
    /// Restructuring and dropping need the table to themselves: open by
    /// nobody, or only exclusively through this handle. Throws InUse; the
    /// returned lock (when any) keeps others out until it is destroyed.
    std::unique_ptr<LockFile> lockForRestructure(const QString& table);

    std::unique_ptr<LockFile> databaseLock; ///< byte 0 of the lock file

    // --- work areas on this handle, so that their live statements can be let go ---
    void registerArea(WorkArea::Impl* a) { m_areas.push_back(a); }
    void unregisterArea(WorkArea::Impl* a);
    const std::vector<WorkArea::Impl*>& areas() const { return m_areas; }
    /// Every work area copies its current row and resets its live statement
    /// (no read transaction stays open; needed before DDL and rollbacks).
    void releaseLive();
    /// Lets the live statements go once control returns to the event loop, so
    /// that an idle screen never blocks another user's writes.
    void scheduleRelease()
    {
        if (!m_releasePosted)
            postRelease();
    }
    /// SQLite's busy handler: another connection holds the file. Handles of
    /// this process on the same file let their live statements go (their read
    /// locks would block our commit); then we wait up to engineSettings().lockRetry.
    static int busyHandler(void* self, int count);

    // --- engine rows ---
    QString meta(const QString& key) const;
    void setMeta(const QString& key, const QString& value);

    /// Recomputes the keys of every row of `table` (in a transaction of the caller's).
    void recomputeKeys(const TableInfo& t);
    /// Creates the SQL table, key columns and indexes of `def` under `sqlName`.
    void createStorage(const TableDef& def, const QString& sqlName);
    /// The same with the column list made already (TableInfo::storage).
    void createStorage(const QString& columns, const QString& sqlName);
    /// Rebuilds `table` as `newDef`: rows copied by field name and converted,
    /// keys recomputed, row numbers kept; the schema record follows.
    void rebuild(const TableDef& newDef);
    /// Stores the record of `def` and puts it in the cache.
    void writeSchemaRecord(const TableDef& def);
    /// The same with the record and its table made already.
    void writeSchemaRecord(const TableDef& def, const QByteArray& json,
                           const std::shared_ptr<const TableInfo>& model);
    /// Removes a dropped table's record from the cache.
    void forgetTable(const QString& table);

    /// How the stored columns of a table differ from its record: a field or key column
    /// missing, a field of another declared type. Empty when they match; `missing` is set
    /// when the table itself is not there.
    QStringList storageProblems(const TableInfo& t, bool* missing = nullptr);
    /// Throws Error(Corrupt) naming the table when its stored columns differ from its
    /// record, so that nothing is read from it; checked once while the record stays.
    void requireSoundStorage(const QString& table);
    /// The same for every table of the record that `sql` names (a statement that failed:
    /// a damaged table is the likelier cause than the statement).
    void requireSoundTablesOf(const QString& sql);

    /// The next free row number: one past both the rows and the deleted rows.
    qint64 reccount(const TableInfo& t);

private:
    struct SchemaEntry
    {
        QByteArray json;                 ///< the stored record
        bool read = false;               ///< json holds it (the first load reads names only)
        std::shared_ptr<TableInfo> info; ///< parsed on first use
        bool soundStorage = false;       ///< its stored columns were found to match it
    };
    void loadSchema();
    void postRelease();
    const std::shared_ptr<TableInfo>& parsed(const QString& key, SchemaEntry& e);
    /// A change of the cache: every parsed table is stamped with a new generation.
    void nextGeneration();

    Database& m_db;
    QHash<QString, std::vector<sqlite3_stmt*>> m_free;
    std::vector<sqlite3_stmt*> m_all;
    QHash<QString, SchemaEntry> m_tables; ///< by lower-case name
    QStringList m_order;                  ///< lower-case names in creation order
    QStringList m_names;                  ///< the tables' own names, once all are parsed
    bool m_namesValid = false;
    bool m_schemaLoaded = false;
    int m_schemaVersion = -1;
    quint64 m_generation = 0;
    std::vector<WorkArea::Impl*> m_areas;
    std::vector<TableHandle*> m_handles;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_releasePosted = false;
    std::chrono::steady_clock::time_point m_busySince;
};

/// The reads of a step on a shared handle under one read lock of SQLite's instead of one a
/// statement. Does nothing on an exclusive handle (which keeps SQLite's lock while open) or
/// inside a transaction. Nothing in the scope may change the schema.
class ReadScope
{
public:
    explicit ReadScope(Database& db);
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    Statement m_held;
};

/// Handles open anywhere in this process (made by create() and open()): a
/// form's private session works on the database the default session opened
/// exclusively instead of conflicting with it.
std::vector<std::weak_ptr<Database>>& liveDatabases();

/// The engine's own tables; user names start with a letter, so these never clash.
inline const QString kMetaTable = QStringLiteral("_meta");
inline const QString kTablesTable = QStringLiteral("_tables");
inline const QString kDeletedTable = QStringLiteral("_deleted");
inline const QString kRowColumn = QStringLiteral("_r");

/// Encoding of a deleted row kept in _deleted (field name -> stored value).
QByteArray encodeRow(const TableDef& def, const std::vector<Value>& stored);
std::vector<Value> decodeRow(const TableInfo& t, const QByteArray& data);

} // namespace tbl
