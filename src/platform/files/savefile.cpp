/*
 * Replaces a file in one step: the new content is written in a work folder beside the target,
 * synced, and renamed over it. A SaveFile goes through open(), writing and commit(), which hands
 * the finished file to putInPlace(). The target keeps its old content until the rename, so a
 * failure at an earlier step costs only the work folder.
 */
#include "platform/files/savefile.h"

#include "platform/table/filesync.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace files {

std::unique_ptr<WorkFolder> workFolderFor(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    removeStaleWorkFolders(folder, QString::fromLatin1(kSaveWorkPrefix));
    return std::make_unique<WorkFolder>(folder, QString::fromLatin1(kSaveWorkPrefix));
}

bool putInPlace(const QString& made, const QString& target, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QByteArray from = QFile::encodeName(made);
    const QByteArray to = QFile::encodeName(target);
    // Synced before the rename; otherwise a power cut could leave the new name pointing at data
    // that never reached the disk.
    if (!tbl::syncToDisk(made))
        return fail(u"%1 cannot be written"_s.arg(target));
    struct stat old;
    // With no old file stat() fails and the new one keeps its own mode. Otherwise the permission
    // bits are carried over: 0100640 & 07777 gives 0640.
    if (::stat(to.constData(), &old) == 0 && ::chmod(from.constData(), old.st_mode & 07777) != 0)
        return fail(u"%1 cannot be given the mode of %2"_s.arg(made, target));
    if (std::rename(from.constData(), to.constData()) != 0)
        return fail(u"%1 cannot be replaced: %2"_s.arg(
            target, QString::fromLocal8Bit(std::strerror(errno))));
    // The file is in place either way; where the folder cannot be synced (some network file
    // systems refuse it) its entry reaches the disk when the system writes it out.
    tbl::syncToDisk(QFileInfo(target).absolutePath(), true);
    return true;
}

SaveFile::SaveFile(const QString& path) : m_target(path)
{
    // Written through a link, as QSaveFile does: the link stays.
    const QFileInfo info(path);
    // The work folder is then made beside the real file, which keeps the rename within one folder
    // tree and does not replace the link itself.
    if (info.isSymLink())
        m_target = info.symLinkTarget();
}

SaveFile::~SaveFile()
{
    discard();
}

bool SaveFile::open(OpenMode mode)
{
    if (isOpen() || !(mode & WriteOnly) || (mode & (ReadOnly | Append))) {
        setErrorString(u"%1 can only be opened once, for writing"_s.arg(m_target));
        return false;
    }
    const QFileInfo existing(m_target);
    if (existing.exists() && (!existing.isFile() || !existing.isWritable())) {
        setErrorString(u"%1 cannot be written"_s.arg(m_target));
        return false;
    }
    // A cancel from before the opening does not count against this writing.
    m_cancelled = false;
    m_work = workFolderFor(m_target);
    if (!m_work->isValid()) {
        setErrorString(m_work->errorString());
        m_work.reset();
        return false;
    }
    setFileName(QDir(m_work->path()).filePath(existing.fileName()));
    // NewOnly refuses a file that already exists; the folder was made just now, so the name should
    // be free. On failure QFile's own error text stays for the caller.
    if (!QFile::open(mode | NewOnly)) {
        m_work.reset();
        return false;
    }
    return true;
}

bool SaveFile::commit()
{
    if (!isOpen() || !m_work)
        return false;
    // The error state is read before close(), which may reset it, and again afterwards, so that a
    // failure in closing counts too.
    bool ok = !m_cancelled && flush() && error() == NoError;
    close();
    ok = ok && error() == NoError;
    if (!ok && error() == NoError)
        setErrorString(m_cancelled ? u"writing %1 was cancelled"_s.arg(m_target)
                                   : u"%1 cannot be written"_s.arg(m_target));
    QString why;
    if (ok && !putInPlace(fileName(), m_target, &why)) {
        setErrorString(why);
        ok = false;
    }
    // Runs on success as well: the file has been renamed away by then and only the work folder is
    // left. After a failure the unfinished file goes with it.
    discard();
    return ok;
}

void SaveFile::discard()
{
    if (isOpen())
        close();
    m_work.reset(); // the work folder goes with what is still in it
}

} // namespace files
