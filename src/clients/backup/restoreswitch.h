#pragma once

// The prefixes of the backups' and restores' work folders, and the switch that puts a
// restore's files in place as one step across a crash: a journal beside the data names every rename
// before the first one is made, and a switch that was cut off is finished or undone from it at the
// next start or opening.

#include "platform/files/workfolder.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace clients {

inline constexpr char kRestoreWorkPrefix[] = ".visszat-";
inline constexpr char kBackupWorkPrefix[] = ".ment-";

// The backups' and restores' work folders are the platform's.
using files::removeStaleWorkFolders;
using files::WorkFolder;

/// Called after each step of a switch (tests stop the process there).
using SwitchStepHook = std::function<void(const QString& step)>;

struct SwitchOutcome
{
    enum class Result
    {
        Done,
        Busy,   ///< another restore is switching the same program folder
        Failed, ///< nothing changed, or (when `settled` is false) the journal stays for later
    };
    Result result = Result::Done;
    QString detail;
    bool settled = true; ///< false: a failed switch could not be undone either
};

/// Puts the files `files` (paths relative to `stagedRoot` and to the program folder) in
/// place below `programFolder` as one switch: every old file set aside and every staged one
/// moved in, or none. `stagedRoot` ends with '/' and lies in a work folder of the program
/// folder. The caller holds the data exclusively. The files and folders are synced and the
/// journal written and synced before the first rename.
SwitchOutcome switchInto(const QString& programFolder, const QString& stagedRoot,
                         const QStringList& files, const SwitchStepHook& afterStep = {});

struct RecoveryOutcome
{
    enum class Result
    {
        Nothing,  ///< no switch was cut off
        Finished, ///< every file had been moved in: the new data stand
        Undone,   ///< the old data are back
        Busy,     ///< a running restore is switching: left to it
        Failed,   ///< the journal stays; the data must not be used
    };
    Result result = Result::Nothing;
    QString detail;
};

/// Finishes or undoes a switch of a restore that was cut off (the program killed, the power
/// lost) in `programFolder`, from its journal.
RecoveryOutcome recoverInterruptedRestore(const QString& programFolder);

/// Is a switch of a restore to be settled in `programFolder` (its journal is there, or one
/// cut off while it was written)?
bool restorePending(const QString& programFolder);

/// What a start does after earlier runs: recoverInterruptedRestore(), then, when no journal is
/// left, the stale work folders of restores and backups removed from the program folder and
/// from `backupFolder` (the backups' destination; may be empty).
RecoveryOutcome cleanUpEarlierRuns(const QString& programFolder, const QString& backupFolder);

} // namespace clients
