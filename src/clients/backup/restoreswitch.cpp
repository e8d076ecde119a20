#include "clients/backup/restoreswitch.h"

#include "platform/archive/sevenzip.h"
#include "platform/table/database.h"
#include "platform/table/filesync.h"
#include "platform/table/lockfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;
using tbl::LockFile;

namespace clients {

namespace {

const QString kJournalFile = u"visszat.naplo"_s;
const QByteArray kJournalHead = "beszamolo visszatoltes 1";
const QByteArray kJournalEnd = "vege";
const QString kOldSuffix = u".visszat-regi"_s;

QString journalPath(const QString& programFolder)
{
    return programFolder + kJournalFile;
}

QString parentOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

/// One rename, made durable: both folders synced after it.
bool renameDurably(const QString& from, const QString& to, QString* error)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        *error = from + u" -> "_s + to + u": "_s + errnoText();
        return false;
    }
    tbl::syncToDisk(parentOf(to), true);
    if (parentOf(from) != parentOf(to))
        tbl::syncToDisk(parentOf(from), true);
    return true;
}

bool removeDurably(const QString& path, QString* error)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
        *error = path + u": "_s + errnoText();
        return false;
    }
    tbl::syncToDisk(parentOf(path), true);
    return true;
}

bool exists(const QString& path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

/// The journal, or a new one being written (or cut off while it was written).
bool anyJournal(const QString& programFolder)
{
    if (exists(journalPath(programFolder)))
        return true;
    for (const QString& name :
         QDir(programFolder).entryList({kJournalFile + u".*"_s}, QDir::Files | QDir::Hidden))
        if (!name.endsWith(u".lock"_s))
            return true;
    return false;
}

/// The recorded intent of one switch: where the staged files lie and, for each target, whether
/// an old file stood there (it is set aside as "<target>.visszat-regi").
struct Journal
{
    struct Entry
    {
        QString target; ///< relative to the program folder
        bool hadOld = false;
    };
    QString staged; ///< relative to the program folder, ends with '/'
    std::vector<Entry> entries;
};

bool safeRelative(const QString& path)
{
    return !path.isEmpty() && archive::isSafeEntryPath(path) && !path.contains(u'\\') &&
           !path.split(u'/').contains(QString());
}

QByteArray journalText(const Journal& j)
{
    QByteArray out = kJournalHead + '\n' + j.staged.toUtf8() + '\n';
    for (const Journal::Entry& e : j.entries)
        out += (e.hadOld ? "1\t" : "0\t") + e.target.toUtf8() + '\n';
    return out + kJournalEnd + '\n';
}

/// Reads a journal; false when it is not one this program wrote completely.
bool readJournal(const QString& path, Journal* j)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = f.readAll().split('\n');
    // head, staged folder, entries, end, and the empty part after the last line end
    if (lines.size() < 4 || lines[0] != kJournalHead || lines[lines.size() - 2] != kJournalEnd ||
        !lines.last().isEmpty())
        return false;
    j->staged = QString::fromUtf8(lines[1]);
    if (!j->staged.endsWith(u'/') || !safeRelative(j->staged.chopped(1)))
        return false;
    for (qsizetype i = 2; i < lines.size() - 2; ++i) {
        const QByteArray& line = lines[i];
        if (line.size() < 3 || (line[0] != '0' && line[0] != '1') || line[1] != '\t')
            return false;
        const QString target = QString::fromUtf8(line.mid(2));
        if (!safeRelative(target))
            return false;
        j->entries.push_back({target, line[0] == '1'});
    }
    return !j->entries.empty();
}

bool writeJournal(const QString& path, const Journal& j, QString* error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(journalText(j)) < 0 || !f.flush() ||
        ::fsync(f.handle()) != 0 || !f.commit()) {
        *error = path + u": "_s + f.errorString();
        return false;
    }
    tbl::syncToDisk(parentOf(path), true);
    return true;
}

/// Applies a journal: forwards (every old file aside, every staged one in) or backwards.
class Switch
{
public:
    Switch(const QString& programFolder, const Journal& journal, const SwitchStepHook& afterStep)
        : m_program(programFolder), m_j(journal), m_afterStep(afterStep)
    {
    }

    QString target(const Journal::Entry& e) const { return m_program + e.target; }
    QString aside(const Journal::Entry& e) const { return target(e) + kOldSuffix; }
    QString staged(const Journal::Entry& e) const { return m_program + m_j.staged + e.target; }

    bool forward(QString* error)
    {
        for (const Journal::Entry& e : m_j.entries) {
            if (!e.hadOld)
                continue;
            if (!renameDurably(target(e), aside(e), error))
                return false;
            step(u"aside "_s + e.target);
        }
        for (const Journal::Entry& e : m_j.entries) {
            if (!renameDurably(staged(e), target(e), error))
                return false;
            step(u"in "_s + e.target);
        }
        return true;
    }

    /// Every staged file has been moved in: only the set-aside ones are left to remove.
    bool complete() const
    {
        for (const Journal::Entry& e : m_j.entries)
            if (exists(staged(e)))
                return false;
        return true;
    }

    bool finish(QString* error)
    {
        for (const Journal::Entry& e : m_j.entries) {
            if (!e.hadOld)
                continue;
            if (!removeDurably(aside(e), error))
                return false;
            step(u"drop "_s + e.target);
        }
        return dropJournal(error);
    }

    /// Puts every old file back (a set-aside file is there exactly until it is back or
    /// dropped) and removes the new files that had no old one.
    bool undo(QString* error)
    {
        for (auto it = m_j.entries.rbegin(); it != m_j.entries.rend(); ++it) {
            const Journal::Entry& e = *it;
            if (e.hadOld) {
                if (exists(aside(e)) && !renameDurably(aside(e), target(e), error))
                    return false;
            } else if (exists(target(e)) && !exists(staged(e))) {
                if (!removeDurably(target(e), error))
                    return false;
            }
            step(u"back "_s + e.target);
        }
        return dropJournal(error);
    }

private:
    void step(const QString& what) const
    {
        if (m_afterStep)
            m_afterStep(what);
    }
    bool dropJournal(QString* error)
    {
        if (!removeDurably(journalPath(m_program), error))
            return false;
        step(u"journal gone"_s);
        return true;
    }

    QString m_program;
    const Journal& m_j;
    SwitchStepHook m_afterStep;
};

/// Settles a journal that is there, with its lock held.
RecoveryOutcome settle(const QString& programFolder)
{
    using R = RecoveryOutcome::Result;
    const QString path = journalPath(programFolder);
    // A journal cut off while it was written never stood under its name: no rename had begun.
    for (const QString& name :
         QDir(programFolder).entryList({kJournalFile + u".*"_s}, QDir::Files | QDir::Hidden))
        if (!name.endsWith(u".lock"_s))
            QFile::remove(programFolder + name);
    if (!exists(path))
        return {};
    Journal j;
    if (!readJournal(path, &j))
        return {R::Failed, path + u": not a complete journal"_s};
    Switch s(programFolder, j, {});
    QString error;
    if (s.complete())
        return s.finish(&error) ? RecoveryOutcome{R::Finished, {}}
                                : RecoveryOutcome{R::Failed, error};
    return s.undo(&error) ? RecoveryOutcome{R::Undone, {}} : RecoveryOutcome{R::Failed, error};
}

} // namespace

SwitchOutcome switchInto(const QString& programFolder, const QString& stagedRoot,
                         const QStringList& files, const SwitchStepHook& afterStep)
{
    using R = SwitchOutcome::Result;
    const QString path = journalPath(programFolder);
    if (!stagedRoot.startsWith(programFolder) || !stagedRoot.endsWith(u'/'))
        return {R::Failed, stagedRoot + u": not in the program folder"_s};
    Journal j;
    j.staged = stagedRoot.mid(programFolder.size());
    for (const QString& f : files) {
        if (!safeRelative(f))
            return {R::Failed, f + u": not a relative path"_s};
        j.entries.push_back({f, false});
    }
    if (j.entries.empty() || !safeRelative(j.staged.chopped(1)))
        return {R::Failed, stagedRoot + u": nothing to switch"_s};

    std::unique_ptr<LockFile> lock;
    try {
        lock = std::make_unique<LockFile>(path);
        if (!lock->lock(LockFile::kDatabaseByte, 1, LockFile::Type::Write,
                        tbl::engineSettings().lockRetry))
            return {R::Busy, path};
    } catch (const tbl::Error& e) {
        return {R::Failed, e.message()};
    }
    // A switch of an earlier run that was cut off is settled first.
    if (const RecoveryOutcome earlier = settle(programFolder);
        earlier.result == RecoveryOutcome::Result::Failed)
        return {R::Failed, earlier.detail, false};
    // What stands now, with an earlier switch settled, is what an undo puts back.
    for (Journal::Entry& e : j.entries)
        e.hadOld = exists(programFolder + e.target);

    Switch s(programFolder, j, afterStep);
    // Everything on the disk before the first rename: the staged files, their folders and the
    // target folders.
    for (const Journal::Entry& e : j.entries) {
        const QString folder = parentOf(s.target(e));
        if (!QDir().mkpath(folder))
            return {R::Failed, folder + u": cannot be made"_s};
        if (!tbl::syncToDisk(s.staged(e), false))
            return {R::Failed, s.staged(e) + u": "_s + errnoText()};
        tbl::syncToDisk(parentOf(s.staged(e)), true);
        tbl::syncToDisk(folder, true);
        // A set-aside name must be free: an undo puts back whatever stands there.
        QFile::remove(s.aside(e));
        if (exists(s.aside(e)))
            return {R::Failed, s.aside(e) + u": in the way"_s};
    }
    tbl::syncToDisk(programFolder, true);
    QString error;
    if (!writeJournal(path, j, &error))
        return {R::Failed, error};
    if (afterStep)
        afterStep(u"journal"_s);

    if (!s.forward(&error)) {
        QString undoError;
        if (!s.undo(&undoError))
            return {R::Failed, error + u"; "_s + undoError, false};
        return {R::Failed, error};
    }
    if (!s.finish(&error))
        return {R::Failed, error, false}; // the new data stand; the next start drops the rest
    return {};
}

RecoveryOutcome recoverInterruptedRestore(const QString& programFolder)
{
    using R = RecoveryOutcome::Result;
    const QString path = journalPath(programFolder);
    if (!anyJournal(programFolder))
        return {};
    try {
        LockFile lock(path);
        if (!lock.tryLock(LockFile::kDatabaseByte, 1, LockFile::Type::Write))
            return {R::Busy, path};
        return settle(programFolder);
    } catch (const tbl::Error& e) {
        return {R::Failed, e.message()};
    }
}

bool restorePending(const QString& programFolder)
{
    return anyJournal(programFolder);
}

RecoveryOutcome cleanUpEarlierRuns(const QString& programFolder, const QString& backupFolder)
{
    using R = RecoveryOutcome::Result;
    const QString path = journalPath(programFolder);
    RecoveryOutcome out;
    try {
        // Without a journal no lock file is made (a program folder that cannot be written
        // is reported where it is written).
        std::unique_ptr<LockFile> lock;
        if (anyJournal(programFolder)) {
            lock = std::make_unique<LockFile>(path);
            if (!lock->tryLock(LockFile::kDatabaseByte, 1, LockFile::Type::Write))
                return {R::Busy, path};
            out = settle(programFolder);
            if (out.result == R::Failed)
                return out; // the work folders may still be needed to settle it
        }
        removeStaleWorkFolders(programFolder, QString::fromLatin1(kRestoreWorkPrefix));
    } catch (const tbl::Error& e) {
        return {R::Failed, e.message()};
    }
    removeStaleWorkFolders(programFolder, QString::fromLatin1(kBackupWorkPrefix));
    if (!backupFolder.isEmpty() && QDir(backupFolder) != QDir(programFolder))
        removeStaleWorkFolders(backupFolder, QString::fromLatin1(kBackupWorkPrefix));
    return out;
}

} // namespace clients
