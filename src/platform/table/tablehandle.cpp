/*
 * Holds one table's locks as byte ranges in the database's lock file, within a region derived from
 * the table name. One byte stands for the table being open, one for the table lock, and further
 * ones for records. The constructor takes the open byte, shared or exclusive; record and table
 * locks come on top of it and are skipped in exclusive mode, where no other handle can have the
 * table open.
 */
#include "workarea_impl.h"

namespace tbl {

TableHandle::TableHandle(std::shared_ptr<Database> db, const QString& table, OpenMode mode,
                         std::chrono::milliseconds retry)
    : m_db(std::move(db)), m_table(table.toLower()), m_mode(mode)
{
    m_lock = std::make_unique<LockFile>(m_db->path());
    m_base = LockFile::regionOf(m_table);
    const auto type = mode == OpenMode::Exclusive ? LockFile::Type::Write : LockFile::Type::Read;
    if (!m_lock->lock(m_base + LockFile::kOpenOffset, 1, type, retry))
        throw Error(Error::Kind::InUse,
                    QStringLiteral("table %1 of %2 is in use").arg(m_table, m_db->path()));
    // Comes last: if the lock fails, the constructor throws and the destructor never runs, so a
    // handle registered earlier would stay behind.
    m_db->impl().registerHandle(this);
}

TableHandle::~TableHandle()
{
    m_db->impl().unregisterHandle(this);
}

void TableHandle::upgrade(std::chrono::milliseconds retry)
{
    if (m_mode == OpenMode::Exclusive)
        return;
    if (!m_lock->lock(m_base + LockFile::kOpenOffset, 1, LockFile::Type::Write, retry))
        throw Error(Error::Kind::InUse,
                    QStringLiteral("table %1 of %2 is in use").arg(m_table, m_db->path()));
    // Changed only once the write lock is held, so a failed upgrade leaves the handle in shared
    // mode.
    m_mode = OpenMode::Exclusive;
}

bool TableHandle::lockRecord(qint64 recno)
{
    if (m_mode == OpenMode::Exclusive || m_tableLocked || m_records.count(recno))
        return true;
    const auto retry = engineSettings().lockRetry;
    // A record lock keeps the table byte read-locked, so that another
    // handle's table lock waits for it (and it for a table lock).
    if (!m_tableByteShared) {
        if (!m_lock->lock(m_base + LockFile::kTableOffset, 1, LockFile::Type::Read, retry))
            return false;
        m_tableByteShared = true;
    }
    if (!m_lock->lock(recordByte(recno), 1, LockFile::Type::Write, retry)) {
        // The table byte was needed only for this record, so it is given back unless other records
        // still rely on it.
        if (m_records.empty()) {
            m_lock->unlock(m_base + LockFile::kTableOffset, 1);
            m_tableByteShared = false;
        }
        return false;
    }
    m_records.insert(recno);
    return true;
}

void TableHandle::unlockRecord(qint64 recno)
{
    // Under a table lock the record's byte is part of the locked range, and freeing it would open
    // a gap. A record that is not held is ignored.
    if (m_tableLocked || !m_records.erase(recno))
        return;
    m_lock->unlock(recordByte(recno), 1);
    // With records 5 and 7 locked, releasing 5 keeps the table byte; releasing 7 frees it.
    if (m_records.empty() && m_tableByteShared) {
        m_lock->unlock(m_base + LockFile::kTableOffset, 1);
        m_tableByteShared = false;
    }
}

bool TableHandle::lockTable()
{
    if (m_mode == OpenMode::Exclusive || m_tableLocked)
        return true;
    // The table byte and every record byte: waits for other handles' record locks.
    if (!m_lock->lock(m_base + LockFile::kTableOffset, LockFile::kRegionSize - 1,
                      LockFile::Type::Write, engineSettings().lockRetry))
        return false;
    m_tableLocked = true;
    return true;
}

void TableHandle::unlockAll()
{
    if (!m_tableLocked && !m_tableByteShared && m_records.empty())
        return;
    m_lock->unlock(m_base + LockFile::kTableOffset, LockFile::kRegionSize - 1);
    m_records.clear();
    m_tableLocked = false;
    m_tableByteShared = false;
}

} // namespace tbl
