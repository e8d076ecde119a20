/*
 * Holds the file, path and table work of the older backup forms, none of which asks the user
 * anything. A MentesPar travels through MENTES.PAR as one fixed-width string: text lays the fields
 * out by position, and parse cuts them back at the same positions. The other functions turn the
 * forms' drive, folder and archiver values into paths and archive names, or store them in `beall`.
 * Failures come back as an empty string, nullopt or false, and the caller words the message.
 */
#include "clients/register/regicore.h"

#include "clients/clientpaths.h"
#include "clients/backup/mentcore.h"
#include "platform/table/workarea.h"
#include "shell/core/progtables.h"

#include <QDebug>
#include <QFile>

using namespace Qt::StringLiterals;

namespace clients {

namespace {

// Pads with a blank, not a zero: 6 gives " 6" and 12 gives "12".
QString right2(int n)
{
    return QString::number(n).rightJustified(2, u' ');
}

} // namespace

QString MentesPar::dateText() const
{
    return QString::number(date.year()) + u'.' + right2(date.month()) + u'.' + right2(date.day()) +
           u'.';
}

QByteArray MentesPar::text() const
{
    // The widths 3, 2, 2, 4, 2 and 2 add up to the 15 that parse demands. Client 001, year 23 and
    // 5 June 2023 give "00123BS2023 6 5".
    const QString t = clients.left(3).leftJustified(3, u' ') +
                      years.left(2).leftJustified(2, u' ') +
                      program.left(2).leftJustified(2, u' ') +
                      QString::number(date.year()).rightJustified(4, u'0') + right2(date.month()) +
                      right2(date.day());
    return t.toLatin1();
}

std::optional<MentesPar> MentesPar::parse(const QByteArray& bytes)
{
    if (bytes.size() != 15)
        return std::nullopt;
    const QString t = QString::fromLatin1(bytes);
    MentesPar p;
    p.clients = t.mid(0, 3);
    p.years = t.mid(3, 2);
    p.program = t.mid(5, 2);
    bool ok1 = false, ok2 = false, ok3 = false;
    const int y = t.mid(7, 4).toInt(&ok1);
    const int m = t.mid(11, 2).trimmed().toInt(&ok2);
    const int d = t.mid(13, 2).trimmed().toInt(&ok3);
    // QDate turns impossible days such as 30 February into an invalid date, so the check below
    // refuses these along with non-numeric parts.
    p.date = QDate(y, m, d);
    if (!ok1 || !ok2 || !ok3 || !p.date.isValid())
        return std::nullopt;
    return p;
}

Archiver olderArchiver(int vt)
{
    // The newer forms' numbering with Arj before it; 4 (and anything else) is 7-Zip there too.
    return vt == 1 ? Archiver::Arj : archiverOfNumber(vt);
}

QString olderArchiveName(bool client, const QString& code, int year)
{
    return client ? code.trimmed() + yearDigits(year) : u"MINDMIND"_s;
}

std::optional<MentesPar> MentesPar::read(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Asking for more than 15 bytes lets parse notice a file that is too long, while 64 caps what
    // is read.
    return parse(f.read(64));
}

QString olderDestination(int vm, const QString& vf, const QString& vut,
                         const QString& programFolder)
{
    if (vm == 1) {
        // Only the first character of the drive counts, so "A:" and "A" lead to the same folder.
        const QString drive = vf.trimmed();
        return drive.isEmpty() ? QString() : driveFolder(drive.at(0));
    }
    QString vegut = vut.trimmed();
    if (vegut.endsWith(u'\\') || vegut.endsWith(u'/'))
        vegut.chop(1);
    return vegut.isEmpty() ? QString() : localFolder(vegut, programFolder);
}

bool blankInFolder(int vm, const QString& vut)
{
    // Blanks at the ends do not count, since olderDestination trims them too: "C:\my data" is
    // refused, " C:\ment " is not.
    return vm != 1 && vut.trimmed().contains(u' ');
}

bool storeOlderSettings(const QString& programFolder, const QString& vf, const QString& vut, int vt)
{
    try {
        tbl::DataSession s;
        const auto db =
            s.openDatabase(progtables::databasePath(programFolder), tbl::OpenMode::Shared);
        tbl::WorkArea& beall = s.use(db, u"beall"_s, u"beall"_s, tbl::OpenMode::Shared);
        // replace writes to the current record, so the area is put on its first row beforehand.
        beall.goTop();
        if (!beall.lockTable())
            return false;
        beall.replace({{u"meghajt"_s, tbl::Value(vf)},
                       {u"mentm"_s, tbl::Value(vut.trimmed())},
                       {u"mentpr"_s, tbl::Value(vt)}});
        beall.unlock();
    } catch (const tbl::Error& e) {
        qWarning().noquote() << "backup settings not stored:" << e.message();
        return false;
    }
    return true;
}

} // namespace clients
