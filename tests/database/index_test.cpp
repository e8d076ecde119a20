/*
 * Tests the index rebuild of a client folder, from the plan that orders its tables to the state
 * left on disk. Most tests first put the folder into a known state, run the rebuild, then reopen
 * the database and compare records, tags and the IndexValid mark. Others make the run fail or be
 * refused and check that the data stayed as they were. Handles matter throughout: the rebuild
 * needs the client's database to itself, so a test must let go of its own handle first unless it
 * is playing another user.
 */
#include "database/index.h"
#include "database/progress.h"

#include "database/schema.h"
#include "indexfixture.h"
#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/state.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>
#include <map>

using namespace tbl;
using namespace Qt::StringLiterals;

namespace {

using indexfixture::IndexTest;

// The four treatment counts add up to the number of tables: 11 + 53 + 69 + 24 = 157. The 25
// progress steps are worth 4 percent each, which gives exactly 100, so adding or removing a step
// in the plan also changes the percentages shown to the user.
TEST(IndexPlan, TreatsEveryTableOnceInItsOrder)
{
    const auto& plan = indexPlan();
    QStringList names;
    std::map<IndexTreatment, int> counts;
    int steps = 0;
    for (const IndexPlanRow& r : plan) {
        names << r.table;
        ++counts[r.treatment];
        steps += r.progressStep;
    }
    EXPECT_EQ(names.size(), 157);
    // Putting the names in a set removes duplicates, so an equal size proves that no table is
    // treated twice. The loop below then proves that no table of the schema is left out.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 157);
    for (const TableDef& t : clientSchema().tables())
        EXPECT_TRUE(names.contains(t.name)) << t.name.toStdString();
    EXPECT_EQ(counts[IndexTreatment::Tags], 11);
    EXPECT_EQ(counts[IndexTreatment::PackTags], 53);
    EXPECT_EQ(counts[IndexTreatment::Pack], 69);
    EXPECT_EQ(counts[IndexTreatment::Keep], 24);
    EXPECT_EQ(steps, 25);

    // Creation order, but civilsz before rendbe, the six lists and the rules
    // after szfizny, and the page flags and cover sheet last.
    EXPECT_EQ(names.indexOf("civilsz"), names.indexOf("forg") + 1);
    EXPECT_EQ(names.indexOf("rendbe"), names.indexOf("civilsz") + 1);
    const QStringList tail = {"szfizny", "seeszk", "pubev", "anyagk", "eszolg",  "szemraf", "puraf",
                              "at",      "athoz",  "kesz",  "obr",    "obradat", "obradat2"};
    // The tail has 13 names, so this compares the plan from position 144 to its end, including the
    // order.
    EXPECT_EQ(names.mid(names.size() - tail.size()), tail);
    EXPECT_EQ(names.indexOf("csopfej"), names.indexOf("mszov") + 1); // kesz moved away
    EXPECT_EQ(plan.last().progressStep, true);                       // the 25th step reaches 100 %
}

TEST_F(IndexTest, PacksListsDiscardsSwitchedOffRulesAndRemakesEveryTag)
{
    untidy();
    // Counted before the rebuild, because this table must keep its deleted row and the number has
    // to be the same afterwards.
    const qint64 telhely = reccount(u"telhely"_s);
    IndexResult r = rebuildFolder(cy());
    ASSERT_EQ(r.outcome, IndexOutcome::Done) << r.error.toStdString();
    ASSERT_TRUE(r.container);
    EXPECT_EQ(r.container->mode(), OpenMode::Exclusive);
    // The result owns an exclusive handle on the client's database. It has to be released before
    // the folder is opened again below.
    r.container.reset();

    EXPECT_EQ(column(u"vevbel"_s, u"szamla"_s), (QStringList{"S1", "S3"}));
    EXPECT_EQ(reccount(u"vevbel"_s), 2);        // packed
    EXPECT_EQ(reccount(u"telhely"_s), telhely); // its deleted row stays
    EXPECT_EQ(column(u"at"_s, u"atkod"_s), (QStringList{"A01", "D01"}));
    // The accounts of the discarded rules are gone; D01 is still switched on once.
    EXPECT_EQ(column(u"athoz"_s, u"atkod"_s), (QStringList{"A01", "D01"}));

    const auto d = db();
    EXPECT_TRUE(d->marker(Marker::IndexValid));
    EXPECT_TRUE(d->integrityCheck().isEmpty()) << d->integrityCheck().join('\n').toStdString();
    for (const TableDef& t : clientSchema().tables())
        EXPECT_EQ(d->tableDef(t.name).tags, t.tags) << t.name.toStdString();

    // Every tag can be used.
    DataSession s;
    // 384 is appended before 311, so finding 311 at record 2 shows that the rebuilt tag leads to
    // the right record and also takes in records appended after the rebuild.
    WorkArea& foksz = s.use(d, u"foksz"_s);
    foksz.append({{u"fokszam"_s, u"384"_s}});
    foksz.append({{u"fokszam"_s, u"311"_s}});
    foksz.setOrder(u"fszam"_s);
    ASSERT_TRUE(foksz.seek(u"311"_s));
    EXPECT_EQ(foksz.recno(), 2);
    WorkArea& at = s.use(d, u"at"_s);
    at.setOrder(u"atkod"_s);
    EXPECT_TRUE(at.seek(u"D01"_s));
    EXPECT_FALSE(at.seek(u"B01"_s));
    WorkArea& merlega = s.use(d, u"merlega"_s);
    merlega.setOrder(u"kod"_s);
    EXPECT_TRUE(merlega.seek(u"01"_s));
    // After the rebuild no tag of this name exists on merlega, and choosing an unknown order
    // throws.
    EXPECT_THROW(merlega.setOrder(u"stray"_s), Error);
}

TEST_F(IndexTest, RunningTwiceGivesTheSameData)
{
    untidy();
    // The result is a temporary, so any container it holds is closed at the end of the statement
    // and the next run can open the folder.
    ASSERT_EQ(rebuildFolder(cy()).outcome, IndexOutcome::Done);
    const QStringList at = column(u"at"_s, u"atkod"_s);
    ASSERT_EQ(rebuildFolder(cy()).outcome, IndexOutcome::Done);
    EXPECT_EQ(column(u"at"_s, u"atkod"_s), at);
    EXPECT_EQ(column(u"athoz"_s, u"atkod"_s), (QStringList{"A01", "D01"}));
}

TEST_F(IndexTest, ProgressRisesByFourToOneHundred)
{
    // startedAt stores how many percentages had been shown when started() was called. Zero
    // therefore means it came before the first one, and -1 that it never came.
    struct Record : Progress
    {
        std::vector<int> shown;
        int startedAt = -1;
        void started() override { startedAt = int(shown.size()); }
        void percent(int p) override { shown.push_back(p); }
    } record;
    IndexOptions o;
    o.progress = &record;
    ASSERT_EQ(rebuildFolder(cy(), o).outcome, IndexOutcome::Done);
    // Holds 26 values, the opening 0 and one for each of the 25 steps up to 100.
    std::vector<int> expected;
    for (int p = 0; p <= 100; p += 4)
        expected.push_back(p);
    EXPECT_EQ(record.shown, expected);
    EXPECT_EQ(record.startedAt, 0);
}

TEST_F(IndexTest, AFailureChangesNothing)
{
    untidy();
    IndexOptions o;
    // The error is raised once athoz has been treated. In the plan at and vevbel come earlier, so
    // both were already processed, and finding their 5 and 3 records again shows that the finished
    // work was undone too.
    o.afterTable = [](const QString& t) {
        if (t == u"athoz")
            throw Error(Error::Kind::Io, u"disk full"_s);
    };
    const IndexResult r = rebuildFolder(cy(), o);
    EXPECT_EQ(r.outcome, IndexOutcome::Failed);
    EXPECT_EQ(r.failedTable, u"athoz"_s);
    EXPECT_EQ(reccount(u"vevbel"_s), 3);
    EXPECT_EQ(column(u"at"_s, u"atkod"_s).size(), 5);
    const auto d = db();
    EXPECT_FALSE(d->marker(Marker::IndexValid));
    EXPECT_EQ(d->tableDef(u"foksz"_s).tags.size(), 0);
}

TEST_F(IndexTest, MissingTables)
{
    // A table that older data may lack is skipped; any other is damage.
    db()->dropTable(u"kepvis2"_s);
    EXPECT_EQ(rebuildFolder(cy()).outcome, IndexOutcome::Done);
    // kepvis2 is still missing in this second run, so the failure naming tagok shows that the
    // first gap was passed over again.
    db()->dropTable(u"tagok"_s);
    const IndexResult r = rebuildFolder(cy());
    EXPECT_EQ(r.outcome, IndexOutcome::Failed);
    EXPECT_EQ(r.failedTable, u"tagok"_s);
}

TEST_F(IndexTest, RefusedWhileAnotherUserHoldsTheClient)
{
    untidy();
    // This handle stays open for the whole test, and the checks after the refusal read through it
    // because it holds the folder exclusively.
    const auto other = db(); // another user's handle, exclusive
    EXPECT_EQ(rebuildFolder(cy()).outcome, IndexOutcome::InUse);
    EXPECT_EQ(other->tableDef(u"foksz"_s).tags.size(), 0); // nothing changed
    EXPECT_FALSE(other->marker(Marker::IndexValid));
}

TEST_F(IndexTest, DataOfANewerBuildAreNotTouched)
{
    untidy();
    setBuild(u"839"_s);
    // The refusal must come before any table is treated: vevbel keeps 3 records, where a finished
    // rebuild would leave 2.
    const IndexResult r = rebuildFolder(cy());
    EXPECT_EQ(r.outcome, IndexOutcome::NewerBuild);
    EXPECT_EQ(r.storedBuild, u"839"_s);
    EXPECT_EQ(reccount(u"vevbel"_s), 3);
    EXPECT_TRUE(newerBuildMessage(u"839"_s).value(0).contains(u"839"_s));
}

TEST_F(IndexTest, ReTagsTheProgramFolderTablesWhenFree)
{
    {
        const auto p = programDb();
        p->dropTag(u"ceg"_s, u"nagynev"_s);
        p->dropTag(u"kozter"_s, u"nagynev"_s);
    }
    ASSERT_EQ(rebuildFolder(cy()).outcome, IndexOutcome::Done);
    const auto p = programDb();
    EXPECT_EQ(p->tableDef(u"ceg"_s).tags, progtables::cegDef().tags);
    EXPECT_EQ(p->tableDef(u"kozter"_s).tags, progtables::kozterDef().tags);
}

TEST_F(IndexTest, KeepsTheRegisterAnotherUserHasOpen)
{
    {
        const auto p = programDb();
        p->dropTag(u"ceg"_s, u"nagynev"_s);
    }
    // Another user of the installation works in the register.
    const auto other = Database::open(progtables::databasePath(m_program), OpenMode::Shared);
    DataSession otherSession;
    otherSession.use(other, u"ceg"_s, {}, OpenMode::Shared);

    untidy();
    EXPECT_EQ(rebuildFolder(cy()).outcome, IndexOutcome::Done);
    EXPECT_EQ(reccount(u"vevbel"_s), 2); // the client's tables are rebuilt
    // The register still lacks the dropped tag, one fewer than its definition has. A busy register
    // is passed over and does not turn the outcome into a failure.
    EXPECT_EQ(other->tableDef(u"ceg"_s).tags.size(), progtables::cegDef().tags.size() - 1);
}

TEST_F(IndexTest, RepairRebuildsAndChecksTheContainer)
{
    untidy();
    {
        const RepairResult r = repairDatabase(cy());
        // Asserted first, since an empty problem list says little if the rebuild did not finish.
        ASSERT_EQ(r.index.outcome, IndexOutcome::Done);
        EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join('\n').toStdString();
    }
}

TEST_F(IndexTest, IndextorMarksEveryClientYearForARebuild)
{
    session().closeDatabases();
    // The mark must be on beforehand, otherwise finding it off later would prove nothing.
    ASSERT_TRUE(db()->marker(Marker::IndexValid));
    // Other folders: in range, out of range, wrong length; each with a container.
    const QStringList names = {u"99923"_s, u"00023"_s,  u"00100"_s,
                               u"1232"_s,  u"123234"_s, u"abcde"_s};
    for (const QString& n : names) {
        const auto d = Database::create(containerPath(m_dir.mkdir(n)));
        d->setMarker(Marker::IndexValid, true);
    }
    m_dir.mkdir(u"45623"_s); // no container: nothing to mark
    EXPECT_TRUE(indextor(m_program).isEmpty());

    // Opens a new handle on each call and drops it at once, so it reads the stored mark and leaves
    // no folder held.
    const auto valid = [&](const QString& n) {
        return Database::open(containerPath(m_dir.path() + n + u'/'))->marker(Marker::IndexValid);
    };
    EXPECT_FALSE(valid(u"12323"_s));
    EXPECT_FALSE(valid(u"99923"_s));
    EXPECT_FALSE(valid(u"00100"_s));
    EXPECT_TRUE(valid(u"00023"_s));
    EXPECT_TRUE(valid(u"1232"_s));
    EXPECT_TRUE(valid(u"123234"_s));
    EXPECT_TRUE(valid(u"abcde"_s));

    // One held by another user is reported, not skipped silently.
    const auto other = db();
    // Only the held folder is listed, as an absolute path ending in a slash; the others could be
    // opened and are not reported.
    EXPECT_EQ(indextor(m_program), QStringList{QDir(m_folder).absolutePath() + u'/'});
}

} // namespace
