// The modules are loaded from beside the program only, and a module file that is not whole
// is refused with the user's message instead of being mapped.

#include "platform/module/module.h"
#include "tempfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kHttpMissing = u"A(z) libbsz_http.so programrész hiányzik vagy sérült."_s;

struct ProbeRun
{
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out;
};

/// A copy of the probe program alone in `folder` (with what the caller put beside it), run on
/// the http module.
ProbeRun runCopy(const TempFolder& folder)
{
    const QString probe = folder.file(u"module_probe"_s);
    if (!QFileInfo::exists(probe)) {
        EXPECT_TRUE(QFile::copy(QStringLiteral(MODULE_PROBE), probe));
    }
    QProcess p;
    p.start(probe, {u"http"_s, u"bsz_http_get"_s});
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitStatus(), p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()).trimmed()};
}

QByteArray moduleBytes()
{
    QFile f(QStringLiteral(MODULE_DIR "/libbsz_http.so"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace

// A program copied without its modules does not reach for the build tree's: it says which
// module is missing. With the module beside it, the copy loads it.
TEST(Modules, ACopiedProgramLoadsOnlyWhatStandsBesideIt)
{
    TempFolder alone;
    ASSERT_TRUE(QFileInfo::exists(QStringLiteral(MODULE_DIR "/libbsz_http.so")));
    const ProbeRun without = runCopy(alone);
    EXPECT_EQ(without.status, QProcess::NormalExit);
    EXPECT_EQ(without.code, 1);
    EXPECT_EQ(without.out.toStdString(), kHttpMissing.toStdString());

    ASSERT_TRUE(
        QFile::copy(QStringLiteral(MODULE_DIR "/libbsz_http.so"), alone.file(u"libbsz_http.so"_s)));
    const ProbeRun beside = runCopy(alone);
    EXPECT_EQ(beside.status, QProcess::NormalExit);
    EXPECT_EQ(beside.out.toStdString(), "loaded");
}

// A module cut short in its copy (the loader would map segments past the file's end and the
// program would die of a bus error) is refused with the message; so is one that is no module.
TEST(Modules, AModuleThatIsNotWholeIsRefusedNotMapped)
{
    const QByteArray whole = moduleBytes();
    ASSERT_GT(whole.size(), 2 * 8192);
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"the headers only", whole.left(1024)},
        {"the first pages", whole.left(8192)},
        {"half of it", whole.left(whole.size() / 2)},
        {"all but its section headers", whole.left(whole.size() - 64)},
        {"empty", QByteArray()},
        {"no ELF file", QByteArray("#!/bin/sh\necho\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        QFile cut(folder.file(u"libbsz_http.so"_s));
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        cut.write(c.bytes);
        cut.close();
        const ProbeRun r = runCopy(folder);
        EXPECT_EQ(r.status, QProcess::NormalExit);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out.toStdString(), kHttpMissing.toStdString());
    }
}

// The file loaded is the one checked, whatever other copy stands in a subfolder the loader of
// a processor's optimised libraries would try first ("haswell/"): a copy cut short there is
// not mapped (the program died of a bus error), and a whole one there does not stand in for a
// damaged one beside the program.
TEST(Modules, TheModuleLoadedIsTheOneChecked)
{
    const QByteArray whole = moduleBytes();
    const struct
    {
        const char* what;
        QByteArray beside;
        QByteArray inSubfolder;
        const char* out;
    } cases[] = {
        {"a copy cut short in the subfolder", whole, whole.left(8192), "loaded"},
        {"a whole copy in the subfolder only", whole.left(8192), whole, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        for (const auto& [name, bytes] : {std::pair{u"libbsz_http.so"_s, c.beside},
                                          std::pair{u"haswell/libbsz_http.so"_s, c.inSubfolder}}) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(folder.file(name)).absolutePath()));
            QFile f(folder.file(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const ProbeRun r = runCopy(folder);
        EXPECT_EQ(r.status, QProcess::NormalExit);
        EXPECT_EQ(r.out.toStdString(), c.out ? std::string(c.out) : kHttpMissing.toStdString());
    }
}

// Every module of a run is loaded as itself, however many are loaded one after another.
TEST(Modules, EachModuleOfARunIsItself)
{
    module::setTestFolder(QStringLiteral(MODULE_DIR));
    for (const auto& [name, symbol] :
         {std::pair{"http", "bsz_http_get"}, std::pair{"xlsx", "bsz_xlsx_write"},
          std::pair{"print", "bsz_print_run"}}) {
        QString why;
        EXPECT_NE(module::resolve(name, symbol, &why), nullptr)
            << name << ": " << why.toStdString();
    }
}

// Without the test programs' folder, a module not beside the program is not looked for
// elsewhere; the message names it, in Hungarian, without the loader's English or a path.
TEST(Modules, WithoutTheTestFolderNothingIsLookedForElsewhere)
{
    module::setTestFolder({});
    EXPECT_EQ(QFileInfo(module::modulePath("print")).absolutePath(),
              QCoreApplication::applicationDirPath());
    QString why;
    EXPECT_EQ(module::resolve("print", "bsz_print_run", &why), nullptr);
    EXPECT_EQ(why, u"A(z) libbsz_print.so programrész hiányzik vagy sérült."_s);
}
