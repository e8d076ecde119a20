#pragma once

// What the fuzz targets of the file readers share: a target is its seeds (small
// sound inputs), the pieces worth splicing into an input, and one pass of its
// reader over an input. Built with libFuzzer, BSZ_FUZZ_MAIN gives libFuzzer the
// pass; without it, a seeded mutation loop that also writes the seed corpus:
//
//     fuzz_x [seconds [seed]]      the mutation loop (default 60 s, seed 1)
//     fuzz_x --seeds FOLDER        the seeds, one file each
//     fuzz_x --dict FILE           the pieces, as a libFuzzer dictionary
//
// The same loop runs for a few seconds in the test suite.

#include <QByteArray>
#include <QList>
#include <functional>
#include <random>

namespace fuzz {

struct Target
{
    QList<QByteArray> seeds;
    QList<QByteArray> pieces; ///< tokens of the format: separators, tags, record types
    /// Reads one input; true when the reader took it, false when it refused it.
    std::function<bool(const QByteArray&)> exercise;
};

/// A few changes of the kinds damage and odd writers make: bytes flipped, cut,
/// doubled, moved, pieces of the format put in, another seed spliced on.
void mutate(QByteArray& bytes, const Target& target, std::mt19937& rng);

/// What the target makes of each of its seeds, in order: true where its reader took it.
QList<bool> seedsTaken(const Target& target);

struct LoopResult
{
    int accepted = 0;
    int refused = 0;
};
/// Mutates the seeds and exercises them until `seconds` have passed or `rounds`
/// were run (0: no limit).
LoopResult runLoop(const Target& target, double seconds, int rounds, unsigned seed);

/// The command line of the loop build (see above).
int loopMain(const Target& target, int argc, char** argv);

} // namespace fuzz

#ifdef BSZ_LIBFUZZER
#define BSZ_FUZZ_MAIN(makeTarget)                                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)                  \
    {                                                                                              \
        static const fuzz::Target target = makeTarget();                                           \
        target.exercise(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));         \
        return 0;                                                                                  \
    }
#else
#define BSZ_FUZZ_MAIN(makeTarget)                                                                  \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        return fuzz::loopMain(makeTarget(), argc, argv);                                           \
    }
#endif
