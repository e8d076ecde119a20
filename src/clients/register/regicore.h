#pragma once

// The older backup scheme's work without a question: one archive per destination, named by
// client and year without a date ("00123", "MINDMIND"), beside a parameter file MENTES.PAR
// that says what it holds and when it was made. The destination is a diskette drive or a
// folder; the archivers are numbered 1 Arj, 2 WinRAR, 3 WinRAR95, 4 7-Zip.

#include "clients/backup/mentarchiver.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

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
    /// Nothing when the file cannot be read or says nothing sound.
    static std::optional<MentesPar> read(const QString& path);
};

/// The archivers of these forms by number: 1 Arj, 2 WinRAR, 3 WinRAR95, 4 7-Zip.
Archiver olderArchiver(int vt);
/// "00123" for a client backup, "MINDMIND" for every client and year.
QString olderArchiveName(bool client, const QString& code, int year);

/// The destination folder on this machine: medium 1 the folder the drive `vf` stands for,
/// otherwise the folder `vut` (a trailing separator dropped) read as a stored path. Empty
/// when none is given.
QString olderDestination(int vm, const QString& vf, const QString& vut,
                         const QString& programFolder);
/// A folder destination that holds a blank (the older archivers take none).
bool blankInFolder(int vm, const QString& vut);

/// Stores drive, folder and archiver number in the program folder's settings `beall`, under
/// its table lock. False when it could not be written.
bool storeOlderSettings(const QString& programFolder, const QString& vf, const QString& vut,
                        int vt);

} // namespace clients
