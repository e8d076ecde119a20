// The time of one complete creation of a client/year database.
#include "database/createab.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_Createab(benchmark::State& bs)
{
    QTemporaryDir dir;
    const QString program = dir.path() + '/';
    int n = 0;
    for (auto _ : bs) {
        bs.PauseTiming();
        const QString folder = dir.filePath(QStringLiteral("run%1").arg(n++)) + '/';
        QDir().mkpath(folder);
        bs.ResumeTiming();
        createab(ClientYear{folder, QStringLiteral("001"), 2023, QStringLiteral("837"), program},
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
