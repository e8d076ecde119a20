#pragma once

// The ".obr" filing file without a window: its name, the attachment check and the ZIP
// archive of the form-data file and the attachment folder, built under a temporary name
// and put in place only when the archiver succeeded.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace filing {

/// The archive's name: company + "_" + year + "_" + form-version tag + "_" + yyyymmdd +
/// "_" + hhmm + ".obr". The company is `a030` trimmed, one trailing "." removed, made a
/// safe file name (double quotes, "<" and ">" removed, separators replaced) and its
/// blanks turned into "_"; accented letters stay.
QString obrFileName(const QString& a030, int year, const QString& versionTag, const QDateTime& now);

/// The first of `names` that the attachment folder under `xmlFolder` does not hold, names
/// compared without letter case; empty when every one is there.
QString missingAttachment(const QString& xmlFolder, const QStringList& names);

struct ObrOutcome
{
    bool ok = false;
    QString path;  ///< the finished archive
    QString error; ///< what the archiver or the file system reported
};
/// Zips "BalanceForm.xml" (at the root) and the attachment folder "CEGINFO_EB" with
/// everything in it from `xmlFolder` into `obrFolder` + `name`, with the 7-Zip command
/// line `sevenZip`. The archive is written under a temporary name, listed, and renamed
/// over an earlier archive of the same name only when the archiver ended well and the
/// listing holds the form-data file; otherwise nothing of an earlier archive changes.
ObrOutcome buildObr(const QString& sevenZip, const QString& xmlFolder, const QString& obrFolder,
                    const QString& name);

} // namespace filing
