#pragma once

#include "error.h"
#include "schema.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>

struct sqlite3;

namespace tbl {

enum class OpenMode
{
    Exclusive,
    Shared
};

/// When a new database file's commits reach the disk.
enum class Durability
{
    /// Each commit waits for the disk: a crash keeps what was committed.
    EachCommit,
    /// For a file nobody opens before it is renamed into place: commits do
    /// not wait for the disk (and keep their undo in memory), and
    /// syncToDisk() (filesync.h), called once the handle is closed and before
    /// the rename, waits once for all of them.
    WhenFlushed
};

/// Engine-wide behaviour that the system's code relies on (the former
/// environment settings). Tests may shorten the lock retry.
struct EngineSettings
{
    std::chrono::milliseconds lockRetry{5000};
};
EngineSettings& engineSettings();

/// Per-database markers that replace the tests on xBase files.
enum class Marker
{
    IndexValid,        ///< every tag is current (cleared to force a rebuild)
    CreatedCompletely, ///< creation finished; a folder without it is not created
};

/// One handle on one SQLite database file (a client/year container, the
/// program-folder tables, or a free table's own file).
///
/// Stored form, for SQL selections: one SQL table per table, its fields as
/// columns of the same names, the row number in column "_r"; text
/// right-trimmed, numbers as INTEGER value times 10^4, dates as TEXT
/// "yyyyMMdd" ('' when empty), logicals 0/1. Deleted rows are not in the
/// table (kept apart until pack), so plain SQL never sees them. Columns
/// "_k_<tag>" hold the keys.
///
/// Every handle takes an open-file-description lock on "<file>.lock": a read
/// lock when shared, a write lock when exclusive, so two handles (of two users,
/// or two in one test process) conflict as two users do. The attempt is
/// retried for engineSettings().lockRetry.
class Database
{
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Creates a new, empty database file (replacing one of the same name),
    /// opened exclusively. Throws InUse when another handle has the old file open.
    /// The engine's own tables are committed with the first transaction (or
    /// the first statement outside one), so a file made in one transaction
    /// is written with one commit.
    static std::shared_ptr<Database> create(const QString& path,
                                            Durability durability = Durability::EachCommit);
    /// Opens an existing database. Throws Error(NotFound) when the file is
    /// missing, Error(InUse) when the lock cannot be had, Error(Corrupt) when
    /// the file is not a database of ours. `durability` WhenFlushed is for a
    /// copy nobody opens before it is renamed into place, as for create().
    static std::shared_ptr<Database> open(const QString& path, OpenMode mode = OpenMode::Exclusive,
                                          Durability durability = Durability::EachCommit);
    /// Can the database be opened in this mode right now (one try, no retry)?
    static bool canOpen(const QString& path, OpenMode mode);

    const QString& path() const { return m_path; }
    OpenMode mode() const { return m_mode; }
    /// From exclusive to shared use in place: nobody else gets in between,
    /// and from now on others may open the database shared. Throws Invalid
    /// inside a transaction.
    void share();

    // --- tables and their definitions (the stored schema record) ---
    QStringList tableNames() const; ///< in creation order
    bool hasTable(const QString& name) const;
    TableDef tableDef(const QString& name) const; ///< throws NotFound
    /// Replaces a table of the same name (keeping its place in the creation
    /// order). A OneRecord table gets its row. Throws Invalid on a bad
    /// definition, InUse while another handle (or a shared use) has the table open.
    void createTable(const TableDef& def);
    void dropTable(const QString& name); ///< throws NotFound, InUse as createTable

    // --- restructuring; the schema record follows ---
    // Each rebuilds the table in one transaction: rows keep their numbers
    // (deleted ones too), values are converted by field name, keys are
    // recomputed. They need the table to themselves: closed everywhere else,
    // or open only exclusively in this handle's sessions (else InUse). A tag
    // that would no longer compile (a dropped or retyped field) is Invalid.
    void addField(const QString& table,
                  const FieldDef& field); ///< appended, existing rows get the initial value
    void dropField(const QString& table, const QString& field);
    void alterField(
        const QString& table,
        const FieldDef& field); ///< widen/narrow/retype by name; text is cut to the new width
    void addTag(const QString& table, const TagDef& tag);
    void dropTag(const QString& table, const QString& tag);

    /// A table whose stored columns differ from its record (one missing, or of another
    /// type: damaged, or changed behind the engine's back) is built again from its record:
    /// its rows and the values that are there are kept, a missing column's values start as
    /// the field's initial value. True when it had to. Needs the table as the
    /// restructuring does.
    bool mendTable(const QString& table);

    /// Recomputes every key of every tag of `table` (all tables when empty)
    /// and sets Marker::IndexValid; a table whose stored columns differ from its record
    /// is mended first (see mendTable()).
    void reindex(const QString& table = {});

    // --- markers ---
    bool marker(Marker m) const;
    void setMarker(Marker m, bool on);

    /// Free-form values kept with the database (build stamps and the like).
    QString property(const QString& key) const;
    void setProperty(const QString& key, const QString& value);

    /// SQLite's integrity check plus a check that every stored table matches
    /// its schema record. Empty list: healthy.
    QStringList integrityCheck() const;
    /// This handle's file is a copy of a database this build made, just written: its tables
    /// stand as they were made, and their columns are not checked again when first used.
    void takeTablesAsMade();

    /// Runs one INSERT, UPDATE or DELETE on the user's tables with bound
    /// parameters (a Decimal binds its raw value, the stored form; a date
    /// "yyyyMMdd"; a logical 0/1). Values are stored as given (not cut or
    /// rounded); keys of the rows it touched are recomputed; rows it deletes
    /// are gone at once (not kept for recall). Schema changes, transactions,
    /// ATTACH, pragmas and the engine's own tables and columns are refused (Invalid).
    void exec(const QString& sql, const QList<Value>& params = {});

    /// Lower-level access for the engine's own classes.
    sqlite3* handle() const { return m_db; }
    /// Bumped by every write through any work area of this handle and by
    /// every rollback; work areas use it to drop cached positions.
    quint64 changeCounter() const { return m_changes; }
    void noteChange() { ++m_changes; }

    class Impl; ///< engine-private helpers (statement cache etc.)
    Impl& impl() const { return *m_impl; }

private:
    Database(QString path, OpenMode mode);
    friend class Transaction;

    QString m_path;
    OpenMode m_mode;
    sqlite3* m_db = nullptr;
    int m_lockFd = -1;
    quint64 m_changes = 0;
    int m_txDepth = 0;
    bool m_setupPending = false; ///< created: the engine's tables not yet committed
    std::unique_ptr<Impl> m_impl;
};

/// RAII transaction: rolls back unless commit() was called. Nestable (the
/// inner ones are savepoints); an exception leaving the scope undoes it all.
class Transaction
{
public:
    explicit Transaction(Database& db);
    explicit Transaction(const std::shared_ptr<Database>& db) : Transaction(*db) {}
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& m_db;
    int m_level;
    bool m_done = false;
    bool m_carriesSetup = false; ///< the first transaction of a new file
};

} // namespace tbl
