// The public face of WorkArea and Record; the work is done in WorkArea::Impl.

#include "workarea_impl.h"

#include <algorithm>

namespace tbl {

namespace {

// Marked noreturn, so a caller can end a branch with it and needs no return value there.
[[noreturn]] void invalid(const QString& why)
{
    throw Error(Error::Kind::Invalid, why);
}

} // namespace

WorkArea::WorkArea(std::unique_ptr<Impl> impl) : m_impl(std::move(impl))
{
    // Conditions, key functions and scan callbacks take a WorkArea, not an Impl, so the Impl needs
    // the address of its public object. That address stays valid because a WorkArea can be neither
    // copied nor assigned.
    m_impl->setSelf(this);
}

// Defaulted here rather than in the header because destroying the unique_ptr needs the complete
// Impl type.
WorkArea::~WorkArea() = default;

const QString& WorkArea::alias() const
{
    return m_impl->alias();
}

const QString& WorkArea::tableName() const
{
    return m_impl->info().def->name;
}

// The reference points into the definition held at this moment. Following a later schema change
// can replace that definition, so fetch it again rather than keeping it across calls.
const TableDef& WorkArea::def() const
{
    m_impl->ensureSchema();
    return *m_impl->info().def;
}

Database& WorkArea::database() const
{
    return m_impl->db();
}

OpenMode WorkArea::mode() const
{
    return m_impl->handle()->mode();
}

void WorkArea::setOrder(const QString& tag)
{
    m_impl->setOrder(tag);
}

QString WorkArea::order() const
{
    m_impl->ensureSchema();
    // A negative tag index means stored order and gives the empty name, which setOrder() takes to
    // mean the same. The schema is brought up to date first because the index counts into the
    // definition's tags.
    const int t = m_impl->tag();
    return t < 0 ? QString() : m_impl->info().def->tags[t].name;
}

bool WorkArea::seek(const QString& key)
{
    return m_impl->seekKey(key);
}

bool WorkArea::seek(const Value& key)
{
    return m_impl->seekValue(key);
}

bool WorkArea::found() const
{
    return m_impl->found();
}

void WorkArea::goTop()
{
    m_impl->goTop();
}

void WorkArea::goBottom()
{
    m_impl->goBottom();
}

void WorkArea::skip(qint64 n)
{
    m_impl->skip(n);
}

void WorkArea::goTo(qint64 recno)
{
    m_impl->goTo(recno);
}

bool WorkArea::eof() const
{
    return m_impl->eof();
}

bool WorkArea::bof() const
{
    return m_impl->bof();
}

qint64 WorkArea::recno() const
{
    return m_impl->recno();
}

qint64 WorkArea::reccount() const
{
    m_impl->ensureSchema();
    return m_impl->dbi().reccount(m_impl->info());
}

// Off a row the answer is false. On a row, rowDeleted() reads the row again if the database's
// change counter has moved, which is how a deletion made through another alias shows up here.
bool WorkArea::deleted() const
{
    m_impl->ensureSchema();
    return m_impl->rowDeleted();
}

void WorkArea::setFilter(Condition cond)
{
    m_impl->filter = std::move(cond);
}

void WorkArea::clearFilter()
{
    // An empty function is the "no filter" state that count() and sum() test for before they take
    // their SQL shortcut.
    m_impl->filter = {};
}

void WorkArea::setRelation(WorkArea& child, std::function<QString(const WorkArea&)> keyOf)
{
    if (&child == this || child.m_impl->session() != m_impl->session())
        invalid(QStringLiteral("%1: a relation needs another work area of the same session")
                    .arg(alias()));
    // A cycle would move the areas round for ever.
    std::vector<const WorkArea*> todo{&child};
    // Follows the existing relations from the child and refuses if they lead back here. With A
    // related to B, B.setRelation(A) starts at A, pushes B, finds it is this area and throws. The
    // walk ends because every earlier relation passed the same test. It runs before the relation
    // is added, so a refused call changes nothing.
    while (!todo.empty()) {
        const WorkArea* a = todo.back();
        todo.pop_back();
        if (a == this)
            invalid(QStringLiteral("%1: relations would form a cycle").arg(alias()));
        for (const Impl::Relation& r : a->m_impl->relations)
            todo.push_back(r.child);
    }
    m_impl->relations.push_back(Impl::Relation{&child, std::move(keyOf)});
    // The parent already has a position, so the child is aligned with it now instead of at the
    // parent's next move.
    child.m_impl->relationMoved(*this, m_impl->relations.back());
}

void WorkArea::clearRelations()
{
    m_impl->relations.clear();
}

Value WorkArea::value(const QString& field) const
{
    // The order matters: a field index only has meaning for the definition in force, so the schema
    // is followed before the name is looked up. The result is returned by copy because field()
    // hands out a reference into the row cache, which the next move overwrites.
    m_impl->ensureSchema();
    return m_impl->field(m_impl->fieldIndexOrThrow(field));
}

QString WorkArea::text(const QString& field) const
{
    m_impl->ensureSchema();
    return m_impl->field(m_impl->fieldIndexOrThrow(field)).toString();
}

Decimal WorkArea::number(const QString& field) const
{
    m_impl->ensureSchema();
    const Value& v = m_impl->field(m_impl->fieldIndexOrThrow(field));
    // A value that already holds a number is returned directly; only the others go through
    // conversion.
    if (const Decimal* d = v.numberIf())
        return *d;
    return v.toDecimal();
}

QDate WorkArea::date(const QString& field) const
{
    m_impl->ensureSchema();
    return m_impl->field(m_impl->fieldIndexOrThrow(field)).toDate();
}

bool WorkArea::logical(const QString& field) const
{
    m_impl->ensureSchema();
    return m_impl->field(m_impl->fieldIndexOrThrow(field)).toBool();
}

bool WorkArea::overflow(const QString& field) const
{
    m_impl->ensureSchema();
    const int i = m_impl->fieldIndexOrThrow(field);
    const FieldDef& f = m_impl->info().def->fields[i];
    // Away from a row, and for a field that is not a number, nothing can overflow, so the answer
    // is false.
    if (f.type != FieldType::Number || !m_impl->onRow())
        return false;
    return !m_impl->field(i).toDecimal().fits(f.width, f.decimals);
}

Record WorkArea::record() const
{
    m_impl->ensureSchema();
    // The record shares ownership of the definition and has its own values, so it stays readable
    // after the pointer moves or the table is closed.
    return Record(m_impl->info().def, m_impl->rowValues());
}

void WorkArea::replace(const QString& field, const Value& v)
{
    m_impl->ensureSchema();
    const int i = m_impl->fieldIndexOrThrow(field);
    m_impl->replace({{i, storedForm(m_impl->info().def->fields[i], v, true)}});
}

void WorkArea::replace(const Fields& values)
{
    m_impl->ensureSchema();
    const TableDef& def = *m_impl->info().def;
    std::vector<std::pair<int, Value>> stored;
    stored.reserve(values.size());
    // All names and values are resolved before the single write, so an unknown field or a value of
    // the wrong type throws while the row is still untouched.
    for (const auto& [name, v] : values) {
        const int i = m_impl->fieldIndexOrThrow(name);
        stored.emplace_back(i, storedForm(def.fields[i], v, true));
    }
    // An empty list ends here without reaching the write, so it takes no lock and does not
    // complain about a missing current row.
    if (!stored.empty())
        m_impl->replace(stored);
}

void WorkArea::appendBlank()
{
    m_impl->ensureSchema();
    m_impl->append(m_impl->info().initialRow);
}

void WorkArea::append(const Fields& values)
{
    m_impl->ensureSchema();
    const TableInfo& t = m_impl->info();
    std::vector<Value> row = t.initialRow;
    for (const auto& [name, v] : values) {
        const int i = m_impl->fieldIndexOrThrow(name);
        // A field named twice keeps the later value. Fields not named keep their defaults from
        // initialRow.
        row[size_t(i)] = storedForm(t.def->fields[i], v, true);
    }
    m_impl->append(std::move(row));
}

void WorkArea::append(const Record& r)
{
    m_impl->ensureSchema();
    const TableInfo& t = m_impl->info();
    std::vector<Value> row = t.initialRow;
    if (!r.isEmpty()) {
        const TableDef& from = r.def();
        // Matching goes by name, not position: a record with A, B, C appended to a table with B, D
        // sets only B, and D keeps its default. The second bound guards against a record with
        // fewer values than its definition has fields. An empty record appends a plain default
        // row.
        for (qsizetype i = 0; i < from.fields.size() && size_t(i) < r.values().size(); ++i) {
            const int j = t.fieldIndex(from.fields[i].name);
            if (j >= 0)
                row[size_t(j)] = storedForm(t.def->fields[j], r.values()[size_t(i)], false);
        }
    }
    m_impl->append(std::move(row));
}

void WorkArea::deleteRecord()
{
    m_impl->deleteRecord();
}

void WorkArea::recall(qint64 recno)
{
    m_impl->recall(recno);
}

void WorkArea::replaceAll(const QString& field,
                          const std::function<Value(const WorkArea&)>& valueOf,
                          const Condition& cond)
{
    m_impl->ensureSchema();
    const int fi = m_impl->fieldIndexOrThrow(field);
    // Row numbers are gathered before anything is written. Replacing a field that the current
    // order is built on moves rows within that order, so writing during the walk could meet a row
    // twice or miss it.
    std::vector<qint64> rows;
    m_impl->forEachVisible(&cond, [&] {
        rows.push_back(m_impl->recno());
        return true;
    });
    Transaction tx(database());
    // A copy, not a reference: valueOf() may read fields, which can follow a schema change and
    // swap the definition underneath.
    const FieldDef f = m_impl->info().def->fields[fi];
    for (qint64 r : rows) {
        // The pointer is placed first so that valueOf() can compute from the other fields of the
        // same row.
        m_impl->goTo(r);
        m_impl->replace({{fi, storedForm(f, valueOf(*this), true)}});
    }
    tx.commit();
    m_impl->goEof();
}

void WorkArea::deleteAll(const Condition& cond)
{
    m_impl->ensureSchema();
    // Collected first for the same reason as in replaceAll(): the walk must not run over rows that
    // are changing.
    std::vector<qint64> rows;
    m_impl->forEachVisible(&cond, [&] {
        rows.push_back(m_impl->recno());
        return true;
    });
    Transaction tx(database());
    for (qint64 r : rows) {
        m_impl->goTo(r);
        m_impl->deleteRecord();
    }
    tx.commit();
    m_impl->goEof();
}

qint64 WorkArea::removeKeyed(const QString& prefix)
{
    return m_impl->removeKeyed(prefix);
}

void WorkArea::pack()
{
    m_impl->pack();
}

void WorkArea::zap()
{
    m_impl->zap();
}

qint64 WorkArea::appendFrom(WorkArea& source, const Condition& cond)
{
    m_impl->ensureSchema();
    source.m_impl->ensureSchema();
    const TableInfo& t = m_impl->info();
    const TableDef& from = *source.m_impl->info().def;
    // The field names are matched once here, not for each row. Target fields without a partner
    // keep their defaults, and source fields without one are dropped.
    std::vector<std::pair<int, int>> map; // target field <- source field
    for (qsizetype i = 0; i < t.def->fields.size(); ++i) {
        const int j = from.fieldIndex(t.def->fields[i].name);
        if (j >= 0)
            map.emplace_back(int(i), j);
    }
    // Builds a target row from whatever row the source stands on, so it must be called during the
    // walk, before the source moves on.
    auto rowOf = [&] {
        std::vector<Value> row = t.initialRow;
        for (const auto& [i, j] : map)
            row[size_t(i)] = storedForm(t.def->fields[i], source.m_impl->field(j), false);
        return row;
    };
    const auto saved = source.m_impl->save();
    // Reading the table being appended to would meet its own new rows: read first.
    const bool sameTable = &source.database() == &database() &&
                           source.m_impl->handle()->table() == m_impl->handle()->table();
    qint64 n = 0;
    Transaction tx(database());
    if (sameTable) {
        std::vector<std::vector<Value>> rows;
        source.m_impl->forEachVisible(&cond, [&] {
            rows.push_back(rowOf());
            return true;
        });
        for (auto& r : rows)
            m_impl->append(std::move(r));
        n = qint64(rows.size());
    } else {
        source.m_impl->forEachVisible(&cond, [&] {
            m_impl->append(rowOf());
            ++n;
            return true;
        });
    }
    tx.commit();
    source.m_impl->restore(saved);
    return n;
}

qint64 WorkArea::appendFrom(const QString& databasePath, const QString& table,
                            const Condition& cond)
{
    // The source area belongs to this temporary session and is valid only while it lives, so the
    // copying has to finish before the function returns. The session may share a database handle
    // already open in this program, so the same-table case can arise here too.
    DataSession other;
    auto db = other.openDatabase(databasePath, OpenMode::Shared);
    WorkArea& source = other.use(db, table, {}, OpenMode::Shared);
    return appendFrom(source, cond);
}

qint64 WorkArea::count(const Condition& cond)
{
    m_impl->ensureSchema();
    // Conditions are C++ functions that SQL cannot evaluate, so only an unconditional count can be
    // left to SQLite. That path never moves the pointer and needs no save and restore.
    if (!m_impl->filter && !cond) {
        Statement s =
            m_impl->dbi().prepare(QStringLiteral("SELECT count(*) FROM %1").arg(m_impl->info().q));
        return s.step() ? s.int64(0) : 0;
    }
    const auto saved = m_impl->save();
    const qint64 n = m_impl->countVisible(&cond);
    m_impl->restore(saved);
    return n;
}

Decimal WorkArea::sum(const QString& field, const Condition& cond)
{
    m_impl->ensureSchema();
    const int i = m_impl->fieldIndexOrThrow(field);
    const FieldDef& f = m_impl->info().def->fields[i];
    if (f.type != FieldType::Number)
        invalid(QStringLiteral("%1: sum of %2, which is no number").arg(alias(), field));
    // The stored integers are the numbers times 10^4, so SQLite can add them exactly: 1.5 and 2.25
    // are 15000 and 22500, and fromRaw(37500) gives 3.75. ifnull() covers a table without rows,
    // where sum() yields NULL. Any Error raised here leads to the row-by-row sum below.
    if (!m_impl->filter && !cond) {
        try {
            Statement s =
                m_impl->dbi().prepare(QStringLiteral("SELECT ifnull(sum(%1), 0) FROM %2")
                                          .arg(quoted(f.name.toLower()), m_impl->info().q));
            if (s.step())
                return Decimal::fromRaw(s.int64(0));
        } catch (const Error&) {
            // integer overflow in SQLite's sum(): add up below, saturating
        }
    }
    const auto saved = m_impl->save();
    Decimal total;
    m_impl->forEachVisible(&cond, [&] {
        total += m_impl->field(i).toDecimal();
        return true;
    });
    m_impl->restore(saved);
    return total;
}

void WorkArea::scan(const std::function<bool(WorkArea&)>& fn, const Condition& cond)
{
    // After each true result the scan skips one row from wherever the pointer then stands, so a
    // callback that moves this area's pointer also changes which row comes next.
    m_impl->forEachVisible(&cond, [&] { return fn(*this); });
}

bool WorkArea::lockRecord()
{
    m_impl->ensureSchema();
    if (!m_impl->onRow())
        invalid(QStringLiteral("%1: no current row to lock").arg(alias()));
    return m_impl->handle()->lockRecord(m_impl->recno());
}

bool WorkArea::lockRecord(qint64 recno)
{
    // Unlike the overload without an argument, this needs no current row and leaves the pointer
    // alone.
    return m_impl->handle()->lockRecord(recno);
}

bool WorkArea::lockTable()
{
    return m_impl->handle()->lockTable();
}

void WorkArea::unlock()
{
    // The handle is shared by every alias of the table in the session, so this also releases locks
    // taken through the other aliases.
    m_impl->handle()->unlockAll();
}

void WorkArea::unlockRecord(qint64 recno)
{
    m_impl->handle()->unlockRecord(recno);
}

// ---------------------------------------------------------------- Record

Value Record::value(const QString& field) const
{
    // An empty record has no definition and gets index -1, so it reports NotFound like an unknown
    // field.
    const int i = m_def ? m_def->fieldIndex(field) : -1;
    if (i < 0 || size_t(i) >= m_values.size())
        throw Error(Error::Kind::NotFound, QStringLiteral("no field %1 in the record").arg(field));
    return m_values[size_t(i)];
}

void Record::set(const QString& field, const Value& v)
{
    const int i = m_def ? m_def->fieldIndex(field) : -1;
    if (i < 0 || size_t(i) >= m_values.size())
        throw Error(Error::Kind::NotFound, QStringLiteral("no field %1 in the record").arg(field));
    // The value is kept as given, without a check against the field's type or width; conversion
    // happens when the record is appended to a table. Nothing is written to the row the record
    // came from.
    m_values[size_t(i)] = v;
}

} // namespace tbl
