#include "database/createab.h"

#include "database/defaultrows.h"
#include "database/nyomsorol.h"
#include "database/schema.h"
#include "database/tolbemut.h"
#include "database/tolobrad.h"
#include "platform/table/lockfile.h"
#include "platform/table/workarea.h"
#include "shell/core/kozter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

/// The standard sentences stay open from their fill until the chapter-1
/// record has taken its texts from them.
const QString kMszov = QStringLiteral("mszov");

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
                   tbl::WorkArea& area, const TableDef& def, const Creation& c)
{
    oneRow(area);
    if (def.name == u"bemutat") {
        tbl::WorkArea& mszov = session.useIfNeeded(db, kMszov);
        tolbemut(area, mszov, c.ceg, c.cy.year);
        session.close(kMszov);
    } else if (def.name == u"jegyzk") {
        toljegyzk(area, c.cy.year);
    }
}

void fillRows(tbl::WorkArea& area, const TableDef& def, const Creation& c)
{
    if (def.name == u"kozter") {
        tolkozt(area);
        return;
    }
    // Layouts not yet given as data leave their table empty.
    const QString rows = rowsFile(c, def.name);
    if (!QFileInfo::exists(rows))
        return;
    if (def.name == kMszov) {
        tolmszov(area, c.cy.year, rows); // 0019 and 0020 follow the year
        area.setOrder(QStringLiteral("standkod"));
    } else if (def.name == u"obr") {
        appendRows(area, rows);
        tolobrMikro(area, c.cy.year); // the micro-entity form of the year
    } else {
        appendRows(area, rows);
    }
}

void createTable(const std::shared_ptr<Database>& db, tbl::DataSession& session,
                 const TableDef& def, const Creation& c)
{
    db->createTable(def);
    if (def.kind == TableKind::OneRecord || def.kind == TableKind::Rows) {
        tbl::WorkArea& area = session.use(db, def.name);
        if (def.kind == TableKind::OneRecord)
            fillOneRecord(session, db, area, def, c);
        else
            fillRows(area, def, c);
        if (def.name != kMszov)
            session.close(def.name);
    }
    if (c.options.afterTable)
        c.options.afterTable(def.name);
}

/// The files a creation made itself: only these go when it fails.
using MadeFiles = QStringList;

void createCegall(const QString& path, const Creation& c, MadeFiles& made)
{
    const auto db = Database::create(path);
    made << path;
    tbl::Transaction tx(*db);
    tbl::DataSession session;
    db->createTable(cegallDef());
    tbl::WorkArea& cegall = session.use(db, cegallDef().name);
    oneRow(cegall);
    cegall.replace(QStringLiteral("cverzio"), c.cy.build);
    session.closeTables();
    db->setMarker(Marker::CreatedCompletely, true);
    tx.commit();
    if (c.options.afterTable)
        c.options.afterTable(cegallDef().name);
}

CreateabResult createAll(const QString& folder, const Creation& c, MadeFiles& made)
{
    const auto db = Database::create(containerPath(folder));
    made << containerPath(folder);
    tbl::Transaction tx(*db);
    {
        tbl::DataSession session;
        createCegall(cegallPath(folder), c, made);
        for (const TableDef& def : clientSchema().tables())
            createTable(db, session, def, c);
    }
    // The cover-sheet record's folders, and the folders themselves.
    const TolobradResult folders = tolobrad(db, c.cy.programFolder, c.cy.code, c.cy.year);
    if (c.options.afterTable)
        c.options.afterTable(QStringLiteral("tolobrad"));
    db->setMarker(Marker::IndexValid, true);
    // Last of all: only now does the folder count as created.
    db->setMarker(Marker::CreatedCompletely, true);
    tx.commit();
    return {folders.notCreated, folders.notStored};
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
        return createAll(folder, c, made);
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
