// The table engine beside the same work done with plain SQLite statements, for
// every operation the screens use. Both sides work on the same file content
// (the plain side's file is a copy of the engine's), with the same pragmas,
// cache size and mutex mode, and read the same fields.

#include "pairs.h"
#include "platform/table/workarea.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <sqlite3.h>
#include <stdexcept>

using namespace tbl;
using namespace Qt::StringLiterals;

namespace {

// Record numbers are drawn from 1000000 values, so 100000 rows leave gaps between keys and also
// produce some duplicate keys.
constexpr int kRows = 100000;   // the big table: seeks and scans
// Must stay kRows / 10, because the fixture makes a parent from every tenth row and both relation
// walks throw unless they find exactly this many.
constexpr int kParents = 10000; // the parent table of the relation walk
constexpr int kSmall = 20000;   // the tables rebuilt before each run: deleting, appending
constexpr int kSeeks = 20000;
// The paging runs take the first kPages entries of Fixture::keys, so this must not exceed kSeeks.
constexpr int kPages = 2000; // seek-then-read-20

// Three tables share this layout, so rowFields() can fill each of them. The order of the fields is
// also the order of the plain INSERT lists; a new field has to be added in rowFields() and in the
// plain statements as well.
TableDef itemTable(const QString& name)
{
    return TableDef(name)
        .text("kod", 10)
        .text("nev", 40)
        .text("cim", 40)
        .text("varos", 25)
        .text("megj", 30)
        .text("tip", 1)
        .number("n1", 12)
        .number("n2", 12, 2)
        .number("n3", 12)
        .number("n4", 9)
        .number("n5", 14, 2)
        .date("d1")
        .date("d2")
        .logical("l1")
        .logical("l2")
        .tag("kod", "kod");
}

TableDef parentTable()
{
    return TableDef("fej").text("kod", 10).text("nev", 40).tag("kod", "kod");
}

// Zero padding to seven digits makes text order equal to numeric order: 42 gives K0000042 and
// sorts before K0000100. Each key made here is 8 characters long for r below 10000000, which the
// key change runs rely on when they cut with left(8).
QString keyOf(int r)
{
    return QStringLiteral("K%1").arg(r, 7, 10, QLatin1Char('0'));
}

// The running index i drives most fields, while the random r drives kod, n1 and n2. Days stay
// within 1 to 28 so that the date is valid in any month: i = 30 gives month 7 and day 3.
// plainAppend() reads the result by position, so the order must match its column list.
Fields rowFields(int i, int r)
{
    return Fields{{"kod", keyOf(r)},
                  {"nev", QStringLiteral("Ügyfél %1 Kft.").arg(i)},
                  {"cim", QStringLiteral("Fő utca %1.").arg(i % 200)},
                  {"varos", QStringLiteral("Győr")},
                  {"megj", QStringLiteral("megjegyzés")},
                  {"tip", QStringLiteral("A")},
                  {"n1", Decimal(r % 1000)},
                  {"n2", Decimal::fromRaw(qint64(r) * 100)},
                  {"n3", Decimal(i)},
                  {"n4", Decimal(i % 77)},
                  {"n5", Decimal::fromRaw(qint64(i) * 3)},
                  {"d1", QDate(2023, 1 + i % 12, 1 + i % 28)},
                  {"d2", QDate(2024, 1, 1)},
                  {"l1", i % 2 == 0},
                  {"l2", false}};
}

// The generator is drawn exactly once per row, so a seed fully determines the keys. The fixture
// and plainAppend() replay the same sequence from the same seed.
void fill(WorkArea& w, int n, unsigned seed)
{
    std::mt19937 rng(seed);
    Transaction tx(w.database());
    for (int i = 0; i < n; ++i)
        w.append(rowFields(i, int(rng() % 1000000)));
    tx.commit();
}

// --- plain SQLite

void check(int rc, sqlite3* db)
{
    // Row and done are normal results of sqlite3_step, so step() can pass its code through here
    // too. The message is taken from the connection, hence the db argument.
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

void exec(sqlite3* db, const char* sql)
{
    check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db);
}

/// Opened as the engine opens a database it holds exclusively.
sqlite3* plainOpen(const QString& file)
{
    sqlite3* db = nullptr;
    // Without the create flag a missing copy is an error instead of a new empty database. NOMUTEX
    // leaves out the connection's own locking, so the connection must not be used from two threads
    // at once.
    check(sqlite3_open_v2(QFile::encodeName(file).constData(), &db,
                          SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr),
          db);
    // A negative cache size counts KiB, so -16384 is 16 MiB. Exclusive locking keeps the file lock
    // between transactions instead of taking it again for each one.
    exec(db, "PRAGMA journal_mode=DELETE; PRAGMA foreign_keys=OFF; PRAGMA cache_size=-16384;"
             " PRAGMA locking_mode=EXCLUSIVE");
    return db;
}

// Owns one prepared statement, which is why it cannot be copied: two owners would finalize it
// twice. It must be gone before its connection is closed, as sqlite3_close refuses to close while
// statements are open.
class Stmt
{
public:
    Stmt(sqlite3* db, const char* sql) : m_db(db)
    {
        // The persistent flag tells SQLite that the statement will be kept and reused many times.
        // If preparing fails, m_s stays null and check() throws, so there is nothing to finalize.
        check(sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_s, nullptr), db);
    }
    ~Stmt() { sqlite3_finalize(m_s); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    operator sqlite3_stmt*() const { return m_s; }
    // True means a row is ready to read, false means the statement has finished; an error throws.
    bool step()
    {
        const int rc = sqlite3_step(m_s);
        check(rc, m_db);
        return rc == SQLITE_ROW;
    }
    // For statements whose rows are not wanted. The reset at the end makes the statement ready for
    // new bindings; the old ones stay until they are replaced.
    void run()
    {
        while (step()) {
        }
        sqlite3_reset(m_s);
    }
    // Needed after a read that stops before the last row, since SQLite rejects a bind on a
    // statement that is still in the middle of its rows.
    void reset() { sqlite3_reset(m_s); }
    void bind(int i, const QString& t)
    {
        // UTF-8, as the engine binds: UTF-16 would make SQLite convert on every call.
        const QByteArray u = t.toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, because u is destroyed when this
        // function returns. Parameter numbers start at 1, column numbers at 0.
        sqlite3_bind_text(m_s, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    void bind(int i, qint64 v) { sqlite3_bind_int64(m_s, i, v); }
    qint64 int64(int c) const { return sqlite3_column_int64(m_s, c); }
    QString text(int c) const
    {
        // The text is asked for before its length, so that the byte count refers to the UTF-8
        // form. The pointer dies at the next step or reset, and the QString returned is a copy
        // that outlives both.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_s, c));
        return QString::fromUtf8(p, sqlite3_column_bytes(m_s, c));
    }

private:
    // Borrowed for error messages; the fixture closes it.
    sqlite3* m_db;
    sqlite3_stmt* m_s = nullptr;
};

/// Every table's rows put back as they were made (the plain side's copy of
/// the engine's file was taken after this state).
struct Fixture
{
    // Declared first so that it is destroyed last: the directory is removed after the database
    // objects that use its files.
    QTemporaryDir dir;
    std::shared_ptr<Database> db;
    DataSession session;
    // The four work areas belong to the session. They are fetched again after closeTables(), so a
    // pointer taken earlier must not be kept.
    WorkArea* tetel = nullptr;
    WorkArea* fej = nullptr;
    WorkArea* kis = nullptr;
    WorkArea* cel = nullptr;
    sqlite3* plain = nullptr;
    std::vector<QString> keys;

    Fixture()
    {
        db = Database::create(dir.filePath("bench.db"));
        db->createTable(itemTable("tetel"));
        db->createTable(parentTable());
        db->createTable(itemTable("kis"));
        db->createTable(itemTable("cel"));
        tetel = &session.use(db, "tetel");
        fej = &session.use(db, "fej");
        kis = &session.use(db, "kis");
        cel = &session.use(db, "cel");
        fill(*tetel, kRows, 42);
        fill(*kis, kSmall, 43);
        {
            // Parents of every tenth row of the big table (all found in it).
            std::mt19937 rng(42);
            Transaction tx(*db);
            for (int i = 0; i < kRows; ++i) {
                // Drawn on every pass, even when no parent is made, to keep step with the draws of
                // fill() for seed 42. Drawing only for the tenth rows would give keys that the big
                // table may not hold.
                const int r = int(rng() % 1000000);
                if (i % 10 == 0)
                    fej->append(
                        Fields{{"kod", keyOf(r)}, {"nev", QStringLiteral("Fej %1").arg(i)}});
            }
            tx.commit();
        }
        // The tables are closed before the file is copied, and this ends the use of the pointers
        // fetched above.
        session.closeTables();
        // Committed: the file holds it all. The plain side works on a copy.
        if (!QFile::copy(dir.filePath("bench.db"), dir.filePath("plain.db")))
            throw std::runtime_error("cannot copy the database");
        plain = plainOpen(dir.filePath("plain.db"));
        // A snapshot of the small table on the plain side, from which restoreSmall() refills it.
        // It keeps the column order of kis, so SELECT * lines up when the rows are put back.
        exec(plain, "CREATE TABLE kis0 AS SELECT * FROM kis");
        tetel = &session.use(db, "tetel");
        fej = &session.use(db, "fej");
        kis = &session.use(db, "kis");
        cel = &session.use(db, "cel");
        // A seed other than the tables' own, so most keys are not in the big table. With 100000
        // draws from 1000000 values roughly one seek in ten is an exact hit, and the plain query
        // lands on the next higher key for the others.
        std::mt19937 rng(7);
        for (int i = 0; i < kSeeks; ++i)
            keys.push_back(keyOf(int(rng() % 1000000)));
    }
    // Both databases are closed in the body, before the members are destroyed and the directory
    // with their files goes.
    ~Fixture()
    {
        session.closeDatabases();
        sqlite3_close(plain);
    }
};

// The paired functions take no arguments, so they reach the tables through this pointer. main()
// sets it before the pairs run, and it is valid only while main's fixture lives.
Fixture* fx = nullptr;

// Volatile, so the compiler has to perform the writes and cannot drop a scan whose total is
// otherwise unused.
volatile qint64 sink = 0;
void consume(qint64 v)
{
    sink = sink + v;
}

// --- the pairs

void engineSeek()
{
    WorkArea& w = *fx->tetel;
    // The work area is shared by several pairs, so each sets the filter and order it depends on
    // instead of trusting what the previous one left.
    w.clearFilter();
    w.setOrder("kod");
    qint64 found = 0;
    Decimal total;
    for (const QString& k : fx->keys) {
        // The result of seek() adds 1 for a hit and 0 for a miss, and n1 is read wherever the area
        // is not at its end.
        found += w.seek(k);
        if (!w.eof())
            total += w.number(u"n1"_s);
    }
    if (found == 0 || total.isZero())
        throw std::logic_error("seek found nothing");
}

void plainSeek()
{
    // The condition is >= and not =, so a missing key still lands on the next row. Only the first
    // row is stepped to, and comparing _k_kod with the key tells an exact hit from a neighbour.
    Stmt s(fx->plain, "SELECT _r, _k_kod, n1 FROM tetel WHERE _k_kod >= ?1 ORDER BY _k_kod, _r");
    qint64 found = 0;
    qint64 total = 0;
    for (const QString& k : fx->keys) {
        s.bind(1, k);
        if (s.step()) {
            found += s.text(1) == k;
            total += s.int64(2);
        }
        // Runs whether or not a row was found, so that the next key can be bound.
        s.reset();
    }
    if (found == 0 || total == 0)
        throw std::logic_error("seek found nothing");
}

void engineKeyScan()
{
    WorkArea& w = *fx->tetel;
    w.clearFilter();
    w.setOrder("kod");
    Decimal total;
    for (w.goTop(); !w.eof(); w.skip())
        total += w.number(u"n2"_s);
    consume(total.raw());
}

void plainKeyScan()
{
    Stmt s(fx->plain, "SELECT _r, _k_kod, n2 FROM tetel ORDER BY _k_kod, _r");
    qint64 total = 0;
    while (s.step())
        total += s.int64(2);
    consume(total);
}

void engineFilterScan()
{
    WorkArea& w = *fx->tetel;
    w.setOrder("");
    // The condition is a function called with the row, so the plain side also compares in C++ and
    // not in a WHERE clause. n1 is r % 1000, which lets about half of the rows through.
    w.setFilter([](const WorkArea& a) { return a.number(u"n1"_s) >= Decimal(500); });
    Decimal total;
    for (w.goTop(); !w.eof(); w.skip())
        total += w.number(u"n2"_s);
    // Removed at once, since the filter would otherwise stay on the shared work area.
    w.clearFilter();
    consume(total.raw());
}

void plainFilterScan()
{
    // Every row is fetched, wanted or not. Numbers are stored as integers scaled by
    // Decimal::kScale, so the limit of 500 is scaled the same way before comparing.
    Stmt s(fx->plain, "SELECT _r, n1, n2 FROM tetel ORDER BY _r");
    qint64 total = 0;
    while (s.step())
        if (s.int64(1) >= 500 * Decimal::kScale)
            total += s.int64(2);
    consume(total);
}

void engineRelationWalk()
{
    WorkArea& parent = *fx->fej;
    WorkArea& child = *fx->tetel;
    child.clearFilter();
    child.setOrder("kod");
    parent.setOrder("");
    // From here on, moving the parent positions the child on the row with the parent's kod, so the
    // loop has no seek of its own. The child must be in kod order for this.
    parent.setRelation(child, [](const WorkArea& p) { return p.text(u"kod"_s); });
    Decimal total;
    qint64 found = 0;
    for (parent.goTop(); !parent.eof(); parent.skip())
        if (!child.eof()) {
            total += child.number(u"n1"_s);
            ++found;
        }
    // Without this, later moves of the parent would go on moving the child.
    parent.clearRelations();
    // Each parent key was copied from a row of the big table, so a single miss is an error and not
    // a matter of data.
    if (found != kParents)
        throw std::logic_error("the relation missed rows");
}

void plainRelationWalk()
{
    Stmt p(fx->plain, "SELECT _r, kod FROM fej ORDER BY _r");
    // Both statements stay open on the same connection: p keeps its place in the parents while c
    // is bound, stepped once and reset for each of them.
    Stmt c(fx->plain, "SELECT _r, _k_kod, n1 FROM tetel WHERE _k_kod >= ?1 ORDER BY _k_kod, _r");
    qint64 total = 0;
    qint64 found = 0;
    while (p.step()) {
        const QString key = p.text(1);
        c.bind(1, key);
        // The query may land on a higher key, so the row counts only if its key is equal.
        if (c.step() && c.text(1) == key) {
            total += c.int64(2);
            ++found;
        }
        c.reset();
    }
    if (found != kParents)
        throw std::logic_error("the relation missed rows");
}

void engineSeekRead20()
{
    WorkArea& w = *fx->tetel;
    w.clearFilter();
    w.setOrder("kod");
    Decimal total;
    for (int i = 0; i < kPages; ++i) {
        w.seek(fx->keys[size_t(i)]);
        // Stops early at the end of the table, so a key near the end gives fewer than 20 rows. The
        // filled text is read as well, which includes the cost of making the string.
        for (int n = 0; n < 20 && !w.eof(); ++n, w.skip()) {
            total += w.number(u"n1"_s);
            consume(w.text(u"nev"_s).size());
        }
    }
    consume(total.raw());
}

void plainSeekRead20()
{
    // LIMIT 20 ends the inner loop: the twenty-first step reports that the statement is done.
    Stmt s(fx->plain,
           "SELECT _r, _k_kod, n1, nev FROM tetel WHERE _k_kod >= ?1 ORDER BY _k_kod, _r LIMIT 20");
    qint64 total = 0;
    for (int i = 0; i < kPages; ++i) {
        s.bind(1, fx->keys[size_t(i)]);
        while (s.step()) {
            total += s.int64(2);
            consume(s.text(3).size());
        }
        s.reset();
    }
    consume(total);
}

// A recompute: every row's field from another, in one transaction.
void engineReplaceInScan()
{
    WorkArea& w = *fx->tetel;
    w.clearFilter();
    w.setOrder("kod");
    Transaction tx(*fx->db);
    // n3 is not part of the key, so writing it does not move the row within the order being
    // scanned.
    w.scan([](WorkArea& a) {
        a.replace("n3", a.number(u"n3"_s) + Decimal(1));
        return true;
    });
    tx.commit();
}

void plainReplaceInScan()
{
    // IMMEDIATE takes the write lock at the start instead of at the first UPDATE.
    exec(fx->plain, "BEGIN IMMEDIATE");
    {
        // The inner block finalizes both statements before COMMIT. The SELECT is still open while
        // rows are updated, which works out because n3 plays no part in its order.
        Stmt s(fx->plain, "SELECT _r, _k_kod, n3 FROM tetel ORDER BY _k_kod, _r");
        Stmt u(fx->plain, "UPDATE tetel SET n3 = ?1 WHERE _r = ?2");
        while (s.step()) {
            // One unit in scaled form, the same as adding Decimal(1).
            u.bind(1, s.int64(2) + Decimal::kScale);
            u.bind(2, s.int64(0));
            u.run();
        }
    }
    exec(fx->plain, "COMMIT");
}

// Every fifth row of the small table gets another key, and back again the
// next time (the index follows).
QString nextSuffix(int& round)
{
    return round++ % 2 ? QString() : QStringLiteral("X");
}

void engineKeyChanges()
{
    static int round = 0;
    const QString suffix = nextSuffix(round);
    WorkArea& w = *fx->kis;
    w.setOrder("kod");
    Transaction tx(*fx->db);
    // Rows 1, 6, 11 and so on up to 19996, which is 4000 key changes in one transaction.
    for (int r = 1; r <= kSmall; r += 5) {
        w.goTo(r);
        // Cutting to 8 characters drops an X from the previous round, so suffixes do not pile up.
        w.replace("kod", w.text(u"kod"_s).left(8) + suffix);
    }
    tx.commit();
}

void plainKeyChanges()
{
    static int round = 0;
    const QString suffix = nextSuffix(round);
    exec(fx->plain, "BEGIN IMMEDIATE");
    {
        Stmt s(fx->plain, "SELECT _r, kod FROM kis WHERE _r = ?1");
        // The plain side has to keep the key column in step itself, so one bound value goes into
        // both kod and _k_kod.
        Stmt u(fx->plain, "UPDATE kis SET kod = ?1, _k_kod = ?1 WHERE _r = ?2");
        for (int r = 1; r <= kSmall; r += 5) {
            s.bind(1, r);
            s.step();
            const QString kod = s.text(1).left(8) + suffix;
            // Reset only after the text has been copied out, and before the same row is updated.
            s.reset();
            u.bind(1, kod);
            u.bind(2, r);
            u.run();
        }
    }
    exec(fx->plain, "COMMIT");
}

void engineReindex()
{
    fx->db->reindex("tetel");
}

// The same recomputation of every key from its field, and the marker.
void plainReindex()
{
    exec(fx->plain, "BEGIN IMMEDIATE");
    {
        // The pairs here leave kod in tetel as it is, so where key and field agree the work is
        // reading and comparing rows, with no UPDATE.
        Stmt s(fx->plain, "SELECT _r, kod, _k_kod FROM tetel");
        Stmt u(fx->plain, "UPDATE tetel SET _k_kod = ?1 WHERE _r = ?2");
        while (s.step()) {
            const QString key = s.text(1);
            if (key == s.text(2))
                continue;
            u.bind(1, key);
            u.bind(2, s.int64(0));
            u.run();
        }
    }
    exec(fx->plain, "INSERT OR REPLACE INTO _meta(key, value) VALUES('marker.indexvalid', '1')");
    exec(fx->plain, "COMMIT");
}

// The small table as it was made, on both sides (not timed).
void restoreSmall()
{
    // Emptying and refilling with seed 43 repeats what the fixture did, so each run starts from
    // the same rows.
    fx->kis->zap();
    fill(*fx->kis, kSmall, 43);
    // The sequence entry is removed along with the rows, so numbering does not carry on from the
    // old maximum. The rows come back with their original _r, as kis0 holds that column too.
    exec(fx->plain, "BEGIN IMMEDIATE; DELETE FROM kis; DELETE FROM _deleted WHERE tbl = 'kis';"
                    " DELETE FROM sqlite_sequence WHERE name = 'kis';"
                    " INSERT INTO kis SELECT * FROM kis0; COMMIT");
}

// Every tenth row deleted (kept for recall), then packed.
void engineDeletePack()
{
    WorkArea& w = *fx->kis;
    w.setOrder("");
    Transaction tx(*fx->db);
    // Rows 1, 11, 21 and so on up to 19991: 2000 are deleted and 18000 remain.
    for (int r = 1; r <= kSmall; r += 10) {
        w.goTo(r);
        w.deleteRecord();
    }
    w.pack();
    tx.commit();
}

void plainDeletePack()
{
    exec(fx->plain, "BEGIN IMMEDIATE");
    {
        // Copies the row as JSON under its table and record number. It has to run before the
        // DELETE, which removes its source.
        Stmt keep(fx->plain, "INSERT OR REPLACE INTO _deleted(tbl, recno, data)"
                             " SELECT 'kis', _r, json_object('kod', kod, 'nev', nev, 'cim', cim,"
                             " 'varos', varos, 'megj', megj, 'tip', tip, 'n1', n1, 'n2', n2,"
                             " 'n3', n3, 'n4', n4, 'n5', n5, 'd1', d1, 'd2', d2, 'l1', l1,"
                             " 'l2', l2) FROM kis WHERE _r = ?1");
        Stmt del(fx->plain, "DELETE FROM kis WHERE _r = ?1");
        for (int r = 1; r <= kSmall; r += 10) {
            keep.bind(1, r);
            keep.run();
            del.bind(1, r);
            del.run();
        }
    }
    // Packing drops the kept rows and renumbers the rest without gaps: 2 becomes 1 and, with 11
    // deleted too, 12 becomes 10. The numbers go through negative values because a new number
    // could clash with a row not yet renumbered. The temporary table lasts as long as the
    // connection, so it is emptied first. The sequence is set to the row count, so the next append
    // continues from there.
    exec(fx->plain,
         "DELETE FROM _deleted WHERE tbl = 'kis';"
         " CREATE TEMP TABLE IF NOT EXISTS renumber(old INTEGER PRIMARY KEY, new INTEGER NOT NULL);"
         " DELETE FROM temp.renumber;"
         " INSERT INTO temp.renumber SELECT _r, row_number() OVER (ORDER BY _r) FROM kis;"
         " UPDATE kis SET _r = -(SELECT new FROM temp.renumber WHERE old = _r);"
         " UPDATE kis SET _r = -_r;"
         " UPDATE sqlite_sequence SET seq = (SELECT count(*) FROM kis) WHERE name = 'kis';"
         " COMMIT");
}

void engineCountSum()
{
    WorkArea& w = *fx->tetel;
    w.clearFilter();
    qint64 n = 0;
    Decimal total;
    for (int i = 0; i < 20; ++i) {
        n += w.count();
        total += w.sum("n2");
    }
    consume(n + total.raw());
}

void plainCountSum()
{
    Stmt c(fx->plain, "SELECT count(*) FROM tetel");
    // sum() over no rows is NULL, which ifnull turns into 0.
    Stmt s(fx->plain, "SELECT ifnull(sum(n2), 0) FROM tetel");
    qint64 n = 0;
    qint64 total = 0;
    for (int i = 0; i < 20; ++i) {
        c.step();
        n += c.int64(0);
        c.reset();
        s.step();
        total += s.int64(0);
        s.reset();
    }
    consume(n + total);
}

// A count with a condition visits the rows.
void engineCountIf()
{
    fx->tetel->setOrder("");
    const qint64 n =
        fx->tetel->count([](const WorkArea& a) { return a.number(u"n1"_s) >= Decimal(500); });
    consume(n);
}

void plainCountIf()
{
    // The rows are fetched and compared in C++, as the engine's condition is a function too; each
    // comparison adds 1 or 0.
    Stmt s(fx->plain, "SELECT _r, n1 FROM tetel ORDER BY _r");
    qint64 n = 0;
    while (s.step())
        n += s.int64(1) >= 500 * Decimal::kScale;
    consume(n);
}

void emptyTarget()
{
    // Both append pairs write to cel, so it is emptied on both sides before them; otherwise it
    // would grow with each run.
    fx->cel->zap();
    exec(fx->plain, "BEGIN IMMEDIATE; DELETE FROM cel; DELETE FROM sqlite_sequence WHERE name = "
                    "'cel'; COMMIT");
}

void engineAppendFrom()
{
    if (fx->cel->appendFrom(*fx->kis) != kSmall)
        throw std::logic_error("appendFrom lost rows");
}

void plainAppendFrom()
{
    exec(fx->plain, "BEGIN IMMEDIATE");
    {
        // The columns are listed in the order of the INSERT parameters, so column c goes to
        // parameter c + 1.
        Stmt s(fx->plain, "SELECT kod, nev, cim, varos, megj, tip, n1, n2, n3, n4, n5, d1, d2, l1,"
                          " l2 FROM kis ORDER BY _r");
        // ?1 appears twice, so kod also fills the key column _k_kod.
        Stmt ins(fx->plain, "INSERT INTO cel(kod, nev, cim, varos, megj, tip, n1, n2, n3, n4, n5,"
                            " d1, d2, l1, l2, _k_kod) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9,"
                            " ?10, ?11, ?12, ?13, ?14, ?15, ?1)");
        while (s.step()) {
            for (int c = 0; c < 15; ++c) {
                // Columns 0 to 5 are text, and 11 and 12 are the dates, also stored as text. The
                // rest are integers: scaled numbers and 0 or 1 for the logical fields.
                if (c < 6 || c == 11 || c == 12)
                    ins.bind(c + 1, s.text(c));
                else
                    ins.bind(c + 1, s.int64(c));
            }
            ins.run();
        }
    }
    exec(fx->plain, "COMMIT");
}

void engineAppend()
{
    fill(*fx->cel, kSmall, 44);
}

void plainAppend()
{
    // The seed of engineAppend(), with one draw per row, so both sides append identical rows.
    std::mt19937 rng(44);
    exec(fx->plain, "BEGIN IMMEDIATE");
    {
        Stmt ins(fx->plain, "INSERT INTO cel(kod, nev, cim, varos, megj, tip, n1, n2, n3, n4, n5,"
                            " d1, d2, l1, l2, _k_kod) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9,"
                            " ?10, ?11, ?12, ?13, ?14, ?15, ?1)");
        for (int i = 0; i < kSmall; ++i) {
            // Built through rowFields() as on the engine side, so both timings include the cost of
            // making the values.
            const Fields f = rowFields(i, int(rng() % 1000000));
            for (int c = 0; c < 15; ++c) {
                // Each kind is bound in its stored form: a number as its raw scaled integer, a
                // date as text such as 20230703, a logical value as 0 or 1.
                const Value& v = f[size_t(c)].second;
                if (v.isText())
                    ins.bind(c + 1, v.toString());
                else if (v.isNumber())
                    ins.bind(c + 1, v.toDecimal().raw());
                else if (v.isDate())
                    ins.bind(c + 1, v.toDate().toString(u"yyyyMMdd"));
                else
                    ins.bind(c + 1, qint64(v.toBool()));
            }
            ins.run();
        }
    }
    exec(fx->plain, "COMMIT");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bench::Options options = bench::parseOptions(argc, argv);
    Fixture fixture;
    // Set before the pairs run, since each of their functions goes through fx.
    fx = &fixture;
    // A pair whose run changes the number of rows names a fifth member that puts the tables back.
    // The key changes need none, because they undo themselves every second round.
    const std::vector<bench::Pair> pairs = {
        {"seek", engineSeek, plainSeek, 1.3},
        {"key-order scan", engineKeyScan, plainKeyScan, 1.3},
        {"filtered scan", engineFilterScan, plainFilterScan, 1.3},
        {"relation walk", engineRelationWalk, plainRelationWalk, 1.3},
        {"seek, then read 20", engineSeekRead20, plainSeekRead20, 1.3},
        {"replace inside a scan", engineReplaceInScan, plainReplaceInScan, 1.5},
        {"key changes", engineKeyChanges, plainKeyChanges, 1.5},
        {"index rebuild", engineReindex, plainReindex, 1.5},
        {"delete and pack", engineDeletePack, plainDeletePack, 1.5, restoreSmall},
        {"count and sum", engineCountSum, plainCountSum, 1.3},
        {"count with a condition", engineCountIf, plainCountIf, 1.3},
        {"append", engineAppend, plainAppend, 1.5, emptyTarget},
        {"append from a table", engineAppendFrom, plainAppendFrom, 1.5, emptyTarget},
    };
    return bench::run(pairs, options) == 0 ? 0 : 1;
}
