// From the program's start to the first painted frame of its ready window,
// beside a bare Qt window with one text box (startup_bare): the version notes
// in a fresh program folder, the client/year selection in an established one
// (its tables at this build, the version notes cleared, a register of
// clients). Each run is a new process started by this bench, the three kinds
// interleaved in rounds (their order turning round by round); reported are the
// median times, the median of the per-round ratios to the bare window beside
// the limit they are held to, each process's peak memory and the slowest start.

#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/foprog.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace Qt::StringLiterals;

namespace {

/// What each start is held to against the bare window: a new program folder's (its database
/// goes on the disk beside start-up, never before the window) and an established one's.
constexpr double kFreshLimit = 1.2;
constexpr double kEstablishedLimit = 1.3;

struct Options
{
    int rounds = 31;
    std::string platform = "offscreen";
    std::string program = BSZ_PROGRAM;
    std::string bare = BSZ_BARE;
    /// The test suite's run: one start of each, with no warm-up and no limit held.
    bool smoke = false;
};

Options parseOptions(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (more && std::strcmp(argv[i], "--rounds") == 0)
            o.rounds = std::max(1, std::atoi(argv[++i]));
        else if (more && std::strcmp(argv[i], "--platform") == 0)
            o.platform = argv[++i];
        else if (more && std::strcmp(argv[i], "--program") == 0)
            o.program = argv[++i];
        else if (std::strcmp(argv[i], "--smoke") == 0) {
            o.smoke = true;
            o.rounds = 1;
        } else {
            std::fprintf(
                stderr,
                "usage: %s [--rounds N] [--platform offscreen|xcb] [--program PATH] [--smoke]\n"
                "  xcb needs a display (e.g. under xvfb-run)\n",
                argv[0]);
            std::exit(2);
        }
    }
    return o;
}

long long monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Run
{
    double ms = 0;     ///< start to the first painted frame
    double peakMb = 0; ///< the process's peak resident memory
};

/// Starts `program` in `folder` and waits for the time it writes after its first frame.
Run timedStart(const std::string& program, const QString& folder, const Options& o)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            env.emplace_back(*e);
    env.push_back("QT_QPA_PLATFORM=" + o.platform);
    env.push_back(std::string(kReadyFrameVariable) + "=1");
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = program;
    char* argv[] = {path.data(), nullptr};

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe");
    const QByteArray dir = QFile::encodeName(folder);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&fa, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&fa, dir.constData());
    pid_t pid = 0;
    const long long t0 = monotonicNs();
    const int rc = posix_spawn(&pid, path.c_str(), &fa, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&fa);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(rc));
    }
    std::string text;
    char buf[64];
    pollfd p{out[0], POLLIN, 0};
    while (text.find('\n') == std::string::npos) {
        if (poll(&p, 1, 20000) <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        text.append(buf, size_t(n));
    }
    close(out[0]);
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    if (text.find('\n') == std::string::npos)
        throw std::runtime_error(program + " ended without painting its window (status " +
                                 std::to_string(status) + ")");
    return {double(std::stoll(text) - t0) / 1e6, double(ru.ru_maxrss) / 1024.0};
}

/// A program folder as an office has it after weeks of use: its tables at this
/// build, the version notes cleared, `clients` clients in the register.
void establish(const QString& folder, int clients)
{
    progtables::createbe(folder);
    tbl::DataSession s;
    auto db = s.openDatabase(progtables::databasePath(folder), tbl::OpenMode::Shared);
    auto& beall = s.use(db, u"beall"_s, {}, tbl::OpenMode::Shared);
    beall.goTop();
    beall.replace(u"modkell"_s, false);
    auto& ceg = s.use(db, u"ceg"_s, {}, tbl::OpenMode::Shared);
    for (int i = 1; i <= clients; ++i)
        ceg.append({{u"vkod"_s, QString::number(i).rightJustified(3, u'0')},
                    {u"vnev"_s, u"Ügyfél %1 Kereskedelmi Kft."_s.arg(i)}});
    s.closeDatabases();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QString withSlash(QString folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const Options o = parseOptions(argc, argv);
    QTemporaryDir root;
    const QString established = withSlash(root.filePath(u"established"_s));
    QDir().mkpath(established);
    establish(established, 200);
    const QString bareFolder = withSlash(root.path());

    enum Kind
    {
        Bare,
        Fresh,
        Established,
        Kinds
    };
    int freshCount = 0;
    auto start = [&](int kind) {
        switch (kind) {
        case Bare:
            return timedStart(o.bare, bareFolder, o);
        case Fresh: {
            // Every fresh run gets an empty folder of its own, made before the clock starts.
            const QString folder = withSlash(root.filePath(u"fresh%1"_s.arg(++freshCount)));
            QDir().mkpath(folder);
            return timedStart(o.program, folder, o);
        }
        default:
            return timedStart(o.program, established, o);
        }
    };

    // One start of each warms the page cache and the font caches.
    for (int k = 0; k < Kinds && !o.smoke; ++k)
        start(k);
    std::vector<double> ms[Kinds], mb[Kinds], ratios[Kinds];
    for (int r = 0; r < o.rounds; ++r) {
        Run runs[Kinds];
        for (int i = 0; i < Kinds; ++i) {
            const int k = (i + r) % Kinds;
            runs[k] = start(k);
        }
        for (int k = 0; k < Kinds; ++k) {
            ms[k].push_back(runs[k].ms);
            mb[k].push_back(runs[k].peakMb);
            ratios[k].push_back(runs[k].ms / runs[Bare].ms);
        }
    }

    std::printf("start to the ready window's first painted frame (QT_QPA_PLATFORM=%s, %d rounds, "
                "medians)\n",
                o.platform.c_str(), o.rounds);
    // The slowest start of each kind beside the medians: a wait for the disk on the way to the
    // window shows there, not in the median.
    std::printf("%-36s %9s %8s %7s %9s %9s\n", "window", "ms", "ratio", "limit", "peak MB",
                "slowest");
    const char* names[Kinds] = {"bare window with one text box", "version notes (fresh folder)",
                                "selection (established folder)"};
    int over = 0;
    for (int k = 0; k < Kinds; ++k) {
        const double slowest = *std::max_element(ms[k].begin(), ms[k].end());
        if (k == Bare) {
            std::printf("%-36s %9.1f %8s %7s %9.1f %9.1f\n", names[k], median(ms[k]), "-", "-",
                        median(mb[k]), slowest);
            continue;
        }
        const double ratio = median(ratios[k]);
        const double limit = k == Fresh ? kFreshLimit : kEstablishedLimit;
        const bool bad = !o.smoke && ratio > limit;
        over += bad;
        std::printf("%-36s %9.1f %7.2fx %6.1fx %9.1f %9.1f%s\n", names[k], median(ms[k]), ratio,
                    limit, median(mb[k]), slowest, bad ? "  OVER" : "");
    }
    return over;
}
