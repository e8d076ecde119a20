/*
 * Keeps the attachment rows of one cover-sheet record in step with the files in the upload folder,
 * and turns both into the finished archive. A successful open must come first, because the rows
 * are read and written through the record it creates. An upload copies the file and then stores
 * its name and size; delete and rename work from that stored name. The make step checks the rows,
 * has the form data written, then zips the resulting folder. Refusals are shown to the user here,
 * and callers get just false or an empty string.
 */
#include "filing/obr_keszlogic.h"

#include "filing/obr_keszcore.h"
#include "filing/xml_keszitlogic.h"
#include "platform/archive/sevenzip.h"
#include "platform/table/error.h"
#include "platform/text/conversions.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace filing {

namespace {

const QString kDocumentTick =
    u"A kijelölést csak abban az esetben tudja levenni, ha törölte a feltöltött dokumentumot!"_s;
const QString kImageTick =
    u"A kijelölést csak abban az esetben tudja levenni, ha törölte a feltöltött képfájlt!"_s;
const QString kNotFound = u"A megadott fájl nem található!"_s;

// A blank folder stays empty instead of becoming "/", so callers can test for it; " D:/obr "
// becomes "D:/obr/", ready for a file name to be appended.
QString withSlash(QString folder)
{
    folder = folder.trimmed();
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace

const std::vector<Attachment>& attachments()
{
    static const std::vector<Attachment> all{
        {u"330"_s, u"kiegészítő melléklet"_s,
         u"A kiegészítő melléklet dokumentumot feltöltésre jelölte, de nem töltötte fel!"_s},
        {u"331"_s, u"adózott eredmény felhasználására vonatkozó határozat"_s,
         u"Az adózótt eredmény felhasználására vonatkozó határozatot feltöltésre jelölte, de "
         u"nem töltötte fel!"_s},
        {u"332"_s, u"független könyvvizsgálói jelentés"_s,
         u"A független könyvvizsgálói jelentést feltöltésre jelölte, de nem töltötte fel!"_s},
        {u"333"_s, u"közhasznúsági melléklet"_s,
         u"A közhasznúsági mellékletet feltöltésre jelölte, de nem töltötte fel!"_s},
        {u"334"_s, u"cég logója"_s, u"A cég logóját feltöltésre jelölte, de nem töltötte fel!"_s,
         true},
    };
    return all;
}

obr_keszLogic::obr_keszLogic() = default;
obr_keszLogic::~obr_keszLogic() = default;

// The record is created last, after both tables are moved to their first row; if an earlier step
// fails, m_record stays null and nothing that uses it may be called.
bool obr_keszLogic::open()
{
    return nyithiba([&] {
        m_db = m_session.openDatabase(clientDatabasePath(state().pkonyv), tbl::OpenMode::Shared);
        tbl::WorkArea& obradat = m_session.use(m_db, u"obradat"_s, {}, tbl::OpenMode::Exclusive);
        tbl::WorkArea& obradat2 = m_session.use(m_db, u"obradat2"_s, {}, tbl::OpenMode::Exclusive);
        m_session.use(m_db, u"obr"_s, {}, tbl::OpenMode::Shared).setOrder(u"kod"_s);
        obradat.goTop();
        obradat2.goTop();
        m_record = std::make_unique<CoverRecord>(obradat, obradat2);
    });
}

ObrFolders obr_keszLogic::defaults() const
{
    return obrFolders(state().pakonyv, state().pvkod, state().pev);
}

bool obr_keszLogic::store(const QString& field, const tbl::Value& v)
{
    return nyithiba([&] { m_record->set(field, v); });
}

QString obr_keszLogic::uploadFolder() const
{
    return withSlash(m_record->text(u"e3301"_s));
}

// For code 330 the fields are a3302 for the name, a3303 for the tick and a3304 for the size; the
// decision rests on the stored tick.
void obr_keszLogic::refresh(const Attachment& a)
{
    if (!m_record->logical(a.field(3))) {
        store(a.field(2), QString());
        store(a.field(4), QString());
    }
}

// A row that still has a file name cannot be unticked, so a copied file is not left behind without
// a record of it. The new tick is stored before refresh(), which reads it back.
bool obr_keszLogic::tick(const Attachment& a, bool on)
{
    if (!on && !m_record->text(a.field(2)).trimmed().isEmpty()) {
        uzen2(a.logo ? kImageTick : kDocumentTick,
              u"Ehhez válassza a \"X\" feliratú nyomógombot."_s);
        return false;
    }
    if (on && a.code == u"332"_s && m_record->logical(u"a382"_s)) {
        uzen1(u"Amennyiben nem készült könyvvizsgálat, nem csatolhat könyvvizsgálói jelentést!"_s);
        return false;
    }
    store(a.field(3), on);
    refresh(a);
    return true;
}

// Tries to make the stored folder first and asks only when that leaves no folder. The last check
// is needed because restoreUpload() can return without having set a usable folder.
bool obr_keszLogic::uploadFolderReady()
{
    if (!uploadFolder().isEmpty())
        QDir().mkpath(uploadFolder());
    if (!uploadFolder().isEmpty() && QFileInfo(uploadFolder()).isDir())
        return true;
    if (!uzen3i(u"A feltöltés helye mappa nem létezik!"_s,
                u"Szertné, hogy a program beállítson egy létező mappát feltöltés helyének?"_s,
                QString()))
        return false;
    restoreUpload();
    return QFileInfo(uploadFolder()).isDir();
}

// The name goes through extension, folding, duplicate and length checks in that order. The last
// two see the folded name, as that is the one used on disk and in the record. No file is copied or
// replaced until all of them pass.
bool obr_keszLogic::upload(const Attachment& a, const QString& source)
{
    if (!uploadFolderReady())
        return false;
    QString name = QFileInfo(source).fileName();
    const QString lower = name.toLower();
    if (!a.logo && !lower.endsWith(u".pdf"_s)) {
        uzen1(u"Csak .pdf kiterjesztés fogadható el!"_s);
        return false;
    }
    if (a.logo && !lower.endsWith(u".jpg"_s) && !lower.endsWith(u".png"_s) &&
        !lower.endsWith(u".jpeg"_s)) {
        uzen1(u"Képfájlként csak .jpg .png vagy .jpeg kiterjesztés fogadható el!"_s);
        return false;
    }
    if (text::ek_kark(name)) {
        uzen2(u"Az OBR miatt a fájl neve ékezetes vagy speciális karaktert nem tartalmazhat!"_s,
              u"A feltöltött fájl nevében kicseréljük az ékezetes vagy speciális karaktereket."_s);
        name = text::ek_karcs(name);
    }
    // With "Report.pdf" in row 330, "REPORT.PDF" is refused for row 331. The row's own earlier
    // name is skipped, so a document can be uploaded again. The logo needs no check, as its
    // extensions differ from .pdf.
    if (!a.logo) {
        for (const Attachment& other : attachments())
            if (!other.logo && other.code != a.code &&
                m_record->text(other.field(2)).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
                uzen1(u"Ilyen névvel töltött már fel fájlt!"_s);
                return false;
            }
    }
    if (name.size() > 150) {
        uzen2(u"A fájl neve nem lehet 150 karakternél hosszabb!"_s, u"("_s + name + u")"_s);
        return false;
    }
    const QString target = uploadFolder() + name;
    // A file picked from the upload folder itself is left alone, because removing the target would
    // delete the source. Otherwise the old target goes first, since QFile::copy does not
    // overwrite.
    if (QFileInfo(source).canonicalFilePath() != QFileInfo(target).canonicalFilePath()) {
        QFile::remove(target);
        if (!QFile::copy(source, target)) {
            uzen1(u"A fájl feltöltése sikertelen! (A fájl foglalt.)"_s);
            return false;
        }
    }
    if (!QFileInfo(target).isFile())
        return false;
    // Stored as it is on disk; every comparison ignores the letter case.
    store(a.field(2), name);
    store(a.field(4), QString::number(QFileInfo(target).size()));
    return true;
}

// Declining the question or a failed delete leaves the row as it was. When the file is already
// gone, the fields are still emptied, because tick() refuses to clear a row that has a name. The
// tick itself stays on.
void obr_keszLogic::remove(const Attachment& a)
{
    const QString path = uploadFolder() + m_record->text(a.field(2)).trimmed();
    if (QFileInfo(path).isFile()) {
        if (!uzen3(u"Biztosan törölni akarja a feltöltött fájlt?"_s))
            return;
        if (!QFile::remove(path)) {
            uzen1(u"A fájl törlése sikertelen! (A fájl foglalt.)"_s);
            return;
        }
    } else {
        uzen1(kNotFound);
    }
    store(a.field(2), QString());
    store(a.field(4), QString());
}

QString obr_keszLogic::uploadedFile(const Attachment& a)
{
    const QString name = m_record->text(a.field(2)).trimmed();
    const QString path = uploadFolder() + name;
    if (name.isEmpty() || !QFileInfo(path).isFile()) {
        uzen1(kNotFound);
        return {};
    }
    return path;
}

// The file is renamed before the record, so a failed rename leaves the record naming the file that
// is still there. A name that folding does not change would meet itself in the existing-file test,
// so make() calls this only where ek_kark() is true.
bool obr_keszLogic::atnevez(const Attachment& a)
{
    const QString name = m_record->text(a.field(2)).trimmed();
    const QString folded = text::ek_karcs(name);
    const QString folder = uploadFolder();
    if (QFileInfo::exists(folder + folded)) {
        uzen2(u"Az új néven már van fájl a mappában: "_s + folded, u"Az átnevezés sikertelen!"_s);
        return false;
    }
    if (!QFile::rename(folder + name, folder + folded)) {
        uzen2(u"Az átnevezés sikertelen!"_s, u"Ellenőrizze nincs-e nyitva a fájl!"_s);
        return false;
    }
    return store(a.field(2), folded);
}

void obr_keszLogic::restoreUpload()
{
    const ObrFolders d = defaults();
    if (uploadFolder() == d.e3301) {
        uzen1(u"A feltöltés helye jelenleg is az alapértelmezett mappa!"_s);
        return;
    }
    QDir().mkpath(d.e3301);
    QDir().mkpath(d.e3302);
    if (!QFileInfo(d.e3301).isDir()) {
        uzen2(u"A program nem tudja létrehozni a mappát:"_s, d.e3301);
        return;
    }
    store(u"e3301"_s, d.e3301);
}

void obr_keszLogic::restoreObr()
{
    const ObrFolders d = defaults();
    if (withSlash(m_record->text(u"e3302"_s)) == d.e3302) {
        uzen1(u"Az obr fájlok mentésének helye jelenleg is az alapértelmezett mappa!"_s);
        return;
    }
    QDir().mkpath(d.e3302);
    if (!QFileInfo(d.e3302).isDir()) {
        uzen2(u"A program nem tudja létrehozni a mappát:"_s, d.e3302);
        return;
    }
    store(u"e3302"_s, d.e3302);
}

QString obr_keszLogic::obrDialogStart() const
{
    const QString folder = defaults().e3302;
    QDir().mkpath(folder);
    return QFileInfo(folder).isDir() ? folder : state().pakonyv;
}

// The folder is stored before the checks, so the messages warn without refusing it. "D:/my
// files//obr" brings two of them, for the blank and for the doubled slash.
void obr_keszLogic::chooseObr(const QString& folder)
{
    if (folder.trimmed().isEmpty())
        return;
    store(u"e3302"_s, withSlash(folder));
    if (folder.contains(u' '))
        uzen1(u"Az elérési út ne tartalmazzon szőközt!"_s);
    if (folder.contains(u'"'))
        uzen1(u"Az elérési út ne tartalmazzon idézőjelet!"_s);
    if (folder.contains(u"//"_s) || folder.contains(u"\\\\"_s))
        uzen1(u"Az elérési út ne tartalmazzon \\\\-t!"_s);
}

// Runs as a chain in which a failed step ends with an empty name; m_made and m_madeFolder are set
// only at the end, so after a failure they still name the last archive made.
QString obr_keszLogic::make()
{
    CoverRecord& r = *m_record;
    for (const Attachment& a : attachments())
        if (r.logical(a.field(3)) && r.text(a.field(2)).trimmed().isEmpty()) {
            uzen2(a.missing,
                  a.logo ? u"Töltse fel a képfájlt!"_s : u"Töltse fel a dokumentumot!"_s);
            return {};
        }
    // Before anything on disk changes (the renaming below is the first change).
    if (!formCodesFit(r))
        return {};
    // The question comes only when some stored name needs folding, and answering no goes on with
    // the names as they are. If one rename fails, rows already renamed keep their new names on
    // disk and in the record, so the next run has only the rest to do.
    if (std::any_of(
            attachments().begin(), attachments().end(),
            [&](const Attachment& a) { return text::ek_kark(r.text(a.field(2)).trimmed()); }) &&
        uzen3i(u"A csatolmányok neve nem tartalmazhat bármilyen ékezetes karaktert (pl. ő)!"_s,
               u"Szeretné átnevezni a már csatolt fájlokat ékezet nélkülire?"_s, QString())) {
        for (const Attachment& a : attachments())
            if (text::ek_kark(r.text(a.field(2)).trimmed()) && !atnevez(a))
                return {};
    }
    const XmlRun run = xml_keszit(m_session, m_db, r, m_session.area(u"obr"_s), defaults().e3301,
                                  state().purlverz);
    if (!run.ok)
        return {};

    QString obrFolder = withSlash(r.text(u"e3302"_s));
    if (obrFolder.isEmpty()) {
        obrFolder = defaults().e3302;
        store(u"e3302"_s, obrFolder);
    }
    QDir().mkpath(obrFolder);
    if (!QFileInfo(obrFolder).isDir()) {
        uzen3sok(u"Az OBR fájlok mappája nem létezik, a program nem tudja létrehozni a mappát!\t"_s,
                 obrFolder, u"Válasszon másik mappát!"_s);
        return {};
    }
    const QDateTime now = QDateTime::currentDateTime();
    // Only ticked rows are looked for, in the folder xml_keszit() reported, since buildObr() zips
    // from there.
    for (const Attachment& a : attachments()) {
        const QString name = r.text(a.field(2)).trimmed();
        if (!r.logical(a.field(3)) || name.isEmpty())
            continue;
        if (!missingAttachment(run.folder, {name}).isEmpty()) {
            uzen2(u"A fájl nincs benne az "_s + r.text(u"e3301"_s).trimmed() + u" mappában:"_s,
                  name);
            return {};
        }
    }
    // The name carries the time to the minute: runs at 09:05:10 and 09:05:50 on one day get the
    // same name, and the second archive replaces the first.
    const QString name = obrFileName(r.text(u"a030"_s), state().pev, state().purlverz2, now);
    const std::optional<QString> sevenZip = archive::findSevenZip(state().pakonyv);
    const ObrOutcome made =
        sevenZip ? buildObr(*sevenZip, run.folder, obrFolder, name) : ObrOutcome{};
    if (!made.ok) {
        uzen2(u"Az állomány tömörítése nem sikerült!"_s,
              u"(Ellenőrizze, hogy a 7za.exe tömörítő a program mappájában van-e!)"_s);
        return {};
    }
    m_made = name;
    m_madeFolder = obrFolder;
    return name;
}

} // namespace filing
