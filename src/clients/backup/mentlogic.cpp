/*
 * Checks what the user entered on the backup form, prepares the destination and runs the backup
 * with messages and a progress window. mentes() deals with the folder, and run() then names the
 * archive, asks before replacing one, stores the settings, finds the archiver and starts
 * runBackup(). A wrong place returns the focus to the path field; a later stop leaves the form
 * open without moving it. The settings live in the table `beall`, read before the form opens and
 * written once the user has agreed to the backup.
 */
#include "clients/backup/mentlogic.h"

#include "clients/clientpaths.h"
#include "clients/messages.h"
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

constexpr int kSettingWidth = 30; // beall.mentm

// The text for the user; the technical detail in the outcome goes to the log instead. The folder
// appears only when it cannot be written to.
QString failureReason(const BackupOutcome& o, const QString& folder)
{
    using R = BackupOutcome::Result;
    switch (o.result) {
    case R::NoData:
        return u"A mentendő adatok nem találhatók."_s;
    case R::CannotWrite:
        return u"A mentés helyére nem lehet írni: "_s + folder;
    case R::CopyFailed:
        return u"Az adatállományok nem olvashatók."_s;
    case R::ArchiverFailed:
        return kArchiverFailed;
    case R::CannotReplace:
        return u"A korábbi mentés nem cserélhető le."_s;
    case R::Done:
        break;
    }
    return {};
}

} // namespace

QString backupDestination(const QString& vegut, const QString& programFolder)
{
    return localFolder(vegut, programFolder);
}

QString defaultBackupFolder(const QString& programFolder)
{
    // Passes through the same conversion as a typed path, so mentes() can compare the two results
    // directly.
    return backupDestination(progtables::kBackupFolder, programFolder);
}

int startingArchiver(int stored)
{
    // 2 stays 2, while 0 or 4 becomes 1.
    return stored >= 1 && stored <= 3 ? stored : 1;
}

bool readProgramSettings(const std::function<void(tbl::WorkArea& beall)>& read)
{
    // Turns true only after `read` has returned, so a failure in opening or reading leaves it
    // false. The work area belongs to the session inside the lambda; `read` must copy what it
    // needs and not keep the reference.
    bool done = false;
    nyithiba([&] {
        tbl::DataSession s;
        const auto db =
            s.openDatabase(progtables::databasePath(state().pakonyv), tbl::OpenMode::Shared);
        tbl::WorkArea& beall = s.use(db, u"beall"_s, u"beall"_s, tbl::OpenMode::Shared);
        beall.goTop();
        read(beall);
        done = true;
    });
    return done;
}

std::optional<BackupSettings> readBackupSettings()
{
    BackupSettings b;
    if (!readProgramSettings([&](tbl::WorkArea& beall) {
            b.mentm = beall.text(u"mentm"_s);
            b.mentpr = int(beall.number(u"mentpr"_s).toInt64());
        }))
        return std::nullopt;
    return b;
}

QString backupTitle(bool client)
{
    const RunState& st = state();
    if (client)
        return st.pvkod + u" ügyfél "_s + QString::number(st.pev) + u" évi adatainak mentése!"_s;
    return u"Teljes állomány mentése"_s;
}

// 'A' alone means one client and year; any other character gives a full backup.
mentLogic::mentLogic(QChar mit) : m_client(mit == u'A') {}

QString mentLogic::title() const
{
    return backupTitle(m_client);
}

mentLogic::Outcome mentLogic::mentes()
{
    // Works on a copy: `vut` keeps the text as typed, and that is what storeSettings() saves.
    QString vegut = vut.trimmed();
    if (vegut.isEmpty()) {
        uzen1(clients::kEnterBackupPlace);
        return {false, Focus::Destination};
    }
    // Removes a single separator, so "D:\Mentes\" and "D:\Mentes" lead to the same folder.
    if (vegut.endsWith(u'\\') || vegut.endsWith(u'/'))
        vegut.chop(1);
    // Blanks at the ends are already trimmed, so only one inside the path is refused.
    if (vegut.contains(u' ')) {
        uzen1(kNoBlankInPlace);
        return {false, Focus::Destination};
    }
    const QString folder = backupDestination(vegut, state().pakonyv);
    if (folder.isEmpty()) {
        uzen1(clients::kEnterBackupPlace);
        return {false, Focus::Destination};
    }
    if (!QFileInfo(folder).isDir()) {
        // The program's own folder of backups is made without a question: the user did
        // not name it.
        if (folder != defaultBackupFolder(state().pakonyv) &&
            !uzen3(u"A megadott mappa nem létezik! Létrehozza?"_s))
            return {false, Focus::Destination};
        // The folder is looked at again after mkpath(), so the backup goes on only with a folder
        // that is really there.
        if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
            uzen1(u"A mappát a program nem tudta létrehozni."_s);
            return {false, Focus::Destination};
        }
    }
    // Cleared before each attempt, so after a failure no path from an earlier backup remains.
    m_archivePath.clear();
    // The form closes only when the backup succeeded.
    return {run(folder), Focus::None};
}

bool mentLogic::run(const QString& folder)
{
    RunState& st = state();
    if (!QFileInfo(st.pakonyv).isDir()) {
        uzen1(clients::kNoFolder + st.pakonyv);
        return false;
    }
    const BackupKind kind = m_client ? BackupKind::Client : BackupKind::Full;
    const Archiver archiver = archiverOfNumber(vt);
    // The folder is joined without a separator, so it must already end with one. The time is read
    // once here, and the same path serves the question, the job and the closing message.
    const QString path = folder + backupArchiveName(kind, st.pvkod, st.pev, now()) + u'.' +
                         archiverExtension(archiver);
    if (QFileInfo::exists(path)) {
        // Something other than a file, such as a folder of that name, cannot be replaced by the
        // archive, so no question is asked.
        if (!QFileInfo(path).isFile()) {
            uzen2(u"A korábbi mentés nem törölhető!"_s, path);
            return false;
        }
        st.vissza = false;
        // "Igen": the new archive takes its place once it is complete.
        if (!uzen4(u"Törölhető a korábbi mentés?"_s, path))
            return false;
    }
    // Stored before the archiver is looked for, so the choices are kept even if the backup then
    // fails.
    storeSettings();
    // runBackup() opens the database files through connections of its own; the session's are
    // closed first so they do not stand in the way.
    session().closeDatabases();

    const std::optional<QString> exe = findArchiver(archiver, st.pakonyv);
    if (!exe) {
        uzen1(archiverNotFound(archiver));
        return false;
    }
    BackupJob job;
    job.kind = kind;
    job.programFolder = st.pakonyv;
    // Code "001" and year 2023 give "00123". A full backup leaves the name empty.
    job.clientFolderName = m_client ? st.pvkod.trimmed() + yearDigits(st.pev) : QString();
    job.archivePath = path;
    job.archiver = archiver;
    job.executable = *exe;
    BackupOutcome outcome;
    // Without a code the folder name would be just the two digits of the year, so this is reported
    // as no data and nothing is started.
    if (m_client && st.pvkod.trimmed().isEmpty()) {
        outcome.result = BackupOutcome::Result::NoData;
    } else {
        ProgressWindow window(kBackupTitle, u"Kis türelmet kérek!"_s, parent);
        window.start();
        // The callback may refer to the local window because runBackup() calls it only while it is
        // running.
        outcome = runBackup(job, [&](int percent) { window.setPercent(percent); });
        window.finish();
    }
    if (outcome.result != BackupOutcome::Result::Done) {
        qWarning().noquote() << "backup failed:" << outcome.detail;
        uzen2(kBackupFailed, failureReason(outcome, folder));
        return false;
    }
    // Set only on success, after clearing in mentes().
    m_archivePath = path;
    uzen2(kBackupDone, path);
    return true;
}

void mentLogic::storeSettings() const
{
    const RunState& st = state();
    // A folder chosen in the dialog may be longer than the setting: cut, it would name
    // another folder, so the stored one stays.
    const bool storeFolder = vut.size() <= kSettingWidth;
    try {
        tbl::DataSession s;
        const auto db = s.openDatabase(progtables::databasePath(st.pakonyv), tbl::OpenMode::Shared);
        tbl::WorkArea& beall = s.use(db, u"beall"_s, u"beall"_s, tbl::OpenMode::Shared);
        beall.goTop();
        // A refused lock leaves both settings as they were; the function returns nothing, so the
        // caller goes on in either case.
        if (!beall.lockTable())
            return;
        // The archiver number is always written. The folder joins it only up to 30 characters: at
        // 31, only the number changes.
        tbl::Fields fields{{u"mentpr"_s, tbl::Value(vt)}};
        if (storeFolder)
            fields.push_back({u"mentm"_s, tbl::Value(vut)});
        beall.replace(fields);
        beall.unlock();
    } catch (const tbl::Error& e) {
        // Not stored, as with a refused lock; the backup goes on.
        qWarning().noquote() << "backup settings not stored:" << e.message();
    }
}

} // namespace clients
