#pragma once

#include "error.h"
#include "schema.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>

struct sqlite3;

namespace tbl {

enum class OpenMode { Exclusive, Shared };

/// Engine-wide behaviour that the system's code relies on (the former
/// environment settings). Tests may shorten the lock retry.
struct EngineSettings
{
    std::chrono::milliseconds lockRetry{5000};
};
EngineSettings& engineSettings();

/// Per-database markers that replace the tests on xBase files.
enum class Marker {
    IndexValid,        ///< every tag is current (cleared to force a rebuild)
    CreatedCompletely, ///< creation finished; a folder without it is not created
};

/// One handle on one SQLite database file (a client/year container, the
/// program-folder tables, or a free table's own file).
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

    /// Creates a new, empty database file (replacing one of the same name).
    static std::shared_ptr<Database> create(const QString& path);
    /// Opens an existing database. Throws Error(NotFound) when the file is
    /// missing, Error(InUse) when the lock cannot be had, Error(Corrupt) when
    /// the file is not a database of ours.
    static std::shared_ptr<Database> open(const QString& path, OpenMode mode = OpenMode::Exclusive);
    /// Can the database be opened in this mode right now (one try, no retry)?
    static bool canOpen(const QString& path, OpenMode mode);

    const QString& path() const { return m_path; }
    OpenMode mode() const { return m_mode; }

    // --- tables and their definitions (the stored schema record) ---
    QStringList tableNames() const;         ///< in creation order
    bool hasTable(const QString& name) const;
    TableDef tableDef(const QString& name) const;  ///< throws NotFound
    void createTable(const TableDef& def);  ///< replaces a table of the same name
    void dropTable(const QString& name);

    // --- restructuring; the schema record follows ---
    void addField(const QString& table, const FieldDef& field);       ///< appended, existing rows get the initial value
    void dropField(const QString& table, const QString& field);
    void alterField(const QString& table, const FieldDef& field);     ///< widen/narrow/retype by name; text is cut to the new width
    void addTag(const QString& table, const TagDef& tag);
    void dropTag(const QString& table, const QString& tag);

    /// Recomputes every key of every tag of `table` (all tables when empty)
    /// and sets Marker::IndexValid.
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

    /// Runs a statement with bound parameters (no result rows).
    void exec(const QString& sql, const QList<Value>& params = {});

    /// Lower-level access for the engine's own classes.
    sqlite3* handle() const { return m_db; }
    /// Bumped by every write through any work area of this handle and by
    /// every rollback; work areas use it to drop cached positions.
    quint64 changeCounter() const { return m_changes; }
    void noteChange() { ++m_changes; }

    class Impl;  ///< engine-private helpers (statement cache etc.)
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
};

} // namespace tbl
