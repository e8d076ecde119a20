/*
 * Turns codes, years and the bookkeeping program's stored settings into folder names and captions.
 * Paths of the bookkeeping program are first composed as Windows text (atkonyvText,
 * cegekFolderText) and only then mapped by localFolder to a folder on this machine, with drive
 * letters looked up in the user's settings file. An empty result means that no folder can be
 * named, so callers must test for it before appending anything.
 */
#include "clients/clientpaths.h"

#include "shell/core/version.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace clients {

// Years below 1000 are padded with spaces on the left, so year 5 gives " 5", not "05".
QString yearDigits(int year)
{
    return QString::number(year).rightJustified(4, u' ').mid(2, 2);
}

bool yearHasItsFolder(int year)
{
    return year >= 2000 && year <= 2099;
}

bool isClientCode(const QString& code)
{
    static const QRegularExpression threeDigits(u"^[0-9]{3}$"_s);
    return threeDigits.match(code).hasMatch();
}

QStringList badClientCode(const QString& code)
{
    return {u"Hibás ügyfélkód: „%1”! Az ügyfél kódja három számjegy."_s.arg(code.trimmed()),
            u"Az ügyfél-nyilvántartás sérült lehet; a művelet nem történt meg."_s};
}

// `programFolder` must already end with '/'.
QString clientFolder(const QString& programFolder, const QString& code, int year)
{
    if (!isClientCode(code) || !yearHasItsFolder(year))
        return {};
    return programFolder + code + yearDigits(year) + u'/';
}

namespace {

QString edition()
{
    return QString::fromLatin1(kEdition);
}

} // namespace

// An edition that does not start with two digits gives 2000, because toInt returns 0 on failure.
int editionYear()
{
    return 2000 + edition().left(2).toInt();
}

QString editionName()
{
    return edition().left(5);
}

// "7" becomes "007" and " 12 " becomes "012". Nothing checks for digits here, so the result still
// has to pass isClientCode.
QString padCode(const QString& typed)
{
    const QString t = typed.trimmed();
    return (t.size() == 1 || t.size() == 2) ? t.rightJustified(3, u'0') : t;
}

QString makerEmail()
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, u"beszamolo"_s, u"beszamolo"_s);
    return settings.value(u"gyarto/email"_s).toString().trimmed();
}

// The letter is upper-cased for the key, so "d:" and "D:" share one setting. A setting with an
// empty value falls back to the home folder like a missing one.
QString driveFolder(QChar letter)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, u"beszamolo"_s, u"beszamolo"_s);
    QString folder = settings.value(u"meghajtok/"_s + letter.toUpper()).toString();
    if (folder.isEmpty())
        folder = QDir::homePath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

namespace {

/// `name` inside `folder` as it is written on disk (another letter case
/// allowed); the name as given when nothing matches.
QString entryAsOnDisk(const QString& folder, const QString& name)
{
    // An exact match wins over one that differs in case, which matters where the disk holds both
    // spellings.
    const QDir dir(folder);
    if (!dir.exists() || QFileInfo::exists(dir.filePath(name)))
        return name;
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    return name;
}

} // namespace

QString localFolder(const QString& storedPath, const QString& programFolder)
{
    QString p = storedPath.trimmed();
    if (p.isEmpty())
        return {};
    p.replace(u'\\', u'/');
    QString root;
    // "D:\ADAT\X" becomes the folder of drive D plus "ADAT/X/". "D:ADAT" is read the same way, as
    // there is no current folder per drive.
    if (p.size() >= 2 && p.at(1) == u':' && p.at(0).isLetter()) {
        root = driveFolder(p.at(0));
        p = p.mid(2);
    } else if (p.startsWith(u'/')) {
        root = u"/"_s;
    } else {
        root = programFolder;
    }
    QString folder = root;
    const QStringList parts = p.split(u'/', Qt::SkipEmptyParts);
    // Each part is looked up in the folder built so far, so the order matters. Once a part does
    // not exist, the rest is appended as written.
    for (const QString& part : parts) {
        // "." and ".." would lead out of the folder the setting names.
        if (part == u"." || part == u"..")
            continue;
        folder += entryAsOnDisk(folder, part) + u'/';
    }
    return folder;
}

QString atkonyvText(const QString& atkod, int ktip, const QString& megh, const QString& utv,
                    int year)
{
    // With `atkod` 012 and year 2023, kind 1 with `megh` "C:" gives "C:\derovev\012.23\"; other
    // kinds with `utv` "C:\K\" give "C:\K\0122023\". Nothing is inserted between `utv` and the
    // code, so `utv` must bring its own trailing backslash.
    if (atkod.trimmed().isEmpty())
        return {};
    if (ktip == 1)
        return megh + u"\\derovev\\"_s + atkod + u'.' + yearDigits(year) + u'\\';
    return utv.trimmed() + atkod + QString::number(year).rightJustified(4, u' ') + u'\\';
}

QString atkonyvFolder(const QString& atkod, int ktip, const QString& megh, const QString& utv,
                      int year, const QString& programFolder)
{
    return localFolder(atkonyvText(atkod, ktip, megh, utv, year), programFolder);
}

QString cegekFolderText(int ktip, const QString& megh, const QString& utv)
{
    if (ktip == 1)
        return megh + u"\\derovev\\"_s;
    return utv.trimmed();
}

QString openedCaption(const QString& vkod, const QString& vnev, int year)
{
    const QString pverzio = edition();
    return u"Beszámolókészítő program  "_s + pverzio + u"     (20"_s + pverzio.left(2) +
           u". évről szóló beszámolóhoz, OBR rendszerhez)"_s + u"   -  "_s + vkod + u"   "_s +
           vnev.trimmed() + u"   "_s + QString::number(year).rightJustified(4, u' ');
}

} // namespace clients
