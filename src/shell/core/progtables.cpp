#include "shell/core/progtables.h"

#include "platform/files/savefile.h"
#include "platform/table/columnops.h"
#include "platform/table/filesync.h"
#include "platform/table/lockfile.h"
#include "platform/table/workarea.h"
#include "shell/core/kozter.h"
#include "shell/core/version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <future>

using namespace Qt::StringLiterals;
using tbl::TableDef;
using tbl::TableKind;

namespace progtables {

QString databasePath(const QString& programFolder)
{
    return programFolder + QString::fromLatin1(kFileName);
}

TableDef cegDef()
{
    return TableDef(kCeg)
        .text(u"vkod"_s, 3)
        .text(u"atkod"_s, 3)
        .text(u"vnev"_s, 120)
        .text(u"irszam"_s, 4)
        .text(u"varos"_s, 25)
        .text(u"cim"_s, 100)
        .text(u"kozter"_s, 50)
        .text(u"jelleg"_s, 50)
        .text(u"hsz"_s, 50)
        .text(u"ep"_s, 15)
        .text(u"lh"_s, 15)
        .text(u"em"_s, 10)
        .text(u"ajto"_s, 10)
        .text(u"telefon"_s, 12)
        .text(u"szvnev"_s, 30)
        .text(u"szamlasz"_s, 24)
        .text(u"adoszam"_s, 11)
        .text(u"cegjegy"_s, 15)
        .text(u"ksh"_s, 17)
        .logical(u"ig"_s)
        .logical(u"ugyv"_s)
        .logical(u"fb"_s)
        .text(u"beszmod"_s, 1)
        .text(u"eredmmod"_s, 1)
        .text(u"emod"_s, 2)
        .text(u"mmod"_s, 1)
        .text(u"emod16"_s, 1)
        .text(u"mmod16"_s, 1)
        .date(u"alakdat"_s)
        .text(u"nyn"_s, 1)
        .text(u"megh"_s, 2)
        .number(u"ktip"_s, 1)
        .text(u"utv"_s, 30)
        .tag(u"nagynev"_s, u"upper(vnev)"_s)
        .tag(u"vkod"_s, u"vkod"_s);
}

TableDef cegevDef()
{
    return TableDef(u"cegev"_s).text(u"vkod"_s, 3).number(u"cev"_s, 4).tag(u"vkod"_s, u"vkod"_s);
}

TableDef beallDef()
{
    return TableDef(u"beall"_s, TableKind::OneRecord)
        .text(u"meghajt"_s, 2, u"A:"_s)
        .text(u"verzio"_s, 3, QString::fromLatin1(kProgramBuild))
        .logical(u"modkell"_s, true)
        .text(u"mentm"_s, 30, kBackupFolder)
        .number(u"mentpr"_s, 1, 0, tbl::Decimal(1))
        .text(u"cegkod"_s, 3)
        .logical(u"szerzod"_s, false)
        .number(u"novel"_s, 4, 2, tbl::Decimal(1))
        .logical(u"figyel"_s, true)
        // The maker's web server (update check, About box, manual). Blank: no request is made.
        .text(u"szerver"_s, 120);
}

TableDef kozterDef()
{
    return TableDef(u"kozter"_s, TableKind::Rows)
        .text(u"kozternev"_s, 15)
        .tag(u"nagynev"_s, u"kozternev"_s);
}

TableDef hasznaloDef()
{
    return TableDef(u"hasznalo"_s, TableKind::OneRecord)
        .text(u"hasznk"_s, 100)
        .text(u"hasznv"_s, 25);
}

const tbl::Schema& schema()
{
    static const tbl::Schema s = [] {
        tbl::Schema r;
        r.add(cegDef());
        r.add(cegevDef());
        r.add(beallDef());
        r.add(kozterDef());
        r.add(hasznaloDef());
        return r;
    }();
    return s;
}

namespace {

// Creates the missing tables of an open database in one transaction.
void addMissingTables(const std::shared_ptr<tbl::Database>& db)
{
    tbl::DataSession s;
    tbl::Transaction t(*db);
    if (!db->hasTable(kCeg)) {
        db->createTable(cegDef());
        // A companion left without its register is not recreated, only one
        // that goes with a new register.
        if (!db->hasTable(u"cegev"_s))
            db->createTable(cegevDef());
    }
    // One-record tables come with their row of defaults.
    if (!db->hasTable(u"beall"_s))
        db->createTable(beallDef());
    if (!db->hasTable(u"kozter"_s)) {
        db->createTable(kozterDef());
        tolkozt(s.use(db, u"kozter"_s));
    }
    if (!db->hasTable(u"hasznalo"_s))
        db->createTable(hasznaloDef());
    s.closeTables();
    t.commit();
}

void removeFile(const QString& path)
{
    if (QFileInfo::exists(path))
        QFile::remove(path);
}

/// The new program database and its folder's entry on their way to the disk.
std::future<bool>& newDatabaseOnItsWay()
{
    static std::future<bool> sync;
    return sync;
}

/// Copies the new database the build made into `path` (not yet on the disk); false when none
/// is compiled in.
bool copyNewDatabase(const QString& path)
{
    QFile image(QString::fromLatin1(kNewDatabaseResource));
    if (!image.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = image.readAll();
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly) || out.write(bytes) != bytes.size() ||
        !out.flush())
        throw tbl::Error(tbl::Error::Kind::Io, u"cannot write %1"_s.arg(path));
    return true;
}

void createDatabase(const QString& path)
{
    // Made in a work folder of this start beside its place, which goes with whatever is in
    // it; the work folders of starts that were killed go first.
    const std::unique_ptr<files::WorkFolder> work = files::workFolderFor(path);
    if (!work->isValid())
        throw tbl::Error(tbl::Error::Kind::Io, work->errorString());
    const QString temp = QDir(work->path()).filePath(QFileInfo(path).fileName());
    if (!copyNewDatabase(temp))
        writeNewDatabase(temp);
    // QFile::rename never replaces: when another user's start-up got there
    // first, theirs stands and ours is dropped.
    if (!QFile::rename(temp, path))
        return;
    // The whole file stands under its name whatever stops the run; it goes on the disk with
    // the folder's entry beside the rest of start-up, not before the first window
    // (settleNewDatabase()). A power cut before that leaves at worst an empty file, which the
    // next start makes again.
    const QString folder = QFileInfo(path).absolutePath();
    newDatabaseOnItsWay() = std::async(std::launch::async, [path, folder] {
        return tbl::syncToDisk(path) && tbl::syncToDisk(folder, true);
    });
}

/// A program database that a power cut left empty before it was on the disk (nobody holds
/// it, nothing is in it) goes, to be made again.
void removeIfLeftEmpty(const QString& path)
{
    if (const QFileInfo file(path); !file.exists() || file.size() != 0)
        return;
    tbl::LockFile lock(path);
    if (lock.tryLock(tbl::LockFile::kDatabaseByte, 1, tbl::LockFile::Type::Write) &&
        QFileInfo(path).size() == 0)
        QFile::remove(path);
}

} // namespace

void writeNewDatabase(const QString& path)
{
    try {
        // Nobody opens the file before it is complete, so its commit need
        // not wait for the disk: it is flushed once, at the end.
        {
            auto db = tbl::Database::create(path, tbl::Durability::WhenFlushed);
            // One commit for the whole file.
            tbl::Transaction t(*db);
            addMissingTables(db);
            db->setMarker(tbl::Marker::IndexValid, true);
            db->setMarker(tbl::Marker::CreatedCompletely, true);
            t.commit();
        }
        if (!tbl::syncToDisk(path))
            throw tbl::Error(tbl::Error::Kind::Io, u"cannot write %1"_s.arg(path));
    } catch (const tbl::Error&) {
        removeFile(path + u".lock"_s);
        throw;
    }
    removeFile(path + u".lock"_s);
}

bool settleNewDatabase()
{
    std::future<bool>& sync = newDatabaseOnItsWay();
    return !sync.valid() || sync.get();
}

void createbe(const QString& programFolder, const std::shared_ptr<tbl::Database>& open)
{
    const QString path = databasePath(programFolder);
    try {
        if (!open)
            removeIfLeftEmpty(path);
        if (open)
            addMissingTables(open);
        else if (!QFileInfo::exists(path))
            createDatabase(path);
        // One try: while another user holds the database, the register check
        // that follows waits for it and reports it.
        else if (tbl::Database::canOpen(path, tbl::OpenMode::Shared))
            addMissingTables(tbl::Database::open(path, tbl::OpenMode::Shared));
    } catch (const tbl::Error&) {
        // Left to the register check, which cannot open it either and ends the program.
    }
}

namespace {

tbl::FieldDef textField(const QString& name, int width)
{
    return tbl::FieldDef{name, tbl::FieldType::Text, width, 0, {}};
}

/// The columns later builds added, in the order they came.
const QList<tbl::FieldDef>& laterColumns()
{
    static const QList<tbl::FieldDef> list = {
        textField(u"kozter"_s, 50), textField(u"jelleg"_s, 50), textField(u"hsz"_s, 50),
        textField(u"em"_s, 10),     textField(u"ajto"_s, 10),   textField(u"ep"_s, 15),
        textField(u"lh"_s, 15),     textField(u"emod16"_s, 1),  textField(u"mmod16"_s, 1)};
    return list;
}

/// The columns later builds widened, with their widths.
const QList<std::pair<QString, int>>& widerColumns()
{
    static const QList<std::pair<QString, int>> list = {{u"vnev"_s, 120},  {u"cim"_s, 100},
                                                        {u"kozter"_s, 50}, {u"jelleg"_s, 50},
                                                        {u"em"_s, 10},     {u"ajto"_s, 10}};
    return list;
}

const tbl::FieldDef kKtip{u"ktip"_s, tbl::FieldType::Number, 1, 0, {}};
const tbl::FieldDef kUtv = textField(u"utv"_s, 30);

} // namespace

bool cegNeedsUpgrade(const tbl::TableDef& ceg)
{
    if (!ceg.field(kKtip.name) || !ceg.field(kUtv.name))
        return true;
    for (const tbl::FieldDef& f : laterColumns())
        if (!ceg.field(f.name))
            return true;
    for (const auto& [name, width] : widerColumns())
        if (const tbl::FieldDef* f = ceg.field(name); f && f->width < width)
            return true;
    return false;
}

void upgradeCeg(const std::shared_ptr<tbl::Database>& db, tbl::DataSession& s)
{
    const tbl::TableDef before = db->tableDef(kCeg);
    const auto had = [&](const QString& f) { return before.field(f) != nullptr; };
    tbl::Transaction tx(*db);
    tbl::addFilledColumn(*db, kCeg, kKtip, tbl::Decimal(1));
    tbl::addFilledColumn(*db, kCeg, kUtv, u"C:\\DIZORIRI\\"_s);
    for (const tbl::FieldDef& f : laterColumns())
        tbl::addColumn(*db, kCeg, f);
    for (const auto& [name, width] : widerColumns())
        tbl::widenColumn(*db, kCeg, name, width);
    // The work area of the old columns does not see the new ones.
    if (s.isOpen(kCeg))
        s.close(kCeg);
    tbl::WorkArea& ceg = s.use(db, kCeg, kCeg, tbl::OpenMode::Exclusive);
    // The one-line address was all there was: it becomes the street name.
    if (!had(u"kozter"_s) && had(u"cim"_s))
        ceg.replaceAll(u"kozter"_s,
                       [](const tbl::WorkArea& a) { return tbl::Value(a.text(u"cim"_s)); });
    // The 2016 versions start from the earlier ones where nobody has chosen yet.
    if (had(u"emod"_s))
        ceg.replaceAll(
            u"emod16"_s,
            [](const tbl::WorkArea& a) { return tbl::Value(a.text(u"emod"_s).left(1)); },
            [](const tbl::WorkArea& a) { return a.text(u"emod16"_s).isEmpty(); });
    if (had(u"mmod"_s))
        ceg.replaceAll(
            u"mmod16"_s, [](const tbl::WorkArea& a) { return tbl::Value(a.text(u"mmod"_s)); },
            [](const tbl::WorkArea& a) { return a.text(u"mmod16"_s).isEmpty(); });
    tx.commit();
}

} // namespace progtables
