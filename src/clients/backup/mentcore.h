#pragma once

// The work of a backup, without a window: which database files it holds, consistent copies of
// them, the archiver run on the copies and the archive put under its name at the end.

#include "clients/backup/mentarchiver.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace clients {

enum class BackupKind
{
    Client, ///< the folder of one client and year
    Full,   ///< the program-folder tables and every client/year folder
};

/// The archiver numbers of the backup and restore forms: 1 7-Zip, 2 WinRAR, 3 WinRAR95.
Archiver archiverOfNumber(int vt);

/// The archive's name without folder and extension: "VUDOZ_" + the client's code and the
/// year's two digits (or "OSSZM") + "_" + yymmdd + "_" + hhmmss, every part zero-padded
/// ("VUDOZ_00123_240618_101530"). The restore reads the kind back from these positions.
QString backupArchiveName(BackupKind kind, const QString& code, int year, const QDateTime& at);

/// The database files a backup holds, relative to the program folder, in name order. A client
/// backup: the database files ("*.db") of the folder `<code><yy>`. A full backup: those of the
/// program folder and of every folder below it at any depth, except hidden folders (work
/// folders of a running backup or restore), links and the sample folder "minta" of the
/// program folder. Lock files are never taken.
QStringList backupFiles(BackupKind kind, const QString& programFolder,
                        const QString& clientFolderName = {});

/// Copies one database file into `to` (which must not exist) as one consistent state:
/// SQLite's online backup, waiting for a writer's transaction to end. False with `error`
/// when the source cannot be read or the copy not written.
bool copyDatabase(const QString& from, const QString& to, QString* error);

struct BackupJob
{
    BackupKind kind = BackupKind::Client;
    QString programFolder;    ///< ends with '/'
    QString clientFolderName; ///< "00123" for a client backup
    QString archivePath;      ///< the final archive, extension included
    Archiver archiver = Archiver::SevenZip;
    QString executable; ///< the archiver program
};

struct BackupOutcome
{
    enum class Result
    {
        Done,
        NoData,         ///< nothing to save (no database file)
        CannotWrite,    ///< the destination takes no work folder
        CopyFailed,     ///< a database could not be read
        ArchiverFailed, ///< the archiver ended with an error
        CannotReplace,  ///< the archive could not be put under its name
    };
    Result result = Result::Done;
    QString detail; ///< for the log: what failed and why
};

/// Runs a backup. The copies and the new archive are made in a work folder beside the
/// archive, so a failure leaves no file under the archive's name and an older archive of the
/// same name in place; only a completed archive replaces it. `progress` gets 0..100.
BackupOutcome runBackup(const BackupJob& job, const std::function<void(int percent)>& progress);

} // namespace clients
