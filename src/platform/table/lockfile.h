#pragma once

#include <QString>
#include <chrono>
#include <cstdint>

namespace tbl {

/// One open file description of "<database>.lock" and the byte-range locks
/// (F_OFD_SETLK) taken through it. Locks of two LockFile objects conflict
/// even inside one process, exactly as those of two processes do.
class LockFile
{
public:
    enum class Type
    {
        Read,
        Write
    };

    /// Opens (creating it when missing) the lock file beside `databasePath`.
    /// Throws Error(Io) when it cannot be opened.
    explicit LockFile(const QString& databasePath);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    /// One attempt; false when another description holds a conflicting lock.
    bool tryLock(std::int64_t start, std::int64_t length, Type type);
    /// Retried until `retry` has passed.
    bool lock(std::int64_t start, std::int64_t length, Type type, std::chrono::milliseconds retry);
    void unlock(std::int64_t start, std::int64_t length);

    static QString lockPathFor(const QString& databasePath) { return databasePath + ".lock"; }

    // The layout of a lock file: byte 0 is the database's open lock; each
    // table owns a region of kRegionSize bytes at regionOf(name).
    static constexpr std::int64_t kDatabaseByte = 0;
    static constexpr std::int64_t kRegionSize = std::int64_t(1) << 32;
    static constexpr std::int64_t kOpenOffset = 0;
    static constexpr std::int64_t kTableOffset = 1;
    static constexpr std::int64_t kRecordOffset = 2;
    /// Stable across processes (not qHash, which is seeded per process).
    static std::int64_t regionOf(const QString& tableName);

private:
    int m_fd = -1;
    QString m_path;
};

} // namespace tbl
