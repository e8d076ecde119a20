#pragma once

#include "engine.h"
#include "lockfile.h"

#include <array>
#include <set>

namespace tbl {

/// One session's open handle on one table: the open lock and the record and
/// table locks, shared by every alias of the table in that session.
class TableHandle
{
public:
    /// Waits `retry` for the table's lock (Error(InUse) when it cannot be had).
    TableHandle(std::shared_ptr<Database> db, const QString& table, OpenMode mode,
                std::chrono::milliseconds retry);
    ~TableHandle();
    TableHandle(const TableHandle&) = delete;
    TableHandle& operator=(const TableHandle&) = delete;

    Database& db() const { return *m_db; }
    const std::shared_ptr<Database>& dbPtr() const { return m_db; }
    const QString& table() const { return m_table; }
    OpenMode mode() const { return m_mode; }
    /// Shared -> exclusive; throws InUse when another handle has the table open for `retry`.
    void upgrade(std::chrono::milliseconds retry);

    bool lockRecord(qint64 recno);
    void unlockRecord(qint64 recno);
    bool lockTable();
    void unlockAll();
    bool holdsRecord(qint64 recno) const { return m_tableLocked || m_records.count(recno) > 0; }
    bool tableLocked() const { return m_tableLocked; }

private:
    std::int64_t recordByte(qint64 recno) const { return m_base + LockFile::kRecordOffset + recno; }

    std::shared_ptr<Database> m_db;
    QString m_table;
    OpenMode m_mode;
    std::unique_ptr<LockFile> m_lock;
    std::int64_t m_base = 0;
    std::set<qint64> m_records;
    bool m_tableLocked = false;
    bool m_tableByteShared = false;
};

class SessionState;

class WorkArea::Impl
{
public:
    Impl(SessionState* session, std::shared_ptr<TableHandle> handle, const QString& alias);
    ~Impl();

    void setSelf(WorkArea* self) { m_self = self; }
    WorkArea& self() const { return *m_self; }
    SessionState* session() const { return m_session; }
    const std::shared_ptr<TableHandle>& handle() const { return m_handle; }
    const QString& alias() const { return m_alias; }
    const TableInfo& info() const { return *m_t; }
    Database& db() const { return *m_db; }
    Database::Impl& dbi() const { return *m_dbi; }

    /// Copies the current row out of the live statement and lets the statement go.
    void releaseLive();

    // --- schema ---
    /// Follows a change of the table's definition (cheap when there was none).
    void ensureSchema()
    {
        if (m_t->generation != m_dbi->currentGeneration()) [[unlikely]]
            followSchema();
    }
    void followSchema();
    /// The field of `name`; the last names looked up are known by their text's address.
    int fieldIndexOrThrow(const QString& name) const
    {
        for (const NameSlot& slot : m_nameSlots)
            if (slot.name.constData() == name.constData() && slot.name.size() == name.size() &&
                slot.index >= 0)
                return slot.index;
        return lookUpField(name);
    }

    // --- order ---
    void setOrder(const QString& tag);
    int tag() const { return m_tag; }

    // --- navigation ---
    bool seekKey(const QString& key);
    bool seekValue(const Value& key);
    void goTop(const Condition* extra = nullptr);
    void goBottom();
    void skip(qint64 n, const Condition* extra = nullptr);
    void goTo(qint64 recno);
    void goEof();
    // A row that a rollback took away leaves no position: checked here too.
    bool eof()
    {
        ensureRow();
        return m_pos == Pos::Eof;
    }
    bool bof()
    {
        ensureRow();
        return m_pos == Pos::Bof || (m_pos == Pos::Eof && m_emptyToo);
    }
    bool found() const { return m_found; }
    bool onRow() const { return m_pos == Pos::Row; }
    qint64 recno();
    bool rowDeleted() { return onRow() && (ensureRow(), m_rowDeleted); }

    // --- filter and relations ---
    Condition filter;
    struct Relation
    {
        WorkArea* child;
        std::function<QString(const WorkArea&)> keyOf;
    };
    std::vector<Relation> relations;
    void fireRelations();
    void relationMoved(const WorkArea& parent, const Relation& r);

    // --- reading ---
    const Value& field(int index)
    {
        // The common case first: a field of the current row, read already or
        // waiting in the live statement.
        const size_t i = size_t(index);
        const FieldSlot& slot = m_slots[i];
        if (m_pos == Pos::Row && m_rowGen == counter() && slot.wanted) {
            if (has(i))
                return m_vals[i];
            if (m_src && slot.col >= 0) {
                if (slot.type == FieldType::Number)
                    m_vals[i].setNumber(Decimal::fromRaw(sqlite3_column_int64(m_src, slot.col)));
                else
                    m_vals[i] = readColumn(m_src, slot.col, slot.type);
                mark(i);
                return m_vals[i];
            }
        }
        return fieldSlow(index);
    }
    std::vector<Value> rowValues();

    // --- writing ---
    void replace(const std::vector<std::pair<int, Value>>& stored);
    void append(std::vector<Value> row);
    void deleteRecord();
    void recall(qint64 recno);
    void pack();
    void zap();
    qint64 removeKeyed(const QString& prefix);
    void requireExclusive(const char* what) const;
    void topAllAliases();

    // --- saving and restoring the pointer around counts and sums ---
    struct Saved
    {
        int pos;
        qint64 recno;
        bool emptyToo;
        bool found;
    };
    Saved save();
    void restore(const Saved& s);

    /// The number of rows visible (meeting `extra`); the pointer ends at eof.
    qint64 countVisible(const Condition* extra);
    /// Rows visible in the current order (meeting `extra`), from the top.
    template <class Fn> void forEachVisible(const Condition* extra, Fn&& fn)
    {
        goTop(extra);
        while (onRow()) {
            if (!fn())
                return;
            skip(1, extra);
        }
    }

private:
    enum class Pos
    {
        Row,
        Eof,
        Bof
    };

    struct OrderSql
    {
        QString first, last, forward, backward, seek, one, point;
    };
    void buildSql();
    /// The UPDATE that writes the fields marked in `changed` and the key columns of `tags`.
    const QString& updateSql(const std::vector<char>& changed, const std::vector<int>& tags);
    void forgetWanted();
    void openLive(const QString& sql, bool forward);
    /// The field is read through this work area: its live statements select it from now on.
    void want(int index)
    {
        if (!m_slots[size_t(index)].wanted) {
            m_slots[size_t(index)].wanted = 1;
            m_wantedGrew = true;
        }
    }
    /// Every field of the current row in m_vals (read afresh when the live statement lacks some).
    void loadAll();
    /// Steps the live statement on, row by row, until stopAt(the row is visible) says so
    /// (true: the pointer stays there) or the rows end (false: none is left).
    template <class StopAt> bool walk(const Condition* extra, StopAt&& stopAt);
    bool advance(const Condition* extra); ///< to the next visible row
    int lookUpField(const QString& name) const;
    const Value& fieldSlow(int index);
    // Which fields of m_vals hold the current row's value: those stamped with
    // the row's stamp, or all of them (a new row starts by taking a new stamp).
    bool has(size_t i) const { return m_haveAll || m_slots[i].stamp == m_stamp; }
    void mark(size_t i) { m_slots[i].stamp = m_stamp; }
    void haveNone()
    {
        m_haveAll = false;
        if (++m_stamp == 0) {
            for (FieldSlot& s : m_slots)
                s.stamp = 0;
            m_stamp = 1;
        }
    }
    void haveAll() { m_haveAll = true; }
    void takeRowFromLive();
    /// The row `src` stands on is the current one, its fields read from it when asked for.
    void standOn(sqlite3_stmt* src);
    bool visible(const Condition* extra);
    bool stepForward(const Condition* extra);
    bool stepBackward();
    bool liveOnCurrent(bool forward) const
    {
        return m_live && m_liveForward == forward && m_liveGen == counter() &&
               (m_recnoLive || m_liveRecno == m_recno) && m_pos == Pos::Row &&
               m_src == m_live.get();
    }
    const QString& currentKey();
    void ensureRow()
    {
        if (m_pos == Pos::Row && m_rowGen != counter())
            reloadRow();
    }
    void reloadRow();
    /// The current row again with the fields wanted so far, when they are few of a wide
    /// table's; false when the whole row is to be read.
    bool readFewFields();
    /// Steps m_point, with the fields wanted so far, onto row `recno`; false when the table
    /// has no such row. The row is not made the current one.
    bool selectRow(qint64 recno);
    /// Copies what the current row's statement holds into the row; `withKey`: its key too.
    void materialize(bool withKey = true);
    void setRow(qint64 recno, std::vector<Value> values, bool deleted);
    void resetRowCache();
    std::int64_t counter() const { return std::int64_t(m_db->changeCounter()); }

    SessionState* m_session;
    WorkArea* m_self = nullptr;
    std::shared_ptr<TableHandle> m_handle; // keeps the database alive: first in, last out
    Database* m_db;                        ///< m_handle's, for the row-by-row paths
    Database::Impl* m_dbi;
    std::shared_ptr<const TableInfo> m_t;
    QString m_alias;
    int m_tag = -1;
    OrderSql m_sql;
    QHash<QString, QString> m_updateSql;
    // The live statements select only the fields read so far through this
    // work area (a screen or a scan reads a few of many); a field read for
    // the first time comes from the row itself and joins them.
    /// What the row-by-row paths need of each field, side by side.
    struct FieldSlot
    {
        int col = -1;            ///< its column in the live statement, or -1
        std::uint32_t stamp = 0; ///< see has()
        FieldType type = FieldType::Text;
        char wanted = 0; ///< read through this work area: selected by the live statements
    };
    std::vector<FieldSlot> m_slots;
    void sizeSlots();
    bool m_wantedGrew = false;
    // The last field names looked up: a screen names its fields with the same
    // strings again and again. A slot keeps its string alive, so an equal
    // pointer is the same text.
    struct NameSlot
    {
        QString name;
        int index = -1;
    };
    mutable std::array<NameSlot, 4> m_nameSlots;
    mutable size_t m_nextSlot = 0;
    int m_keyCol = 0; ///< the key column in the live statement

    Pos m_pos = Pos::Eof;
    bool m_emptyToo = false;
    bool m_found = false;
    qint64 m_recno = 0; ///< see rowNumber()
    /// The row's number is still in the live statement's first column (a walk
    /// forward reads it when asked): the live statement stands on the row.
    bool m_recnoLive = false;
    qint64 rowNumber()
    {
        settleRecno();
        return m_recno;
    }
    /// Reads the row's number out of the live statement before the statement moves on.
    void settleRecno()
    {
        if (m_recnoLive) {
            m_recno = m_live.int64(0);
            m_liveRecno = m_recno;
            m_recnoLive = false;
        }
    }

    // The current row: values read lazily from m_src while it sits on the row.
    std::vector<Value> m_vals;
    std::uint32_t m_stamp = 1;
    bool m_haveAll = false;
    QString m_key;
    bool m_haveKey = false;
    bool m_rowDeleted = false;
    sqlite3_stmt* m_src = nullptr;
    std::int64_t m_rowGen = -1;

    Statement m_insert; ///< kept between appends (reset, so it holds no lock)
    RowBinder m_binder; ///< the texts m_insert was last bound with
    /// The row goTo() stands on, selected as the live statements select it; kept
    /// between calls (reset when the row is let go, so it holds no lock).
    Statement m_point;
    /// The last UPDATE written, kept (reset) for the next write of the same fields.
    Statement m_update;
    std::vector<char> m_updateFields; ///< which fields m_update writes
    std::vector<int> m_updateTags;    ///< which key columns it writes
    Statement m_live;
    bool m_liveForward = true;
    std::int64_t m_liveGen = -1;
    qint64 m_liveRecno = 0;
    qint64 m_topRecno = -1; ///< the row a goTop() without conditions found last
    /// Stands on that row still, on the walk that found it: nothing moved or was written
    /// since, and while the walk holds its read nobody else can write the file.
    bool stillAtTop()
    {
        return m_topRecno >= 0 && m_pos == Pos::Row && m_live.isFor(m_sql.first) && m_liveForward &&
               m_liveGen == counter() && m_src == m_live.get() && rowNumber() == m_topRecno;
    }
    int m_stepping = 0; ///< inside advance(): the live statement must stay
};

/// What a DataSession holds; work areas reach their siblings through it.
class SessionState
{
public:
    struct Area
    {
        QString key; ///< lower-case alias
        std::unique_ptr<WorkArea> wa;
    };
    std::vector<Area> areas;
    std::vector<std::shared_ptr<Database>> databases;
    std::vector<std::weak_ptr<TableHandle>> handles;

    WorkArea* find(const QString& alias) const;
    std::shared_ptr<TableHandle> handleFor(const std::shared_ptr<Database>& db,
                                           const QString& table, OpenMode mode,
                                           std::chrono::milliseconds retry);
    void closeArea(size_t index);
};

} // namespace tbl
