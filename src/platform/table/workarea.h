#pragma once

#include "database.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tbl {

class WorkArea;
class DataSession;

/// A snapshot of one row (SCATTER), read by field name.
class Record
{
public:
    Record() = default;
    Record(std::shared_ptr<const TableDef> def, std::vector<Value> values)
        : m_def(std::move(def)), m_values(std::move(values))
    {
    }
    const TableDef& def() const { return *m_def; }
    bool isEmpty() const { return !m_def; }
    Value value(const QString& field) const; ///< throws NotFound for an unknown field
    const std::vector<Value>& values() const { return m_values; }
    void set(const QString& field, const Value& v);

private:
    std::shared_ptr<const TableDef> m_def;
    std::vector<Value> m_values;
};

using Fields = std::vector<std::pair<QString, Value>>;
using Condition = std::function<bool(const WorkArea&)>;

/// An open table under an alias, with its own record pointer, order, filter
/// and relations (the xBase work area). Created by DataSession::use().
///
/// Positioning: the row pointer is on a row, or at eof (past the last visible
/// row; recno() is then reccount()+1) or at bof (before the first). Deleted
/// rows and rows the filter rejects are invisible to every navigation, count
/// and sum. Every write goes to the file at once.
class WorkArea
{
public:
    ~WorkArea();
    WorkArea(const WorkArea&) = delete;
    WorkArea& operator=(const WorkArea&) = delete;

    const QString& alias() const;
    const QString& tableName() const;
    const TableDef& def() const;
    Database& database() const;
    OpenMode mode() const;

    // --- order ---
    void setOrder(const QString& tag); ///< "" for stored order; the row pointer stays on its row
    QString order() const;

    // --- navigation ---
    /// Looks the key up in the current order (throws Invalid without one).
    /// Found only on a whole-key match (trailing blanks aside). Not found: the
    /// pointer stands on the next higher key, or at eof when there is none.
    bool seek(const QString& key);
    /// A single-field tag's key from a value: a date as dtos(), a number as
    /// str(value, width) of the tag's field.
    bool seek(const Value& key);
    /// A literal key: the same as seek(QString), which it would otherwise be ambiguous with.
    bool seek(const char* key) { return seek(QString::fromUtf8(key)); }
    bool found() const; ///< result of the last seek
    void goTop();
    void goBottom();
    void skip(qint64 n = 1);
    void goTo(qint64 recno); ///< a deleted or missing row number throws NotFound
    bool eof() const;
    bool bof() const;
    qint64 recno() const;    ///< stored position, 1-based; counts deleted rows until pack
    qint64 reccount() const; ///< rows in the table, deleted ones included (until pack)
    /// The current row was deleted (through this or another alias) since the
    /// pointer came to it; the pointer stays until it moves.
    bool deleted() const;

    // --- filter and relations ---
    void setFilter(Condition cond); ///< the pointer does not move; call goTop()
    void clearFilter();
    /// Whenever this work area's pointer moves, `child` seeks keyOf(this) in
    /// its current order (eof in the child when not found). Cleared with clearRelations().
    void setRelation(WorkArea& child, std::function<QString(const WorkArea&)> keyOf);
    void clearRelations();

    // --- reading the current row (null values at eof/bof) ---
    Value value(const QString& field) const;
    QString text(const QString& field) const; ///< right-trimmed text or memo
    Decimal number(const QString& field) const;
    QDate date(const QString& field) const;
    bool logical(const QString& field) const;
    /// The stored number does not fit its field (shown as asterisks, refused by checks).
    bool overflow(const QString& field) const;
    Record record() const;

    // --- writing ---
    /// Text is right-trimmed and cut to the width; numbers are rounded half away
    /// from zero to the field's decimals and kept even when too wide (see overflow()).
    /// A value of another type than the field's throws Invalid (null: the
    /// type's blank); so does writing without a current row. In shared use the
    /// row is locked for the write (InUse when another user holds it).
    void replace(const QString& field, const Value& v);
    void replace(const Fields& values); ///< one write for several fields
    void appendBlank();                 ///< a new row with the defaults; the pointer moves to it
    void append(const Fields& values);  ///< a new row with the defaults and these values
    void append(const Record& r);       ///< matching fields by name
    void deleteRecord();                ///< marks the current row deleted
    void recall(qint64 recno);          ///< undeletes a row marked deleted
    /// Bulk replace on every visible row (that meets `cond`), one transaction;
    /// the pointer ends at eof.
    void replaceAll(const QString& field, const std::function<Value(const WorkArea&)>& valueOf,
                    const Condition& cond = {});
    void deleteAll(const Condition& cond = {}); ///< one transaction; the pointer ends at eof
    /// Removes every row (filter or not) whose key in the current order starts with
    /// `prefix`, in one statement through the tag's index, so its cost follows those rows
    /// only. The rows go at once: they are not kept for recall and need no pack. In shared
    /// use the table is locked for it (InUse when another user holds a row of it). Invalid
    /// without an order. The pointer ends at eof; returns the number of rows removed.
    qint64 removeKeyed(const QString& prefix);
    void pack(); ///< removes deleted rows; row numbers close up; needs exclusive use (else Invalid)
    void zap();  ///< removes every row; needs exclusive use (else Invalid)
    /// Appends the rows of another work area (its visible rows) by matching
    /// field names, in one transaction: text is cut to the target's widths,
    /// numbers rounded to its decimals, other types converted leniently.
    /// Returns the number of rows; the source's pointer is restored, this
    /// one's stands on the last row appended.
    qint64 appendFrom(WorkArea& source, const Condition& cond = {});
    /// Appends from a table of another database file (e.g. another
    /// client/year), opened shared for the time of the call.
    qint64 appendFrom(const QString& databasePath, const QString& table,
                      const Condition& cond = {});

    // --- over visible rows; the pointer is restored afterwards ---
    qint64 count(const Condition& cond = {});
    Decimal sum(const QString& field, const Condition& cond = {});
    /// Visits every visible row (meeting `cond`) from the top in the current order;
    /// fn returns false to stop. The pointer is left where the scan stopped (eof after a full
    /// scan).
    void scan(const std::function<bool(WorkArea&)>& fn, const Condition& cond = {});

    // --- locks (retried for engineSettings().lockRetry) ---
    bool lockRecord(); ///< the current row; several rows may be locked at once
    bool lockRecord(qint64 recno);
    bool lockTable();
    void unlock(); ///< every lock this work area's table handle holds
    void unlockRecord(qint64 recno);

    class Impl;
    Impl& impl() const { return *m_impl; }

private:
    friend class DataSession;
    explicit WorkArea(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

/// Read-only rows of an SQL selection, with the same navigation. Columns
/// that come straight from a field keep its type (number: Decimal, date:
/// QDate, logical: bool); other numeric results keep SQLite's integers
/// (numbers are stored times 10^4, see Decimal::fromRaw for sums over them).
class Cursor
{
public:
    Cursor() = default;
    Cursor(QStringList columns, std::vector<std::vector<Value>> rows)
        : m_columns(std::move(columns)), m_rows(std::move(rows))
    {
    }
    const QStringList& columns() const { return m_columns; }
    qint64 count() const { return qint64(m_rows.size()); }
    void goTop() { m_pos = 0; }
    void goBottom() { m_pos = m_rows.empty() ? 0 : qint64(m_rows.size()) - 1; }
    void skip(qint64 n = 1) { m_pos = std::clamp<qint64>(m_pos + n, -1, count()); }
    void goTo(qint64 recno) { m_pos = recno - 1; }
    bool eof() const { return m_pos >= count(); }
    bool bof() const { return m_pos < 0; }
    qint64 recno() const { return m_pos + 1; }
    Value value(const QString& column) const;
    Value value(int column) const;

private:
    QStringList m_columns;
    std::vector<std::vector<Value>> m_rows;
    qint64 m_pos = 0;
};

/// A set of open tables by alias (the default data session, or a form's
/// private one). Databases opened in a session stay open until closed.
class DataSession
{
public:
    DataSession();
    ~DataSession();
    DataSession(const DataSession&) = delete;
    DataSession& operator=(const DataSession&) = delete;

    /// Opens (or returns the already open handle of) a database file. A handle
    /// that another data session of this program opened is shared when its mode
    /// covers the one asked for, so a form's private session does not conflict
    /// with the default session's exclusive open. A handle made directly with
    /// Database::open (another owner, e.g. a second user in a test) is never
    /// borrowed: it conflicts as another user does. Throws NotFound, InUse, Corrupt.
    std::shared_ptr<Database> openDatabase(const QString& path, OpenMode mode = OpenMode::Shared);
    void closeDatabases(); ///< closes every table and database of the session

    /// Opens `table` of `db` under `alias` (the table name when empty).
    /// Exclusive unless shared is asked for; the same table may be open under
    /// two aliases of one session. Throws InUse / NotFound. The alias must not be in use.
    WorkArea& use(const std::shared_ptr<Database>& db, const QString& table,
                  const QString& alias = {}, OpenMode mode = OpenMode::Exclusive);
    /// "Open if not open": returns the work area of `alias` when it is open.
    WorkArea& useIfNeeded(const std::shared_ptr<Database>& db, const QString& table,
                          const QString& alias = {}, OpenMode mode = OpenMode::Exclusive);
    bool isOpen(const QString& alias) const;
    WorkArea& area(const QString& alias); ///< throws NotFound
    void close(const QString& alias);
    void closeTables(); ///< every work area (allbe); databases stay open

    /// One SQL SELECT with bound parameters (bound as Database::exec binds
    /// them) into a read-only cursor. Anything that writes, ATTACH and a
    /// second statement are refused (Invalid), as is a wrong parameter count.
    Cursor select(Database& db, const QString& sql, const QList<Value>& params = {});

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace tbl
