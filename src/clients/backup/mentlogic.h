#pragma once

#include "shell/floorguard.h"

// What the backup form `ment` checks, asks and does, apart from its widgets.

#include "clients/backup/mentcore.h"

#include <QChar>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

class QWidget;
namespace tbl {
class WorkArea;
}

namespace clients {

/// The folder on this machine a destination stands for, as the settings keep it in the
/// Windows manner ("C:\RUDOZUDI" is the folder RUDOZUDI in the folder that drive C stands for,
/// by default the home folder); a relative path is taken from the program folder. Ends with '/'.
QString backupDestination(const QString& vegut, const QString& programFolder);

/// The program folder's own folder of backups (`progtables::kBackupFolder`), where new
/// settings send the backups and where "Tallóz ..." starts. Ends with '/'.
QString defaultBackupFolder(const QString& programFolder);

/// A stored archiver number as the forms start with it: 1 when it is not 1 to 3.
int startingArchiver(int stored);

/// The settings the backup and restore forms start from (`beall` of the program folder).
struct BackupSettings
{
    QString mentm; ///< destination folder, as stored
    int mentpr = 1;
};
/// Reads them behind the open-error trap; nothing when `beall` cannot be opened (the
/// message has been shown).
std::optional<BackupSettings> readBackupSettings();
/// Hands the program folder's `beall` row, opened shared, to `read` behind the open-error
/// trap; false when it could not be opened or read (the message has been shown).
bool readProgramSettings(const std::function<void(tbl::WorkArea& beall)>& read);

/// The title line of the backup forms: the open client's year, or the whole installation.
QString backupTitle(bool client);

class mentLogic
{
public:
    /// `mit` 'A': the open client and year; anything else: the whole installation.
    explicit mentLogic(QChar mit);

    bool client() const { return m_client; }
    /// The form's title line.
    QString title() const;

    QString vut; ///< destination as the field shows it
    int vt = 1;  ///< archiver number 1 to 3
    /// The clock of the archive's name.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    /// The window the progress window and the messages belong to.
    QWidget* parent = nullptr;

    enum class Focus
    {
        None,
        Destination,
    };
    struct Outcome
    {
        bool close = false; ///< the backup was made: the form closes
        Focus focus = Focus::None;
    };
    /// "Mentés": checks the destination, asks about an older archive of the same name,
    /// stores the settings, makes the archive behind the progress window and tells how it
    /// went. The form stays open after every stop or failure.
    Outcome mentes();

    /// The archive the last successful run made.
    const QString& archivePath() const { return m_archivePath; }

private:
    bool run(const QString& folder);
    void storeSettings() const;

    bool m_client;
    QString m_archivePath;
};

} // namespace clients
