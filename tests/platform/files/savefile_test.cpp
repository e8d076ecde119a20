// Files made in a work folder and put in place in one rename; what a run killed half-way leaves
// is removed by the next writing in the same folder, and what a running process is writing
// there stays.

#include "childrun.h"
#include "leftovers.h"
#include "platform/files/savefile.h"
#include "tempfolder.h"

#include <QDir>
#include <QFile>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

const char kChildTarget[] = "BSZ_SAVEFILE_TARGET";
const char kChildBeforeLock[] = "BSZ_SAVEFILE_BEFORE_LOCK";

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

/// Everything in `folder`, hidden entries and folders too.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

bool write(const QString& path, const QByteArray& bytes)
{
    files::SaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

/// A writer in a process of its own, stopped half-way through `target` until it is killed.
struct ChildWriter : ChildRun
{
    explicit ChildWriter(const QString& target)
        : ChildRun("SaveFileChild.WritesHalfAndWaits", kChildTarget, target)
    {
        EXPECT_TRUE(waitFor("half written"));
    }
};

} // namespace

// The child role of the tests below.
TEST(SaveFileChild, WritesHalfAndWaits)
{
    const QString target = qEnvironmentVariable(kChildTarget);
    if (target.isEmpty())
        GTEST_SKIP() << "run by the tests below";
    files::SaveFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("half of the new ");
    f.flush();
    ChildRun::stopHere("half written");
}

// The child role of the tests below: a writer stopped where its work folder is made and its
// lock file not yet held.
TEST(SaveFileChild, StopsBeforeItsLock)
{
    const QString target = qEnvironmentVariable(kChildBeforeLock);
    if (target.isEmpty())
        GTEST_SKIP() << "run by the tests below";
    files::setWorkFolderStep([](const QString&) { ChildRun::stopHere("before its lock"); });
    files::SaveFile f(target);
    f.open(QIODevice::WriteOnly);
}

/// The modification time of `path` set `seconds` back.
void age(const QString& path, int seconds)
{
    struct timespec times[2];
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = ::time(nullptr) - seconds;
    times[1].tv_nsec = 0;
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

TEST(SaveFile, TheFileIsWholeOrAsItWas)
{
    TempFolder dir;
    const QString path = dir.file(u"Minta Kft 2023 merleg.rtf"_s);
    ASSERT_TRUE(write(path, "first"));
    EXPECT_EQ(contents(path), "first");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(write(path, "second"));
    EXPECT_EQ(contents(path), "second");
    // The permissions of the file it replaces stay.
    EXPECT_EQ(QFile::permissions(path),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    {
        files::SaveFile cancelled(path);
        ASSERT_TRUE(cancelled.open(QIODevice::WriteOnly));
        cancelled.write("third");
        cancelled.cancelWriting();
        EXPECT_FALSE(cancelled.commit());
    }
    {
        files::SaveFile dropped(path); // destroyed unfinished
        ASSERT_TRUE(dropped.open(QIODevice::WriteOnly));
        dropped.write("fourth");
    }
    EXPECT_EQ(contents(path), "second");
    // Nothing is left beside it.
    EXPECT_EQ(entries(dir.path()), QStringList{u"Minta Kft 2023 merleg.rtf"_s});

    // A folder in the file's place, a folder that is not there: refused, nothing made.
    QDir().mkpath(dir.file(u"mappa.rtf"_s));
    files::SaveFile onFolder(dir.file(u"mappa.rtf"_s));
    EXPECT_FALSE(onFolder.open(QIODevice::WriteOnly));
    files::SaveFile nowhere(dir.file(u"nincs/a.rtf"_s));
    EXPECT_FALSE(nowhere.open(QIODevice::WriteOnly));
    EXPECT_EQ(entries(dir.path()), (QStringList{u"Minta Kft 2023 merleg.rtf"_s, u"mappa.rtf"_s}));
}

// Two writers in processes of their own: one is killed half-way, the other is still writing
// when this process writes in the same folder. The killed one's leftovers go, the running
// one's stay, and the files in place are whole.
TEST(SaveFile, AKilledRunsLeftoversGoAtTheNextWritingThere)
{
    TempFolder dir;
    const QString doc = dir.file(u"jegyzokonyv.rtf"_s);
    ASSERT_TRUE(write(doc, "old minutes"));
    ChildWriter running(dir.file(u"merleg.pdf"_s));
    const QStringList whileRunning = entries(dir.path());
    ASSERT_EQ(whileRunning.size(), 2); // the document and the running writer's work folder
    ChildWriter killed(doc);
    killed.kill();
    ASSERT_EQ(entries(dir.path()).size(), 3); // and the killed one's
    EXPECT_EQ(contents(doc), "old minutes");

    ASSERT_TRUE(write(dir.file(u"fedolap.rtf"_s), "cover"));
    const QStringList after = entries(dir.path());
    EXPECT_EQ(after.size(), 3) << after.join(u' ').toStdString();
    EXPECT_TRUE(after.contains(u"fedolap.rtf"_s));
    EXPECT_TRUE(after.contains(u"jegyzokonyv.rtf"_s));
    EXPECT_EQ(contents(doc), "old minutes");
    // What is left is the running writer's work folder, with its file in it.
    QStringList left = after;
    left.removeAll(u"fedolap.rtf"_s);
    left.removeAll(u"jegyzokonyv.rtf"_s);
    ASSERT_EQ(left.size(), 1);
    EXPECT_TRUE(whileRunning.contains(left[0]));
    EXPECT_EQ(contents(dir.file(left[0] + u"/merleg.pdf"_s)), "half of the new ");
}

// A work folder without its lock file may be one whose run is between making it and locking
// it: it stays while young. The planted leftovers of a killed run go, the running one's stays.
TEST(SaveFile, OnlyUnheldWorkFoldersGo)
{
    TempFolder dir;
    const Leftovers left(dir.path(), u"a.pdf"_s);
    const QString unlocked = dir.file(QString::fromLatin1(files::kSaveWorkPrefix) + u"new"_s);
    QDir().mkpath(unlocked);
    // Another program's hidden folder of a similar name is no work folder of ours.
    const QString foreign = dir.file(u".keszul"_s);
    QDir().mkpath(foreign);
    ASSERT_TRUE(write(dir.file(u"a.pdf"_s), "whole"));
    left.expectOnlyTheRunningOnesLeft();
    EXPECT_TRUE(QFileInfo(unlocked).isDir());
    EXPECT_TRUE(QFileInfo(foreign).isDir());
    EXPECT_EQ(contents(dir.file(u"a.pdf"_s)), "whole");
}

// Two saves into one folder at once, the second one's clean-up coming while the first one has
// made its work folder and its lock file and not yet locked it: the first one's folder stays
// and both files are put in place whole.
TEST(SaveFile, ASaveBetweenAnothersWorkFolderAndItsLockLeavesItAlone)
{
    TempFolder dir;
    bool second = false;
    files::setWorkFolderStep([&](const QString& folder) {
        files::setWorkFolderStep({});
        EXPECT_TRUE(QFileInfo(folder).isDir());
        second = write(dir.file(u"b.pdf"_s), "second");
        EXPECT_TRUE(QFileInfo(folder).isDir()) << "the other save removed it";
    });
    EXPECT_TRUE(write(dir.file(u"a.pdf"_s), "first"));
    files::setWorkFolderStep({});
    EXPECT_TRUE(second);
    EXPECT_EQ(contents(dir.file(u"a.pdf"_s)), "first");
    EXPECT_EQ(contents(dir.file(u"b.pdf"_s)), "second");
    EXPECT_EQ(entries(dir.path()), (QStringList{u"a.pdf"_s, u"b.pdf"_s}));
}

// A writer killed between making its work folder and holding it leaves a folder without its
// lock file under its name: a writing there keeps it while it is young, as it would keep a
// live one's, and removes it once it is old.
TEST(SaveFile, AWorkFolderKilledBeforeItsLockGoesOnceOld)
{
    TempFolder dir;
    {
        ChildRun child("SaveFileChild.StopsBeforeItsLock", kChildBeforeLock, dir.file(u"a.pdf"_s));
        ASSERT_TRUE(child.waitFor("before its lock"));
        child.kill();
    }
    const QStringList killed = entries(dir.path());
    ASSERT_EQ(killed.size(), 1);
    ASSERT_TRUE(write(dir.file(u"b.pdf"_s), "young"));
    EXPECT_EQ(entries(dir.path()), (QStringList{killed[0], u"b.pdf"_s}));
    age(dir.file(killed[0]), 120);
    ASSERT_TRUE(write(dir.file(u"b.pdf"_s), "old"));
    EXPECT_EQ(entries(dir.path()), QStringList{u"b.pdf"_s});
}

// One way puts every file the program makes in place (the PDF, RTF and XML files through
// SaveFile; the archives and workbooks made by other programs directly): the file replaced
// keeps its mode whatever the maker gave the new one, a new file keeps its own, and a place
// that cannot take it leaves the made file where it was.
TEST(SaveFile, PutInPlaceKeepsTheReplacedFilesMode)
{
    using P = QFileDevice;
    const P::Permissions rw = P::ReadOwner | P::WriteOwner | P::ReadUser | P::WriteUser;
    const struct
    {
        const char* what;
        std::optional<P::Permissions> old;
        P::Permissions made;
        P::Permissions expected;
    } cases[] = {
        {"the owner's alone", rw, rw | P::ReadGroup | P::ReadOther, rw},
        {"readable by the group", rw | P::ReadGroup, rw, rw | P::ReadGroup},
        {"a new file", std::nullopt, rw | P::ReadOther, rw | P::ReadOther},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const QString target = dir.file(u"a.obr"_s);
        if (c.old) {
            ASSERT_TRUE(write(target, "old"));
            ASSERT_TRUE(QFile::setPermissions(target, *c.old));
        }
        const std::unique_ptr<files::WorkFolder> work = files::workFolderFor(target);
        ASSERT_TRUE(work->isValid());
        const QString made = QDir(work->path()).filePath(u"a.obr"_s);
        {
            QFile f(made);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("new");
        }
        ASSERT_TRUE(QFile::setPermissions(made, c.made));
        QString error;
        ASSERT_TRUE(files::putInPlace(made, target, &error)) << error.toStdString();
        EXPECT_EQ(contents(target), "new");
        EXPECT_EQ(QFile::permissions(target), c.expected);
    }
    TempFolder dir;
    QFile f(dir.file(u"made"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QString error;
    EXPECT_FALSE(files::putInPlace(dir.file(u"made"_s), dir.file(u"nincs/a.obr"_s), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(dir.file(u"made"_s)));
}
