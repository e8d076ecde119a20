// The time of one full recompute (the full pass that every statement screen runs when it
// opens) of each statement version, on its default rows filled with amounts.
#include "database/defaultrows.h"
#include "database/schema.h"
#include "gbench.h"
#include "platform/table/workarea.h"
#include "statements/statementcore.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using statements::Kind;

// Google Benchmark may call this several times while it settles the iteration count. Each call
// builds its own temporary database, and only the loop over bs is timed, so creating, filling and
// loading stay out of the figure.
static void BM_FullPass(benchmark::State& bs, Kind kind)
{
    const statements::StatementDef& def = statements::statementDef(kind);
    // Declared first so that it is destroyed last: the folder is removed after the session and the
    // database handle are gone.
    QTemporaryDir dir;
    auto db = tbl::Database::create(dir.filePath(QStringLiteral("dbEbsz.db")));
    db->createTable(*clientSchema().find(def.table));
    tbl::DataSession session;
    tbl::WorkArea& w = session.use(db, def.table);
    appendRows(w, defaultRowsResource(def.table));
    w.setOrder(def.codeField);
    int n = 0;
    // The counter runs on across columns and rows, so no two input cells get the same amount: with
    // two columns, the first input row gets 1000 and 2000, the next 3000 and 4000. Rows at other
    // levels keep their default values.
    for (w.goTop(); !w.eof(); w.skip())
        if (def.isInputLevel(w.text(def.levelField)))
            for (statements::Column c : def.columns)
                w.replace(statements::fieldOf(c), tbl::Decimal(++n * 1000));
    statements::StatementSheet sheet(def);
    sheet.load(w);
    // Nothing is reset between iterations; each pass works on the same sheet and table.
    // DoNotOptimize keeps the compiler from discarding the unused result.
    for (auto _ : bs)
        benchmark::DoNotOptimize(sheet.fullPass(w));
}
// The second argument only labels the result, as in BM_FullPass/merlega; the Kind after it selects
// the statement.
BENCHMARK_CAPTURE(BM_FullPass, merlega, Kind::BalanceA)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullPass, merlegb, Kind::BalanceB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullPass, merlegm, Kind::BalanceM)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullPass, eredmko, Kind::IncomeO)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullPass, eredmkf, Kind::IncomeF)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullPass, eredmkm, Kind::IncomeM)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FullPass, cash, Kind::Cash)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
