/*
 * Opens the path read-only, flushes it with fsync and closes the descriptor before reporting
 * whether the flush succeeded.
 */
#include "filesync.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace tbl {

bool syncToDisk(const QString& path, bool folder)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace tbl
