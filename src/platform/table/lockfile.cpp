/*
 * Opens the lock file once per object and takes, retries and releases byte-range locks through
 * that single descriptor. A conflict comes back as false from tryLock, while other failures throw;
 * lock builds on it by polling until a deadline. Table offsets are computed from the name alone,
 * so processes agree on them without sharing any table list.
 */
#include "lockfile.h"

#include "error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace tbl {

LockFile::LockFile(const QString& databasePath) : m_path(lockPathFor(databasePath))
{
    const QByteArray native = m_path.toLocal8Bit();
    m_fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0)
        throw Error(Error::Kind::Io,
                    QStringLiteral("cannot open lock file %1: %2")
                        .arg(m_path, QString::fromLocal8Bit(std::strerror(errno))));
}

LockFile::~LockFile()
{
    if (m_fd >= 0)
        ::close(m_fd); // releases every lock of this description
}

bool LockFile::tryLock(std::int64_t start, std::int64_t length, Type type)
{
    struct flock fl;
    // F_OFD_SETLK requires l_pid to be 0 and fails with EINVAL otherwise, so the whole struct is
    // cleared first.
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type == Type::Read ? F_RDLCK : F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = off_t(start);
    fl.l_len = off_t(length);
    for (;;) {
        if (::fcntl(m_fd, F_OFD_SETLK, &fl) == 0)
            return true;
        if (errno == EINTR)
            continue;
        // Either code may report a conflicting lock, so both mean "busy" rather than an error.
        if (errno == EAGAIN || errno == EACCES)
            return false;
        throw Error(Error::Kind::Io,
                    QStringLiteral("cannot lock %1: %2")
                        .arg(m_path, QString::fromLocal8Bit(std::strerror(errno))));
    }
}

bool LockFile::lock(std::int64_t start, std::int64_t length, Type type,
                    std::chrono::milliseconds retry)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + retry;
    for (;;) {
        if (tryLock(start, length, type))
            return true;
        const auto now = Clock::now();
        if (now >= deadline)
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        // Sleeping 20 ms at most keeps the wait from overrunning the deadline. With a zero `retry`
        // the one attempt above has still been made.
        std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(20)));
    }
}

void LockFile::unlock(std::int64_t start, std::int64_t length)
{
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = off_t(start);
    fl.l_len = off_t(length);
    while (::fcntl(m_fd, F_OFD_SETLK, &fl) != 0 && errno == EINTR) {
    }
}

std::int64_t LockFile::regionOf(const QString& tableName)
{
    // FNV-1a over the lower-case UTF-8 name; regions 1 .. 2^30-1 keep byte 0
    // (the database lock) apart and every offset positive.
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : tableName.toLower().toUtf8()) {
        h ^= std::uint8_t(c);
        h *= 1099511628211ull;
    }
    // The largest product, (2^30-1) * 2^32, stays below 2^62 and fits the signed offset. Two names
    // may hash to one slot; their tables then contend for the same bytes.
    const std::uint64_t slot = h % ((std::uint64_t(1) << 30) - 1) + 1;
    return std::int64_t(slot) * kRegionSize;
}

} // namespace tbl
