// Creating and opening a client/year, each beside the same work with plain
// SQLite: the creation beside the same copy of the build's database (its bytes
// under a temporary name, the client's rows in one transaction, on the disk,
// renamed into place), the opening (the engine calls the client/year selection
// makes) beside plain opens reading the same values.

#include "database/createab.h"
#include "dbcontents.h"
#include "pairs.h"
#include "platform/table/lockfile.h"
#include "platform/table/workarea.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <sqlite3.h>
#include <stdexcept>
#include <unistd.h>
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

/// A column's value as plain SQLite holds it.
using Cell = std::variant<std::monostate, qint64, double, QByteArray>;

Cell cellOf(sqlite3_stmt* s, int i)
{
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(s, i));
    case SQLITE_FLOAT:
        return sqlite3_column_double(s, i);
    case SQLITE_NULL:
        return {};
    default:
        return QByteArray(reinterpret_cast<const char*>(sqlite3_column_blob(s, i)),
                          sqlite3_column_bytes(s, i));
    }
}

void bindCell(sqlite3_stmt* s, int i, const Cell& c)
{
    if (const auto* v = std::get_if<qint64>(&c))
        sqlite3_bind_int64(s, i, *v);
    else if (const auto* d = std::get_if<double>(&c))
        sqlite3_bind_double(s, i, *d);
    else if (const auto* b = std::get_if<QByteArray>(&c))
        sqlite3_bind_text(s, i, b->constData(), int(b->size()), SQLITE_STATIC);
    else
        sqlite3_bind_null(s, i);
}

/// The rows in which a created client/year differs from the build's database it was copied
/// from, as plain statements: a row changed, one added, one gone. What the copy twin of a
/// creation writes into its copy.
struct ClientRows
{
    struct Change
    {
        QByteArray sql;
        std::vector<Cell> values;
    };
    std::vector<Change> changes;

    static ClientRows between(const QString& image, const QString& created)
    {
        ClientRows out;
        sqlite3* from = plainOpen(image, SQLITE_OPEN_READONLY);
        sqlite3* to = plainOpen(created, SQLITE_OPEN_READONLY);
        sqlite3_stmt* s = nullptr;
        // The sequence follows the rows written with their numbers; a table without row
        // numbers (the deleted rows kept) is empty in both, as the check of the twin holds.
        check(sqlite3_prepare_v2(to,
                                 "SELECT name FROM sqlite_schema WHERE type = 'table' AND name <>"
                                 " 'sqlite_sequence' AND sql NOT LIKE '%WITHOUT ROWID' ORDER BY"
                                 " rowid",
                                 -1, &s, nullptr),
              to);
        std::vector<QByteArray> tables;
        while (sqlite3_step(s) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        for (const QByteArray& table : tables) {
            const auto rows = [&](sqlite3* db, std::vector<QByteArray>* names) {
                std::map<qint64, std::vector<Cell>> r;
                sqlite3_stmt* q = nullptr;
                check(sqlite3_prepare_v2(db, "SELECT rowid, * FROM \"" + table + "\"", -1, &q,
                                         nullptr),
                      db);
                if (names)
                    for (int i = 1; i < sqlite3_column_count(q); ++i)
                        names->emplace_back(sqlite3_column_name(q, i));
                while (sqlite3_step(q) == SQLITE_ROW) {
                    std::vector<Cell> row;
                    for (int i = 1; i < sqlite3_column_count(q); ++i)
                        row.push_back(cellOf(q, i));
                    r[sqlite3_column_int64(q, 0)] = std::move(row);
                }
                sqlite3_finalize(q);
                return r;
            };
            std::vector<QByteArray> names;
            const auto before = rows(from, nullptr);
            const auto after = rows(to, &names);
            const QByteArray q = '"' + table + '"';
            for (const auto& [rowid, row] : before)
                if (!after.count(rowid))
                    out.changes.push_back({"DELETE FROM " + q + " WHERE rowid = ?1", {rowid}});
            for (const auto& [rowid, row] : after) {
                const auto was = before.find(rowid);
                if (was == before.end()) {
                    QByteArray cols = "rowid", marks = "?1";
                    for (size_t i = 0; i < names.size(); ++i) {
                        cols += ",\"" + names[i] + '"';
                        marks += ",?" + QByteArray::number(qsizetype(i) + 2);
                    }
                    std::vector<Cell> values{rowid};
                    values.insert(values.end(), row.begin(), row.end());
                    out.changes.push_back(
                        {"INSERT INTO " + q + '(' + cols + ") VALUES(" + marks + ')', values});
                    continue;
                }
                QByteArray sets;
                std::vector<Cell> values;
                for (size_t i = 0; i < names.size(); ++i)
                    if (row[i] != was->second[i]) {
                        values.push_back(row[i]);
                        sets += (sets.isEmpty() ? "\"" : ",\"") + names[i] + "\" = ?" +
                                QByteArray::number(qsizetype(values.size()));
                    }
                if (values.empty())
                    continue;
                values.push_back(rowid);
                out.changes.push_back({"UPDATE " + q + " SET " + sets + " WHERE rowid = ?" +
                                           QByteArray::number(qsizetype(values.size())),
                                       values});
            }
        }
        sqlite3_close(to);
        sqlite3_close(from);
        return out;
    }

    /// Writes the rows into the database at `path`, in one transaction that does not wait
    /// for the disk, as the creation writes its copy.
    void writeInto(const QString& path) const
    {
        sqlite3* db = plainOpen(path, SQLITE_OPEN_READWRITE);
        check(sqlite3_exec(db,
                           "PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF;"
                           " PRAGMA locking_mode=EXCLUSIVE; BEGIN IMMEDIATE",
                           nullptr, nullptr, nullptr),
              db);
        for (const Change& c : changes) {
            sqlite3_stmt* s = nullptr;
            check(sqlite3_prepare_v2(db, c.sql.constData(), int(c.sql.size()), &s, nullptr), db);
            for (size_t i = 0; i < c.values.size(); ++i)
                bindCell(s, int(i) + 1, c.values[i]);
            check(sqlite3_step(s), db);
            sqlite3_finalize(s);
        }
        check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
        sqlite3_close(db);
    }
};

/// The build's database, as a creation copies it.
QByteArray builtImage(const char* resource)
{
    QFile f(QString::fromLatin1(resource));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("the build's database is not linked in");
    return f.readAll();
}

void syncOrThrow(const QString& path, bool folder)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0 || ::fsync(fd) != 0)
        throw std::runtime_error("cannot sync " + path.toStdString());
    ::close(fd);
}

/// The creation's fair twin for one file: the image's bytes under a temporary name, the rows
/// that differ for this client in one transaction, the file on the disk, renamed into place,
/// the folder's entry on the disk.
void placeCopy(const QByteArray& image, const ClientRows& rows, const QString& path)
{
    const QString temp = path + QStringLiteral(".new");
    {
        QFile out(temp);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            out.write(image) != image.size() || !out.flush())
            throw std::runtime_error("cannot write " + temp.toStdString());
    }
    rows.writeInto(temp);
    syncOrThrow(temp, false);
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) != 0)
        throw std::runtime_error("cannot rename " + temp.toStdString());
    syncOrThrow(QFileInfo(path).absolutePath(), true);
}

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

struct Twin
{
    QByteArray container, cegall;
    ClientRows containerRows, cegallRows;
};
Twin* twin = nullptr;

void engineCreate()
{
    createab(clientYear(nextFolder), kVersions);
}

void plainCreate()
{
    placeCopy(twin->cegall, twin->cegallRows, cegallPath(nextFolder));
    placeCopy(twin->container, twin->containerRows, containerPath(nextFolder));
}

/// The twin's rows and the image it starts from, taken from a creation (the model): a twin
/// that writes something else than the creation stops the benchmark.
Twin makeTwin()
{
    Twin t;
    t.container = builtImage(kNewContainerResource);
    t.cegall = builtImage(kNewCegallResource);
    const QString images = work->filePath(QStringLiteral("image/"));
    QDir().mkpath(images);
    for (const auto& [bytes, path] : {std::pair{&t.container, containerPath(images)},
                                      std::pair{&t.cegall, cegallPath(images)}}) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(*bytes) != bytes->size())
            throw std::runtime_error("cannot write the image");
    }
    const QString model = work->filePath(QStringLiteral("model/"));
    t.containerRows = ClientRows::between(containerPath(images), containerPath(model));
    t.cegallRows = ClientRows::between(cegallPath(images), cegallPath(model));
    const QString probe = work->filePath(QStringLiteral("probe/"));
    QDir().mkpath(probe);
    twin = &t;
    nextFolder = probe;
    plainCreate();
    twin = nullptr;
    for (const QString& file :
         {QString::fromLatin1(kContainerFile), QString::fromLatin1(kCegallFile)})
        if (const std::string d =
                firstDifference(databaseContents(probe + file), databaseContents(model + file));
            !d.empty())
            throw std::logic_error("the twin writes something else than the creation: " + d);
    return t;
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
    Twin made = makeTwin();
    twin = &made;
    const std::vector<bench::Pair> pairs = {
        // A creation is the copy of the database the build made: no slower than the copy.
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
         1.3},
    };
    return bench::run(pairs, options) == 0 ? 0 : 1;
}
