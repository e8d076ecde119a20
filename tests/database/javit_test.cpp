#include "database/javit.h"

#include "damagedfile.h"
#include "database/createab.h"
#include "database/index.h"
#include "platform/table/salvage.h"
#include "platform/table/workarea.h"
#include "relayout.h"
#include "shell/core/progtables.h"
#include "shell/state.h"
#include "tempfolder.h"

#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

using namespace tbl;
using namespace Qt::StringLiterals;

namespace {

// A created client/year, a register with rows, and damage done to one file.
class DamagedFiles : public ::testing::Test
{
protected:
    void SetUp() override { fresh(); }

    /// A new program folder with its register and one created client/year.
    void fresh()
    {
        m_dirHolder = std::make_unique<TempFolder>();
        TempFolder& dir = *m_dirHolder;
        ASSERT_TRUE(dir.isValid());
        resetState();
        engineSettings().lockRetry = std::chrono::milliseconds(100);
        m_program = dir.path();
        state().pakonyv = m_program;
        progtables::createbe(m_program);
        {
            const auto p = Database::open(progtables::databasePath(m_program));
            DataSession s;
            WorkArea& ceg = s.use(p, u"ceg"_s);
            for (int i = 1; i <= 400; ++i)
                ceg.append(
                    Fields{{u"vkod"_s, QString::number(i).rightJustified(3, u'0')},
                           {u"vnev"_s, u"Ügyfél %1 Korlátolt Felelősségű Társaság"_s.arg(i)}});
        }
        m_folder = dir.mkdir(u"12323"_s);
        createab(ClientYear{m_folder, u"123"_s, 2023, state().pcver, m_program}, {"2", "O", "A"});
        m_merlega = reccount(containerPath(m_folder), u"merlega"_s);
        ASSERT_GT(m_merlega, 0);
    }
    void TearDown() override
    {
        resetState();
        engineSettings().lockRetry = std::chrono::milliseconds(5000);
    }

    ClientYear clientYear() const
    {
        return ClientYear{m_folder, u"123"_s, 2023, state().pcver, m_program};
    }

    static qint64 reccount(const QString& path, const QString& table)
    {
        DataSession s;
        return s.use(Database::open(path, OpenMode::Shared), table, {}, OpenMode::Shared)
            .reccount();
    }
    static bool seekable(const QString& path, const QString& table, const QString& tag,
                         const QString& key)
    {
        DataSession s;
        WorkArea& w = s.use(Database::open(path, OpenMode::Shared), table, {}, OpenMode::Shared);
        w.setOrder(tag);
        return w.seek(key);
    }

    std::unique_ptr<TempFolder> m_dirHolder;
    QString m_program;
    QString m_folder;
    qint64 m_merlega = 0;
};

qint64 pageSize()
{
    return 4096;
}

} // namespace

// Random bytes on index pages of the container, `cegall` and the register:
// the repair copies every row into fresh files and rebuilds the keys; the
// report names each damaged file.
TEST_F(DamagedFiles, RepairCopiesDamagedIndexPagesAnew)
{
    const QString container = containerPath(m_folder);
    const QString program = progtables::databasePath(m_program);
    ASSERT_TRUE(damaged::scrambleIndexes(container, u"merlega"_s));
    ASSERT_TRUE(damaged::scrambleIndexes(program, u"ceg"_s));
    EXPECT_FALSE(quickCheckFile(container).isEmpty());
    EXPECT_FALSE(quickCheckFile(program).isEmpty());

    // The rebuild alone on the damaged container says so instead of passing it as done.
    {
        const IndexResult r = rebuildContainer(Database::open(container), clientYear());
        EXPECT_EQ(r.outcome, IndexOutcome::Damaged);
    }
    RepairResult r = repairDatabase(clientYear());
    ASSERT_EQ(r.index.outcome, IndexOutcome::Done) << r.index.error.toStdString();
    EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join('\n').toStdString();
    const QString lines = r.index.salvaged.join('\n');
    EXPECT_TRUE(lines.contains(QDir::toNativeSeparators(container))) << lines.toStdString();
    EXPECT_TRUE(lines.contains(QDir::toNativeSeparators(program))) << lines.toStdString();
    EXPECT_FALSE(lines.contains(u"Nem menthető"_s)) << lines.toStdString();
    r.index.container.reset();

    EXPECT_TRUE(quickCheckFile(container).isEmpty());
    EXPECT_TRUE(quickCheckFile(program).isEmpty());
    EXPECT_EQ(reccount(container, u"merlega"_s), m_merlega);
    EXPECT_TRUE(isCreated(m_folder));
    EXPECT_TRUE(seekable(program, u"ceg"_s, u"vkod"_s, u"377"_s));
    EXPECT_TRUE(QFileInfo::exists(container + u".serult"_s));
}

// A file cut short or replaced by someone else's database: a Hungarian report
// line for it, nothing thrown, and what was readable saved.
TEST_F(DamagedFiles, TruncatedAndForeignFiles)
{
    struct Case
    {
        const char* name;
        std::function<QString(const QString& folder, const QString& program)> damage;
        bool saved; ///< something could be copied into a file of ours
    };
    const QList<Case> cases{
        {"container cut short",
         [](const QString& f, const QString&) {
             const QString p = containerPath(f);
             damaged::truncate(p, QFileInfo(p).size() - 6 * pageSize());
             return p;
         },
         true},
        {"container of somebody else",
         [](const QString& f, const QString&) {
             damaged::writeForeign(containerPath(f));
             return containerPath(f);
         },
         false},
        {"cegall of somebody else",
         [](const QString& f, const QString&) {
             damaged::writeForeign(cegallPath(f));
             return cegallPath(f);
         },
         false},
        {"cegall cut short",
         [](const QString& f, const QString&) {
             damaged::truncate(cegallPath(f), 100);
             return cegallPath(f);
         },
         false},
        {"program tables cut short",
         [](const QString&, const QString& p) {
             const QString path = progtables::databasePath(p);
             damaged::truncate(path, QFileInfo(path).size() - 2 * pageSize());
             return path;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        const QString path = c.damage(m_folder, m_program);
        FolderSalvage s;
        EXPECT_NO_THROW(s = salvageFolder(m_folder, m_program));
        EXPECT_FALSE(s.inUse);
        ASSERT_GE(s.lines.size(), 2);
        EXPECT_EQ(s.lines[0].left(17), u"Sérült állomány: "_s);
        EXPECT_TRUE(s.lines[0].contains(QDir::toNativeSeparators(path)));
        EXPECT_EQ(s.unreadable, !c.saved) << s.lines.join(u'\n').toStdString();
        if (c.saved) {
            EXPECT_TRUE(quickCheckFile(path).isEmpty());
            EXPECT_NO_THROW(Database::open(path, OpenMode::Shared));
        }
        // The repair as a whole never throws, whatever it finds.
        EXPECT_NO_THROW(repairDatabase(clientYear()));
    }
}

// Text in a number field reads as 0 everywhere: the repair names each such field and leaves
// the value to the user, who alone knows the figure.
TEST_F(DamagedFiles, RepairNamesNumbersHoldingText)
{
    const QString container = containerPath(m_folder);
    ASSERT_TRUE(relayout::storeText(container, u"eredmko"_s, u"targyev"_s, u"harminc"_s));
    const qint64 rows = reccount(container, u"eredmko"_s);
    ASSERT_GT(rows, 0);
    RepairResult r = repairDatabase(clientYear());
    ASSERT_EQ(r.index.outcome, IndexOutcome::Done) << r.index.error.toStdString();
    EXPECT_EQ(r.problems,
              QStringList{u"Sérült adat: eredmko.targyev, %1 sor értéke nem szám."_s.arg(rows)});
    EXPECT_EQ(numberDamage(*r.index.container), r.problems);
}
