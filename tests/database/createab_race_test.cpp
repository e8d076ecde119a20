// Two users creating the same client/year at once, as two processes: this
// test program starts itself twice in the child role below.

#include "database/createab.h"

#include "platform/table/salvage.h"
#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/state.h"
#include "tempfolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tbl;
using namespace Qt::StringLiterals;

namespace {

const char kFolderVar[] = "BSZ_RACE_FOLDER";
const char kProgramVar[] = "BSZ_RACE_PROGRAM";
const char kStartVar[] = "BSZ_RACE_START"; ///< when both children begin, ms since the epoch

ino_t inodeOf(const QString& path)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

/// The winner's data, read through the handles it keeps open.
bool whole(const std::shared_ptr<Database>& container, const std::shared_ptr<Database>& cegall)
{
    DataSession s;
    WorkArea& c = s.use(cegall, u"cegall"_s, {}, OpenMode::Shared);
    c.goTop();
    return createdCompletely(*container) && !c.eof() && !c.text(u"cverzio"_s).isEmpty() &&
           quickCheck(*container).isEmpty() &&
           s.use(container, u"merlega"_s, {}, OpenMode::Shared).reccount() > 0;
}

} // namespace

// The child: creates, says how it went, and when it created keeps its data
// open a while (as the user who goes on working does), then checks them.
TEST(CreationRace, Child)
{
    const QString folder = qEnvironmentVariable(kFolderVar);
    if (folder.isEmpty())
        GTEST_SKIP() << "run by CreationRace.OneCreatesTheOtherIsRefused";
    resetState();
    const QString program = qEnvironmentVariable(kProgramVar);
    // Both begin at the same moment, whenever each got started.
    const qint64 start = qEnvironmentVariable(kStartVar).toLongLong();
    while (QDateTime::currentMSecsSinceEpoch() < start)
        QThread::msleep(1);
    try {
        createab(ClientYear{folder, u"123"_s, 2023, state().pcver, program}, {"2", "O", "A"});
    } catch (const Error& e) {
        std::printf("refused %d\n", int(e.kind()));
        return;
    }
    const auto container = Database::open(containerPath(folder), OpenMode::Shared);
    const auto cegall = Database::open(cegallPath(folder), OpenMode::Shared);
    const ino_t c1 = inodeOf(containerPath(folder));
    const ino_t g1 = inodeOf(cegallPath(folder));
    QThread::msleep(1500);
    const bool same = c1 == inodeOf(containerPath(folder)) && g1 == inodeOf(cegallPath(folder));
    std::printf("created %s\n", same && whole(container, cegall) ? "whole" : "broken");
}

TEST(CreationRace, OneCreatesTheOtherIsRefused)
{
    TempFolder dir;
    resetState();
    progtables::createbe(dir.path());
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const QString folder = dir.mkdir(u"123%1"_s.arg(round, 2, 10, QChar(u'0')));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kFolderVar), folder);
        env.insert(QString::fromLatin1(kProgramVar), dir.path());
        env.insert(QString::fromLatin1(kStartVar),
                   QString::number(QDateTime::currentMSecsSinceEpoch() + 3000));
        QProcess a, b;
        for (QProcess* p : {&a, &b}) {
            p->setProcessEnvironment(env);
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        }
        const QStringList args{u"--gtest_filter=CreationRace.Child"_s};
        a.start(QCoreApplication::applicationFilePath(), args);
        b.start(QCoreApplication::applicationFilePath(), args);
        ASSERT_TRUE(a.waitForFinished(90000));
        ASSERT_TRUE(b.waitForFinished(90000));
        QStringList said;
        for (QProcess* p : {&a, &b})
            for (const QString& line :
                 QString::fromLocal8Bit(p->readAllStandardOutput()).split(u'\n'))
                if (line.startsWith(u"created") || line.startsWith(u"refused"))
                    said << line;
        ASSERT_EQ(said.size(), 2) << said.join(u"; "_s).toStdString();
        EXPECT_EQ(said.filter(u"created whole"_s).size(), 1) << said.join(u"; "_s).toStdString();
        EXPECT_EQ(said.filter(u"refused"_s).size(), 1) << said.join(u"; "_s).toStdString();
        // The data stand, whole, after both are gone.
        EXPECT_TRUE(isCreated(folder));
        EXPECT_TRUE(quickCheckFile(containerPath(folder)).isEmpty());
        EXPECT_TRUE(QFileInfo::exists(cegallPath(folder)));
    }
}

// A creation that fails because another user holds `cegall` open removes the
// container it made itself, and leaves that user's file alone.
TEST(CreationRace, AFailedCreationRemovesOnlyItsOwnFiles)
{
    TempFolder dir;
    resetState();
    engineSettings().lockRetry = std::chrono::milliseconds(100);
    progtables::createbe(dir.path());
    const QString folder = dir.mkdir(u"12323"_s);
    const ClientYear cy{folder, u"123"_s, 2023, state().pcver, dir.path()};
    createab(cy, {"2", "O", "A"});
    ASSERT_TRUE(QFile::remove(containerPath(folder))); // half of it lost, `cegall` stays
    {
        const auto held = Database::open(cegallPath(folder), OpenMode::Shared);
        const ino_t before = inodeOf(cegallPath(folder));
        try {
            createab(cy, {"2", "O", "A"});
            ADD_FAILURE() << "created over a file in use";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::InUse);
        }
        EXPECT_EQ(inodeOf(cegallPath(folder)), before);
        EXPECT_FALSE(QFileInfo::exists(containerPath(folder)));
        DataSession s;
        WorkArea& c = s.use(held, u"cegall"_s, {}, OpenMode::Shared);
        c.goTop();
        EXPECT_FALSE(c.text(u"cverzio"_s).isEmpty());
    }
    // Once free, the creation goes through.
    EXPECT_NO_THROW(createab(cy, {"2", "O", "A"}));
    EXPECT_TRUE(isCreated(folder));
    engineSettings().lockRetry = std::chrono::milliseconds(5000);
}
