#pragma once

// Pairs of timed runs: the engine's way and its plain-SQLite twin, run
// interleaved in one process (the order alternating per round) so that the
// machine's noise falls on both alike. Reported per pair: the median times
// and the median of the per-round ratios, beside the ratio the pair is held to.

#include <QByteArray>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct Pair
{
    Pair(std::string n, std::function<void()> e, std::function<void()> p, double l = 0,
         std::function<void()> s = {})
        : name(std::move(n)), engine(std::move(e)), plain(std::move(p)), limit(l),
          setup(std::move(s))
    {
    }
    std::string name;
    std::function<void()> engine;
    std::function<void()> plain;
    double limit = 0;            ///< the ratio it must stay within; 0: reported only
    std::function<void()> setup; ///< before each timed run, not timed (may be empty)
};

struct Options
{
    int rounds = 9;
    std::string filter;
    /// "engine" or "plain": only that side runs (to count one side's instructions
    /// or profile it alone); no ratio is printed then.
    std::string only;
    /// The test suite's run: each side of each pair once, with no warm-up and no limit held
    /// (a smoke run shows that the benchmark still runs, not what it measures).
    bool smoke = false;
};

/// `rounds`: the default (a short operation takes more rounds to settle).
inline Options parseOptions(int argc, char** argv, int rounds = 9)
{
    Options o;
    o.rounds = rounds;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            o.rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--filter") == 0 && i + 1 < argc)
            o.filter = argv[++i];
        else if (std::strcmp(argv[i], "--smoke") == 0) {
            o.smoke = true;
            o.rounds = 1;
        } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc &&
                   (std::strcmp(argv[i + 1], "engine") == 0 ||
                    std::strcmp(argv[i + 1], "plain") == 0))
            o.only = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: %s [--rounds N] [--filter TEXT] [--only engine|plain] [--smoke]\n",
                         argv[0]);
            std::exit(2);
        }
    }
    return o;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double timed(const Pair& p, const std::function<void()>& fn)
{
    if (p.setup)
        p.setup();
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

/// Runs every pair (whose name contains the filter) and prints the table.
/// Returns the number of pairs over their limit (none in a smoke run).
inline int run(const std::vector<Pair>& pairs, const Options& o)
{
    std::printf("%-28s %12s %12s %8s %7s\n", "operation", "engine ms", "plain ms", "ratio",
                "limit");
    int over = 0;
    for (const Pair& p : pairs) {
        if (!o.filter.empty() && p.name.find(o.filter) == std::string::npos)
            continue;
        if (!o.only.empty()) {
            const auto& side = o.only == "engine" ? p.engine : p.plain;
            timed(p, side); // warm-up
            std::vector<double> t;
            for (int r = 0; r < o.rounds; ++r)
                t.push_back(timed(p, side));
            if (o.only == "engine")
                std::printf("%-28s %12.3f %12s\n", p.name.c_str(), median(t), "-");
            else
                std::printf("%-28s %12s %12.3f\n", p.name.c_str(), "-", median(t));
            std::fflush(stdout);
            continue;
        }
        // One warm-up of each side.
        if (!o.smoke) {
            timed(p, p.engine);
            timed(p, p.plain);
        }
        std::vector<double> te, tp, ratios;
        for (int r = 0; r < o.rounds; ++r) {
            double e, q;
            if (r % 2 == 0) {
                e = timed(p, p.engine);
                q = timed(p, p.plain);
            } else {
                q = timed(p, p.plain);
                e = timed(p, p.engine);
            }
            te.push_back(e);
            tp.push_back(q);
            ratios.push_back(e / q);
        }
        const double ratio = median(ratios);
        const bool bad = !o.smoke && p.limit > 0 && ratio > p.limit;
        over += bad;
        char limit[16] = "-";
        if (p.limit > 0)
            std::snprintf(limit, sizeof limit, "%.1fx", p.limit);
        std::printf("%-28s %12.3f %12.3f %7.2fx %7s%s\n", p.name.c_str(), median(te), median(tp),
                    ratio, limit, bad ? "  OVER" : "");
        std::fflush(stdout);
    }
    return over;
}

} // namespace bench
