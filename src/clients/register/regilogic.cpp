/*
 * Asks the questions and shows the messages of the older backup, erase and restore, and starts the
 * work once the user agrees. open must come first: it fills the public fields vf, vut and vt from
 * the stored settings, after which the form changes them and calls mentes, torol or visszatoltes.
 * These three find the place through destination, and the backup and the restore are tied together
 * by MENTES.PAR, which run writes and visszatoltes checks. The open client, the year and the
 * program folder are read from state() at each call.
 */
#include "clients/register/regilogic.h"

#include "clients/clientpaths.h"
#include "clients/backup/mentcore.h"
#include "clients/backup/mentlogic.h"
#include "clients/messages.h"
#include "clients/backup/visszatcore.h"
#include "clients/backup/visszatlogic.h"
#include "platform/forms/progresswindow.h"
#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace clients {

namespace {

// run writes these marks, and mentes and visszatoltes compare against them. They must keep their
// lengths of 3 and 2, because MentesPar::text cuts the fields to those widths.
const QString kAllClients = u"***"_s;
const QString kAllYears = u"**"_s;
// The trailing blanks separate the name from kBackupTime, which is joined straight on to it.
const QString kOwnName = u"Program: Beszámolókészítő program  "_s;

/// Arj and WinRAR tell a missing program in two lines, 7-Zip in one.
void archiverMessage(Archiver a, const QString& text)
{
    if (a == Archiver::SevenZip)
        uzen1(text);
    else
        uzen2(text, {});
}

} // namespace

regiLogic::regiLogic(QChar mit) : m_client(mit == u'A') {}

QString regiLogic::title() const
{
    return backupTitle(m_client);
}

bool regiLogic::open()
{
    // The values as read are kept apart from the editable fields so that storeSettings can tell
    // whether anything changed.
    const bool opened = readProgramSettings([&](tbl::WorkArea& beall) {
        m_storedDrive = beall.text(u"meghajt"_s);
        m_storedFolder = beall.text(u"mentm"_s);
        m_storedArchiver = int(beall.number(u"mentpr"_s).toInt64());
    });
    vf = m_storedDrive;
    vut = m_storedFolder;
    // A stored number outside 1 to 4 becomes 1 in the form, while m_storedArchiver keeps the raw
    // value. With 0 stored, vt is 1, so storeSettings sees a difference and writes the corrected
    // number at the next run.
    vt = m_storedArchiver >= 1 && m_storedArchiver <= 4 ? m_storedArchiver : 1;
    return opened;
}

QString regiLogic::destination() const
{
    return olderDestination(vm, vf, vut, state().pakonyv);
}

QString regiLogic::browseStart() const
{
    return backupDestination(vut, state().pakonyv);
}

bool regiLogic::acceptDrive(const QString& typed, bool diskettesOnly)
{
    // Case and outer blanks do not matter, so " a: " passes. An empty entry is refused when
    // diskettesOnly is set; without it whatever is typed passes.
    const QString d = typed.trimmed().toUpper();
    if (!diskettesOnly || d == u"A:" || d == u"B:")
        return true;
    uzen1(u"A meghajtó csak A: vagy B: lehet!"_s);
    return false;
}

QWidget* regiLogic::formParent()
{
    return state().foablak.data();
}

bool regiLogic::blankInFolder() const
{
    // The namespace has to be written out, because the member of the same name hides the free
    // function here.
    if (clients::blankInFolder(vm, vut)) {
        uzen1(kNoBlankInPlace);
        return true;
    }
    return false;
}

bool regiLogic::mentes()
{
    if (blankInFolder())
        return false;
    // This is the place as the user typed it, for the questions only; the files are reached
    // through destination.
    QString shown = vm == 1 ? vf.trimmed() : vut.trimmed();
    if (shown.endsWith(u'\\'))
        shown.chop(1);
    const QString folder = destination();
    if (folder.isEmpty()) {
        uzen1(clients::kEnterBackupPlace);
        return false;
    }
    // The parameter file decides which question is asked. If it is there, the question tells what
    // the earlier backup holds; if not, a general warning about overwriting is shown.
    const QString parPath = folder + QLatin1String(kParameterFile);
    if (QFileInfo::exists(parPath)) {
        const std::optional<MentesPar> par = MentesPar::read(parPath);
        // A parameter file that exists but cannot be parsed stops the backup, as nobody could be
        // told what would be overwritten.
        if (!par) {
            uzen2(kReadError, {});
            return false;
        }
        const QString who = par->clients == kAllClients
                                ? u" az összes ügyfél "_s
                                : u" a "_s + par->clients + u" sorszámú ügyfél "_s;
        const QString what = par->years == kAllYears
                                 ? u"összes évi adatainak mentése található."_s
                                 : par->years + u" évi adatainak mentése található."_s;
        // For a backup with another program's code the name stays empty, and the question gives
        // only its contents and date.
        const QString name = par->program == QLatin1String(kOwnProgramCode) ? kOwnName : QString();
        if (!uzen3i(u"A mentés helyén"_s + who + what, name + kBackupTime + par->dateText(),
                    u"Törölhető a megadott helyen ("_s + shown + u") szereplő korábbi mentés?"_s))
            return false;
    } else if (!uzen3i(u"Ha a megadott helyen ("_s + shown + u")"_s,
                       u"korábbi mentést található, az törlésre kerül!"_s,
                       u"Folytatja a mentés?"_s)) {
        return false;
    }
    run(folder);
    return true;
}

// Writes one backup to `folder`, which mentes has already had confirmed. The order matters: the
// destination is tried first by opening the parameter file, then the settings are stored and the
// tables closed, then the archiver runs, and the parameter file is committed last. Each failure
// shows its own message and returns nothing, since the form closes anyway.
void regiLogic::run(const QString& folder)
{
    const RunState& st = state();
    if (!QFileInfo(st.pakonyv).isDir()) {
        uzen2(clients::kNoFolder + st.pakonyv, {});
        return;
    }
    // The parameter file takes its place only together with a completed archive.
    QSaveFile par(folder + QLatin1String(kParameterFile));
    if (!par.open(QIODevice::WriteOnly)) {
        uzen2(kWriteError, {});
        return;
    }
    MentesPar p;
    // For client 001 in 2023 the fields become "001" and "23"; a full backup gets "***" and "**".
    p.clients = m_client ? st.pvkod.trimmed() : kAllClients;
    p.years = m_client ? yearDigits(st.pev) : kAllYears;
    p.program = QLatin1String(kOwnProgramCode);
    p.date = QDate::currentDate();
    par.write(p.text());

    // Stored before the archiver is looked for, so the user's choices are kept even when the
    // backup then fails.
    storeSettings();
    // The session's tables are closed before the archiver starts to read the program folder, so
    // that the session does not hold them open meanwhile.
    session().closeDatabases();

    const Archiver archiver = olderArchiver(vt);
    const std::optional<QString> exe = findArchiver(archiver, st.pakonyv);
    if (!exe) {
        par.cancelWriting();
        archiverMessage(archiver, archiverNotFound(archiver));
        return;
    }
    BackupJob job;
    job.kind = m_client ? BackupKind::Client : BackupKind::Full;
    job.programFolder = st.pakonyv;
    job.clientFolderName = m_client ? st.pvkod.trimmed() + yearDigits(st.pev) : QString();
    job.archivePath =
        folder + olderArchiveName(m_client, st.pvkod, st.pev) + u'.' + archiverExtension(archiver);
    job.archiver = archiver;
    job.executable = *exe;
    // Declared outside the block below so that it outlives the progress window, which is gone
    // before a result message appears.
    BackupOutcome outcome;
    {
        ProgressWindow window(kBackupTitle, u"Kis türelmet kérek!"_s, parent);
        window.start();
        outcome = runBackup(job, [&](int percent) { window.setPercent(percent); });
        window.finish();
    }
    if (outcome.result != BackupOutcome::Result::Done) {
        par.cancelWriting();
        qWarning().noquote() << "backup failed:" << outcome.detail;
        uzen2(kBackupFailed, kArchiverFailed);
        return;
    }
    // Up to this point an earlier MENTES.PAR is still in place; commit replaces it in one step.
    if (!par.commit()) {
        uzen2(kWriteError, {});
        return;
    }
    uzen2(kBackupDone, job.archivePath);
}

void regiLogic::storeSettings() const
{
    // The folder is compared without outer blanks, so padding in the stored text does not cause a
    // needless write to a shared table.
    if (vf == m_storedDrive && vut.trimmed() == m_storedFolder.trimmed() && vt == m_storedArchiver)
        return;
    // Settings that cannot be stored now are offered again by the next run.
    storeOlderSettings(state().pakonyv, vf, vut, vt);
}

void regiLogic::torol()
{
    const QString drive = vf.trimmed();
    if (!uzen3i(u"Biztosan törölni akarja a "_s + drive + u" lemez tartalmát?"_s, {}, {}))
        return;
    const QString folder = destination();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        uzen2(u"A megadott mappa nem létezik: "_s + drive, {});
        return;
    }
    const RunState& st = state();
    // Built in the same way as in run, so the name depends on the archiver now chosen in the form
    // as well as on the client and year.
    const QString name =
        olderArchiveName(m_client, st.pvkod, st.pev) + u'.' + archiverExtension(olderArchiver(vt));
    // An archive that is not there counts as erased; only a failed removal is reported as an
    // error.
    if (QFileInfo(folder + name).isFile() && !QFile::remove(folder + name)) {
        uzen2(u"A törlés nem sikerült: "_s + folder + name, {});
        return;
    }
    uzen2(u"A törlés kész!"_s, {});
}

// Checks the parameter file, the user's consent, the open client and the archive in turn, and
// touches no data until all have passed. Each refusal returns false, which leaves the program
// running.
bool regiLogic::visszatoltes()
{
    const RunState& st = state();
    if (blankInFolder())
        return false;
    const QString folder = destination();
    const QString parPath = folder + QLatin1String(kParameterFile);
    if (folder.isEmpty() || !QFileInfo(parPath).isFile()) {
        uzen2(u"A megadott helyen nincs mentett adat!"_s, {});
        return false;
    }
    const std::optional<MentesPar> par = MentesPar::read(parPath);
    if (!par) {
        uzen2(kReadError, {});
        return false;
    }
    const bool allClients = par->clients == kAllClients;
    const bool allYears = par->years == kAllYears;
    const QString clientsText = allClients ? u"összes"_s : par->clients;
    const QString yearsText = allYears ? u"összes"_s : par->years;
    if (par->program != QLatin1String(kOwnProgramCode)) {
        uzen2(clients::kNotOurBackup, {});
        return false;
    }
    if (!uzen3i(kRestoreWhat + clientsText + u" Év: "_s + yearsText,
                kOwnName + kBackupTime + par->dateText(), clients::kStartRestore))
        return false;
    // This program writes either every client and year or one client's one year.
    if (allClients != allYears) {
        uzen2(clients::kNotOurBackup, {});
        return false;
    }
    const bool client = !allClients;
    if (client) {
        // The file holds only two digits of the year: "95" becomes "1995" and "23" becomes "2023".
        // Comparing as text works because both sides are two characters long.
        const QString vev = (par->years > u"80"_s ? u"19"_s : u"20"_s) + par->years;
        if (par->clients != st.pvkod || vev != QString::number(st.pev)) {
            uzen12(u"A mentés nem az aktuális cég adataiból készült."_s,
                   u"Lépjen be abba a cégbe, aminek adatait vissza szeretné tölteni"_s);
            return false;
        }
    }
    if (!QFileInfo(st.pakonyv).isDir()) {
        uzen2(clients::kNoFolder + st.pakonyv, {});
        return false;
    }
    // MENTES.PAR does not record the archiver, so the choice in the form decides the extension
    // looked for. A wrong choice therefore ends in the message below about a missing file or
    // another archiver.
    const Archiver archiver = olderArchiver(vt);
    // The name comes from the parameter file, not from the open client: "001" and "23" give
    // "00123", the form olderArchiveName used when saving.
    const QString archivePath = folder + (client ? par->clients + par->years : u"MINDMIND"_s) +
                                u'.' + archiverExtension(archiver);
    if (!QFileInfo(archivePath).isFile()) {
        archiverMessage(archiver,
                        u"Nincs mentett file, vagy nem ezzel a tömörítővel lett a file mentve!"_s);
        return false;
    }
    const std::optional<QString> exe = findArchiver(archiver, st.pakonyv);
    if (!exe) {
        archiverMessage(archiver, archiverNotFound(archiver));
        return false;
    }
    if (!restoreShowingProgress({.kind = client ? BackupKind::Client : BackupKind::Full,
                                 .programFolder = st.pakonyv,
                                 .clientFolderName = client ? par->clients + par->years : QString(),
                                 .archivePath = archivePath,
                                 .archiver = archiver,
                                 .executable = *exe},
                                parent))
        return false;
    uzen2(kRestoreDone, kRestartProgram);
    return true;
}

} // namespace clients
