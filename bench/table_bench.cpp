// The table engine beside the same work done with plain SQLite statements:
// appending 100 000 rows of a 15-field table in one transaction, seeking
// 100 000 random keys on a tag, and a full scan with a filter.

#include "platform/table/workarea.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>
#include <sqlite3.h>

using namespace tbl;

namespace {

constexpr int kRows = 100000;

TableDef benchTable()
{
    return TableDef("tetel")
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

struct Row
{
    QString kod, nev, cim, varos, megj, tip;
    qint64 n1, n3, n4;
    Decimal n2, n5;
    QDate d1, d2;
    bool l1, l2;
};

const std::vector<Row>& rows()
{
    static const std::vector<Row> all = [] {
        std::vector<Row> v;
        v.reserve(kRows);
        std::mt19937 rng(42);
        for (int i = 0; i < kRows; ++i) {
            const int r = int(rng() % 1000000);
            v.push_back(Row{
                QStringLiteral("K%1").arg(r, 7, 10, QLatin1Char('0')),
                QStringLiteral("Ügyfél %1 Kft.").arg(i), QStringLiteral("Fő utca %1.").arg(i % 200),
                QStringLiteral("Győr"), QStringLiteral("megjegyzés"), QStringLiteral("A"), r % 1000,
                i, i % 77, Decimal::fromRaw(qint64(r) * 100), Decimal::fromRaw(qint64(i) * 3),
                QDate(2023, 1 + i % 12, 1 + i % 28), QDate(2024, 1, 1), i % 2 == 0, false});
        }
        return v;
    }();
    return all;
}

Fields fieldsOf(const Row& r)
{
    return Fields{{"kod", r.kod},   {"nev", r.nev}, {"cim", r.cim}, {"varos", r.varos},
                  {"megj", r.megj}, {"tip", r.tip}, {"n1", r.n1},   {"n2", r.n2},
                  {"n3", r.n3},     {"n4", r.n4},   {"n5", r.n5},   {"d1", r.d1},
                  {"d2", r.d2},     {"l1", r.l1},   {"l2", r.l2}};
}

// --- plain SQLite, the same table shape (values times 10^4, dates as text)

void check(int rc, sqlite3* db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

sqlite3* plainDatabase(const QString& file)
{
    sqlite3* db = nullptr;
    check(sqlite3_open(file.toUtf8().constData(), &db), db);
    check(
        sqlite3_exec(db,
                     "PRAGMA journal_mode=DELETE;"
                     "CREATE TABLE tetel(_r INTEGER PRIMARY KEY AUTOINCREMENT, kod TEXT, nev TEXT,"
                     " cim TEXT, varos TEXT, megj TEXT, tip TEXT, n1 INTEGER, n2 INTEGER,"
                     " n3 INTEGER, n4 INTEGER, n5 INTEGER, d1 TEXT, d2 TEXT, l1 INTEGER,"
                     " l2 INTEGER, k TEXT);"
                     "CREATE INDEX tetel_k ON tetel(k);",
                     nullptr, nullptr, nullptr),
        db);
    return db;
}

void bindText(sqlite3_stmt* s, int i, const QString& t)
{
    const QByteArray u = t.toUtf8();
    sqlite3_bind_text(s, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

void plainAppend(sqlite3* db)
{
    sqlite3_stmt* s = nullptr;
    check(
        sqlite3_prepare_v2(db,
                           "INSERT INTO tetel(kod, nev, cim, varos, megj, tip, n1, n2, n3, n4, n5,"
                           " d1, d2, l1, l2, k) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                           -1, &s, nullptr),
        db);
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    for (const Row& r : rows()) {
        bindText(s, 1, r.kod);
        bindText(s, 2, r.nev);
        bindText(s, 3, r.cim);
        bindText(s, 4, r.varos);
        bindText(s, 5, r.megj);
        bindText(s, 6, r.tip);
        sqlite3_bind_int64(s, 7, r.n1 * Decimal::kScale);
        sqlite3_bind_int64(s, 8, r.n2.raw());
        sqlite3_bind_int64(s, 9, r.n3 * Decimal::kScale);
        sqlite3_bind_int64(s, 10, r.n4 * Decimal::kScale);
        sqlite3_bind_int64(s, 11, r.n5.raw());
        bindText(s, 12, r.d1.toString(u"yyyyMMdd"));
        bindText(s, 13, r.d2.toString(u"yyyyMMdd"));
        sqlite3_bind_int(s, 14, r.l1);
        sqlite3_bind_int(s, 15, r.l2);
        bindText(s, 16, r.kod);
        check(sqlite3_step(s), db);
        sqlite3_reset(s);
    }
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_finalize(s);
}

void engineAppend(WorkArea& w)
{
    Transaction tx(w.database());
    for (const Row& r : rows())
        w.append(fieldsOf(r));
    tx.commit();
}

// --- appending

void BM_EngineAppend(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        auto db = Database::create(dir.filePath("bench.db"));
        db->createTable(benchTable());
        DataSession s;
        WorkArea& w = s.use(db, "tetel");
        state.ResumeTiming();
        engineAppend(w);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_PlainAppend(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        sqlite3* db = plainDatabase(dir.filePath("plain.db"));
        state.ResumeTiming();
        plainAppend(db);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// --- seeking and scanning on a filled table, built once

struct Filled
{
    QTemporaryDir dir;
    std::shared_ptr<Database> db;
    DataSession session;
    WorkArea* w = nullptr;
    sqlite3* plain = nullptr;
    std::vector<QString> keys;

    Filled()
    {
        db = Database::create(dir.filePath("bench.db"));
        db->createTable(benchTable());
        w = &session.use(db, "tetel");
        engineAppend(*w);
        plain = plainDatabase(dir.filePath("plain.db"));
        plainAppend(plain);
        std::mt19937 rng(7);
        for (int i = 0; i < kRows; ++i)
            keys.push_back(
                QStringLiteral("K%1").arg(int(rng() % 1000000), 7, 10, QLatin1Char('0')));
    }
    ~Filled() { sqlite3_close(plain); }
    static Filled& get()
    {
        static Filled f;
        return f;
    }
};

void BM_EngineSeek(benchmark::State& state)
{
    Filled& f = Filled::get();
    WorkArea& w = *f.w;
    w.clearFilter();
    w.setOrder("kod");
    for (auto _ : state) {
        qint64 found = 0;
        Decimal total;
        for (const QString& k : f.keys) {
            found += w.seek(k);
            if (!w.eof())
                total += w.number("n1");
        }
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_PlainSeek(benchmark::State& state)
{
    Filled& f = Filled::get();
    sqlite3_stmt* s = nullptr;
    check(sqlite3_prepare_v2(f.plain,
                             "SELECT _r, k, n1 FROM tetel WHERE k >= ? ORDER BY k, _r LIMIT 1", -1,
                             &s, nullptr),
          f.plain);
    for (auto _ : state) {
        qint64 found = 0;
        qint64 total = 0;
        for (const QString& k : f.keys) {
            bindText(s, 1, k);
            if (sqlite3_step(s) == SQLITE_ROW) {
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
                found += QString::fromUtf8(key, sqlite3_column_bytes(s, 1)) == k;
                total += sqlite3_column_int64(s, 2);
            }
            sqlite3_reset(s);
        }
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(total);
    }
    sqlite3_finalize(s);
    state.SetItemsProcessed(state.iterations() * kRows);
}

// A full scan in stored order with a filter, adding up a field of the rows it lets through.
void BM_EngineScanFilter(benchmark::State& state)
{
    Filled& f = Filled::get();
    WorkArea& w = *f.w;
    w.setOrder("");
    w.setFilter([](const WorkArea& a) { return a.number("n1") >= Decimal(500); });
    for (auto _ : state) {
        Decimal total;
        qint64 n = 0;
        for (w.goTop(); !w.eof(); w.skip()) {
            total += w.number("n2");
            ++n;
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(n);
    }
    w.clearFilter();
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The same, through scan() with the filter as its condition.
void BM_EngineScanCallback(benchmark::State& state)
{
    Filled& f = Filled::get();
    WorkArea& w = *f.w;
    w.setOrder("");
    for (auto _ : state) {
        Decimal total;
        w.scan(
            [&](WorkArea& a) {
                total += a.number("n2");
                return true;
            },
            [](const WorkArea& a) { return a.number("n1") >= Decimal(500); });
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void plainScan(benchmark::State& state, const char* sql, int n1Column, int n2Column)
{
    Filled& f = Filled::get();
    sqlite3_stmt* s = nullptr;
    check(sqlite3_prepare_v2(f.plain, sql, -1, &s, nullptr), f.plain);
    for (auto _ : state) {
        qint64 total = 0;
        qint64 n = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            if (sqlite3_column_int64(s, n1Column) >= 500 * Decimal::kScale) {
                total += sqlite3_column_int64(s, n2Column);
                ++n;
            }
        }
        sqlite3_reset(s);
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(n);
    }
    sqlite3_finalize(s);
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Every column of every row, as a work area reads it.
void BM_PlainScanFilter(benchmark::State& state)
{
    plainScan(state, "SELECT * FROM tetel ORDER BY _r", 7, 8);
}

// Only the two columns the filter and the sum need.
void BM_PlainScanFilterTwoColumns(benchmark::State& state)
{
    plainScan(state, "SELECT n1, n2 FROM tetel ORDER BY _r", 0, 1);
}

} // namespace

BENCHMARK(BM_EngineAppend)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainAppend)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EngineSeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineScanFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineScanCallback)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainScanFilter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainScanFilterTwoColumns)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
