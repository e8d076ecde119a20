/*
 * Makes a backup in stages: it lists the database files, copies each through SQLite into a work
 * folder, packs the copies and puts the finished archive under its final name. The relative paths
 * from backupFiles() serve three times, as sources under the program folder, as places under the
 * work folder's data directory and as names inside the archive. Each stage returns its own result
 * on failure, and the final name is not touched before the last one. Progress gives 20 percent to
 * copying and the rest to packing.
 */
#include "clients/backup/mentcore.h"

#include "clients/backup/restoreswitch.h"
#include "clients/clientpaths.h"
#include "platform/files/savefile.h"
#include "platform/table/database.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace clients {

namespace {

const QString kDatabaseSuffix = u".db"_s;

/// The database files directly in `folder`, as "<prefix><name>".
QStringList databaseFilesIn(const QString& folder, const QString& prefix)
{
    QStringList out;
    // The pattern "*.db" also lets "X.DB" through, so the loop below tests the ending again with
    // case.
    const QStringList names = QDir(folder).entryList({u"*"_s + kDatabaseSuffix},
                                                     QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QString& n : names)
        if (n.endsWith(kDatabaseSuffix)) // the name filter ignores case
            out << prefix + n;
    return out;
}

QString pad2(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

QString sqliteError(sqlite3* db, const QString& what)
{
    // SQLite leaves the handle null after a failed open only when it had no memory for it, hence
    // the fixed text.
    return what + u": "_s + QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
}

} // namespace

Archiver archiverOfNumber(int vt)
{
    switch (vt) {
    case 2:
        return Archiver::WinRar;
    case 3:
        return Archiver::WinRar95;
    // Takes 1 and every number outside the list. Arj has no number here.
    default:
        return Archiver::SevenZip;
    }
}

QString backupArchiveName(BackupKind kind, const QString& code, int year, const QDateTime& at)
{
    const QString what =
        kind == BackupKind::Client ? code.trimmed() + yearDigits(year) : u"OSSZM"_s;
    const QDate d = at.date();
    const QTime t = at.time();
    // The name is exact to the second, so two backups of the same kind and client within one
    // second share it; mentLogic::run asks before replacing. Zero padding makes the names of one
    // client and year sort by time.
    return u"VUDOZ_"_s + what + u'_' + pad2(d.year() % 100) + pad2(d.month()) + pad2(d.day()) +
           u'_' + pad2(t.hour()) + pad2(t.minute()) + pad2(t.second());
}

namespace {

/// The database files of `folder` and of every folder below it, as "<prefix><path>". Hidden
/// folders (work folders of a running backup or restore) and links are not entered.
void collectDatabaseFiles(const QString& folder, const QString& prefix, QStringList* out)
{
    *out += databaseFilesIn(folder, prefix);
    // QDir::Hidden is not among the filters, which is what keeps hidden folders out. Skipping
    // links also prevents endless recursion through a link to a parent folder.
    const QStringList dirs =
        QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString& d : dirs)
        collectDatabaseFiles(folder + u'/' + d, prefix + d + u'/', out);
}

} // namespace

QStringList backupFiles(BackupKind kind, const QString& programFolder,
                        const QString& clientFolderName)
{
    // The prefix keeps the client folder in the stored path, as in "00123/a.db", so both kinds of
    // backup have paths relative to the program folder.
    if (kind == BackupKind::Client)
        return databaseFilesIn(programFolder + clientFolderName, clientFolderName + u'/');
    QStringList out = databaseFilesIn(programFolder, {});
    const QStringList dirs =
        QDir(programFolder)
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QString& d : dirs) {
        // Tested at the top level only: a folder "minta" further down is collected like the
        // others.
        if (d.compare(u"minta"_s, Qt::CaseInsensitive) == 0)
            continue;
        collectDatabaseFiles(programFolder + d, d + u'/', &out);
    }
    return out;
}

bool copyDatabase(const QString& from, const QString& to, QString* error)
{
    const auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (!QFileInfo(from).isFile())
        return fail(from + u": missing"_s);
    if (QFileInfo::exists(to))
        return fail(to + u": exists"_s);

    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    // Closing a null handle does nothing, so this serves at every stage. A failed open usually
    // still returns a handle that must be closed.
    const auto closeBoth = [&] {
        sqlite3_close(src);
        sqlite3_close(dst);
    };
    const int wait = int(tbl::engineSettings().lockRetry.count());
    // Read-write, so that a transaction a crashed writer left behind is rolled back first.
    if (sqlite3_open_v2(QFile::encodeName(from).constData(), &src, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK) {
        // The message belongs to the handle, so it is copied before closing.
        const QString text = sqliteError(src, from);
        closeBoth();
        return fail(text);
    }
    if (sqlite3_open_v2(QFile::encodeName(to).constData(), &dst,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const QString text = sqliteError(dst, to);
        closeBoth();
        // The open may already have created the file; a leftover would make the next copy to this
        // name stop at the existence test.
        QFile::remove(to);
        return fail(text);
    }
    sqlite3_busy_timeout(src, wait);
    sqlite3_busy_timeout(dst, wait);

    sqlite3_backup* backup = sqlite3_backup_init(dst, "main", src, "main");
    if (!backup) {
        const QString text = sqliteError(dst, to);
        closeBoth();
        QFile::remove(to);
        return fail(text);
    }
    // One step copies every page under one read lock: one consistent state of the source.
    const QDeadlineTimer deadline(wait);
    // Busy and locked are passing states that the same backup object can retry, here every 50 ms
    // until the deadline. Any other code, success included, ends the loop.
    int rc = SQLITE_OK;
    for (;;) {
        rc = sqlite3_backup_step(backup, -1);
        if ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && !deadline.hasExpired()) {
            QThread::msleep(50);
            continue;
        }
        break;
    }
    // Must come before closing: SQLite refuses to close a connection with an unfinished backup. It
    // also releases the locks the backup holds.
    sqlite3_backup_finish(backup);
    // SQLITE_DONE says that all pages were copied; the destination's error code also shows a
    // failure while finishing.
    const bool ok = rc == SQLITE_DONE && sqlite3_errcode(dst) == SQLITE_OK;
    const QString text = ok ? QString() : sqliteError(rc == SQLITE_DONE ? dst : src, from);
    closeBoth();
    if (!ok) {
        QFile::remove(to);
        return fail(text);
    }
    return true;
}

BackupOutcome runBackup(const BackupJob& job, const std::function<void(int)>& progress)
{
    using R = BackupOutcome::Result;
    const auto report = [&](int percent) {
        if (progress)
            progress(percent);
    };
    report(0);

    const QStringList files = backupFiles(job.kind, job.programFolder, job.clientFolderName);
    // Checked before the destination is touched, so an empty source creates no work folder.
    if (files.isEmpty())
        return {R::NoData, job.programFolder + job.clientFolderName};

    const QFileInfo target(job.archivePath);
    // Work folders that killed backups left here go first.
    removeStaleWorkFolders(target.absolutePath(), QString::fromLatin1(kBackupWorkPrefix));
    // Created after the clearing, which searches by the same prefix.
    WorkFolder work(target.absolutePath(), QString::fromLatin1(kBackupWorkPrefix));
    if (!work.isValid())
        return {R::CannotWrite, target.absolutePath() + u": "_s + work.errorString()};
    const QString data = work.path() + u"/data/"_s;

    // Consistent copies first: the archiver reads files, not databases.
    for (qsizetype i = 0; i < files.size(); ++i) {
        // With files[i] "00123/a.db" the copy becomes "data/00123/a.db"; the subfolder has to
        // exist before SQLite can create the file.
        const QString copy = data + files[i];
        if (!QDir().mkpath(QFileInfo(copy).absolutePath()))
            return {R::CannotWrite, copy};
        QString error;
        if (!copyDatabase(job.programFolder + files[i], copy, &error))
            return {R::CopyFailed, error};
        // With 5 files, the second one reports 20 * 2 / 5 = 8; the last always reports 20.
        report(int(20 * (i + 1) / files.size()));
    }

    const QString archive = work.path() + u"/archive."_s + archiverExtension(job.archiver);
    ArchiverRun archiver(job.archiver, job.executable);
    // An unknown percentage (-1) leaves the bar where it is. 50 becomes 20 + 39 = 59, and 100
    // becomes 99, because 100 is reported only once the archive has its final name.
    archiver.setTick([&](int percent) {
        if (percent >= 0)
            report(20 + percent * 79 / 100);
    });
    // The archiver works inside the data folder, so the stored names carry no trace of the work
    // folder.
    const archive::Result r = archiver.create(data, archive, files);
    // A good exit status alone is not enough; the archive must also exist as a file.
    if (!r.ok || !QFileInfo(archive).isFile())
        return {R::ArchiverFailed, r.error.isEmpty() ? archive + u": not made"_s : r.error};

    // Only a completed archive takes the name, replacing an older one at once.
    QString why;
    if (!files::putInPlace(archive, job.archivePath, &why))
        return {R::CannotReplace, why};
    report(100);
    return {};
}

} // namespace clients
