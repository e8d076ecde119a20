// The time of one complete creation of a client/year database.
#include "database/createab.h"
#include "shell/state.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_Createab(benchmark::State& bs)
{
    QTemporaryDir dir;
    resetState();
    state().pakonyv = dir.path() + '/';
    state().pvkod = QStringLiteral("001");
    state().pev = 2023;
    int n = 0;
    for (auto _ : bs) {
        bs.PauseTiming();
        const QString folder = dir.filePath(QStringLiteral("run%1").arg(n++)) + '/';
        QDir().mkpath(folder);
        bs.ResumeTiming();
        createab(ClientYear{folder, state().pvkod, state().pev, state().pcver, state().pakonyv},
                 ClientVersions{QStringLiteral("2"), QStringLiteral("O"), QStringLiteral("A")});
    }
}
BENCHMARK(BM_Createab)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
