/*
 * Derives a client's default folder paths from the program folder, client code and year, creates
 * them on disk and stores them in the `obradat` row. The WorkArea form of tolobrad checks and
 * builds the paths first, then makes the folders, then writes the row; the container form wraps
 * this in a session and a transaction. Folders on disk are not part of that transaction and remain
 * when a later step throws. The remaining functions test upload paths and translate catalogue
 * codes into record fields and XML names.
 */
#include "database/tolobrad.h"

#include "platform/table/workarea.h"

#include <QDir>
#include <QFileInfo>

using tbl::Error;
using tbl::Value;
using tbl::WorkArea;

namespace {

const QString kUploadFolderName = QStringLiteral("CEGINFO_EB");

bool isPlainCode(const QString& code)
{
    if (code.isEmpty())
        return false;
    // The ASCII bound is needed because isLetterOrNumber also accepts letters such as "Á". With
    // both tests '/', '.' and blanks are refused, so the code cannot add or climb a path level.
    for (QChar c : code)
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    return true;
}

QString withoutTrailingSlashes(QString s)
{
    while (s.endsWith(u'/'))
        s.chop(1);
    return s;
}

} // namespace

ObrFolders obrFolders(const QString& programFolder, const QString& clientCode, int year)
{
    if (programFolder.isEmpty() || !QDir::isAbsolutePath(programFolder))
        throw Error(Error::Kind::Invalid,
                    QStringLiteral("the program folder \"%1\" is not absolute").arg(programFolder));
    if (!isPlainCode(clientCode))
        throw Error(Error::Kind::Invalid,
                    QStringLiteral("\"%1\" is no client code").arg(clientCode));
    if (year < 1000 || year > 9999)
        throw Error(Error::Kind::Invalid, QStringLiteral("%1 is no business year").arg(year));

    QString base = QDir::cleanPath(programFolder);
    // cleanPath drops a trailing '/' except on the root, so "/srv/prog/" needs it added again
    // while "/" does not.
    if (!base.endsWith(u'/'))
        base += u'/';
    // Padded to two digits: 2005 % 100 is 5 and gives "05".
    const QString yy = QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0'));
    const QString yyyy = QString::number(year);
    // The folder names are upper case; the program folder keeps its own case,
    // which matters on a case-sensitive file system.
    return {
        base + QStringLiteral("OBR_FELTOLT/SEGED/") + clientCode.toUpper() + yy + u'/' +
            kUploadFolderName + u'/',
        base + QStringLiteral("OBR_FELTOLT/OBR_FAJLOK_") + yyyy + u'/',
        base + QStringLiteral("BESZAMOLO/") + clientCode + yy + u'/',
    };
}

QStringList makeObrFolders(const ObrFolders& f)
{
    QStringList failed;
    for (const QString& path : {f.e3301, f.e3302, f.exphely}) {
        QDir().mkpath(path); // parents with it; an existing folder stays as it is
        // The disk decides, not mkpath's result: a plain file of the same name also counts as
        // failed.
        if (!QFileInfo(path).isDir())
            failed << path;
    }
    return failed;
}

TolobradResult tolobrad(WorkArea& obradat, const QString& programFolder, const QString& clientCode,
                        int year)
{
    const ObrFolders folders = obrFolders(programFolder, clientCode, year);
    TolobradResult result;
    result.notCreated = makeObrFolders(folders);

    // replace() below writes the current row, so the cursor must stand on one first.
    if (obradat.count() == 0)
        obradat.appendBlank();
    else
        obradat.goTop();
    tbl::Fields values;
    const std::pair<const char*, QString> paths[] = {
        {"e3301", folders.e3301}, {"e3302", folders.e3302}, {"exphely", folders.exphely}};
    for (const auto& [name, path] : paths) {
        const QString field = QString::fromLatin1(name);
        const tbl::FieldDef* def = obradat.def().field(field);
        if (!def)
            throw Error(Error::Kind::NotFound,
                        QStringLiteral("%1 has no field %2").arg(obradat.tableName(), field));
        // A path of exactly the field's width is still stored. One that is longer writes a blank
        // explicitly, so a reused row does not keep its old path.
        if (path.size() > def->width) {
            result.notStored << path;
            values.emplace_back(field, QString());
        } else {
            values.emplace_back(field, path);
        }
    }
    // The three values are gathered first, so a missing field throws before any of them is
    // written.
    obradat.replace(values);
    return result;
}

TolobradResult tolobrad(const std::shared_ptr<tbl::Database>& container,
                        const QString& programFolder, const QString& clientCode, int year)
{
    tbl::Transaction tx(*container);
    tbl::DataSession session;
    const TolobradResult result = tolobrad(session.use(container, QStringLiteral("obradat")),
                                           programFolder, clientCode, year);
    // Signatories 2 to 10: the schema's defaults give each the kind 1.
    WorkArea& obradat2 = session.use(container, QStringLiteral("obradat2"));
    if (obradat2.count() == 0)
        obradat2.appendBlank();
    // The tables are closed before the commit, which is reached only when both have been handled
    // without a throw.
    session.closeTables();
    tx.commit();
    return result;
}

bool isUploadFolder(const QString& folder)
{
    // The slashes must go first, or the last section of "x/CEGINFO_EB/" would be empty.
    const QString s = withoutTrailingSlashes(folder.trimmed());
    return s.section(u'/', -1).compare(kUploadFolderName, Qt::CaseInsensitive) == 0;
}

QString uploadParentFolder(const QString& folder)
{
    if (!isUploadFolder(folder))
        return {};
    // "/p/AB05/CEGINFO_EB/" gives "/p/AB05/". Without a '/' lastIndexOf is -1, so left(0) returns
    // an empty string.
    const QString s = withoutTrailingSlashes(folder.trimmed());
    // A bare "CEGINFO_EB" has no parent of its own: nothing to resolve it against.
    return s.left(s.lastIndexOf(u'/') + 1);
}

ObrMezo obrMezo(const QString& kod, const QString& tip)
{
    const QString code = kod.trimmed().toUpper();
    // Padding makes the bounds compare at equal length: "A1411" lies below "A15" and goes to
    // `obradat2`, while "A15" itself equals the upper bound and stays in `obradat`.
    const QString padded = code.leftJustified(10, u' ');
    const bool second =
        padded >= QStringLiteral("A1403     ") && padded < QStringLiteral("A15       ");
    // The prefix replaces the code's first letter: "A1403" of kind "N" becomes "l1403", of another
    // kind "a1403".
    const QString prefix = tip.trimmed() == u"N" ? QStringLiteral("l") : QStringLiteral("a");
    return {second ? QStringLiteral("obradat2") : QStringLiteral("obradat"),
            prefix + code.mid(1).toLower()};
}

QString obrMikroXmlnev(const QString& kod, int year)
{
    // The lines of the micro-entity form; only the value limit moved in 2020.
    static const std::pair<const char*, const char*> lines[] = {
        {"A9901", "k108"}, {"A9902", "a006"}, {"A9903", "k006"}, {"A9904", "k007"},
        {"A9905", "a002"}, {"A9906", "a003"}, {"A9907", "a001"}};
    const bool before2020 = year < kObrMikroSameFrom;
    const QString code = kod.trimmed().toUpper();
    for (const auto& [c, line] : lines) {
        if (code != QLatin1String(c))
            continue;
        // A9901 gives "M_48_Msor_k055_1_2_0" for 2019 and "M_57_Msor_k108_1_2_0" for 2020; the
        // other codes change only their "M_" part.
        const QString l =
            before2020 && code == u"A9901" ? QStringLiteral("k055") : QString::fromLatin1(line);
        return (before2020 ? QStringLiteral("M_48") : QStringLiteral("M_57")) +
               QStringLiteral("_Msor_") + l + QStringLiteral("_1_2_0");
    }
    return {};
}

void tolobrMikro(WorkArea& obr, int year)
{
    obr.replaceAll(
        QStringLiteral("xmlnev"),
        [year](const WorkArea& a) {
            return Value(obrMikroXmlnev(a.text(QStringLiteral("kod")), year));
        },
        [](const WorkArea& a) {
            // Whether the name is empty depends on the code alone, so a fixed year serves to pick
            // the rows.
            return !obrMikroXmlnev(a.text(QStringLiteral("kod")), kObrMikroSameFrom).isEmpty();
        });
}
