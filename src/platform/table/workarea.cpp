/*
 * Keeps a cursor over one SQLite table, in row-number order or in the order of a tag's key column,
 * and reads and writes the row it stands on. For a walk, openLive() prepares a statement, walk()
 * steps it and standOn() makes each row current; goTo() takes its row from m_point instead. Field
 * values stay in the statement behind m_src until asked for, then are kept in m_vals. m_rowGen and
 * m_liveGen are compared with counter() to tell whether the kept row and the open statement still
 * hold after a write. The key and row number must therefore be taken before a statement is reset
 * or released. Moves also carry child work areas along through fireRelations().
 */
#include "workarea_impl.h"

#include <algorithm>

namespace tbl {

namespace {

[[noreturn]] void invalid(const QString& why)
{
    throw Error(Error::Kind::Invalid, why);
}

// A static object, because fieldSlow() returns a reference and needs something lasting to refer to
// when there is no current row.
const Value& nullValue()
{
    static const Value v;
    return v;
}

} // namespace

// ---------------------------------------------------------------- WorkArea::Impl

WorkArea::Impl::Impl(SessionState* session, std::shared_ptr<TableHandle> handle,
                     const QString& alias)
    : m_session(session), m_handle(std::move(handle)), m_db(&m_handle->db()), m_dbi(&m_db->impl()),
      m_alias(alias)
{
    // The slots are sized from m_t's field list and the SQL is built from the slots, so these
    // steps run in this order. The area is registered last, once it can answer calls.
    m_t = dbi().info(m_handle->table());
    resetRowCache();
    buildSql();
    dbi().registerArea(this);
}

WorkArea::Impl::~Impl()
{
    m_live.release();
    m_point.release();
    m_insert.release();
    m_update.release();
    dbi().unregisterArea(this);
}

// Clears what was read of the row, not the choice of columns: the wanted flags and column numbers
// stay while the field count is unchanged. m_pos and m_recno are left alone, so a caller that also
// moves sets them itself. A generation of -1 marks the row as not read.
void WorkArea::Impl::resetRowCache()
{
    const size_t n = size_t(m_t->def->fields.size());
    m_vals.assign(n, Value());
    sizeSlots();
    for (FieldSlot& s : m_slots)
        s.stamp = 0;
    haveNone();
    m_haveKey = false;
    m_rowDeleted = false;
    m_src = nullptr;
    m_recnoLive = false;
    m_rowGen = -1;
}

void WorkArea::Impl::sizeSlots()
{
    const auto& fields = m_t->def->fields;
    // Slots are rebuilt only when the number of fields differs; otherwise their wanted flags
    // survive and just the types are refreshed.
    if (m_slots.size() != size_t(fields.size()))
        m_slots.assign(size_t(fields.size()), FieldSlot{});
    for (qsizetype i = 0; i < fields.size(); ++i)
        m_slots[size_t(i)].type = fields[i].type;
}

// Builds the statements for the present tag and the wanted fields. Column 0 is the row number, the
// wanted fields follow, and the tag's key comes last. With five fields of which the first and
// fourth are wanted, they get columns 1 and 2 and m_keyCol is 3. Any statement prepared from the
// earlier text has the old column numbers, so nothing may read through it with the new slots.
void WorkArea::Impl::buildSql()
{
    const QString& t = m_t->q;
    const size_t n = size_t(m_t->def->fields.size());
    sizeSlots();
    m_wantedGrew = false;
    for (FieldSlot& s : m_slots)
        s.col = -1;
    QString cols = kRowColumn;
    int c = 1;
    for (size_t i = 0; i < n; ++i)
        if (m_slots[i].wanted) {
            cols += u',' + quoted(m_t->def->fields[qsizetype(i)].name.toLower());
            m_slots[i].col = c++;
        }
    m_keyCol = c;
    const QString all = m_t->columns;
    if (m_tag < 0) {
        m_sql.first = QStringLiteral("SELECT %1 FROM %2 ORDER BY _r").arg(cols, t);
        m_sql.last = QStringLiteral("SELECT %1 FROM %2 ORDER BY _r DESC").arg(cols, t);
        // The row number is ?2 here although there is no ?1, so that callers bind it at the same
        // place with or without a tag.
        m_sql.forward = QStringLiteral("SELECT %1 FROM %2 WHERE _r > ?2 ORDER BY _r").arg(cols, t);
        m_sql.backward =
            QStringLiteral("SELECT %1 FROM %2 WHERE _r < ?2 ORDER BY _r DESC").arg(cols, t);
        // Without a tag there is no key column to search; seekKey() refuses before it would use
        // this text.
        m_sql.seek.clear();
        m_sql.one = m_t->selectOne; // the same text in every work area: one kept statement
        m_sql.point = QStringLiteral("SELECT %1 FROM %2 WHERE _r = ?1").arg(cols, t);
        return;
    }
    const QString k = quoted(keyColumn(m_t->def->tags[m_tag].name));
    const QString ck = cols + u',' + k;
    m_sql.first = QStringLiteral("SELECT %1 FROM %2 ORDER BY %3, _r").arg(ck, t, k);
    m_sql.last = QStringLiteral("SELECT %1 FROM %2 ORDER BY %3 DESC, _r DESC").arg(ck, t, k);
    // Key and row number are compared as a pair, so rows with equal keys are neither skipped nor
    // repeated. With key A on rows 3 and 7, going on from (A, 3) gives row 7 before any greater
    // key.
    m_sql.forward =
        QStringLiteral("SELECT %1 FROM %2 WHERE (%3, _r) > (?1, ?2) ORDER BY %3, _r").arg(ck, t, k);
    m_sql.backward =
        QStringLiteral("SELECT %1 FROM %2 WHERE (%3, _r) < (?1, ?2) ORDER BY %3 DESC, _r DESC")
            .arg(ck, t, k);
    m_sql.seek = QStringLiteral("SELECT %1 FROM %2 WHERE %3 >= ?1 ORDER BY %3, _r").arg(ck, t, k);
    // Selects every field, wanted or not, with the key after them. reloadRow() counts on that
    // layout: field i in column i + 1, the key one past the last field.
    m_sql.one = QStringLiteral("SELECT %1 FROM %2 WHERE _r = ?1").arg(all + u',' + k, t);
    m_sql.point = QStringLiteral("SELECT %1 FROM %2 WHERE _r = ?1").arg(ck, t);
}

// Takes over the table's present definition. If it equals the old one, only the shared info is
// exchanged and the position, statements and cached row stay. Otherwise all that depends on field
// or tag numbers is dropped and built again.
void WorkArea::Impl::followSchema()
{
    auto fresh = dbi().findInfo(m_handle->table());
    if (!fresh)
        throw Error(Error::Kind::NotFound,
                    QStringLiteral("table %1 no longer exists").arg(m_handle->table()));
    if (*fresh->def == *m_t->def) {
        m_t = fresh;
        return;
    }
    // The tag is carried over by name, since its number may differ in the new definition. The name
    // must be taken while m_t is still the old one.
    const QString tagName = m_tag >= 0 ? m_t->def->tags[m_tag].name : QString();
    m_nameSlots = {};
    settleRecno(); // the row is read afresh by its number
    m_live.release();
    m_point.release();
    m_insert.release();
    m_update.release();
    m_t = fresh;
    m_tag = tagName.isEmpty() ? -1 : fresh->tagIndex(tagName);
    // These texts are kept under field and tag numbers, which may now mean other columns.
    m_updateSql.clear();
    resetRowCache();
    buildSql();
}

// Remembers each name it finds in a small ring, where a new entry overwrites the oldest once the
// ring is full. A name that is not found is not remembered and throws.
int WorkArea::Impl::lookUpField(const QString& name) const
{
    const int i = m_t->fieldIndex(name);
    if (i >= 0) {
        m_nameSlots[m_nextSlot] = NameSlot{name, i};
        m_nextSlot = (m_nextSlot + 1) % m_nameSlots.size();
    }
    if (i < 0)
        throw Error(Error::Kind::NotFound,
                    QStringLiteral("no field %1 in %2").arg(name, m_t->def->name));
    return i;
}

// Gives up the open statements but keeps the row usable, by copying out first what they hold of
// it. During a walk nothing is done, because walk() is still stepping m_live and would lose its
// place.
void WorkArea::Impl::releaseLive()
{
    if (m_stepping)
        return;
    materialize();
    m_live.release();
    m_point.reset();
}

// Copies the selected but unread fields from the statement into m_vals, after which m_src is no
// longer needed. Callers run it before they release or reset the statement. Fields that were not
// selected stay unread and are fetched later by row number.
void WorkArea::Impl::materialize(bool withKey)
{
    settleRecno();
    // A row read before the latest counted change is not copied: its values may be out of date, so
    // they are left to be read again.
    if (m_src && m_pos != Pos::Eof && m_rowGen == counter()) {
        for (size_t i = 0; i < m_vals.size(); ++i)
            if (!has(i) && m_slots[i].col >= 0) {
                m_vals[i] = readColumn(m_src, m_slots[i].col, m_slots[i].type);
                mark(i);
            }
        // replace() passes false when it changes the current tag's key, as the old key would be of
        // no use.
        if (withKey && m_tag >= 0 && !m_haveKey) {
            m_key = readText(m_src, m_keyCol);
            m_haveKey = true;
        }
    }
    m_src = nullptr;
}

// Changes the order without leaving the current row. An empty tag means row-number order, and an
// unknown one throws before anything is changed.
void WorkArea::Impl::setOrder(const QString& tag)
{
    ensureSchema();
    int index = -1;
    if (!tag.isEmpty()) {
        index = m_t->tagIndex(tag);
        if (index < 0)
            throw Error(Error::Kind::NotFound,
                        QStringLiteral("no tag %1 in %2").arg(tag, m_t->def->name));
    }
    if (index == m_tag)
        return;
    if (m_pos != Pos::Eof)
        ensureRow();
    // Must run before m_tag and the column layout change, since m_src still has the old layout.
    // The key read here belongs to the old tag and is forgotten below; currentKey() makes the new
    // one when needed.
    materialize();
    m_live.release();
    m_tag = index;
    m_haveKey = false;
    buildSql();
}

// --- the current row

void WorkArea::Impl::setRow(qint64 recno, std::vector<Value> values, bool deleted)
{
    m_pos = Pos::Row;
    m_emptyToo = false;
    m_recno = recno;
    m_recnoLive = false;
    m_vals = std::move(values);
    haveAll();
    m_haveKey = false;
    m_rowDeleted = deleted;
    m_src = nullptr;
    m_rowGen = counter();
}

// Reads the whole row m_recno afresh and ends in one of three ways: a row of the table, a deleted
// row decoded from _deleted, or no position at all. Callers must look at m_pos afterwards.
void WorkArea::Impl::reloadRow()
{
    settleRecno();
    Statement s = dbi().prepare(m_sql.one);
    s.bindInt64(1, m_recno);
    if (s.step()) {
        std::vector<Value> row(m_vals.size());
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = readColumn(s.get(), int(i) + 1, m_t->def->fields[qsizetype(i)].type);
        setRow(m_recno, std::move(row), false);
        if (m_tag >= 0) {
            // Column 0 is not a field, so with three fields the values are in columns 1 to 3 and
            // the key in column 4.
            m_key = s.text(int(m_vals.size()) + 1);
            m_haveKey = true;
        }
        return;
    }
    Statement d =
        dbi().prepare(QStringLiteral("SELECT data FROM _deleted WHERE tbl = ?1 AND recno = ?2"));
    d.bindText(1, m_handle->table());
    d.bindInt64(2, m_recno);
    if (d.step()) {
        setRow(m_recno, decodeRow(*m_t, d.text(0).toUtf8()), true);
        return;
    }
    // The row is gone (a rollback took it back): there is no position left.
    m_pos = Pos::Eof;
    m_emptyToo = false;
    resetRowCache();
}

// Finds a field that is not at hand by the cheapest way open: from the statement the row stands
// on, from a statement of a few fields, or by reading the whole row. The reference points into
// m_vals, so it must not be kept across a move or a reload. Off a row it gives a null value.
const Value& WorkArea::Impl::fieldSlow(int index)
{
    ensureRow();
    if (m_pos != Pos::Row)
        return nullValue();
    // Must come before the read below: it makes the field part of the wanted columns, so that a
    // rebuilt point statement includes it.
    want(index);
    const size_t i = size_t(index);
    if (!has(i)) {
        if ((!m_src || m_slots[i].col < 0) && !readFewFields()) {
            reloadRow();
            if (m_pos != Pos::Row)
                return nullValue();
        }
        // reloadRow() fills in every field, whereas readFewFields() only puts the row behind
        // m_src, so the value may still have to be taken from there.
        if (!has(i)) {
            m_vals[i] = readColumn(m_src, m_slots[i].col, m_slots[i].type);
            mark(i);
        }
    }
    return m_vals[size_t(index)];
}

// Puts m_point on the given row and tells whether the table has it. It does not touch m_pos or
// m_recno, so goTo() can fail without moving. On success the caller must call standOn() to make
// the statement the row's source.
bool WorkArea::Impl::selectRow(qint64 recno)
{
    m_src = nullptr;
    if (m_wantedGrew)
        buildSql(); // nothing reads through the old column layout any more
    // A statement with the same text is reset and bound again rather than prepared anew, which
    // makes repeated jumps by number cheap.
    if (m_point.isFor(m_sql.point)) {
        m_point.reset();
    } else {
        m_point.release();
        m_point = dbi().prepare(m_sql.point);
    }
    m_point.bindInt64(1, recno);
    if (m_point.step())
        return true;
    m_point.reset();
    return false;
}

bool WorkArea::Impl::readFewFields()
{
    // A wide table's row is read whole once several of its fields are asked for; the first
    // few come with a statement of just those (a whole row of hundreds of columns costs
    // more to prepare than to read).
    constexpr size_t kWide = 32;
    constexpr int kFew = 4;
    // Inside a walk the statement's columns stay as they are: the walk goes on with the
    // field once the row is read (see walk()).
    if (m_stepping || m_rowDeleted || m_vals.size() < kWide)
        return false;
    int wanted = 0;
    for (const FieldSlot& s : m_slots)
        wanted += s.wanted;
    if (wanted > kFew)
        return false;
    settleRecno();
    if (!selectRow(m_recno))
        return false; // not in the table (a deleted row): read the whole way
    // This forgets the fields read so far. They are still wanted, so the new statement has them
    // too and they can be read again from it.
    standOn(m_point.get());
    return true;
}

void WorkArea::Impl::loadAll()
{
    for (int i = 0; i < int(m_vals.size()); ++i)
        if (!has(size_t(i))) {
            if (m_src && m_slots[size_t(i)].col >= 0) {
                m_vals[size_t(i)] =
                    readColumn(m_src, m_slots[size_t(i)].col, m_slots[size_t(i)].type);
                mark(size_t(i));
                continue;
            }
            // One reload brings in all fields, so there is nothing left to look for.
            reloadRow();
            return;
        }
}

// Gives a copy of all fields, or as many null values when there is no row. Marking every field as
// wanted also makes later statements select them all, until forgetWanted() clears the marks.
std::vector<Value> WorkArea::Impl::rowValues()
{
    ensureRow();
    if (m_pos != Pos::Row)
        return std::vector<Value>(m_vals.size());
    for (int i = 0; i < int(m_vals.size()); ++i)
        want(i);
    loadAll();
    return m_vals;
}

// Gives the row's key in the current order, or an empty string without a tag. The key comes from
// the statement if that still holds; otherwise it may come with a reload, and failing that is
// computed from the fields. The result refers to m_key, so callers that go on to move take a copy.
const QString& WorkArea::Impl::currentKey()
{
    static const QString none;
    if (m_tag < 0)
        return none;
    if (!m_haveKey) {
        if (m_src && m_rowGen == counter()) {
            m_key = readText(m_src, m_keyCol);
        } else {
            ensureRow();
            if (!m_haveKey) {
                for (int f : m_t->keys[size_t(m_tag)].fieldsUsed())
                    field(f);
                // Reading the fields may have reloaded the row, which sets the key from its
                // column; it need not be computed then.
                if (!m_haveKey)
                    m_key = m_t->keys[size_t(m_tag)].key(m_vals);
            }
        }
        m_haveKey = true;
    }
    return m_key;
}

// At eof the number is one past reccount(): with a count of 10 it is 11.
qint64 WorkArea::Impl::recno()
{
    ensureSchema();
    ensureRow();
    if (m_pos == Pos::Eof)
        return dbi().reccount(*m_t) + 1;
    return rowNumber();
}

// --- moving

void WorkArea::Impl::openLive(const QString& sql, bool forward)
{
    settleRecno();
    m_src = nullptr;
    m_rowGen = -1;
    if (m_wantedGrew)
        buildSql(); // `sql` is one of m_sql's statements: it follows
    if (m_live.isFor(sql)) {
        m_live.reset(); // the same statement again (a seek after a seek)
    } else {
        m_live.release();
        m_live = dbi().prepare(sql);
    }
    m_liveForward = forward;
    // walk() compares this with counter() to notice a write made while the statement is open.
    m_liveGen = counter();
}

// Makes the row under src current without decoding any field; each is read when asked for. The
// caller sets m_pos and the row number.
inline void WorkArea::Impl::standOn(sqlite3_stmt* src)
{
    haveNone();
    m_haveKey = false;
    m_rowDeleted = false;
    m_src = src;
    m_rowGen = counter();
    dbi().scheduleRelease();
}

inline void WorkArea::Impl::takeRowFromLive()
{
    m_pos = Pos::Row;
    m_emptyToo = false;
    // Walking forward, a row's number is read only when asked for (a walk past
    // the last row ends at eof, where no number is kept); backward, the number
    // stays when the walk ends at bof.
    if (m_liveForward) {
        m_recnoLive = true;
    } else {
        m_recno = m_live.int64(0);
        m_liveRecno = m_recno;
        m_recnoLive = false;
    }
    standOn(m_live.get());
}

// Relations fire before the filter, so a filter or condition that looks at a child work area finds
// it already moved for this row. The extra condition is not called for rows the filter hides.
inline bool WorkArea::Impl::visible(const Condition* extra)
{
    if (!relations.empty())
        fireRelations();
    bool shown = !filter || filter(*m_self);
    if (shown && extra && *extra)
        shown = (*extra)(*m_self);
    return shown;
}

// Steps m_live, makes each row current and passes its visibility to stopAt, which returns true to
// end there. Returning false means the rows ran out: the statement is released, but m_pos is
// unchanged, so callers set eof or bof themselves.
template <class StopAt> bool WorkArea::Impl::walk(const Condition* extra, StopAt&& stopAt)
{
    // Counts walks in progress, so that releaseLive() and readFewFields() leave the statement
    // alone while a condition runs. It is a count because a condition may start another walk here,
    // and a destructor lowers it so that an exception does too.
    struct Stepping
    {
        int& n;
        explicit Stepping(int& c) : n(c) { ++n; }
        ~Stepping() { --n; }
    } stepping(m_stepping);
    while (m_live.step()) {
        takeRowFromLive();
        if (stopAt(visible(extra)))
            return true;
        if (m_liveGen != counter() || m_wantedGrew) {
            // The condition wrote to the database, or read a field the
            // statement lacks (which each row would read apart): go on from
            // this row afresh.
            const QString key = currentKey();
            const qint64 r = rowNumber();
            const bool forward = m_liveForward;
            openLive(forward ? m_sql.forward : m_sql.backward, forward);
            if (m_tag >= 0)
                m_live.bindText(1, key);
            m_live.bindInt64(2, r);
        }
    }
    m_live.release();
    m_src = nullptr;
    m_recnoLive = false; // past the last row: no row, no number
    return false;
}

bool WorkArea::Impl::advance(const Condition* extra)
{
    return walk(extra, [](bool shown) { return shown; });
}

// Counts the visible rows and leaves the work area at eof, so a caller that needs its old position
// must save it first.
qint64 WorkArea::Impl::countVisible(const Condition* extra)
{
    ensureSchema();
    forgetWanted();
    openLive(m_sql.first, true);
    m_found = false;
    // One walk through every row: a count has no reason to stop on the rows it counts.
    qint64 n = 0;
    walk(extra, [&n](bool shown) {
        n += shown;
        return false;
    });
    goEof();
    return n;
}

// Moves to the next visible row. From bof it starts with the first row; otherwise it goes on with
// the open statement if that stands on the current row, or opens one just past the row's key and
// number. At eof it fails at once.
inline bool WorkArea::Impl::stepForward(const Condition* extra)
{
    if (m_pos == Pos::Eof)
        return false;
    if (m_pos == Pos::Bof) {
        openLive(m_sql.first, true);
        return advance(extra);
    }
    if (!liveOnCurrent(true) || m_wantedGrew) {
        const QString key = currentKey();
        const qint64 r = rowNumber();
        openLive(m_sql.forward, true);
        if (m_tag >= 0)
            m_live.bindText(1, key);
        m_live.bindInt64(2, r);
    }
    return advance(extra);
}

// The mirror of stepForward(): eof leads to the last row and bof is the end. A statement opened
// forward cannot be used here, so turning round costs a new one.
bool WorkArea::Impl::stepBackward()
{
    if (m_pos == Pos::Bof)
        return false;
    if (m_pos == Pos::Eof) {
        openLive(m_sql.last, false);
        return advance(nullptr);
    }
    if (!liveOnCurrent(false) || m_wantedGrew) {
        const QString key = currentKey();
        const qint64 r = rowNumber();
        openLive(m_sql.backward, false);
        if (m_tag >= 0)
            m_live.bindText(1, key);
        m_live.bindInt64(2, r);
    }
    return advance(nullptr);
}

// Firing the relations here sends the children to eof as well, through relationMoved(), and so on
// down the chain.
void WorkArea::Impl::goEof()
{
    m_live.release();
    m_pos = Pos::Eof;
    m_emptyToo = false;
    resetRowCache();
    fireRelations();
}

void WorkArea::Impl::forgetWanted()
{
    // A walk from either end selects only the fields read during it: what earlier work
    // read (a screen's other fields, another scan's) would otherwise be decoded on every
    // row. Each field read anew costs one reopen of the walk, once.
    for (FieldSlot& s : m_slots)
        if (s.wanted) {
            s.wanted = 0;
            m_wantedGrew = true;
        }
}

// Goes to the first visible row, or to eof with m_emptyToo set if there is none. Without a filter
// or condition, an area found still at the top skips the walk and only moves its children.
void WorkArea::Impl::goTop(const Condition* extra)
{
    ensureSchema();
    const bool unconditional = !(extra && *extra) && !filter;
    m_found = false;
    if (unconditional && stillAtTop()) {
        if (!relations.empty())
            fireRelations();
        return;
    }
    m_topRecno = -1;
    forgetWanted();
    openLive(m_sql.first, true);
    if (!advance(extra)) {
        goEof();
        // Set after goEof(), which clears it.
        m_emptyToo = true;
    } else if (unconditional) {
        // Noted only for a walk without conditions: the first row that passes a filter need not be
        // the first row of the table.
        m_topRecno = rowNumber();
    }
}

void WorkArea::Impl::goBottom()
{
    ensureSchema();
    forgetWanted();
    openLive(m_sql.last, false);
    m_found = false;
    if (!advance(nullptr)) {
        goEof();
        m_emptyToo = true;
    }
}

// Moves n visible rows, forward or back, and stops early at either end. From the second visible
// row, a skip of -5 reaches the first, fails on the next step and ends at bof.
void WorkArea::Impl::skip(qint64 n, const Condition* extra)
{
    ensureSchema();
    if (n == 0) {
        // A skip of 0 stays on the row but marks what was read as outdated, so the fields are read
        // afresh when next used and the children are positioned again.
        m_rowGen = -1;
        materialize();
        fireRelations();
        return;
    }
    if (n > 0) {
        for (qint64 i = 0; i < n; ++i)
            if (!stepForward(extra)) {
                goEof();
                return;
            }
        return;
    }
    for (qint64 i = 0; i < -n; ++i) {
        // A step back fails from eof when no row is visible at all; the area then stays at eof
        // instead of going to bof. After one good step the position is a row, so this can hold on
        // the first step only.
        const bool fromEof = m_pos == Pos::Eof;
        if (!stepBackward()) {
            if (fromEof) {
                m_pos = Pos::Eof;
                m_emptyToo = true; // nothing visible at all
                resetRowCache();
            } else {
                m_pos = Pos::Bof;
                resetRowCache();
            }
            fireRelations();
            return;
        }
    }
}

// Goes to a row by number. The filter is not asked, so a hidden row can be reached too, while a
// deleted row counts as missing.
void WorkArea::Impl::goTo(qint64 recno)
{
    ensureSchema();
    // The row is selected as a walk selects it: the fields read through this
    // work area, each taken from the statement when it is first asked for.
    // (Should the row be missing, the current one's fields are read afresh.)
    settleRecno();
    if (!selectRow(recno))
        throw Error(Error::Kind::NotFound,
                    QStringLiteral("%1 has no row %2").arg(m_t->def->name).arg(recno));
    // The position changes only from here on, after the row was found; the throw above leaves
    // m_pos and m_recno as they were.
    m_live.release();
    m_pos = Pos::Row;
    m_emptyToo = false;
    m_recno = recno;
    m_recnoLive = false;
    standOn(m_point.get());
    m_found = false;
    fireRelations();
}

// Goes to the first visible row whose key is not less than the given one, and returns true only if
// the keys are equal. With keys A and C, seeking B stops on C and returns false, while seeking D
// ends at eof.
bool WorkArea::Impl::seekKey(const QString& key)
{
    ensureSchema();
    if (m_tag < 0)
        invalid(QStringLiteral("%1: seek without an order").arg(m_alias));
    const QString k = rightTrimmed(key);
    openLive(m_sql.seek, true);
    m_live.bindText(1, k);
    if (advance(nullptr)) {
        m_found = currentKey() == k;
    } else {
        goEof();
        m_found = false;
    }
    return m_found;
}

// Looks up a value in the field of a single-field tag. The key is made by the tag's own expression
// from an otherwise initial row, so that it has the same form as the stored keys.
bool WorkArea::Impl::seekValue(const Value& key)
{
    ensureSchema();
    if (m_tag < 0)
        invalid(QStringLiteral("%1: seek without an order").arg(m_alias));
    const KeyExpr& k = m_t->keys[size_t(m_tag)];
    if (k.singleField() < 0)
        invalid(QStringLiteral("%1: tag %2 is not on one field")
                    .arg(m_alias, m_t->def->tags[m_tag].name));
    std::vector<Value> row = m_t->initialRow;
    row[size_t(k.singleField())] = storedForm(m_t->def->fields[k.singleField()], key, false);
    return seekKey(k.key(row));
}

// --- relations

void WorkArea::Impl::fireRelations()
{
    for (const Relation& r : relations)
        r.child->impl().relationMoved(*m_self, r);
}

// Moves this area, as a child, to the row that matches its parent. A failed seek may stop on the
// next greater key, which does not belong to the parent's row, so the child is sent to eof
// instead.
void WorkArea::Impl::relationMoved(const WorkArea& parent, const Relation& r)
{
    if (!parent.impl().onRow()) {
        goEof();
        return;
    }
    if (!seekKey(r.keyOf(parent)) && onRow())
        goEof();
}

// --- writing

void WorkArea::Impl::requireExclusive(const char* what) const
{
    if (m_handle->mode() != OpenMode::Exclusive)
        invalid(QStringLiteral("%1: %2 needs exclusive use").arg(m_alias, QLatin1String(what)));
}

namespace {

/// The automatic record lock of a write in shared use, held for the write.
class WriteLock
{
public:
    WriteLock(TableHandle& h, qint64 recno) : m_h(h), m_recno(recno)
    {
        // A lock that was already held is left alone and m_taken stays false, so the destructor
        // does not give up a lock somebody took for longer than this write.
        if (h.mode() == OpenMode::Exclusive || h.holdsRecord(recno))
            return;
        if (!h.lockRecord(recno))
            throw Error(Error::Kind::InUse,
                        QStringLiteral("row %1 of %2 is locked").arg(recno).arg(h.table()));
        m_taken = true;
    }
    ~WriteLock()
    {
        if (m_taken)
            m_h.unlockRecord(m_recno);
    }
    // A copy would unlock the same record a second time.
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    TableHandle& m_h;
    qint64 m_recno;
    bool m_taken = false;
};

} // namespace

// Writes the given fields, as pairs of field number and stored value, together with the key
// columns that depend on them. Fields that are not written are read only if one of those keys
// needs them. The row stays current, even when its new key moves it elsewhere in the order.
void WorkArea::Impl::replace(const std::vector<std::pair<int, Value>>& stored)
{
    ensureSchema();
    ensureRow();
    if (m_pos != Pos::Row || m_rowDeleted)
        invalid(QStringLiteral("%1: no current row to write").arg(m_alias));
    WriteLock lock(*m_handle, rowNumber());
    if (m_handle->mode() == OpenMode::Shared) {
        m_rowGen = -1; // another user may have written the row: read it afresh
        ensureRow();
        if (m_pos != Pos::Row || m_rowDeleted)
            invalid(QStringLiteral("%1: no current row to write").arg(m_alias));
    }

    std::vector<char> changed(m_vals.size(), 0);
    for (const auto& [i, v] : stored)
        changed[size_t(i)] = 1;
    // The tags whose keys must be made again. If fields 0 and 2 are written and three tags use
    // fields {0}, {1} and {1, 2}, this becomes 0 and 2, and field 1 is read below for the last of
    // them.
    std::vector<int> tags;
    for (size_t k = 0; k < m_t->keys.size(); ++k)
        for (int f : m_t->keys[k].fieldsUsed())
            if (changed[size_t(f)]) {
                tags.push_back(int(k));
                break;
            }
    // In row-number order m_tag is negative and matches no entry, so the row cannot move in the
    // order.
    const bool keyChanged = std::find(tags.begin(), tags.end(), m_tag) != tags.end();
    // Inside a scan the statement stays on the row (SQLite carries an open
    // statement over an update of the row it stands on) unless the row moves
    // in the scan's order. Either way only what the new keys need is read:
    // the fields not written keep their values, read or still to be read.
    const bool keepLive = !keyChanged && liveOnCurrent(m_liveForward);
    if (!keepLive) {
        materialize(!keyChanged); // a new key is made below
        m_live.release();
        m_point.reset();
    }
    // Done before the new values are put in, since a reload on the way would overwrite them in
    // m_vals.
    for (int k : tags)
        for (int f : m_t->keys[size_t(k)].fieldsUsed())
            if (!changed[size_t(f)])
                field(f);
    if (m_pos != Pos::Row)
        throw Error(Error::Kind::NotFound,
                    QStringLiteral("row %1 of %2 is gone").arg(m_recno).arg(m_t->def->name));

    // The row takes the new values; a failed write gives the old ones back.
    std::vector<Value> old;
    old.reserve(stored.size());
    for (const auto& [i, v] : stored)
        old.push_back(std::exchange(m_vals[size_t(i)], v));
    struct Undo
    {
        Impl& a;
        const std::vector<std::pair<int, Value>>& stored;
        std::vector<Value>& old;
        bool done = false;
        ~Undo()
        {
            if (!done)
                for (size_t n = 0; n < stored.size(); ++n)
                    a.m_vals[size_t(stored[n].first)] = std::move(old[n]);
        }
    } undo{*this, stored, old};

    // Writing the same set of fields again, as a loop over rows does, uses the prepared statement
    // once more.
    if (!m_update || changed != m_updateFields || tags != m_updateTags) {
        m_update.release();
        m_update = dbi().prepare(updateSql(changed, tags));
        m_updateFields = changed;
        m_updateTags = tags;
    }
    Statement& s = m_update;
    // The parameters run through the written fields by number, then the touched keys, then the row
    // number, just as updateSql() numbers them.
    int p = 1;
    for (size_t i = 0; i < changed.size(); ++i)
        if (changed[i])
            bindValue(s.get(), p++, m_t->def->fields[qsizetype(i)], m_vals[i]);
    QString newKey;
    for (int k : tags) {
        const QString key = m_t->keys[size_t(k)].key(m_vals);
        s.bindText(p++, key);
        if (k == m_tag)
            newKey = key;
    }
    s.bindInt64(p, m_recno);
    s.run();
    s.reset();
    // The update matches by row number, so no changed row means that the row was removed
    // meanwhile. Throwing here lets Undo put the old values back.
    const bool written = sqlite3_changes(dbi().handle()) > 0;
    db().noteChange();
    if (!written)
        throw Error(Error::Kind::NotFound,
                    QStringLiteral("row %1 of %2 is gone").arg(m_recno).arg(m_t->def->name));
    undo.done = true;
    // The written fields now count as read, so fieldSlow() will not fetch older values for them
    // from the open statement.
    for (const auto& [i, v] : stored)
        mark(size_t(i));
    m_rowGen = counter();
    if (keepLive) {
        // Keeps this write from looking like a foreign change to a walk in progress, which would
        // otherwise reopen its statement after each row written.
        m_liveGen = counter();
        return;
    }
    if (m_tag >= 0 && keyChanged) {
        m_key = newKey;
        m_haveKey = true;
    }
}

// Builds the UPDATE text once for each set of fields and tags. The bar in the signature keeps the
// two lists apart. Fields 0 and 2 with tags 0 and 2 give "0,2,|0,2,", parameters 1 to 4 for the
// columns and 5 for the row number.
const QString& WorkArea::Impl::updateSql(const std::vector<char>& changed,
                                         const std::vector<int>& tags)
{
    QString signature;
    for (size_t i = 0; i < changed.size(); ++i)
        if (changed[i])
            signature += QString::number(i) + u',';
    signature += u'|';
    for (int k : tags)
        signature += QString::number(k) + u',';
    QString& sql = m_updateSql[signature];
    if (sql.isEmpty()) {
        QStringList sets;
        int p = 1;
        for (size_t i = 0; i < changed.size(); ++i)
            if (changed[i])
                sets << QStringLiteral("%1 = ?%2")
                            .arg(quoted(m_t->def->fields[qsizetype(i)].name.toLower()))
                            .arg(p++);
        for (int k : tags)
            sets << QStringLiteral("%1 = ?%2")
                        .arg(quoted(keyColumn(m_t->def->tags[k].name)))
                        .arg(p++);
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE _r = ?%3").arg(m_t->q, sets.join(u',')).arg(p);
    }
    return sql;
}

// Inserts a complete row and makes it current, whether or not the filter would show it.
void WorkArea::Impl::append(std::vector<Value> row)
{
    ensureSchema();
    const auto keys = m_t->keysOf(row);
    if (!m_insert)
        m_insert = dbi().prepare(m_t->insertSql);
    Statement& s = m_insert;
    size_t room = 0;
    for (size_t i = 0; i < row.size(); ++i)
        room += RowBinder::room(m_t->def->fields[qsizetype(i)], row[i]);
    for (const QString& k : keys)
        room += 3 * size_t(k.size());
    m_binder.begin(room);
    // A null row number lets SQLite assign the next one, which is read back after the insert. The
    // fields start at parameter 2 and the keys follow them.
    s.bindNull(1);
    for (size_t i = 0; i < row.size(); ++i)
        m_binder.value(s.get(), int(i) + 2, m_t->def->fields[qsizetype(i)], row[i]);
    for (size_t k = 0; k < keys.size(); ++k)
        m_binder.text(s.get(), int(row.size() + k) + 2, keys[k]);
    s.run();
    s.reset();
    const qint64 recno = sqlite3_last_insert_rowid(dbi().handle());
    db().noteChange();
    m_live.release();
    // The values are moved only now that the insert has run and the keys have been made from them.
    setRow(recno, std::move(row), false);
    if (m_tag >= 0) {
        m_key = keys[size_t(m_tag)];
        m_haveKey = true;
    }
    m_found = false;
    fireRelations();
}

// Moves the row from the table into _deleted, encoded and under its number, from where recall()
// can bring it back. The area stays on it, marked as deleted, and a second call does nothing.
void WorkArea::Impl::deleteRecord()
{
    ensureSchema();
    ensureRow();
    if (m_pos != Pos::Row)
        invalid(QStringLiteral("%1: no current row to delete").arg(m_alias));
    if (m_rowDeleted)
        return;
    WriteLock lock(*m_handle, rowNumber());
    // The fields and the key are secured while the row is still in the table. With the key kept, a
    // later skip can go on from the deleted row's old place.
    materialize();
    currentKey();
    m_live.release();
    loadAll();
    {
        Transaction tx(db());
        Statement ins = dbi().prepare(
            QStringLiteral("INSERT OR REPLACE INTO _deleted(tbl, recno, data) VALUES(?1, ?2, ?3)"));
        ins.bindText(1, m_handle->table());
        ins.bindInt64(2, m_recno);
        ins.bindText(3, QString::fromUtf8(encodeRow(*m_t->def, m_vals)));
        ins.run();
        Statement del = dbi().prepare(QStringLiteral("DELETE FROM %1 WHERE _r = ?1").arg(m_t->q));
        del.bindInt64(1, m_recno);
        del.run();
        // Thrown before the commit, so the copy in _deleted is not committed without the row
        // having been removed.
        if (sqlite3_changes(dbi().handle()) == 0)
            throw Error(Error::Kind::NotFound,
                        QStringLiteral("row %1 of %2 is gone").arg(m_recno).arg(m_t->def->name));
        tx.commit();
    }
    db().noteChange();
    m_rowDeleted = true;
    // Stamped after noteChange(), so that the values kept here still count as current after this
    // deletion.
    m_rowGen = counter();
}

// Puts a deleted row back under its old number and removes it from _deleted, both in one
// transaction. The keys are computed afresh from the decoded values. The area's own position does
// not change.
void WorkArea::Impl::recall(qint64 recno)
{
    ensureSchema();
    Statement d =
        dbi().prepare(QStringLiteral("SELECT data FROM _deleted WHERE tbl = ?1 AND recno = ?2"));
    d.bindText(1, m_handle->table());
    d.bindInt64(2, recno);
    if (!d.step())
        throw Error(Error::Kind::NotFound,
                    QStringLiteral("row %1 of %2 is not deleted").arg(recno).arg(m_t->def->name));
    std::vector<Value> row = decodeRow(*m_t, d.text(0).toUtf8());
    d.release();
    WriteLock lock(*m_handle, recno);
    {
        Transaction tx(db());
        const auto keys = m_t->keysOf(row);
        Statement s = dbi().prepare(m_t->insertSql);
        s.bindInt64(1, recno);
        for (size_t i = 0; i < row.size(); ++i)
            bindValue(s.get(), int(i) + 2, m_t->def->fields[qsizetype(i)], row[i]);
        for (size_t k = 0; k < keys.size(); ++k)
            s.bindText(int(row.size() + k) + 2, keys[k]);
        s.run();
        Statement del =
            dbi().prepare(QStringLiteral("DELETE FROM _deleted WHERE tbl = ?1 AND recno = ?2"));
        del.bindText(1, m_handle->table());
        del.bindInt64(2, recno);
        del.run();
        tx.commit();
    }
    db().noteChange();
}

// Drops the table's deleted rows for good and renumbers the remaining ones from 1 without gaps,
// keeping their sequence. Row numbers held elsewhere are invalid afterwards.
void WorkArea::Impl::pack()
{
    ensureSchema();
    requireExclusive("pack");
    dbi().releaseLive();
    {
        Transaction tx(db());
        Statement del = dbi().prepare(QStringLiteral("DELETE FROM _deleted WHERE tbl = ?1"));
        del.bindText(1, m_handle->table());
        del.run();
        del.release();
        dbi().execSimple(
            QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS _renumber(old INTEGER PRIMARY KEY,"
                           " new INTEGER NOT NULL)"));
        // The temporary table lasts as long as the connection, so rows from an earlier use are
        // cleared first.
        dbi().execSimple(QStringLiteral("DELETE FROM temp._renumber"));
        dbi().execSimple(QStringLiteral("INSERT INTO temp._renumber(old, new)"
                                        " SELECT _r, row_number() OVER (ORDER BY _r) FROM %1")
                             .arg(m_t->q));
        // Two passes so that no new number meets an old one on the way.
        dbi().execSimple(
            QStringLiteral("UPDATE %1 SET _r = -(SELECT new FROM temp._renumber WHERE old = _r)")
                .arg(m_t->q));
        dbi().execSimple(QStringLiteral("UPDATE %1 SET _r = -_r").arg(m_t->q));
        dbi().execSimple(QStringLiteral("DELETE FROM temp._renumber"));
        // The next row appended then gets the number after the last one: with three rows left, 4.
        Statement seq = dbi().prepare(
            QStringLiteral(
                "UPDATE sqlite_sequence SET seq = (SELECT count(*) FROM %1) WHERE name = ?1")
                .arg(m_t->q));
        seq.bindText(1, m_handle->table());
        seq.run();
        tx.commit();
    }
    db().noteChange();
    topAllAliases();
}

void WorkArea::Impl::topAllAliases()
{
    // Row numbers changed under every alias of the table: none keeps a position.
    for (WorkArea::Impl* a : std::vector<WorkArea::Impl*>(dbi().areas()))
        if (a != this && a->m_handle == m_handle)
            a->goTop();
    goTop();
}

// Removes the rows whose key in the current order starts with the prefix, and returns how many.
// They do not go through _deleted, so recall() cannot bring them back. The area ends at eof.
qint64 WorkArea::Impl::removeKeyed(const QString& prefix)
{
    ensureSchema();
    if (m_tag < 0)
        invalid(QStringLiteral("%1: removing by key without an order").arg(m_alias));
    // The keys that start with the prefix are those from its UTF-8 up to the same bytes with
    // the last one raised by one (compared byte by byte, as the key column is).
    const QByteArray from = prefix.toUtf8();
    // The prefix AB gives the range from AB up to but not including AC. An empty prefix leaves no
    // upper bound, and the statement below then uses the lower one alone.
    QByteArray to = from;
    while (!to.isEmpty() && uchar(to.back()) == 0xff)
        to.chop(1);
    if (!to.isEmpty())
        to.back() = char(uchar(to.back()) + 1);
    const bool lockHere = m_handle->mode() != OpenMode::Exclusive && !m_handle->tableLocked();
    if (lockHere && !m_handle->lockTable())
        throw Error(Error::Kind::InUse,
                    QStringLiteral("%1 is locked by another user").arg(m_handle->table()));
    // Declared before the transaction, so it is destroyed after it: the table stays locked until
    // the transaction has ended.
    struct Unlock
    {
        TableHandle* h;
        ~Unlock()
        {
            if (h)
                h->unlockAll();
        }
    } unlock{lockHere ? m_handle.get() : nullptr};
    dbi().releaseLive();
    const QString k = quoted(keyColumn(m_t->def->tags[m_tag].name));
    Transaction tx(db());
    Statement del = dbi().prepare(
        to.isEmpty() ? QStringLiteral("DELETE FROM %1 WHERE %2 >= ?1").arg(m_t->q, k)
                     : QStringLiteral("DELETE FROM %1 WHERE %2 >= ?1 AND %2 < ?2").arg(m_t->q, k));
    // The bounds are bound as raw bytes because raising the last byte may leave invalid UTF-8,
    // which a QString could not carry: C3 BF becomes C3 C0.
    sqlite3_bind_text(del.get(), 1, from.constData(), int(from.size()), SQLITE_TRANSIENT);
    if (!to.isEmpty())
        sqlite3_bind_text(del.get(), 2, to.constData(), int(to.size()), SQLITE_TRANSIENT);
    del.run();
    const qint64 removed = sqlite3_changes64(dbi().handle());
    del.release();
    tx.commit();
    db().noteChange();
    goEof();
    return removed;
}

// Removes all rows, the deleted ones included, so nothing is left to recall.
void WorkArea::Impl::zap()
{
    ensureSchema();
    requireExclusive("zap");
    dbi().releaseLive();
    {
        Transaction tx(db());
        dbi().execSimple(QStringLiteral("DELETE FROM %1").arg(m_t->q));
        Statement del = dbi().prepare(QStringLiteral("DELETE FROM _deleted WHERE tbl = ?1"));
        del.bindText(1, m_handle->table());
        del.run();
        // The numbers start from 1 again; the table's sequence row keeps its place (see
        // Database::createTable()).
        Statement seq =
            dbi().prepare(QStringLiteral("UPDATE sqlite_sequence SET seq = 0 WHERE name = ?1"));
        seq.bindText(1, m_handle->table());
        seq.run();
        tx.commit();
    }
    db().noteChange();
    topAllAliases();
}

// Notes the place by position and row number. The order, the filter and the relations are not part
// of it, so restore() works under those in force at that time.
WorkArea::Impl::Saved WorkArea::Impl::save()
{
    return Saved{int(m_pos), rowNumber(), m_emptyToo, m_found};
}

void WorkArea::Impl::restore(const Saved& s)
{
    m_live.release();
    m_src = nullptr;
    m_pos = Pos(s.pos);
    // Set directly, without a seek or a filter test, so a row that the filter now hides can become
    // current again.
    m_recno = s.recno;
    m_recnoLive = false;
    m_emptyToo = s.emptyToo;
    m_found = s.found;
    if (m_pos == Pos::Row) {
        m_rowGen = -1; // read again when used; a row gone meanwhile ends at eof
        ensureRow();
    } else {
        resetRowCache();
    }
    // The children were not saved; they are positioned anew from the restored row, or sent to eof
    // if there is none.
    fireRelations();
}

} // namespace tbl
