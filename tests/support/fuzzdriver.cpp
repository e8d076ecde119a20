/*
 * Feeds a reader its seeds, then damaged copies of them, and counts what it takes and refuses.
 * loopMain either exports the seeds or the dictionary, or starts runLoop, which has mutate damage
 * a copy before each pass. One generator drives the choice of seed and the changes, so in the same
 * build a seed number repeats the same inputs, while the clock decides how many are reached.
 * runLoop publishes the current input through g_current, from which the sanitizer's death callback
 * saves it.
 */
#include "fuzzdriver.h"

#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define BSZ_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// Repeating an identical definition is legal, so a compiler that passes both tests still builds.
#define BSZ_SANITIZED 1
#endif
#ifdef BSZ_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace fuzz {

namespace {

// The input being read, so that a sanitizer's report leaves it behind.
const QByteArray* g_current = nullptr;

// Registered in sanitized builds alone, hence maybe_unused; it runs while the process is dying.
[[maybe_unused]] void keepCurrent()
{
    if (!g_current)
        return;
    // Named as libFuzzer names its own, so that scripts/fuzz finds it the same way;
    // a child process that dies leaves its own file.
    char path[4096];
    // The 64 bytes held back leave room for the file name, the process number and the terminator.
    if (!getcwd(path, sizeof path - 64))
        return;
    const size_t n = std::strlen(path);
    std::snprintf(path + n, sizeof path - n, "/crash-loop-%ld", long(getpid()));
    if (std::FILE* f = std::fopen(path, "wb")) {
        std::fwrite(g_current->constData(), 1, size_t(g_current->size()), f);
        std::fclose(f);
        std::fprintf(stderr, "Test unit written to %s\n", path);
    }
}

} // namespace

void mutate(QByteArray& d, const Target& target, std::mt19937& rng)
{
    // Gives 0 to n - 1, and 0 for an empty range, so cases that index a byte check for emptiness
    // first. Callers pass size + 1 where the end is a valid position too.
    auto below = [&](qsizetype n) { return n <= 0 ? 0 : qsizetype(rng() % quint64(n)); };
    const int changes = 1 + int(rng() % 4);
    for (int c = 0; c < changes; ++c) {
        switch (rng() % 9) {
        case 0: // a byte anywhere
            if (!d.isEmpty())
                d[below(d.size())] = char(rng());
            break;
        case 1: // a bit anywhere
            if (!d.isEmpty())
                d[below(d.size())] ^= char(1 << (rng() % 8));
            break;
        case 2: // a small number one off: lengths and counts
            if (!d.isEmpty()) {
                const qsizetype at = below(d.size());
                // Wraps at the ends of the byte: 0xFF plus one becomes 0x00.
                d[at] = char(uchar(d[at]) + (rng() % 2 ? 1 : -1));
            }
            break;
        case 3: // cut the end off
            d.truncate(below(d.size() + 1));
            break;
        case 4: // a piece of the format put in, or over what is there
            if (!target.pieces.isEmpty()) {
                // Overwriting removes no more than what is left but puts in the whole piece: 5
                // bytes at position 8 of 10 replace 2 and give 13.
                const QByteArray& p = target.pieces[int(rng() % quint32(target.pieces.size()))];
                const qsizetype at = below(d.size() + 1);
                if (rng() % 2)
                    d.insert(at, p);
                else
                    d.replace(at, qMin(p.size(), d.size() - at), p);
            }
            break;
        case 5: // a run taken out
            if (!d.isEmpty()) {
                const qsizetype at = below(d.size());
                // Removes 1 to 64 bytes, never past the end.
                d.remove(at, 1 + below(qMin<qsizetype>(64, d.size() - at)));
            }
            break;
        case 6: // a run doubled
            // The size limit keeps repeated doubling from growing an input without bound; one step
            // adds at most 64 times 256 bytes.
            if (!d.isEmpty() && d.size() < 1 << 20) {
                const qsizetype at = below(d.size());
                const QByteArray run = d.mid(at, 1 + below(256));
                d.insert(at, rng() % 8 == 0 ? run.repeated(1 + int(below(64))) : run);
            }
            break;
        case 7: // bytes of any value, many of them the same
            // One value fills the whole run: up to 8 bytes three times in four, otherwise up to
            // 300.
            d.insert(below(d.size() + 1), QByteArray(1 + below(rng() % 4 ? 8 : 300), char(rng())));
            break;
        case 8: // the tail of another seed
            if (!target.seeds.isEmpty()) {
                const QByteArray& s = target.seeds[int(rng() % quint32(target.seeds.size()))];
                d = d.left(below(d.size() + 1)) + s.mid(below(s.size()));
            }
            break;
        }
    }
}

QList<bool> seedsTaken(const Target& target)
{
    QList<bool> out;
    for (const QByteArray& s : target.seeds)
        out << target.exercise(s);
    return out;
}

LoopResult runLoop(const Target& target, double seconds, int rounds, unsigned seed)
{
    std::mt19937 rng(seed);
    LoopResult result;
    // The untouched seeds are read first, whatever the time limit, and count in the result.
    for (const QByteArray& s : target.seeds) {
        g_current = &s;
        (target.exercise(s) ? result.accepted : result.refused)++;
    }
    QElapsedTimer clock;
    clock.start();
    // The clock is read between inputs, so a slow pass can run over the limit.
    for (int i = 0; (rounds <= 0 || i < rounds) && clock.elapsed() < qint64(seconds * 1000); ++i) {
        // A copy, so the damage never reaches the seed. Without seeds the input starts empty and
        // grows by the inserting changes.
        QByteArray in = target.seeds.isEmpty()
                            ? QByteArray()
                            : target.seeds[int(rng() % quint32(target.seeds.size()))];
        mutate(in, target, rng);
        // Damage piles up: sometimes mutate a mutant again.
        while (rng() % 3 == 0)
            mutate(in, target, rng);
        // Set before the pass, so that a death inside the reader finds this input.
        g_current = &in;
        (target.exercise(in) ? result.accepted : result.refused)++;
    }
    // The last input was local to the loop and is gone; keepCurrent does nothing on null.
    g_current = nullptr;
    return result;
}

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray dictionaryEntry(const QByteArray& piece)
{
    QByteArray out("\"");
    for (char c : piece) {
        const uchar u = uchar(c);
        // Quotes and backslashes would break the quoted entry, so they are written as hex like the
        // unprintable bytes: a"b becomes "a\x22b". The unsigned value keeps bytes from 0x80 up at
        // two digits.
        if (u >= 0x20 && u < 0x7F && c != '"' && c != '\\')
            out += c;
        else
            out += "\\x" + QByteArray::number(u, 16).rightJustified(2, '0');
    }
    return out + "\"\n";
}

} // namespace

int loopMain(const Target& target, int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--seeds") {
        for (int i = 0; i < target.seeds.size(); ++i) {
            // Files are numbered by seed index, and the first failed write ends the export with
            // exit code 1.
            if (!writeFile(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/seed%1").arg(i),
                           target.seeds[i]))
                return 1;
        }
        return 0;
    }
    if (argc == 3 && QByteArray(argv[1]) == "--dict") {
        QByteArray dict;
        for (const QByteArray& p : target.pieces)
            dict += dictionaryEntry(p);
        return writeFile(QString::fromLocal8Bit(argv[2]), dict) ? 0 : 1;
    }
#ifdef BSZ_SANITIZED
    __sanitizer_set_death_callback(keepCurrent);
#endif
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60;
    const unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 1;
    const LoopResult r = runLoop(target, seconds, 0, seed);
    // The seed is printed so that the run can be repeated.
    std::printf("%d read, %d refused in %.0f s (seed %u)\n", r.accepted, r.refused, seconds, seed);
    // Refused inputs are a normal outcome and do not change the exit code.
    return 0;
}

} // namespace fuzz
