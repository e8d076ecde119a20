#include "filing/obr_keszcore.h"

#include "filing/obrtext.h"
#include "filing/xml_keszitcore.h"
#include "platform/archive/sevenzip.h"
#include "platform/files/savefile.h"
#include "platform/text/conversions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace filing {

QString obrFileName(const QString& a030, int year, const QString& versionTag, const QDateTime& now)
{
    QString company = a030.trimmed();
    if (company.endsWith(u'.'))
        company.chop(1);
    company = szokozcs(text::torol(company));
    return company + u'_' + QString::number(year) + u'_' + versionTag + u'_' +
           now.toString(u"yyyyMMdd_HHmm"_s) + u".obr"_s;
}

QString missingAttachment(const QString& xmlFolder, const QStringList& names)
{
    const QStringList present =
        QDir(QDir(xmlFolder).filePath(kAttachmentFolder)).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const bool there = std::any_of(present.begin(), present.end(), [&](const QString& p) {
            return p.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!there)
            return name;
    }
    return {};
}

ObrOutcome buildObr(const QString& sevenZip, const QString& xmlFolder, const QString& obrFolder,
                    const QString& name)
{
    ObrOutcome out;
    const QDir obr(obrFolder);
    out.path = obr.filePath(name);
    // The archiver adds a folder only when it is there; an archive without attachments
    // still holds the empty folder.
    QDir(xmlFolder).mkpath(kAttachmentFolder);
    // Made in a work folder of this run beside its place: what a killed run left goes first.
    const std::unique_ptr<files::WorkFolder> work = files::workFolderFor(out.path);
    if (!work->isValid()) {
        out.error = work->errorString();
        return out;
    }
    const QString temporary = QDir(work->path()).filePath(name);

    archive::SevenZip zip(sevenZip);
    zip.setWorkingDirectory(xmlFolder);
    const archive::Result made =
        zip.create(temporary, {kBalanceFormName, kAttachmentFolder}, u"zip"_s);
    if (!made.ok) {
        out.error = made.error;
        return out;
    }
    archive::Result listed;
    const std::optional<QList<archive::Entry>> entries = zip.list(temporary, &listed);
    const bool hasForm =
        entries && std::any_of(entries->begin(), entries->end(), [](const archive::Entry& e) {
            return !e.isFolder && e.path == kBalanceFormName;
        });
    if (!hasForm) {
        out.error = entries ? u"BalanceForm.xml is not in the archive"_s : listed.error;
        return out;
    }
    // Renamed over an earlier archive in one step: there is never a moment without one.
    if (!files::putInPlace(temporary, out.path, &out.error))
        return out;
    out.ok = true;
    return out;
}

} // namespace filing
