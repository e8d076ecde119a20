#pragma once

// The work of a restore, without a window: what an archive's name says, what an archive may
// hold, and the extraction into a work folder whose result is moved into place under the
// client's (or the whole installation's) exclusive lock.

#include "clients/backup/mentcore.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace clients {

/// What the file name of a backup archive says (the positions the backup form writes).
struct BackupName
{
    enum class Kind
    {
        Foreign, ///< not a name the backup form makes
        Client,
        Full,
    };
    Kind kind = Kind::Foreign;
    QString vkod;   ///< characters 7-9; "összes" for a full archive
    QString vev;    ///< characters 10-11; "összes" for a full archive
    QString moment; ///< "2024.06.18.  10:15:30"
};

/// Reads a file name (without folder): it must begin with "VUDOZ" (case included);
/// characters 7-11 are "OSSZM" in any case (full) or sort as text between "00000" and
/// "99999" (client); characters beyond the end of a short name give empty parts.
BackupName parseBackupName(const QString& fnev);

/// The first entry an archive may not hold, or "" when every entry is fine. A client archive
/// holds the folder `clientFolderName` and database files ("*.db") directly in it, its
/// container among them; a full archive the program-folder database "beszamolo.db" and other
/// database files at its top, and database files in folders below it at any depth. No entry may
/// be absolute or lead out with "..". An archive without its container (or without the
/// program-folder database) gets "-" as its first bad entry.
QString badArchiveEntry(BackupKind kind, const QString& clientFolderName,
                        const QList<archive::Entry>& entries);

struct RestoreJob
{
    BackupKind kind = BackupKind::Client;
    QString programFolder;    ///< ends with '/'
    QString clientFolderName; ///< "00123" for a client archive
    QString archivePath;
    Archiver archiver = Archiver::SevenZip;
    QString executable;
};

struct RestoreOutcome
{
    enum class Result
    {
        Done,
        Unreadable,    ///< the archive cannot be listed (damaged, not an archive)
        BadContent,    ///< it holds what it should not (see `detail`)
        CannotWrite,   ///< no work folder in the program folder
        ExtractFailed, ///< the archiver ended with an error
        BadData,       ///< a restored file is not a complete database of ours
        WrongKind,     ///< a restored file is not what belongs at its place (`detail` names it)
        InUse,         ///< somebody has the data open: nothing changed
        MoveFailed,    ///< the files could not be moved into place: the old ones are back
        Interrupted,   ///< a switch could not be finished or undone: its journal stays
    };
    Result result = Result::Done;
    QString detail; ///< for the log
};

/// Runs a restore: the archive listed and checked, extracted into a work folder in the
/// program folder, every restored database opened as a test (it must be what belongs at its
/// place; containers and the program-folder database are marked for an index rebuild), then
/// switched into place as one step (see switchInto()) while every database it replaces is
/// held exclusively. Any failure before the switch changes nothing; a failed switch puts the
/// old files back, and one cut off by a crash is finished or undone at the next start or
/// opening. `progress` gets 0..100.
/// `afterStep` (tests) is called after each step of the switch.
RestoreOutcome runRestore(const RestoreJob& job, const std::function<void(int percent)>& progress,
                          const std::function<void(const QString& step)>& afterStep = {});

} // namespace clients
