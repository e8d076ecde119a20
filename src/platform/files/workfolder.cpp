#include "platform/files/workfolder.h"

#include "platform/table/error.h"
#include "platform/table/lockfile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <utility>

using namespace Qt::StringLiterals;
using tbl::LockFile;

namespace files {

namespace {

const QString kHolderFile = QString::fromLatin1(kWorkFolderHolder);
// The lock file while it is made and locked, before it gets its name.
const QString kFreshHolderFile = kHolderFile + u".uj"_s;
// A work folder without its lock file under its name is taken for stale only after this long:
// its run may be between making it and locking the lock file.
constexpr qint64 kUnheldGraceSeconds = 60;

WorkFolderStep& pause()
{
    static WorkFolderStep step;
    return step;
}

/// The time of the folder's own file system: the modification time of a folder made there
/// now (one of the prefix's own, which goes at once; a run killed meanwhile leaves it empty
/// for the next clean-up). The clocks of two workstations on a shared folder need not agree,
/// but the file server stamps both folders. The local clock when nothing can be made there.
QDateTime folderNow(const QString& parent, const QString& prefix)
{
    const QTemporaryDir probe(QDir(parent).filePath(prefix + u"XXXXXX"_s));
    const QDateTime stamped =
        probe.isValid() ? QFileInfo(probe.path()).lastModified() : QDateTime();
    return stamped.isValid() ? stamped : QDateTime::currentDateTime();
}

/// A lock file under `path` ("<path>.lock") whose lock nobody holds: its run is gone. False
/// when there is none or a run holds it.
bool unheld(const QString& path)
{
    if (!QFileInfo::exists(LockFile::lockPathFor(path)))
        return false;
    LockFile lock(path);
    return lock.tryLock(LockFile::kDatabaseByte, 1, LockFile::Type::Write);
}

} // namespace

WorkFolderStep setWorkFolderStep(WorkFolderStep step)
{
    return std::exchange(pause(), std::move(step));
}

WorkFolder::WorkFolder(const QString& parent, const QString& prefix)
    : m_dir(QDir(parent).filePath(prefix + u"XXXXXX"_s))
{
    if (!m_dir.isValid()) {
        m_error = m_dir.errorString();
        return;
    }
    try {
        // Locked before it gets its name: a lock file under its name is held from its first
        // moment, so one that nobody holds is a dead run's, whoever looks at it and when.
        auto lock = std::make_unique<LockFile>(m_dir.filePath(kFreshHolderFile));
        if (const WorkFolderStep step = pause())
            step(m_dir.path());
        if (!lock->tryLock(LockFile::kDatabaseByte, 1, LockFile::Type::Write)) {
            m_error = m_dir.path() + u": held"_s;
            return;
        }
        const QByteArray from =
            QFile::encodeName(LockFile::lockPathFor(m_dir.filePath(kFreshHolderFile)));
        const QByteArray to = QFile::encodeName(LockFile::lockPathFor(m_dir.filePath(kHolderFile)));
        if (std::rename(from.constData(), to.constData()) != 0) {
            m_error = m_dir.path() + u": its lock file cannot be named"_s;
            return;
        }
        m_lock = std::move(lock);
    } catch (const tbl::Error& e) {
        m_error = e.message();
    }
}

WorkFolder::~WorkFolder()
{
    // Removed while still held, so that no one takes it for stale half-way.
    if (m_lock)
        m_dir.remove();
}

QStringList removeStaleWorkFolders(const QString& parent, const QString& prefix)
{
    QStringList left;
    if (parent.isEmpty())
        return left;
    const QDir dir(parent);
    const QStringList names = dir.entryList(
        {prefix + u'*'}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    QDateTime now;
    for (const QString& name : names) {
        if (!name.startsWith(prefix)) // the name filter ignores case
            continue;
        const QString folder = dir.filePath(name);
        const QDir in(folder);
        try {
            const bool named = QFileInfo::exists(LockFile::lockPathFor(in.filePath(kHolderFile)));
            if (named) {
                if (!unheld(in.filePath(kHolderFile)))
                    continue; // a running process works there
            } else {
                // Being made, or its run died before its lock file got its name: a lock that
                // is held says which; otherwise only age tells.
                const QString fresh = in.filePath(kFreshHolderFile);
                if (QFileInfo::exists(LockFile::lockPathFor(fresh)) && !unheld(fresh))
                    continue;
                if (!now.isValid())
                    now = folderNow(parent, prefix);
                if (QFileInfo(folder).lastModified().secsTo(now) < kUnheldGraceSeconds)
                    continue;
            }
            if (!QDir(folder).removeRecursively())
                left << folder;
        } catch (const tbl::Error&) {
            left << folder;
        }
    }
    return left;
}

} // namespace files
