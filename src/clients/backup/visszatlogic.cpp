/*
 * Carries a restore from the user's request to its last message: the path and archive name are
 * checked, consent is asked, runRestore() does the work and its outcome becomes a dialog. A
 * request goes from visszatoltes() through restore() to restoreShowingProgress(), and a client
 * archive then updates the register from the data just put in place. Two further functions settle
 * a restore that was cut off earlier, at program start or before a client is opened. The shared
 * session's databases are closed before files are switched and after a recovery that changed them,
 * because open handles could refer to replaced files.
 */
#include "clients/backup/visszatlogic.h"

#include "clients/backup/mentlogic.h"
#include "clients/backup/restoreswitch.h"
#include "clients/clientpaths.h"
#include "clients/messages.h"
#include "clients/register/cegadatcore.h"
#include "database/createab.h"
#include "database/index.h"
#include "platform/forms/progresswindow.h"
#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace clients {

namespace {

const QString kFailed = u"A visszatöltés nem sikerült!"_s;
const QString kNotDone = u"Az adatok visszatöltése nem történt meg!"_s;
// Tells of a switch cut off in this run, whose journal is left for the next start; kNotSettled
// reports that settling it later failed too.
const QString kSettledAtStart =
    u"A visszatöltés nem fejeződött be: a program következő indításakor az adatok rendbe kerülnek."_s;
const QString kNotSettled =
    u"Egy megszakadt visszatöltést a program nem tudott befejezni, az adatok nem használhatók!"_s;

} // namespace

void showRestoreFailure(const RestoreOutcome& o, bool client)
{
    using R = RestoreOutcome::Result;
    // Logged before the dialogs because most of them leave `detail` out; WrongKind alone shows it
    // to the user.
    qWarning().noquote() << "restore failed:" << o.detail;
    switch (o.result) {
    case R::Unreadable:
    case R::ExtractFailed:
        uzen2(kFailed, u"A mentett fájl sérült vagy nem olvasható."_s);
        return;
    case R::BadContent:
        uzen2(kFailed, u"A mentett fájl tartalma nem felel meg a mentés nevének."_s);
        return;
    case R::BadData:
        uzen2(kFailed, u"A mentett adatok hibásak."_s);
        return;
    case R::WrongKind:
        uzen2(kFailed, u"A mentésben a(z) %1 helyén más adatállomány van."_s.arg(o.detail));
        return;
    case R::CannotWrite:
        uzen2(kFailed, u"A program mappájába nem lehet írni: "_s + state().pakonyv);
        return;
    case R::InUse:
        // A client restore needs one client's data free, a full one the whole installation, so the
        // two get different texts.
        uzen2(client ? clients::kInUse : u"Jelenleg másik felhasználó is használja a programot!"_s,
              kNotDone);
        return;
    case R::MoveFailed:
        uzen2(kFailed, u"Az adatok nem kerültek a helyükre, a korábbi adatok megmaradtak."_s);
        return;
    case R::Interrupted:
        uzen2(kFailed, kSettledAtStart);
        return;
    case R::Done:
        return;
    }
}

QString recoverAtStart(const QString& programFolder)
{
    // The backups' destination, where a killed backup leaves its work folder.
    QString backupFolder;
    // The destination has to be known before cleanUpEarlierRuns(), which takes it as an argument.
    // A missing database or a blank `mentm` leaves it empty.
    const QString path = progtables::databasePath(programFolder);
    if (QFileInfo(path).isFile()) {
        // With no restore to settle the database is opened in the run's session, where the
        // start-up steps that follow find it open; a restore being settled may replace the
        // file, so then it is opened apart and closed before.
        const bool settling = restorePending(programFolder);
        try {
            // The local session ends with this block, so its work area is gone before the recovery
            // may replace the file underneath it.
            tbl::DataSession s;
            auto& beall = s.use(settling ? tbl::Database::open(path, tbl::OpenMode::Shared)
                                         : session().openDatabase(path, tbl::OpenMode::Shared),
                                u"beall"_s, u"beall"_s, tbl::OpenMode::Shared);
            beall.goTop();
            if (!beall.eof() && !beall.text(u"mentm"_s).trimmed().isEmpty())
                backupFolder = backupDestination(beall.text(u"mentm"_s).trimmed(), programFolder);
        } catch (const tbl::Error&) {
            // Without the settings only the program folder is cleaned.
        }
    }
    const RecoveryOutcome r = cleanUpEarlierRuns(programFolder, backupFolder);
    // Everything except Failed lets the start go on, Busy included; the empty text means there is
    // no reason to end the program.
    if (r.result != RecoveryOutcome::Result::Failed)
        return {};
    qWarning().noquote() << "interrupted restore not settled:" << r.detail;
    return kNotSettled;
}

bool recoverBeforeOpening(const QString& programFolder)
{
    // Has to come before the client's data are opened. Finished and Undone both mean that files on
    // disk may have changed, so both drop the open handles; Nothing and Busy keep them.
    const RecoveryOutcome r = recoverInterruptedRestore(programFolder);
    switch (r.result) {
    case RecoveryOutcome::Result::Finished:
    case RecoveryOutcome::Result::Undone:
        // What this run had open may be a file that was just replaced.
        session().closeDatabases();
        return true;
    case RecoveryOutcome::Result::Failed:
        qWarning().noquote() << "interrupted restore not settled:" << r.detail;
        uzen2(kNotSettled, QDir::toNativeSeparators(programFolder));
        return false;
    case RecoveryOutcome::Result::Nothing:
    case RecoveryOutcome::Result::Busy: // another user's restore, which holds the data itself
        return true;
    }
    return true;
}

bool restoreShowingProgress(const RestoreJob& job, QWidget* parent)
{
    const bool client = job.kind == BackupKind::Client;
    // Our own handles would stand in the way of the exclusive hold the switch needs. They are not
    // reopened here, even after a failure, so callers such as finishClient() open what they need
    // afresh.
    session().closeDatabases();
    RestoreOutcome outcome;
    {
        // The inner block ends the progress window's life before a failure message is shown. The
        // callback may capture the window by reference because runRestore() returns inside the
        // same block.
        ProgressWindow window(u"A D A T O K   V I S S Z A T Ö L T É S E"_s,
                              u"Kis türelmet kérek!"_s, parent);
        window.start();
        outcome = runRestore(job, [&](int percent) { window.setPercent(percent); });
        window.finish();
    }
    if (outcome.result != RestoreOutcome::Result::Done) {
        showRestoreFailure(outcome, client);
        return false;
    }
    if (!client) {
        // Runs only after a successful full restore. A table that could not be marked does not
        // turn the result into a failure, as the restored data are already in place.
        const QStringList unmarked = indextor(job.programFolder);
        if (!unmarked.isEmpty())
            qWarning().noquote() << "restore: not marked for a rebuild:" << unmarked.join(u", ");
    }
    return true;
}

QString restoreArchivePath(const QString& vegut, const QString& programFolder)
{
    // With "C:\ment\a.7z" the last slash is at index 7, so the name is "a.7z" and "C:/ment/" goes
    // to localFolder(). Without a slash the index is -1, mid(0) keeps the whole text as the name
    // and the program folder is used. A path ending in a slash has no name and gives an empty
    // result.
    QString p = vegut.trimmed();
    p.replace(u'\\', u'/');
    const qsizetype slash = p.lastIndexOf(u'/');
    const QString name = p.mid(slash + 1);
    if (name.isEmpty())
        return {};
    const QString folder =
        slash < 0 ? programFolder : localFolder(p.left(slash + 1), programFolder);
    return (folder.isEmpty() ? u"/"_s : folder) + name;
}

QString visszatLogic::fileFilter() const
{
    // Number 1 selects 7z, any other number the RAR filter. This only narrows the dialog;
    // restore() tests the extension again, since the path can also be typed.
    return vt == 1 ? u"*.7z"_s : u"*.rar"_s;
}

visszatLogic::Outcome visszatLogic::visszatoltes()
{
    // Nothing on disk is changed until the checks and questions below have passed. An empty path
    // or one with a space sends the focus back to the field; the other refusals leave it alone.
    const RunState& st = state();
    const QString vegut = vut.trimmed();
    if (vegut.isEmpty()) {
        uzen1(u"Adja meg a visszatöltendő fájlt!"_s);
        return {false, Focus::Path};
    }
    if (vegut.contains(u' ')) {
        uzen1(u"A visszatöltendő fájl neve és elérési útja ne tartalmazzon szóközt!"_s);
        return {false, Focus::Path};
    }
    const QString path = restoreArchivePath(vegut, st.pakonyv);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        uzen1(u"A megadott fájl nem létezik!"_s);
        return {};
    }
    const QString fnev = QFileInfo(path).fileName();
    const BackupName name = parseBackupName(fnev);
    if (name.kind == BackupName::Kind::Foreign) {
        uzen1(clients::kNotOurBackup);
        return {};
    }
    const bool client = name.kind == BackupName::Kind::Client;
    // A client name carries two year digits, so "23" is shown as "2023"; a full archive has
    // "összes" there and gets no prefix.
    if (!uzen3i(kRestoreWhat + name.vkod + u"  Év: "_s + (client ? u"20"_s + name.vev : name.vev),
                kBackupTime + name.moment, clients::kStartRestore))
        return {};
    // A full archive needs a second consent and is not compared with the open client. A client
    // archive must match in both code and year: with 001 and 2023 open, the parts "001" and "23"
    // pass, while "001" and "22" are refused.
    if (!client) {
        if (!uzen3i({},
                    u"Biztosan felül akarja írni az összes ügfél összes évi adatait a mentésben "
                    u"található adatokkal?"_s,
                    {}))
            return {};
    } else if (name.vkod != st.pvkod || name.vev != yearDigits(st.pev)) {
        uzen12(u"A mentés nem az aktuális ügyfél adataiból készült. Visszatölteni itt csak a "_s +
                   st.pvkod + u" kódú ügyfél "_s + QString::number(st.pev) +
                   u" évi adatait tudja."_s,
               u"Mentett ügyfél: "_s + name.vkod + u" mentés éve: 20"_s + name.vev);
        return {};
    }
    return {restore(path, name), Focus::None};
}

bool visszatLogic::restore(const QString& path, const BackupName& name)
{
    const RunState& st = state();
    if (!QFileInfo(st.pakonyv).isDir()) {
        uzen1(clients::kNoFolder + st.pakonyv);
        return false;
    }
    const Archiver archiver = archiverOfNumber(vt);
    // Compared without regard to case, so ".RAR" matches "rar". It comes before the search for the
    // program, so a wrong choice of archiver is reported first.
    if (!path.endsWith(u'.' + archiverExtension(archiver), Qt::CaseInsensitive)) {
        uzen1(u"A mentett file nem ezzel a tömörítővel készült!"_s);
        return false;
    }
    const std::optional<QString> exe = findArchiver(archiver, st.pakonyv);
    if (!exe) {
        uzen1(archiverNotFound(archiver));
        return false;
    }
    const bool client = name.kind == BackupName::Kind::Client;
    // Code and year digits joined give the folder the archive must hold: "001" and "23" make
    // "00123". A full archive leaves it empty.
    if (!restoreShowingProgress({.kind = client ? BackupKind::Client : BackupKind::Full,
                                 .programFolder = st.pakonyv,
                                 .clientFolderName = client ? name.vkod + name.vev : QString(),
                                 .archivePath = path,
                                 .archiver = archiver,
                                 .executable = *exe},
                                parent))
        return false;
    // The data are already switched, so trouble in this step does not undo the restore or change
    // the result.
    if (client)
        finishClient();
    uzen12(kRestoreDone, kRestartProgram);
    return true;
}

void visszatLogic::finishClient()
{
    const RunState& st = state();
    // The register row follows the restored copy of the client's data.
    if (!cegnyit())
        return;
    tbl::DataSession& s = session();
    tbl::WorkArea& ceg = s.area(u"ceg"_s);
    try {
        // Opened only now, after the switch, so that the row read is the restored one.
        const auto db = s.openDatabase(cegallPath(st.pkonyv), tbl::OpenMode::Shared);
        closeIfOpen(u"cegall"_s);
        tbl::WorkArea& cegall = s.use(db, u"cegall"_s, u"cegall"_s, tbl::OpenMode::Shared);
        cegall.goTop();
        // cegadat() expects the caller to hold the lock of the side written, here the register, as
        // `false` copies from `cegall` to `ceg`. Without the lock the register row stays as it
        // was.
        if (ceg.lockTable()) {
            cegadat(ceg, cegall, false);
            ceg.unlock();
        }
    } catch (const tbl::Error& e) {
        // An error may come before or after the lock was taken, so it is released here too.
        ceg.unlock();
        qWarning().noquote() << "restore: register row not updated:" << e.message();
    }
    closeIfOpen(u"cegall"_s);
    closeIfOpen(u"ceg"_s);
}

} // namespace clients
