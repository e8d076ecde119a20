// Fuzz target of the xBase reader, built by scripts/fuzz-xbase under the
// address and undefined-behaviour sanitizers. With libFuzzer each input is a
// table (and its memo file, see dbffuzz::encode); without it a seeded
// mutation loop runs for the seconds given on the command line.

#include "dbffuzz_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

QString workFolder()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/dbffuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/dbffuzz-XXXXXX"));
    return dir.path() + '/';
}

} // namespace

#ifdef BSZ_LIBFUZZER

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    dbffuzz::exercise(
        dbffuzz::decode(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))),
        workFolder());
    return 0;
}

#else

// fuzz_dbfreader [seconds [seed]]   (or: --seeds FOLDER, to write the seed corpus)
int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "--seeds") {
        int i = 0;
        for (const auto& in : dbffuzz::seeds()) {
            QFile f(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/seed%1").arg(i++));
            if (!f.open(QIODevice::WriteOnly) || f.write(dbffuzz::encode(in)) < 0)
                return 1;
        }
        return 0;
    }
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60;
    const unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 1;
    const auto r = dbffuzz::runLoop(workFolder(), seconds, 0, seed);
    std::printf("%d opened, %d refused in %.0f s\n", r.opened, r.refused, seconds);
    return 0;
}

#endif
