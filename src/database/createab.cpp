#include "database/createab.h"

#include "database/defaultrows.h"
#include "database/nyomsorol.h"
#include "database/schema.h"
#include "database/tolbemut.h"
#include "database/tolobrad.h"
#include "platform/table/filesync.h"
#include "platform/table/lockfile.h"
#include "platform/table/workarea.h"
#include "shell/core/kozter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>

#include <cstdio>
#include <fcntl.h>
#include <future>
#include <unistd.h>

using tbl::Database;
using tbl::Error;
using tbl::Marker;
using tbl::TableDef;
using tbl::TableKind;

namespace {

/// What the fill of one table may need besides the table itself.
struct Creation
{
    ClientYear cy;
    ClientVersions ceg;
    CreateabOptions options;
};

/// Which part of the tables' fill a step makes. The build's new database holds every table
/// with the rows that are the same for every client (`Common`); a creation from its copy
/// adds what follows the client, its year and versions (`Client`). Creating the tables one
/// by one makes both at once (`All`), and the two ways give the same data.
enum class Part
{
    All,
    Common,
    Client,
};

bool common(Part p)
{
    return p != Part::Client;
}

bool client(Part p)
{
    return p != Part::Common;
}

/// The standard sentences stay open from their fill until the chapter-1
/// record has taken its texts from them.
const QString kMszov = QStringLiteral("mszov");

/// The tables whose rows follow the client: the year's standard sentences, the chapter-1
/// record (by the sentences, the year and the register row), the minutes' resolution number
/// and the micro-entity lines of the form catalogue (by the year). The cover-sheet record's
/// folders (tolobrad) follow the client too.
bool followsTheClient(const QString& table)
{
    return table == kMszov || table == u"bemutat" || table == u"jegyzk" || table == u"obr";
}

/// The sentences and the micro-entity lines are those of the build's copy from a year on.
bool sameAsTheCopy(const QString& table, int year)
{
    return (table == kMszov && year >= kMszovSameFrom) ||
           (table == u"obr" && year >= kObrMikroSameFrom);
}

/// The single row of a one-record table (the engine may have appended it
/// when the table was made).
void oneRow(tbl::WorkArea& area)
{
    if (area.eof()) // just opened on a new table: at its top, nothing deleted or filtered
        area.appendBlank();
    area.goTop();
}

QString rowsFile(const Creation& c, const QString& table)
{
    return c.options.rowsPrefix + defaultRowsName(table) + QStringLiteral(".tsv");
}

void fillOneRecord(tbl::DataSession& session, const std::shared_ptr<Database>& db,
                   tbl::WorkArea& area, const TableDef& def, const Creation& c, Part part)
{
    oneRow(area);
    if (def.name == u"bemutat") {
        tbl::WorkArea& mszov = session.useIfNeeded(db, kMszov);
        if (part == Part::All)
            tolbemut(area, mszov, c.ceg, c.cy.year);
        else if (part == Part::Common)
            tolbemutShared(area, mszov);
        else
            tolbemutOwn(area, mszov, c.ceg, c.cy.year);
        session.close(kMszov);
    } else if (def.name == u"jegyzk" && client(part)) {
        toljegyzk(area, c.cy.year);
    }
}

void fillRows(tbl::WorkArea& area, const TableDef& def, const Creation& c, Part part)
{
    if (def.name == u"kozter") {
        if (common(part))
            tolkozt(area);
        return;
    }
    // Layouts not yet given as data leave their table empty.
    const QString rows = rowsFile(c, def.name);
    if (!QFileInfo::exists(rows))
        return;
    if (def.name == kMszov) {
        // 0019 and 0020 follow the year: the build's copy has the rows of the later years.
        if (part == Part::All)
            tolmszov(area, c.cy.year, rows);
        else if (part == Part::Common)
            tolmszov(area, kMszovSameFrom, rows);
        else
            tolmszovYear(area, c.cy.year);
        area.setOrder(QStringLiteral("standkod"));
    } else if (def.name == u"obr") {
        if (common(part))
            appendRows(area, rows);
        if (client(part))
            tolobrMikro(area, c.cy.year); // the micro-entity form of the year
    } else if (common(part)) {
        appendRows(area, rows);
    }
}

/// Makes (unless `part` is Client, on a copy that has it) and fills one table; on the copy a
/// table that holds the year's rows already is left as it is.
void createTable(const std::shared_ptr<Database>& db, tbl::DataSession& session,
                 const TableDef& def, const Creation& c, Part part)
{
    if (common(part))
        db->createTable(def);
    const bool nothingToDo = part == Part::Client && sameAsTheCopy(def.name, c.cy.year);
    if (!nothingToDo && (def.kind == TableKind::OneRecord || def.kind == TableKind::Rows)) {
        tbl::WorkArea& area = session.use(db, def.name);
        if (def.kind == TableKind::OneRecord)
            fillOneRecord(session, db, area, def, c, part);
        else
            fillRows(area, def, c, part);
        if (def.name != kMszov)
            session.close(def.name);
    }
    if (c.options.afterTable)
        c.options.afterTable(def.name);
}

/// Every table of the client schema, in creation order; on a copy only those that follow
/// the client.
void createTables(const std::shared_ptr<Database>& db, const Creation& c, Part part)
{
    tbl::DataSession session;
    for (const TableDef& def : clientSchema().tables())
        if (part != Part::Client || followsTheClient(def.name))
            createTable(db, session, def, c, part);
}

/// The client's own values of a container that has its tables: the tables that follow the
/// client, the cover-sheet record's folders (and the folders themselves) and the markers.
CreateabResult fillClient(const std::shared_ptr<Database>& db, const Creation& c)
{
    const TolobradResult folders = tolobrad(db, c.cy.programFolder, c.cy.code, c.cy.year);
    if (c.options.afterTable)
        c.options.afterTable(QStringLiteral("tolobrad"));
    db->setMarker(Marker::IndexValid, true);
    // Last of all: only now does the folder count as created.
    db->setMarker(Marker::CreatedCompletely, true);
    return {folders.notCreated, folders.notStored};
}

void fillCegall(const std::shared_ptr<Database>& db, const Creation* c)
{
    tbl::DataSession session;
    tbl::WorkArea& cegall = session.use(db, cegallDef().name);
    oneRow(cegall);
    if (c) {
        cegall.replace(QStringLiteral("cverzio"), c->cy.build);
        db->setMarker(Marker::CreatedCompletely, true);
    }
}

/// The files a creation made itself: only these go when it fails.
using MadeFiles = QStringList;

void createCegall(const QString& path, const Creation& c, MadeFiles& made)
{
    const auto db = Database::create(path);
    made << path;
    tbl::Transaction tx(*db);
    db->createTable(cegallDef());
    fillCegall(db, &c);
    tx.commit();
    if (c.options.afterTable)
        c.options.afterTable(cegallDef().name);
}

/// The tables made one by one, in one transaction on the container.
CreateabResult createAll(const QString& folder, const Creation& c, MadeFiles& made)
{
    const auto db = Database::create(containerPath(folder));
    made << containerPath(folder);
    tbl::Transaction tx(*db);
    createCegall(cegallPath(folder), c, made);
    createTables(db, c, Part::All);
    const CreateabResult result = fillClient(db, c);
    tx.commit();
    return result;
}

// --- from the build's copy

/// The build's new client database and client copy, when they are linked in; empty
/// otherwise. Stored uncompressed, so they are copied as they stand.
QByteArrayView builtImage(const char* resource)
{
    const QResource r(QString::fromLatin1(resource));
    if (!r.isValid() || r.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QByteArrayView(reinterpret_cast<const char*>(r.data()), r.size());
}

void removeFile(const QString& path)
{
    if (QFileInfo::exists(path))
        QFile::remove(path);
}

/// A copy of a built database's bytes under a temporary name beside `path` (the name is
/// returned), on their way to the disk. `path` is a file only a creation that did not finish
/// can have left, and nobody may hold it.
QString writeCopy(QByteArrayView image, const QString& path, MadeFiles& made)
{
    if (QFileInfo::exists(path) && !Database::canOpen(path, tbl::OpenMode::Exclusive))
        throw Error(Error::Kind::InUse, QStringLiteral("%1 is in use").arg(path));
    const QString temp = path + QStringLiteral(".new");
    made << temp;
    removeFile(temp);
    QFile out(temp);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        out.write(image.data(), image.size()) != image.size() || !out.flush())
        throw Error(Error::Kind::Io, QStringLiteral("cannot write %1").arg(temp));
    // The bytes start on their way to the disk while the creation goes on: the flush at the
    // end then waits for little more than the values written into them (only a head start:
    // a file system that cannot is flushed the whole way then).
    ::sync_file_range(out.handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
    return temp;
}

/// Writes the client's values into the copy `temp` in one transaction that does not wait for
/// the disk. `step` is given to the failure hook once the copy has them.
template <typename Fill>
void fillCopy(const QString& temp, const Creation& c, MadeFiles& made, const QString& step,
              const Fill& fill)
{
    const QString tempLock = temp + QStringLiteral(".lock");
    made << tempLock;
    removeFile(tempLock);
    {
        const auto db =
            Database::open(temp, tbl::OpenMode::Exclusive, tbl::Durability::WhenFlushed);
        db->takeTablesAsMade(); // the bytes compiled into this program
        tbl::Transaction tx(*db);
        fill(db);
        tx.commit();
    }
    removeFile(tempLock);
    made.removeOne(tempLock);
    if (c.options.afterTable)
        c.options.afterTable(step);
}

/// How far putInPlace() got.
enum class Placed
{
    Nothing,
    Flushed, ///< the copy is on the disk
    Renamed, ///< and under its name
    Done,    ///< and the folder's entry is on the disk
};

/// Puts the copy `temp` on the disk (unless it is `flushed` already), renames it over `path`
/// and puts the folder's entry on the disk: a process stopped anywhere leaves either no file
/// under the real name, the half-made one it had, or the whole new one. Only file calls, so
/// that it may run on a thread of its own; what it did is for settle().
Placed putInPlace(const QString& temp, const QString& path, bool flushed)
{
    if (!flushed && !tbl::syncToDisk(temp))
        return Placed::Nothing;
    // rename() puts the whole file in the place of a half-made one in one step; the
    // half-made one's journal goes first, as it would be played back into the new file.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        ::unlink(QFile::encodeName(path + QLatin1String(suffix)).constData());
    if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) != 0)
        return Placed::Flushed;
    return tbl::syncToDisk(QFileInfo(path).absolutePath(), true) ? Placed::Done : Placed::Renamed;
}

/// Notes in `made` which file putInPlace() left, and throws unless it did everything.
void settle(Placed placed, const QString& temp, const QString& path, MadeFiles& made)
{
    if (placed >= Placed::Renamed) {
        made.removeOne(temp);
        made << path;
    }
    if (placed == Placed::Done)
        return;
    throw Error(Error::Kind::Io, placed == Placed::Flushed
                                     ? QStringLiteral("cannot rename %1").arg(temp)
                                     : QStringLiteral("cannot write %1").arg(path));
}

/// The creation from the build's copy: the client copy first, the container last, as its
/// marker says the folder is created. The client copy goes on the disk and into its place
/// while the container's copy gets its values beside it; the container takes its place only
/// once the client copy has.
CreateabResult createFromCopy(const QString& folder, const Creation& c, QByteArrayView container,
                              QByteArrayView cegall, MadeFiles& made)
{
    // The container's bytes first, the most for the disk to take.
    const QString containerFile = containerPath(folder);
    const QString containerTemp = writeCopy(container, containerFile, made);
    const QString cegallFile = cegallPath(folder);
    const QString cegallTemp = writeCopy(cegall, cegallFile, made);
    fillCopy(cegallTemp, c, made, cegallDef().name,
             [&](const std::shared_ptr<Database>& db) { fillCegall(db, &c); });
    std::future<Placed> placing =
        std::async(std::launch::async, putInPlace, cegallTemp, cegallFile, false);
    CreateabResult result;
    try {
        fillCopy(containerTemp, c, made, QString::fromLatin1(kContainerFile),
                 [&](const std::shared_ptr<Database>& db) {
                     createTables(db, c, Part::Client);
                     result = fillClient(db, c);
                 });
        if (!tbl::syncToDisk(containerTemp))
            throw Error(Error::Kind::Io, QStringLiteral("cannot write %1").arg(containerTemp));
    } catch (...) {
        // Nothing of the client copy is left behind: it is removed with the rest.
        try {
            settle(placing.get(), cegallTemp, cegallFile, made);
        } catch (const Error&) {
        }
        throw;
    }
    settle(placing.get(), cegallTemp, cegallFile, made);
    if (c.options.afterTable) {
        c.options.afterTable(cegallDef().name + QStringLiteral(" flushed"));
        c.options.afterTable(QString::fromLatin1(kContainerFile) + QStringLiteral(" flushed"));
    }
    settle(putInPlace(containerTemp, containerFile, true), containerTemp, containerFile, made);
    return result;
}

/// A container created completely holds someone's work: never replace it.
void refuseCreated(const QString& path)
{
    if (!QFileInfo::exists(path))
        return;
    bool created = false;
    try {
        created = createdCompletely(*Database::open(path, tbl::OpenMode::Exclusive));
    } catch (const Error& e) {
        if (e.kind() != Error::Kind::Corrupt) // not ours: replaced like a half-made one
            throw;
    }
    if (created)
        throw Error(Error::Kind::Invalid,
                    QStringLiteral("%1 is already created; it is not replaced").arg(path));
}

void removeMade(const MadeFiles& made)
{
    for (const QString& path : made)
        QFile::remove(path); // a file left behind does not count as created anyway
}

} // namespace

QString containerPath(const QString& folder)
{
    return QDir(folder).filePath(QString::fromLatin1(kContainerFile));
}

QString creationLockPath(const QString& folder)
{
    return containerPath(folder) + QStringLiteral(".letrehozas");
}

QString cegallPath(const QString& folder)
{
    return QDir(folder).filePath(QString::fromLatin1(kCegallFile));
}

CreateabResult createab(const ClientYear& cy, const ClientVersions& ceg,
                        const CreateabOptions& options)
{
    const QString& folder = cy.folder;
    if (!QFileInfo(folder).isDir())
        throw Error(Error::Kind::NotFound, QStringLiteral("no folder %1").arg(folder));
    const Creation c{cy, ceg, options};
    // Before anything is made: the year, the client code and the program
    // folder must give sound dates and folder names.
    businessYear(cy.year);
    obrFolders(cy.programFolder, cy.code, cy.year);
    if (cy.build.trimmed().isEmpty()) // unstamped data would look older than every build
        throw Error(Error::Kind::Invalid, QStringLiteral("no build to stamp the data with"));
    // Two users creating the same client/year: the second waits for the
    // first from its check on, and then finds the data created. Nobody's
    // finished or open data are replaced or removed by a creation that failed.
    tbl::LockFile creating(creationLockPath(folder));
    if (!creating.lock(tbl::LockFile::kDatabaseByte, 1, tbl::LockFile::Type::Write,
                       tbl::engineSettings().lockRetry))
        throw Error(Error::Kind::InUse, QStringLiteral("%1 is being created").arg(folder));
    refuseCreated(containerPath(folder));
    MadeFiles made;
    try {
        // The build's copy holds the compiled-in default rows: rows of a folder of their own
        // are made one by one.
        const QByteArrayView container = builtImage(kNewContainerResource);
        const QByteArrayView cegall = builtImage(kNewCegallResource);
        if (options.oneByOne || options.rowsPrefix != CreateabOptions().rowsPrefix ||
            container.isEmpty() || cegall.isEmpty())
            return createAll(folder, c, made);
        return createFromCopy(folder, c, container, cegall, made);
    } catch (const Error&) {
        removeMade(made);
        throw;
    } catch (const std::exception& e) {
        removeMade(made);
        throw Error(Error::Kind::Io, QString::fromLocal8Bit(e.what()));
    }
}

bool isCreated(const QString& folder)
{
    const QString path = containerPath(folder);
    if (!QFileInfo::exists(path))
        return false;
    return createdCompletely(*Database::open(path, tbl::OpenMode::Shared));
}

bool createdCompletely(const tbl::Database& container)
{
    return container.marker(Marker::CreatedCompletely);
}

void writeNewClientDatabases(const QString& container, const QString& cegall)
{
    const Creation c{ClientYear{}, ClientVersions{}, CreateabOptions{}};
    // Nobody opens the files before they are complete: flushed once, at the end.
    for (const QString& path : {container, cegall}) {
        removeFile(path);
        {
            const auto db = Database::create(path, tbl::Durability::WhenFlushed);
            tbl::Transaction tx(*db);
            if (path == cegall) {
                db->createTable(cegallDef());
                fillCegall(db, nullptr);
            } else {
                createTables(db, c, Part::Common);
            }
            tx.commit();
        }
        removeFile(path + QStringLiteral(".lock"));
        if (!tbl::syncToDisk(path))
            throw Error(Error::Kind::Io, QStringLiteral("cannot write %1").arg(path));
    }
}
