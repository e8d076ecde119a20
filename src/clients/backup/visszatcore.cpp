#include "clients/backup/visszatcore.h"

#include "clients/backup/restoreswitch.h"
#include "database/createab.h"
#include "database/schema.h"
#include "platform/table/database.h"
#include "shell/core/progtables.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using tbl::Database;
using tbl::OpenMode;

namespace clients {

namespace {

const QString kAll = u"összes"_s;
const QString kDatabaseSuffix = u".db"_s;

QString normalised(QString path)
{
    path.replace(u'\\', u'/');
    while (path.endsWith(u'/'))
        path.chop(1);
    return path;
}

bool isDatabaseName(const QString& name)
{
    return name.size() > kDatabaseSuffix.size() && name.endsWith(kDatabaseSuffix) &&
           !name.contains(u'/');
}

/// Is `path` (normalised) a file the archive of `kind` may hold? `isFolder` as listed
/// (the rar and arj listings do not say: a name that is no database file counts as a folder,
/// and the extraction then shows whether it was one).
bool allowedEntry(BackupKind kind, const QString& folderName, const QString& path, bool isFolder)
{
    const QStringList parts = path.split(u'/');
    const bool folderEntry = isFolder || !isDatabaseName(parts.last());
    if (kind == BackupKind::Client) {
        if (parts.first() != folderName)
            return false;
        return parts.size() == 1 ? folderEntry : (parts.size() == 2 && !folderEntry);
    }
    for (const QString& part : parts)
        if (part.isEmpty() || part.startsWith(u'.'))
            return false;
    return true; // a folder, or a database file at any depth
}

QString required(BackupKind kind, const QString& folderName)
{
    return kind == BackupKind::Client ? folderName + u'/' + QString::fromLatin1(kContainerFile)
                                      : QString::fromLatin1(progtables::kFileName);
}

/// The files extracted into `root`, relative; false when something else is there (a link,
/// a device, a file the listing did not name).
bool extractedFiles(const QString& root, const QSet<QString>& listed, QStringList* files,
                    QString* bad)
{
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo fi = it.fileInfo();
        const QString rel = base.relativeFilePath(path);
        if (fi.isSymLink() || (!fi.isDir() && !fi.isFile())) {
            *bad = rel;
            return false;
        }
        if (fi.isDir())
            continue;
        if (!listed.contains(rel)) {
            *bad = rel;
            return false;
        }
        *files << rel;
    }
    files->sort();
    return true;
}

/// What a restored file must be by its place.
enum class Expected
{
    Any,       ///< some other database of ours: it must open
    Container, ///< a client/year container, created completely
    Cegall,    ///< the free table `cegall` and nothing else
    Program,   ///< the program-folder database
};

Expected expectedAt(const QString& rel)
{
    const QString name = rel.mid(rel.lastIndexOf(u'/') + 1);
    if (name == QLatin1String(kContainerFile))
        return Expected::Container;
    if (name == QLatin1String(kCegallFile) && rel.contains(u'/'))
        return Expected::Cegall;
    if (rel == QLatin1String(progtables::kFileName))
        return Expected::Program;
    return Expected::Any;
}

bool isExpected(const Database& db, Expected expected)
{
    switch (expected) {
    case Expected::Any:
        return true;
    case Expected::Container:
        return createdCompletely(db) && db.hasTable(u"merlega"_s) &&
               !db.hasTable(cegallDef().name) && !db.hasTable(progtables::cegDef().name);
    case Expected::Cegall:
        return db.tableNames() == QStringList{cegallDef().name};
    case Expected::Program:
        return db.hasTable(progtables::cegDef().name) && db.hasTable(progtables::beallDef().name) &&
               !db.hasTable(u"merlega"_s);
    }
    return false;
}

/// Opens a restored database (`rel` below `root`) as a test: it must be what belongs at its
/// place. Every restored container and the program-folder database are marked for an index
/// rebuild.
RestoreOutcome checkRestored(const QString& root, const QString& rel)
{
    using R = RestoreOutcome::Result;
    const QString path = root + rel;
    try {
        const auto db = Database::open(path, OpenMode::Exclusive);
        const Expected expected = expectedAt(rel);
        if (expected == Expected::Container && db->hasTable(u"merlega"_s) &&
            !createdCompletely(*db))
            return {R::BadData, path + u": not created completely"_s};
        if (!isExpected(*db, expected))
            return {R::WrongKind, rel};
        if (expected == Expected::Container || expected == Expected::Program)
            db->setMarker(tbl::Marker::IndexValid, false);
        return {};
    } catch (const tbl::Error& e) {
        return {R::BadData, path + u": "_s + QString::fromUtf8(e.what())};
    }
}

} // namespace

BackupName parseBackupName(const QString& fnev)
{
    BackupName n;
    if (!fnev.startsWith(u"VUDOZ"_s))
        return n;
    const QString what = fnev.mid(6, 5);
    if (what.toUpper() == u"OSSZM") {
        n.kind = BackupName::Kind::Full;
        n.vkod = kAll;
        n.vev = kAll;
    } else if (what >= u"00000"_s && what <= u"99999"_s) {
        n.kind = BackupName::Kind::Client;
        n.vkod = fnev.mid(6, 3);
        n.vev = fnev.mid(9, 2);
    } else {
        return n;
    }
    // The name keeps the year's last two digits; the moment shows it with its century, as
    // every date is shown.
    const QString yy = fnev.mid(12, 2);
    n.moment = (yy.isEmpty() ? QString() : u"20"_s + yy) + u'.' + fnev.mid(14, 2) + u'.' +
               fnev.mid(16, 2) + u".  "_s + fnev.mid(19, 2) + u':' + fnev.mid(21, 2) + u':' +
               fnev.mid(23, 2);
    return n;
}

QString badArchiveEntry(BackupKind kind, const QString& clientFolderName,
                        const QList<archive::Entry>& entries)
{
    bool hasRequired = false;
    const QString must = required(kind, clientFolderName);
    for (const archive::Entry& e : entries) {
        if (!archive::isSafeEntryPath(e.path) || e.path.contains(u'\\'))
            return e.path;
        const QString path = normalised(e.path);
        if (!allowedEntry(kind, clientFolderName, path, e.isFolder))
            return e.path;
        hasRequired = hasRequired || (path == must && !e.isFolder);
    }
    return hasRequired ? QString() : u"-"_s;
}

RestoreOutcome runRestore(const RestoreJob& job, const std::function<void(int)>& progress,
                          const std::function<void(const QString&)>& afterStep)
{
    using R = RestoreOutcome::Result;
    const auto report = [&](int percent) {
        if (progress)
            progress(percent);
    };
    report(0);

    ArchiverRun archiver(job.archiver, job.executable);
    archive::Result listed;
    const auto entries = archiver.list(job.archivePath, &listed);
    if (!entries)
        return {R::Unreadable, listed.error};
    if (const QString bad = badArchiveEntry(job.kind, job.clientFolderName, *entries);
        !bad.isEmpty())
        return {R::BadContent, bad};
    QSet<QString> listedFiles;
    for (const archive::Entry& e : *entries)
        if (!e.isFolder && isDatabaseName(QFileInfo(normalised(e.path)).fileName()))
            listedFiles.insert(normalised(e.path));
    report(5);

    // Into a work folder of the program folder first: the real files are touched only once
    // the whole archive has come out as it should.
    WorkFolder work(job.programFolder, QString::fromLatin1(kRestoreWorkPrefix));
    if (!work.isValid())
        return {R::CannotWrite, job.programFolder + u": "_s + work.errorString()};
    const QString root = work.path() + u"/data/"_s;
    if (!QDir().mkpath(root))
        return {R::CannotWrite, root};
    archiver.setTick([&](int percent) {
        if (percent >= 0)
            report(5 + percent * 75 / 100);
    });
    const archive::Result extracted = archiver.extract(job.archivePath, root);
    if (!extracted.ok)
        return {R::ExtractFailed, extracted.error};
    QStringList files;
    QString bad;
    if (!extractedFiles(root, listedFiles, &files, &bad))
        return {R::BadContent, bad};
    if (!files.contains(required(job.kind, job.clientFolderName)))
        return {R::ExtractFailed, required(job.kind, job.clientFolderName) + u": not extracted"_s};
    for (const QString& f : files)
        if (RestoreOutcome checked = checkRestored(root, f); checked.result != R::Done)
            return checked;
    report(90);

    // The data held exclusively through the switch, the program-folder database (for a full
    // archive the whole installation's lock) first. A file that is not a database of ours
    // holds nobody's work: it is replaced.
    QStringList targets = files;
    std::stable_sort(targets.begin(), targets.end(), [](const QString& a, const QString& b) {
        return !a.contains(u'/') && b.contains(u'/');
    });
    std::vector<std::shared_ptr<Database>> held;
    for (const QString& f : targets) {
        const QString target = job.programFolder + f;
        if (!QFileInfo(target).isFile())
            continue;
        try {
            held.push_back(Database::open(target, OpenMode::Exclusive));
        } catch (const tbl::Error& e) {
            if (e.kind() != tbl::Error::Kind::Corrupt)
                return {R::InUse, target};
        }
    }

    const SwitchOutcome switched = switchInto(job.programFolder, root, files, afterStep);
    held.clear();
    switch (switched.result) {
    case SwitchOutcome::Result::Done:
        break;
    case SwitchOutcome::Result::Busy:
        return {R::InUse, switched.detail};
    case SwitchOutcome::Result::Failed:
        return {switched.settled ? R::MoveFailed : R::Interrupted, switched.detail};
    }
    report(100);
    return {};
}

} // namespace clients
