#include "platform/files/workfolder.h"

#include "platform/table/error.h"
#include "platform/table/lockfile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;
using tbl::LockFile;

namespace files {

namespace {

const QString kHolderFile = QString::fromLatin1(kWorkFolderHolder);
// A work folder without its lock file is taken for stale only after this long: it may be
// between its creation and its lock.
constexpr qint64 kUnheldGraceSeconds = 60;

} // namespace

WorkFolder::WorkFolder(const QString& parent, const QString& prefix)
    : m_dir(QDir(parent).filePath(prefix + u"XXXXXX"_s))
{
    if (!m_dir.isValid()) {
        m_error = m_dir.errorString();
        return;
    }
    try {
        m_lock = std::make_unique<LockFile>(m_dir.filePath(kHolderFile));
        if (!m_lock->tryLock(LockFile::kDatabaseByte, 1, LockFile::Type::Write)) {
            m_lock.reset();
            m_error = m_dir.path() + u": held"_s;
        }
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
    for (const QString& name : names) {
        if (!name.startsWith(prefix)) // the name filter ignores case
            continue;
        const QString folder = dir.filePath(name);
        const QString holder = QDir(folder).filePath(kHolderFile);
        try {
            std::unique_ptr<LockFile> lock;
            if (QFileInfo::exists(LockFile::lockPathFor(holder))) {
                lock = std::make_unique<LockFile>(holder);
                if (!lock->tryLock(LockFile::kDatabaseByte, 1, LockFile::Type::Write))
                    continue; // a running process works there
            } else if (QFileInfo(folder).lastModified().secsTo(QDateTime::currentDateTime()) <
                       kUnheldGraceSeconds) {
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
