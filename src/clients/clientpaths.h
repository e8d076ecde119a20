#pragma once

// Folder names and texts derived from a client, a year and the edition.

#include <QChar>
#include <QString>
#include <QStringList>

namespace clients {

/// The year's third and fourth characters, as written right-aligned in four
/// ("23" for 2023).
QString yearDigits(int year);

/// The years whose folder names no other year: 2000 to 2099. The folder takes
/// only the last two digits, so 1923 would open 2023's data and 1899 make a
/// folder that 1999 then opens.
bool yearHasItsFolder(int year);

/// Exactly three digits: the only client code that may become part of a
/// folder or file name. Codes come from the register, the client copies, the
/// bookkeeping program's files, archives and the renumbering; a damaged or
/// copied one ("../") must lead nowhere.
bool isClientCode(const QString& code);

/// The two lines that refuse a code that is not a client code.
QStringList badClientCode(const QString& code);

/// The client/year folder directly under the program folder: code + the
/// year's two digits, ending with '/' (client 001, 2023: "<program>00123/").
/// Empty when the code is no client code or the year has no folder of its own.
QString clientFolder(const QString& programFolder, const QString& code, int year);

/// The edition's report year (2000 + the first two characters of `pverzio`)
/// and its name (the first five characters, "23DAV").
int editionYear();
QString editionName();

/// Left-pads a typed code of one or two digits with "0" to three; other
/// texts are only trimmed.
QString padCode(const QString& typed);

/// The folder on this machine that a drive letter of the bookkeeping
/// program's settings stands for: the setting "meghajtok/<letter>" of the
/// user's settings file, else the home folder. Ends with '/'.
QString driveFolder(QChar letter);

/// The maker's support e-mail address the help texts name; a setting
/// ("gyarto/email"), empty when it is not set.
QString makerEmail();

/// A folder as the register stores it in the Windows manner ("C:\DIZORIRI\",
/// "D:") read as a folder on this machine: the drive letter becomes its
/// folder, '\' becomes '/', a relative path is taken from the program folder,
/// and each part that exists under another letter case is found as it is
/// written on disk. Ends with '/'; empty for an empty path.
QString localFolder(const QString& storedPath, const QString& programFolder);

/// The bookkeeping program's data folder of a client for a year (`atkonyv`),
/// as stored in the Windows manner: empty without `atkod`; kind 1 (DOS
/// layout) `megh` + "\derovev\" + `atkod` + "." + yy + "\"; any other kind
/// `utv` trimmed + `atkod` + the four-digit year + "\".
QString atkonyvText(const QString& atkod, int ktip, const QString& megh, const QString& utv,
                    int year);

/// The same as a folder on this machine (see localFolder); empty without `atkod`.
QString atkonyvFolder(const QString& atkod, int ktip, const QString& megh, const QString& utv,
                      int year, const QString& programFolder);

/// Where the bookkeeping program keeps its client file `cegek.dbf`, in the
/// Windows manner: kind 1 `megh` + "\derovev\", any other kind `utv` trimmed.
QString cegekFolderText(int ktip, const QString& megh, const QString& utv);

/// The main window's caption while a client and year are open.
QString openedCaption(const QString& vkod, const QString& vnev, int year);

} // namespace clients
