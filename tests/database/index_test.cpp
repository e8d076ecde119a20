#include "clients/indexlogic.h"
#include "database/index.h"
#include "database/progress.h"

#include "database/createab.h"
#include "database/schema.h"
#include "platform/forms/dialogresponder.h"
#include "platform/forms/progresswindow.h"
#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/state.h"
#include "tempfolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>
#include <map>

using namespace tbl;
using namespace Qt::StringLiterals;

namespace {

const ClientVersions kClient{"2", "O", "A"};

class IndexTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        resetState();
        engineSettings().lockRetry = std::chrono::milliseconds(100);
        m_program = m_dir.path();
        state().pakonyv = m_program;
        state().pvkod = u"123"_s;
        state().pev = 2023;
        progtables::createbe(m_program);
        m_folder = m_dir.mkdir(u"12323"_s);
        state().pkonyv = m_folder;
        createab(ClientYear{m_folder, u"123"_s, 2023, state().pcver, m_program}, kClient);
    }
    void TearDown() override
    {
        resetState();
        engineSettings().lockRetry = std::chrono::milliseconds(5000);
    }

    std::shared_ptr<Database> db() const { return Database::open(containerPath(m_folder)); }
    std::shared_ptr<Database> programDb() const
    {
        return Database::open(progtables::databasePath(m_program));
    }

    void setBuild(const QString& build) const
    {
        const auto c = Database::open(cegallPath(m_folder));
        DataSession s;
        WorkArea& a = s.use(c, u"cegall"_s);
        a.goTop();
        a.replace(u"cverzio"_s, build);
    }

    /// Deleted list rows, rules switched off with their accounts, a lost and a
    /// stray tag, and the index marker cleared.
    void untidy() const
    {
        const auto d = db();
        DataSession s;
        WorkArea& vevbel = s.use(d, u"vevbel"_s);
        for (const char* szamla : {"S1", "S2", "S3"})
            vevbel.append({{u"szamla"_s, QString::fromLatin1(szamla)}, {u"vsznev"_s, u"Vevő"_s}});
        vevbel.goTo(2);
        vevbel.deleteRecord();

        WorkArea& telhely = s.use(d, u"telhely"_s); // kept as it is, deleted rows too
        telhely.append({{u"nev"_s, u"Egy"_s}});
        telhely.append({{u"nev"_s, u"Kettő"_s}});
        telhely.goTo(1);
        telhely.deleteRecord();

        WorkArea& at = s.use(d, u"at"_s);
        at.append({{u"atkod"_s, u"A01"_s}, {u"ath"_s, true}});
        at.append({{u"atkod"_s, u"B01"_s}, {u"ath"_s, false}});
        at.append({{u"atkod"_s, u"C01"_s}, {u"ath"_s, false}});
        at.append({{u"atkod"_s, u"D01"_s}, {u"ath"_s, false}}); // D01 also switched on below
        at.append({{u"atkod"_s, u"D01"_s}, {u"ath"_s, true}});
        WorkArea& athoz = s.use(d, u"athoz"_s);
        for (const char* kod : {"A01", "B01", "B01", "C01", "D01"})
            athoz.append({{u"atkod"_s, QString::fromLatin1(kod)}, {u"sszam"_s, u"311"_s}});
        s.closeTables();

        d->dropTag(u"foksz"_s, u"fszam"_s);
        d->addTag(u"merlega"_s, {u"stray"_s, u"mnev"_s});
        d->setMarker(Marker::IndexValid, false);
    }

    QStringList column(const QString& table, const QString& field) const
    {
        const auto d = db();
        DataSession s;
        WorkArea& a = s.use(d, table);
        QStringList out;
        for (a.goTop(); !a.eof(); a.skip())
            out << a.text(field);
        return out;
    }
    qint64 reccount(const QString& table) const
    {
        const auto d = db();
        DataSession s;
        return s.use(d, table).reccount();
    }

    TempFolder m_dir;
    QString m_program;
    QString m_folder;
    ClientYear cy() const { return ClientYear{m_folder, u"123"_s, 2023, state().pcver, m_program}; }
};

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
    EXPECT_EQ(names.size(), 156);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 156);
    for (const TableDef& t : clientSchema().tables())
        EXPECT_TRUE(names.contains(t.name)) << t.name.toStdString();
    EXPECT_EQ(counts[IndexTreatment::Tags], 11);
    EXPECT_EQ(counts[IndexTreatment::PackTags], 53);
    EXPECT_EQ(counts[IndexTreatment::Pack], 68);
    EXPECT_EQ(counts[IndexTreatment::Keep], 24);
    EXPECT_EQ(steps, 25);

    // Creation order, but civilsz before rendbe, the six lists and the rules
    // after szfizny, and the page flags and cover sheet last.
    EXPECT_EQ(names.indexOf("civilsz"), names.indexOf("forg") + 1);
    EXPECT_EQ(names.indexOf("rendbe"), names.indexOf("civilsz") + 1);
    const QStringList tail = {"szfizny", "seeszk", "pubev", "anyagk", "eszolg",  "szemraf", "puraf",
                              "at",      "athoz",  "kesz",  "obr",    "obradat", "obradat2"};
    EXPECT_EQ(names.mid(names.size() - tail.size()), tail);
    EXPECT_EQ(names.indexOf("csopfej"), names.indexOf("mszov") + 1); // kesz moved away
    EXPECT_EQ(plan.last().progressStep, true);                       // the 25th step reaches 100 %
}

TEST_F(IndexTest, PacksListsDiscardsSwitchedOffRulesAndRemakesEveryTag)
{
    untidy();
    const qint64 telhely = reccount(u"telhely"_s);
    IndexResult r = rebuildFolder(cy());
    ASSERT_EQ(r.outcome, IndexOutcome::Done) << r.error.toStdString();
    ASSERT_TRUE(r.container);
    EXPECT_EQ(r.container->mode(), OpenMode::Exclusive);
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
    EXPECT_THROW(merlega.setOrder(u"stray"_s), Error);
}

TEST_F(IndexTest, RunningTwiceGivesTheSameData)
{
    untidy();
    ASSERT_EQ(rebuildFolder(cy()).outcome, IndexOutcome::Done);
    const QStringList at = column(u"at"_s, u"atkod"_s);
    ASSERT_EQ(rebuildFolder(cy()).outcome, IndexOutcome::Done);
    EXPECT_EQ(column(u"at"_s, u"atkod"_s), at);
    EXPECT_EQ(column(u"athoz"_s, u"atkod"_s), (QStringList{"A01", "D01"}));
}

TEST_F(IndexTest, ProgressRisesByFourToOneHundred)
{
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
    db()->dropTable(u"tagok"_s);
    const IndexResult r = rebuildFolder(cy());
    EXPECT_EQ(r.outcome, IndexOutcome::Failed);
    EXPECT_EQ(r.failedTable, u"tagok"_s);

    DialogResponder responder;
    responder.answer(Qt::Key_Return);
    EXPECT_FALSE(index());
    ASSERT_EQ(responder.shown().size(), 1u);
    EXPECT_EQ(responder.shown()[0].lines,
              (QStringList{u"Az adatok rendezése nem sikerült, az adatok nem változtak!"_s,
                           u"Hiányzó vagy sérült állomány: tagok"_s}));
    EXPECT_FALSE(state().menutilt);
    EXPECT_TRUE(Database::canOpen(containerPath(m_folder), OpenMode::Exclusive)); // closed again
}

TEST_F(IndexTest, RefusedWhileAnotherUserHoldsTheClient)
{
    untidy();
    const auto other = db(); // another user's handle, exclusive
    EXPECT_EQ(rebuildFolder(cy()).outcome, IndexOutcome::InUse);

    DialogResponder responder;
    responder.answer(Qt::Key_Return);
    EXPECT_FALSE(index());
    ASSERT_EQ(responder.shown().size(), 1u);
    EXPECT_EQ(responder.shown()[0].lines,
              (QStringList{u"Jelenleg másik felhasználó is használja az ügyfél adatait!"_s,
                           u"Az adatok rendezése nem történt meg!"_s}));
    EXPECT_FALSE(state().menutilt);
    EXPECT_EQ(other->tableDef(u"foksz"_s).tags.size(), 0); // nothing changed
    EXPECT_FALSE(other->marker(Marker::IndexValid));
}

TEST_F(IndexTest, DataOfANewerBuildAreNotTouched)
{
    untidy();
    setBuild(u"838"_s);
    const IndexResult r = rebuildFolder(cy());
    EXPECT_EQ(r.outcome, IndexOutcome::NewerBuild);
    EXPECT_EQ(r.storedBuild, u"838"_s);
    EXPECT_EQ(reccount(u"vevbel"_s), 3);

    DialogResponder responder;
    responder.answer(Qt::Key_Return);
    EXPECT_FALSE(index());
    ASSERT_EQ(responder.shown().size(), 1u);
    EXPECT_EQ(responder.shown()[0].lines, newerBuildMessage(u"838"_s));
    EXPECT_TRUE(responder.shown()[0].lines[0].contains(u"838"_s));
    EXPECT_EQ(reccount(u"vevbel"_s), 3);
}

/// Records what the progress window showed while it was up.
class WindowWatcher : public QObject
{
public:
    WindowWatcher() { qApp->installEventFilter(this); }
    ~WindowWatcher() override { qApp->removeEventFilter(this); }
    QStringList titles;
    QStringList tasks;
    std::vector<int> percents;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (auto* w = qobject_cast<ProgressWindow*>(o)) {
            if (e->type() == QEvent::Show) {
                titles << w->title();
                tasks << w->task();
            }
            if (e->type() == QEvent::Paint && w->isVisible() &&
                (percents.empty() || percents.back() != w->percent()))
                percents.push_back(w->percent());
        }
        return false;
    }
};

TEST_F(IndexTest, MenuRunShowsTheWindowAndLeavesTheContainerOpen)
{
    untidy();
    session().openDatabase(containerPath(m_folder), OpenMode::Exclusive); // closed by the run
    WindowWatcher watch;
    DialogResponder responder;
    EXPECT_TRUE(index());
    EXPECT_EQ(responder.shown().size(), 0u);
    EXPECT_EQ(watch.titles, QStringList{u"Á L L O M Á N Y O K   R EN D E Z É S E"_s});
    EXPECT_EQ(watch.tasks, QStringList{u"Kis türelmet kérek!"_s});
    ASSERT_FALSE(watch.percents.empty());
    EXPECT_EQ(watch.percents.back(), 100);
    for (int p : watch.percents)
        EXPECT_EQ(p % 4, 0);
    EXPECT_FALSE(state().menutilt);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<ProgressWindow*>(w) && w->isVisible());

    // The container stays open exclusively in the run's session.
    EXPECT_FALSE(Database::canOpen(containerPath(m_folder), OpenMode::Shared));
    EXPECT_EQ(session().openDatabase(containerPath(m_folder), OpenMode::Exclusive)->mode(),
              OpenMode::Exclusive);
    session().closeDatabases();
    EXPECT_EQ(reccount(u"vevbel"_s), 2);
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
    EXPECT_EQ(other->tableDef(u"ceg"_s).tags.size(), progtables::cegDef().tags.size() - 1);
}

TEST_F(IndexTest, RepairRebuildsAndChecksTheContainer)
{
    untidy();
    {
        const RepairResult r = repairDatabase(cy());
        ASSERT_EQ(r.index.outcome, IndexOutcome::Done);
        EXPECT_TRUE(r.problems.isEmpty()) << r.problems.join('\n').toStdString();
    }

    DialogResponder responder;
    EXPECT_TRUE(helyreallit().isEmpty());
    EXPECT_EQ(responder.shown().size(), 0u);
    EXPECT_FALSE(Database::canOpen(containerPath(m_folder), OpenMode::Shared));
}

TEST_F(IndexTest, IndextorMarksEveryClientYearForARebuild)
{
    session().closeDatabases();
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
    EXPECT_EQ(indextor(m_program), QStringList{QDir(m_folder).absolutePath() + u'/'});
}

} // namespace
