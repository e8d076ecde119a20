#pragma once

// Statement values read back from an earlier filing file: the form-data file
// `BalanceForm.xml`, taken out of a ".obr" archive or chosen itself, read line by line
// (one field a line). The whole file is read and checked before the statement changes.

#include "statements/import/importcore.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace statements {

/// The form codes a statement version takes and refuses.
struct ObrCodes
{
    QString accepted; ///< "Ek_59", "M_51"
    QString refused;  ///< the simplified report's code
};
ObrCodes obrCodes(Kind kind);

/// The form-data file's lines as the read-back takes them: a line ending (CR LF or LF)
/// ends a line, a line longer than 254 characters is taken in pieces, each trimmed.
QStringList obrLines(const QByteArray& content);

/// Whether the form-data file is one whole XML document. A file cut short (a copy broken
/// off, a full disk) holds only part of the statement and does not parse to its end.
bool obrComplete(const QByteArray& content);

/// A line of the accepted form that does not fit the statement.
struct ObrNote
{
    enum class What
    {
        Id,     ///< no row carries the id (`text`)
        Column, ///< the column suffix names no column (`text`)
    };
    What what;
    QString text;
};

struct ObrRead
{
    enum class Outcome
    {
        Ok,
        Refused,      ///< a line of the refused (simplified) form: nothing is taken
        NothingFound, ///< no line of the accepted form
    };
    Outcome outcome = Outcome::Ok;
    std::vector<ObrNote> notes; ///< in the order of the lines
    ImportPlan plan;            ///< every amount cleared, then the lines' values
};

/// Reads the statement lines of `kind` (a later line of the same field wins).
ObrRead readObrLines(Kind kind, const QStringList& lines, const std::vector<ImportRow>& rows);

/// The name of the form-data file in a filing file.
inline constexpr char16_t kBalanceForm[] = u"BalanceForm.xml";

/// `BalanceForm.xml` taken out of a filing file.
struct Extracted
{
    enum class Outcome
    {
        Ok,
        NotInArchive, ///< the archive holds no form-data file at its root
        Unreadable,   ///< the archiver could not read the archive (`error`)
    };
    Outcome outcome = Outcome::Ok;
    QString path; ///< the extracted file, in `folder`
    QString error;
};
/// Lists the ".obr" archive with the 7-Zip command line `sevenZip`, then extracts its
/// form-data file into `folder` (argument lists, waited for, exit status checked).
Extracted extractBalanceForm(const QString& sevenZip, const QString& obrPath,
                             const QString& folder);

} // namespace statements
