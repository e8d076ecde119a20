/*
 * Restores a backup archive into the program folder in stages, so that a bad archive is turned
 * away before a real file changes. The archive is listed and each entry checked, then it is
 * extracted into a work folder, the extracted files are compared with the list, and each database
 * is opened as a test. Only then are the files swapped in, folder by folder, with the old ones
 * kept aside until everything is in place. Separately, parseBackupName reads from a file name
 * which client, year and moment a backup belongs to.
 */
#include "clients/visszatcore.h"

#include "clients/clientfolders.h"
#include "database/createab.h"
#include "platform/table/database.h"
#include "shell/core/progtables.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using tbl::Database;
using tbl::OpenMode;

namespace clients {

namespace {

const QString kAll = u"összes"_s;
const QString kDatabaseSuffix = u".db"_s;
const QString kOldSuffix = u".visszat-regi"_s;

// Gives listed paths one form for comparison: "a\b/" becomes "a/b", so a folder matches with or
// without its closing slash.
QString normalised(QString path)
{
    path.replace(u'\\', u'/');
    while (path.endsWith(u'/'))
        path.chop(1);
    return path;
}

// At least one character must stand before the suffix, so ".db" alone is refused. A name with a
// slash is refused too, which limits archives to one folder level.
bool isDatabaseName(const QString& name)
{
    return name.size() > kDatabaseSuffix.size() && name.endsWith(kDatabaseSuffix) &&
           !name.contains(u'/');
}

/// Is `path` (normalised) a file the archive of `kind` may hold? `isFolder` as listed
/// (the rar and arj listings do not say: a name that is no database file counts as a folder).
bool allowedEntry(BackupKind kind, const QString& folderName, const QString& path, bool isFolder)
{
    // "a/x.db" splits into "a" and "x.db". "a/b/x.db" leaves "b/x.db" as the rest, which
    // isDatabaseName refuses because of its slash.
    const qsizetype slash = path.indexOf(u'/');
    const QString first = slash < 0 ? path : path.left(slash);
    const QString rest = slash < 0 ? QString() : path.mid(slash + 1);
    const bool folderEntry = isFolder || (slash < 0 && !isDatabaseName(path));
    if (kind == BackupKind::Client) {
        // A client archive holds that one client folder and database files directly in it, nothing
        // beside it.
        if (first != folderName)
            return false;
        return slash < 0 ? folderEntry : (!isFolder && isDatabaseName(rest));
    }
    if (first.startsWith(u'.'))
        return false;
    if (slash < 0)
        return true; // a folder or a database file at the top
    return !isFolder && isDatabaseName(rest);
}

// The one file an archive must contain to count as a backup of its kind: the client folder's
// container, or the program-folder database for a full one.
QString required(BackupKind kind, const QString& folderName)
{
    return kind == BackupKind::Client ? folderName + u'/' + QString::fromLatin1(kContainerFile)
                                      : QString::fromLatin1(progtables::kFileName);
}

bool renameOver(const QString& from, const QString& to, QString* error)
{
    // std::filesystem::rename replaces an existing target, which QFile::rename would refuse to do.
    // With the error code passed in, a failed rename is reported by the return value and not by an
    // exception.
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(from).toStdString(),
                            QFile::encodeName(to).toStdString(), ec);
    if (ec && error)
        *error = to + u": "_s + QString::fromLocal8Bit(ec.message().c_str());
    return !ec;
}

/// Puts restored files in place of the old ones, keeping the old ones aside until commit(),
/// so that a failure part way can put everything back.
class FileSwap
{
public:
    // Every return before commit() puts the old files back through this; after commit() the list
    // is empty and nothing happens.
    ~FileSwap() { undo(); }

    bool put(const QString& restored, const QString& target, QString* error)
    {
        const QString old = target + kOldSuffix;
        // Clears a file left under the aside name, so that the name is free for the current
        // target.
        QFile::remove(old);
        const bool had = QFileInfo::exists(target);
        if (had && !renameOver(target, old, error))
            return false;
        // This move is not in m_done yet, so undo() would miss it: the old file has to go back
        // right here.
        if (!renameOver(restored, target, error)) {
            if (had)
                renameOver(old, target, nullptr);
            return false;
        }
        m_done.push_back({target, old, had});
        return true;
    }
    void commit()
    {
        for (const Move& m : m_done)
            if (m.hadOld)
                QFile::remove(m.old);
        m_done.clear();
    }
    void undo()
    {
        // Goes backwards from the latest move. A target that had no predecessor is just removed,
        // so the folder ends up without it, as before.
        for (auto it = m_done.rbegin(); it != m_done.rend(); ++it) {
            QFile::remove(it->target);
            if (it->hadOld)
                renameOver(it->old, it->target, nullptr);
        }
        m_done.clear();
    }

private:
    struct Move
    {
        QString target, old;
        bool hadOld;
    };
    std::vector<Move> m_done;
};

/// The files extracted into `root`, relative; false when something else is there (a link,
/// a device, a file the listing did not name).
bool extractedFiles(const QString& root, const QSet<QString>& listed, QStringList* files,
                    QString* bad)
{
    // Hidden and system entries are included so that nothing extracted goes unnoticed. Links are
    // listed but not followed into.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo fi = it.fileInfo();
        const QString rel = base.relativeFilePath(path);
        // The link test comes first because isDir() and isFile() answer for what a link points to.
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

/// Opens a restored database as a test; containers must be complete. Every restored
/// container and the program-folder database are marked for an index rebuild.
bool checkRestored(const QString& path, QString* error)
{
    try {
        const auto db = Database::open(path, OpenMode::Exclusive);
        const QString name = QFileInfo(path).fileName();
        const bool container = name == QLatin1String(kContainerFile);
        if (container && !createdCompletely(*db)) {
            *error = path + u": not created completely"_s;
            return false;
        }
        // With the marker off, indexes that came along in the archive are not relied on.
        if (container || name == QLatin1String(progtables::kFileName))
            db->setMarker(tbl::Marker::IndexValid, false);
        return true;
    } catch (const tbl::Error& e) {
        *error = path + u": "_s + QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace

// Reads fixed positions; the characters at 5, 11 and 18 are not looked at.
// "VUDOZ-01223-240115-093005" gives the client "012", the year "23" and the moment "24.01.15.
// 09:30:05". A name that does not fit comes back with its kind and texts as BackupName sets them
// by default.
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
    n.moment = fnev.mid(12, 2) + u'.' + fnev.mid(14, 2) + u'.' + fnev.mid(16, 2) + u".  "_s +
               fnev.mid(19, 2) + u':' + fnev.mid(21, 2) + u':' + fnev.mid(23, 2);
    return n;
}

// Returns the first entry that does not belong, "-" when all entries fit but the required file is
// missing, and an empty string when the archive is acceptable.
QString badArchiveEntry(BackupKind kind, const QString& clientFolderName,
                        const QList<archive::Entry>& entries)
{
    bool hasRequired = false;
    const QString must = required(kind, clientFolderName);
    for (const archive::Entry& e : entries) {
        // Tested on the path as listed, before normalising: a backslash would become a slash
        // there, and "a\x.db" would pass for a file in the folder "a".
        if (!archive::isSafeEntryPath(e.path) || e.path.contains(u'\\'))
            return e.path;
        const QString path = normalised(e.path);
        if (!allowedEntry(kind, clientFolderName, path, e.isFolder))
            return e.path;
        hasRequired = hasRequired || (path == must && !e.isFolder);
    }
    return hasRequired ? QString() : u"-"_s;
}

RestoreOutcome runRestore(const RestoreJob& job, const std::function<void(int)>& progress)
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
    // Only database names are expected as files. An entry taken for a folder because its listing
    // did not say is left out here, and is refused after extraction if it turns out to be a file.
    QSet<QString> listedFiles;
    for (const archive::Entry& e : *entries)
        if (!e.isFolder && isDatabaseName(QFileInfo(normalised(e.path)).fileName()))
            listedFiles.insert(normalised(e.path));
    report(5);

    // Into a work folder of the program folder first: the real files are touched only once
    // the whole archive has come out as it should.
    QTemporaryDir work(job.programFolder + u".visszat-XXXXXX"_s);
    // Lying inside the program folder, the work folder allows the files to be put in place by
    // renaming. It is removed with its contents on every return. Names are appended directly to
    // programFolder, so that has to end with a slash.
    if (!work.isValid())
        return {R::CannotWrite, job.programFolder + u": "_s + work.errorString()};
    const QString root = work.path() + u'/';
    // Extraction fills the range from 5 to 80 percent: 50 becomes 5 + 37 = 42, and 100 becomes 80.
    // A negative value carries no progress and is skipped.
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
    // The listing promised this file, but only its presence in the work folder shows that it was
    // really extracted.
    if (!files.contains(required(job.kind, job.clientFolderName)))
        return {R::ExtractFailed, required(job.kind, job.clientFolderName) + u": not extracted"_s};
    // All files are tested before the first one is swapped in, so one bad database stops the
    // restore with the installation unchanged.
    for (const QString& f : files) {
        QString error;
        if (!checkRestored(root + f, &error))
            return {R::BadData, error};
    }
    report(90);

    // The files grouped by folder: "" the program folder, else the client/year folder.
    QMap<QString, QStringList> byFolder;
    // "a/x.db" goes under "a" and "y.db" under the empty key.
    for (const QString& f : files) {
        const qsizetype slash = f.indexOf(u'/');
        byFolder[slash < 0 ? QString() : f.left(slash)] << f;
    }

    // The whole installation's lock for a full archive: the program-folder database.
    std::shared_ptr<Database> installation;
    const QString programDb = progtables::databasePath(job.programFolder);
    if (job.kind == BackupKind::Full && QFileInfo(programDb).isFile()) {
        try {
            installation = Database::open(programDb, OpenMode::Exclusive);
        } catch (const tbl::Error& e) {
            // A corrupt program-folder database does not stop the restore that would replace it;
            // the work then goes on without this lock. Any other error counts as in use.
            if (e.kind() != tbl::Error::Kind::Corrupt)
                return {R::InUse, programDb};
        }
        // Every client/year folder the archive holds must be free before one is touched.
        for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it) {
            // This only tests whether the databases can be opened and holds none of them, so each
            // folder is taken again when its turn comes. It spares most of the swapping and
            // undoing when a folder is busy from the start.
            if (it.key().isEmpty())
                continue;
            const QString folder = job.programFolder + it.key() + u'/';
            for (const QString& db : {containerPath(folder), cegallPath(folder)})
                if (QFileInfo(db).isFile() && !Database::canOpen(db, OpenMode::Exclusive))
                    return {R::InUse, db};
        }
    }

    // Declared after `installation` and therefore destroyed before it: on an early return the old
    // files go back while that lock is still held.
    FileSwap swap;
    QString error;
    for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it) {
        if (it.key().isEmpty())
            continue; // the program-folder files go last, under the installation's lock
        const QString folder = job.programFolder + it.key() + u'/';
        if (!QDir().mkpath(folder))
            return {R::MoveFailed, folder};
        // Holds the folder while its files are swapped and lets go at the end of each pass. If a
        // later folder is in use, the return also undoes the folders already done.
        ExclusiveHold hold;
        if (hold.take(folder) == ExclusiveHold::Result::InUse)
            return {R::InUse, folder};
        for (const QString& f : it.value())
            if (!swap.put(root + f, job.programFolder + f, &error))
                return {R::MoveFailed, error};
    }
    for (const QString& f : byFolder.value(QString()))
        if (!swap.put(root + f, job.programFolder + f, &error))
            return {R::MoveFailed, error};
    // From here on there is no way back, as the old files are deleted. The installation's lock is
    // given up only after that.
    swap.commit();
    installation.reset();
    report(100);
    return {};
}

} // namespace clients
