#pragma once

// The main of a benchmark program on Google Benchmark: the benchmarks the flags choose run,
// and the program fails when none ran or one of them reported an error, so that the test
// suite's smoke run (each benchmark once at its smallest size) notices a benchmark that no
// longer runs.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace bench {

class Tally : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& r : reports) {
            ++runs;
            if (r.error_occurred) {
                ++errors;
                std::fprintf(stderr, "%s: %s\n", r.benchmark_name().c_str(),
                             r.error_message.c_str());
            }
        }
        ConsoleReporter::ReportRuns(reports);
    }
    int runs = 0;
    int errors = 0;
};

inline int runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    Tally tally;
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&tally);
    benchmark::Shutdown();
    if (ran == 0) {
        std::fprintf(stderr, "no benchmark ran\n");
        return 1;
    }
    return tally.errors == 0 ? 0 : 1;
}

} // namespace bench
