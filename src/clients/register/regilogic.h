#pragma once

#include "shell/floorguard.h"

// The older backup and restore forms' questions and messages, in the order the forms ask
// them; the work is regicore's.

#include "clients/register/regicore.h"

#include <QChar>
#include <QString>

class QWidget;

namespace clients {

class regiLogic
{
public:
    /// `mit` 'A': the open client and year; anything else: the whole installation.
    explicit regiLogic(QChar mit = u'T');

    bool client() const { return m_client; }
    QString title() const;

    int vm = 2;  ///< medium: 1 diskette, 2 folder
    QString vf;  ///< drive, "A:"
    QString vut; ///< folder, as the field shows it
    int vt = 1;  ///< archiver number 1 to 4
    QWidget* parent = nullptr;

    /// The settings the forms start from: drive, folder and archiver number as stored.
    bool open();

    /// The destination folder on this machine (the drive's folder with medium 1).
    QString destination() const;
    /// Where the folder picker starts: the folder field read as a stored path.
    QString browseStart() const;

    /// The drive box's check: the backup form takes only A: and B: (with their message).
    static bool acceptDrive(const QString& typed, bool diskettesOnly);
    /// The window the forms open over.
    static QWidget* formParent();

    /// "Mentés": the question about an earlier backup at the destination, then the run.
    /// True when the form closes (after every run, whatever its outcome).
    bool mentes();
    /// The diskette erase: removes the archive files of this kind at the drive.
    void torol();
    /// "Visszatöltés": what the parameter file says, the confirmation and the restore.
    /// True when the data were restored: the program is to end.
    bool visszatoltes();

private:
    void run(const QString& folder);
    /// A folder holding a blank is refused with a message (true).
    bool blankInFolder() const;
    void storeSettings() const;

    bool m_client;
    QString m_storedDrive, m_storedFolder;
    int m_storedArchiver = 0;
};

} // namespace clients
