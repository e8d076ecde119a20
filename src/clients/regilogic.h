#pragma once

// The older backup scheme, apart from its widgets: one archive per destination, named by
// client and year without a date ("00123", "MINDMIND"), beside a parameter file MENTES.PAR
// that says what it holds and when it was made. The destination is a diskette drive or a
// folder; the archivers are numbered 1 Arj, 2 WinRAR, 3 WinRAR95, 4 7-Zip.

#include "clients/mentarchiver.h"

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QString>
#include <optional>

class QWidget;

namespace clients {

/// This program's two-letter code in the parameter file.
inline constexpr char kOwnProgramCode[] = "BS";
/// The parameter file beside the archive.
inline constexpr char kParameterFile[] = "MENTES.PAR";

/// What MENTES.PAR says: 15 characters, no line end.
struct MentesPar
{
    QString clients; ///< client code, or "***" for all clients
    QString years;   ///< two-digit year, or "**" for all years
    QString program; ///< the code of the program that wrote it
    QDate date;      ///< the day of the backup

    /// "2023. 6. 5." as the forms show it (month and day right-aligned in two).
    QString dateText() const;
    QByteArray text() const;
    /// Nothing when the text is not 15 characters with a date.
    static std::optional<MentesPar> parse(const QByteArray& text);
};

/// The archivers of these forms by number: 1 Arj, 2 WinRAR, 3 WinRAR95, 4 7-Zip.
Archiver olderArchiver(int vt);
/// "00123" for a client backup, "MINDMIND" for every client and year.
QString olderArchiveName(bool client, const QString& code, int year);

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
