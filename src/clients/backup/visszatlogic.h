#pragma once

#include "shell/floorguard.h"

// What the restore form `visszat` checks, asks and does, apart from its widgets.

#include "clients/backup/visszatcore.h"

#include <QString>

class QWidget;

namespace clients {

/// The file on this machine an archive path stands for: a path in the Windows manner has its
/// drive letter mapped (see localFolder), a relative path is taken from the program folder.
QString restoreArchivePath(const QString& vegut, const QString& programFolder);

/// Tells the user why a restore did not happen (the message dialogs of the restore forms).
void showRestoreFailure(const RestoreOutcome& outcome, bool client);

/// Runs `job` behind the progress window, with this program's databases closed first so that
/// nothing of ours holds the data while they are replaced. A failure is shown (false); after a
/// full restore the tables that could not be marked for a rebuild are logged.
bool restoreShowingProgress(const RestoreJob& job, QWidget* parent);

/// At start-up, before the program-folder tables are touched: a restore that was cut off is
/// finished or undone, and the work folders that killed backups and restores left behind (in
/// the program folder and in the backups' destination) are removed. Returns the message to
/// end the program with when the data cannot be settled, or "".
QString recoverAtStart(const QString& programFolder);

/// Before a client/year is opened: a restore that was cut off is finished or undone (what this
/// run had open is closed then). False after the message when it cannot be settled: the data
/// must not be opened.
bool recoverBeforeOpening(const QString& programFolder);

class visszatLogic
{
public:
    QString vut; ///< the archive as the field shows it
    int vt = 1;  ///< archiver number 1 to 3
    /// The window the progress window and the messages belong to.
    QWidget* parent = nullptr;

    enum class Focus
    {
        None,
        Path,
    };
    struct Outcome
    {
        bool restored = false; ///< done: the program is to end
        Focus focus = Focus::None;
    };
    /// "Visszatöltés": checks the path and the archive's name, asks twice (a full archive),
    /// restores behind the progress window and finishes: the register row of the client
    /// from its restored copy, or every client/year marked for an index rebuild.
    Outcome visszatoltes();

    /// The file dialog's name filter for the archiver chosen.
    QString fileFilter() const;

private:
    bool restore(const QString& path, const BackupName& name);
    void finishClient();
};

} // namespace clients
