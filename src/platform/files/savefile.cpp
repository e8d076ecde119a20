#include "platform/files/savefile.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace files {

std::unique_ptr<WorkFolder> workFolderFor(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    removeStaleWorkFolders(folder, QString::fromLatin1(kSaveWorkPrefix));
    return std::make_unique<WorkFolder>(folder, QString::fromLatin1(kSaveWorkPrefix));
}

SaveFile::SaveFile(const QString& path) : m_target(path)
{
    // Written through a link, as QSaveFile does: the link stays.
    const QFileInfo info(path);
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
    m_cancelled = false;
    m_work = workFolderFor(m_target);
    if (!m_work->isValid()) {
        setErrorString(m_work->errorString());
        m_work.reset();
        return false;
    }
    setFileName(QDir(m_work->path()).filePath(existing.fileName()));
    if (!QFile::open(mode | NewOnly)) {
        m_work.reset();
        return false;
    }
    if (existing.exists())
        setPermissions(existing.permissions());
    return true;
}

bool SaveFile::commit()
{
    if (!isOpen() || !m_work)
        return false;
    bool ok = !m_cancelled && flush() && ::fsync(handle()) == 0 && error() == NoError;
    close();
    ok = ok && error() == NoError;
    if (!ok && error() == NoError)
        setErrorString(m_cancelled ? u"writing %1 was cancelled"_s.arg(m_target)
                                   : u"%1 cannot be written"_s.arg(m_target));
    if (ok && std::rename(QFile::encodeName(fileName()).constData(),
                          QFile::encodeName(m_target).constData()) != 0) {
        setErrorString(u"%1 cannot be replaced: %2"_s.arg(
            m_target, QString::fromLocal8Bit(std::strerror(errno))));
        ok = false;
    }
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
