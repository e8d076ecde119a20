// Creating and opening a client/year, each beside the same work with plain
// SQLite: the creation beside a replay of the same schema and rows into new
// files, the opening (the engine calls the client/year selection makes)
// beside plain opens reading the same values.

#include "database/createab.h"
#include "pairs.h"
#include "platform/table/lockfile.h"
#include "platform/table/workarea.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <stdexcept>
#include <variant>

using namespace tbl;

namespace {

void check(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
}

sqlite3* plainOpen(const QString& file, int flags)
{
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(QFile::encodeName(file).constData(), &db, flags | SQLITE_OPEN_NOMUTEX,
                          nullptr),
          db);
    return db;
}

/// Everything a created file holds, to be written again with plain statements.
struct FileImage
{
    using Cell = std::variant<std::monostate, qint64, double, QByteArray>;
    struct Table
    {
        QByteArray insert;
        std::vector<std::vector<Cell>> rows;
    };
    std::vector<QByteArray> schema; ///< CREATE statements in creation order
    std::vector<Table> tables;

    static FileImage read(const QString& file)
    {
        FileImage img;
        sqlite3* db = plainOpen(file, SQLITE_OPEN_READONLY);
        sqlite3_stmt* s = nullptr;
        check(sqlite3_prepare_v2(db,
                                 "SELECT type, name, sql FROM sqlite_schema WHERE sql IS NOT NULL"
                                 " AND name NOT LIKE 'sqlite_%' ORDER BY rowid",
                                 -1, &s, nullptr),
              db);
        std::vector<QByteArray> names;
        while (sqlite3_step(s) == SQLITE_ROW) {
            img.schema.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)));
            if (qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "table") == 0)
                names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
        }
        sqlite3_finalize(s);
        for (const QByteArray& name : names) {
            Table t;
            check(sqlite3_prepare_v2(db, "SELECT * FROM \"" + name + "\"", -1, &s, nullptr), db);
            const int n = sqlite3_column_count(s);
            QByteArray marks;
            for (int i = 0; i < n; ++i)
                marks += i ? ",?" : "?";
            t.insert = "INSERT INTO \"" + name + "\" VALUES(" + marks + ")";
            while (sqlite3_step(s) == SQLITE_ROW) {
                std::vector<Cell> row;
                for (int i = 0; i < n; ++i) {
                    switch (sqlite3_column_type(s, i)) {
                    case SQLITE_INTEGER:
                        row.emplace_back(qint64(sqlite3_column_int64(s, i)));
                        break;
                    case SQLITE_FLOAT:
                        row.emplace_back(sqlite3_column_double(s, i));
                        break;
                    case SQLITE_NULL:
                        row.emplace_back();
                        break;
                    default:
                        row.emplace_back(
                            QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(s, i)),
                                       sqlite3_column_bytes(s, i)));
                    }
                }
                t.rows.push_back(std::move(row));
            }
            sqlite3_finalize(s);
            img.tables.push_back(std::move(t));
        }
        sqlite3_close(db);
        return img;
    }

    /// A new file with the same schema and rows, in one transaction.
    void write(const QString& file) const
    {
        sqlite3* db = plainOpen(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        check(sqlite3_exec(db,
                           "PRAGMA journal_mode=DELETE; PRAGMA foreign_keys=OFF;"
                           " PRAGMA cache_size=-16384; PRAGMA locking_mode=EXCLUSIVE;"
                           " BEGIN IMMEDIATE",
                           nullptr, nullptr, nullptr),
              db);
        for (const QByteArray& sql : schema)
            check(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), db);
        for (const Table& t : tables) {
            sqlite3_stmt* s = nullptr;
            check(sqlite3_prepare_v2(db, t.insert.constData(), -1, &s, nullptr), db);
            for (const auto& row : t.rows) {
                for (size_t i = 0; i < row.size(); ++i) {
                    const int c = int(i) + 1;
                    if (const auto* v = std::get_if<qint64>(&row[i]))
                        sqlite3_bind_int64(s, c, *v);
                    else if (const auto* d = std::get_if<double>(&row[i]))
                        sqlite3_bind_double(s, c, *d);
                    else if (const auto* b = std::get_if<QByteArray>(&row[i]))
                        sqlite3_bind_text(s, c, b->constData(), int(b->size()), SQLITE_STATIC);
                    else
                        sqlite3_bind_null(s, c);
                }
                check(sqlite3_step(s), db);
                sqlite3_reset(s);
            }
            sqlite3_finalize(s);
        }
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        sqlite3_close(db);
    }
};

QTemporaryDir* work = nullptr;
int runs = 0;
QString nextFolder;

ClientYear clientYear(const QString& folder)
{
    return ClientYear{folder, QStringLiteral("001"), 2023, QStringLiteral("1"),
                      work->path() + u'/'};
}

const ClientVersions kVersions{QStringLiteral("2"), QStringLiteral("O"), QStringLiteral("A")};

void newFolder()
{
    nextFolder = work->filePath(QStringLiteral("run%1").arg(runs++)) + u'/';
    QDir().mkpath(nextFolder);
}

const FileImage& containerImage()
{
    static const FileImage img = FileImage::read(containerPath(work->filePath("model/")));
    return img;
}

const FileImage& cegallImage()
{
    static const FileImage img = FileImage::read(cegallPath(work->filePath("model/")));
    return img;
}

void engineCreate()
{
    createab(clientYear(nextFolder), kVersions);
}

void plainCreate()
{
    containerImage().write(containerPath(nextFolder));
    cegallImage().write(cegallPath(nextFolder));
}

// --- opening the model folder

/// The engine calls of the client/year selection opening a created client/year:
/// the container held exclusively for the completeness check, the one-user
/// test and the index marker, the client copy's build read (twice, as the
/// selection does), then the container shared for the work, the cover
/// sheet's print date read, and everything closed as the next opening does.
void engineOpen()
{
    const QString folder = work->filePath("model/");
    const QString container = containerPath(folder);
    DataSession s;
    std::shared_ptr<Database> held;
    if (Database::canOpen(container, OpenMode::Exclusive))
        held = s.openDatabase(container, OpenMode::Exclusive);
    if (!held || !createdCompletely(*held))
        throw std::logic_error("not created");
    auto readBuild = [&] {
        auto db = s.openDatabase(cegallPath(folder), OpenMode::Shared);
        WorkArea& a = s.use(db, "cegall", "cegall", OpenMode::Exclusive);
        a.goTop();
        const QString build = a.text("cverzio");
        s.close("cegall");
        return build;
    };
    readBuild();
    s.closeDatabases();
    readBuild();
    s.closeDatabases();
    if (!held->marker(Marker::IndexValid))
        throw std::logic_error("index not valid");
    held->share();
    {
        auto db = s.openDatabase(cegallPath(folder), OpenMode::Shared);
        WorkArea& a = s.use(db, "cegall", "cegall", OpenMode::Shared);
        a.goTop();
        if (a.lockRecord())
            a.unlock();
        s.close("cegall");
    }
    auto db = s.openDatabase(container, OpenMode::Shared);
    WorkArea& o = s.use(db, "obradat", "obradat", OpenMode::Shared);
    o.goTop();
    volatile bool valid = o.date("a28").isValid();
    (void)valid;
    held.reset();
    s.closeDatabases();
}

QString readText(sqlite3* db, const char* sql)
{
    sqlite3_stmt* s = nullptr;
    check(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), db);
    QString out;
    if (sqlite3_step(s) == SQLITE_ROW)
        out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    return out;
}

/// The same values read with plain opens of the two files, taking the locks the
/// engine takes (the database byte of each open, the table's open byte, a record
/// lock) through the same lock files, and opening as often: the container once
/// exclusively (after the same probe), the client copy three times.
void plainOpen()
{
    using tbl::LockFile;
    const QString folder = work->filePath("model/");
    const QString container = containerPath(folder);
    const QString cegall = cegallPath(folder);
    const std::int64_t cegallRegion = LockFile::regionOf(QStringLiteral("cegall"));
    const std::int64_t obradatRegion = LockFile::regionOf(QStringLiteral("obradat"));
    const auto retry = std::chrono::milliseconds(5000);
    {
        LockFile probe(container);
        if (!probe.tryLock(LockFile::kDatabaseByte, 1, LockFile::Type::Write))
            throw std::logic_error("in use");
    }
    LockFile held(container);
    held.lock(LockFile::kDatabaseByte, 1, LockFile::Type::Write, retry);
    sqlite3* c = plainOpen(container, SQLITE_OPEN_READWRITE);
    if (readText(c, "SELECT value FROM _meta WHERE key = 'marker.createdcompletely'") != u"1")
        throw std::logic_error("not created");
    auto readBuild = [&] {
        LockFile dbLock(cegall);
        dbLock.lock(LockFile::kDatabaseByte, 1, LockFile::Type::Read, retry);
        LockFile tableLock(cegall);
        tableLock.lock(cegallRegion + LockFile::kOpenOffset, 1, LockFile::Type::Write, retry);
        sqlite3* g = plainOpen(cegall, SQLITE_OPEN_READWRITE);
        readText(g, "SELECT cverzio FROM cegall ORDER BY _r LIMIT 1");
        sqlite3_close(g);
    };
    readBuild();
    readBuild();
    if (readText(c, "SELECT value FROM _meta WHERE key = 'marker.indexvalid'") != u"1")
        throw std::logic_error("index not valid");
    held.lock(LockFile::kDatabaseByte, 1, LockFile::Type::Read, retry);
    {
        LockFile dbLock(cegall);
        dbLock.lock(LockFile::kDatabaseByte, 1, LockFile::Type::Read, retry);
        LockFile tableLock(cegall);
        tableLock.lock(cegallRegion + LockFile::kOpenOffset, 1, LockFile::Type::Read, retry);
        sqlite3* g = plainOpen(cegall, SQLITE_OPEN_READWRITE);
        readText(g, "SELECT cverzio FROM cegall ORDER BY _r LIMIT 1");
        tableLock.lock(cegallRegion + LockFile::kTableOffset, 1, LockFile::Type::Read, retry);
        tableLock.lock(cegallRegion + LockFile::kRecordOffset + 1, 1, LockFile::Type::Write, retry);
        tableLock.unlock(cegallRegion + LockFile::kRecordOffset + 1, 1);
        tableLock.unlock(cegallRegion + LockFile::kTableOffset, 1);
        sqlite3_close(g);
    }
    {
        LockFile tableLock(container);
        tableLock.lock(obradatRegion + LockFile::kOpenOffset, 1, LockFile::Type::Read, retry);
        readText(c, "SELECT a28 FROM obradat ORDER BY _r LIMIT 1");
    }
    sqlite3_close(c);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A creation takes some 10 to 40 ms, most of it waiting for the disk: more rounds than
    // the table operations.
    const bench::Options options = bench::parseOptions(argc, argv, 15);
    QTemporaryDir dir;
    work = &dir;
    QDir().mkpath(dir.filePath("model"));
    createab(clientYear(dir.filePath("model/")), kVersions);
    const std::vector<bench::Pair> pairs = {
        // A creation copies the database the build made: no slower than writing its rows.
        {"client/year creation", engineCreate, plainCreate, 1.0, newFolder},
        {"opening a client/year (x20)",
         [] {
             for (int i = 0; i < 20; ++i)
                 engineOpen();
         },
         [] {
             for (int i = 0; i < 20; ++i)
                 plainOpen();
         },
         1.5},
    };
    return bench::run(pairs, options) == 0 ? 0 : 1;
}
