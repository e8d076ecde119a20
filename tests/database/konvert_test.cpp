/*
 * Checks konvertFolder, which brings a client/year from an older build's data to build 838 in
 * numbered steps. The tests share one pattern: the Konvert fixture supplies a working copy, the
 * test bends it back towards an older shape, a run starts from a chosen build number, and the
 * tables are read back afterwards. Handles opened for the preparation have to be gone before the
 * run, because another open handle on the container makes it end as InUse. Tests that loop over
 * cases copy the container and the cegall file anew from the template, so no case inherits what an
 * earlier one migrated. The last tests cover the current-asset ratio and its sentence, first as
 * plain functions and then through a run.
 */
#include "database/assettotals.h"
#include "database/konvert.h"

#include "database/createab.h"
#include "database/nyomsorol.h"
#include "database/openercore.h"
#include "database/schema.h"
#include "konvertfixture.h"
#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/routines.h"
#include "shell/state.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <list>
#include <memory>

using namespace tbl;
using namespace Qt::StringLiterals;

namespace {

using konvertfixture::Konvert;
using konvertfixture::templ;

// Turns a table definition into comparable text, one entry a field with type, width and decimals.
// Names are lowercased, so two definitions that differ just in letter case or field order come out
// equal.
QStringList shapeOf(const TableDef& def)
{
    QStringList s;
    for (const FieldDef& f : def.fields)
        s << u"%1 %2 %3,%4"_s.arg(f.name.toLower()).arg(int(f.type)).arg(f.width).arg(f.decimals);
    // A migrated table gets its later columns in another order than a newly created one, so the
    // order must not count.
    s.sort();
    return s;
}

/// Every table with its definition, rows (deleted ones counted), markers and stamps.
QString dump(const QString& path)
{
    // The handle goes when the function returns, with the session declared after it destroyed
    // first. A dump taken just before a run therefore does not block that run.
    const auto d = Database::open(path, OpenMode::Shared);
    DataSession s;
    QString out;
    for (const QString& name : d->tableNames()) {
        const TableDef def = d->tableDef(name);
        out += name + u':' + QString::fromUtf8(def.toJson()) + u'\n';
        WorkArea& a = s.use(d, name, {}, OpenMode::Shared);
        out += QString::number(a.reccount()) + u'\n';
        for (a.goTop(); !a.eof(); a.skip()) {
            // The record number is part of the text, so rows that were packed or reordered show up
            // even when their contents are the same.
            out += QString::number(a.recno());
            for (const FieldDef& f : def.fields)
                out += u'|' + a.value(f.name).toString();
            out += u'\n';
        }
        s.close(name);
    }
    // Markers and the container's own build property are compared too: a rollback that restored
    // the rows but left one of these changed would be noticed.
    out += u"valid=%1 created=%2 build=%3\n"_s.arg(d->marker(Marker::IndexValid))
               .arg(d->marker(Marker::CreatedCompletely))
               .arg(d->property(u"cverzio"_s));
    return out;
}

/// Variant `variant` of standard sentence `code` as a new database of 2023 has it.
QString sentence(const char* code, const char* variant)
{
    for (const Fields& row : mszovRows(2023)) {
        // Code and text are collected over the whole row before the comparison below, because the
        // fields may come in either order.
        QString kod, text;
        for (const auto& [name, value] : row) {
            if (name == u"standkod")
                kod = value.toString();
            if (name == QLatin1String(variant))
                text = value.toString();
        }
        if (kod == QLatin1String(code))
            return text;
    }
    // An unknown code gives a null string, which compares equal to an empty one. Callers must name
    // a code that exists, or an emptied field would pass as the expected text.
    return {};
}

// ---------------------------------------------------------------- the run as a whole

TEST_F(Konvert, Build639RunsEveryStepInOrderAndEndsInTheCurrentShape)
{
    // 639 lies below every step's threshold, so this run passes through all 36 steps and shows
    // that each one can work on what the previous ones left.
    makeBuild639();
    {
        // The block ends the handle and the session before the run starts, since the run needs the
        // container to itself.
        const auto d = db();
        DataSession s;
        s.use(d, u"tagok"_s).append({{u"nev"_s, u"Kovács Kft."_s}, {u"hol"_s, u"Budapest"_s}});
        s.use(d, u"vevbel"_s).append({{u"szamla"_s, u"SZ-1/2"_s}});
        // Code 37005 is one that moves to berlet2 when a run starts at 654. From 639 the table is
        // emptied before that move, so further down both tables are expected to be empty.
        s.use(d, u"berlet"_s).append({{u"tkod"_s, u"37005"_s}, {u"megn"_s, u"régi"_s}});
    }
    // Option 4 becomes 2 when renumbered once. A second renumbering would turn that 2 into 1, so
    // the value checked below also proves that the step ran a single time.
    put(u"bemutat"_s, u"eva"_s, 4);

    const KonvertResult r = run(u"639"_s);
    // Stops here on failure and prints the step, because every later check presumes a finished
    // run.
    ASSERT_EQ(r.outcome, KonvertOutcome::Done) << r.failedStep << " " << r.error.toStdString();
    QList<int> all;
    for (int i = 1; i <= 36; ++i)
        all << i;
    // Compares the order as well as the set: the steps have to come in ascending number.
    EXPECT_EQ(r.stepsRun, all);
    EXPECT_EQ(r.index.outcome, IndexOutcome::Done) << r.index.error.toStdString();
    EXPECT_EQ(build(), u"838"_s);
    EXPECT_TRUE(m_messages.isEmpty()); // the cash rows held no amounts

    {
        // Every table is there with the current fields and tags.
        const auto d = db();
        for (const TableDef& t : clientSchema().tables()) {
            // An assertion rather than an expectation, as the definition of the table is read on
            // the next line.
            ASSERT_TRUE(d->hasTable(t.name)) << t.name.toStdString();
            const TableDef stored = d->tableDef(t.name);
            EXPECT_EQ(shapeOf(stored), shapeOf(t)) << t.name.toStdString();
            // Tags are compared as they stand, without the sorting that shapeOf applies to the
            // fields.
            EXPECT_EQ(stored.tags, t.tags) << t.name.toStdString();
        }
        EXPECT_TRUE(d->marker(Marker::IndexValid));
        // The check returns a list of problems, so empty means that the container is sound after
        // all the restructuring.
        EXPECT_TRUE(d->integrityCheck().isEmpty());
    }

    // Content kept through the widenings; the wage table emptied before the move.
    EXPECT_EQ(column(u"tagok"_s, u"nev"_s), QStringList{u"Kovács Kft."_s});
    EXPECT_EQ(column(u"vevbel"_s, u"szamla"_s), QStringList{u"SZ-1/2"_s});
    EXPECT_TRUE(column(u"berlet"_s, u"tkod"_s).isEmpty());
    EXPECT_TRUE(column(u"berlet2"_s, u"tkod"_s).isEmpty());
    // tamod made with nev 40 at step 2, widened to 50 at step 18.
    EXPECT_EQ(field(u"tamod"_s, u"nev"_s)->width, 50);
    // mszov reseeded, then 0016 rewritten: its variant b is its variant a.
    EXPECT_EQ(column(u"mszov"_s, u"standkod"_s).size(), 20);
    EXPECT_EQ(at(u"mszov"_s, u"standkod"_s, u"0016"_s, u"bvalt"_s).toString(),
              sentence("0016", "avalt"));
    EXPECT_EQ(get(u"bemutat"_s, u"eva"_s).toDecimal(), Decimal(2));
    // Rows that later builds brought.
    for (const char* kod : {"A140502", "A370", "A3401", "A3402", "A3822", "A171"})
        EXPECT_EQ(count(u"obr"_s, u"kod"_s, QString::fromLatin1(kod)), 1) << kod;
    // Exactly one row a page: 0 would mean that the step did not add it, 2 that it added a page
    // already there.
    for (int lap = 809; lap <= 815; ++lap)
        EXPECT_EQ(count(u"kesz"_s, u"lap"_s, QString::number(lap)), 1) << lap;
    EXPECT_EQ(count(u"kesz"_s, u"lap"_s, u"908"_s), 1);
    EXPECT_EQ(column(u"cash"_s, u"ckod"_s).size(), 35);
    EXPECT_EQ(column(u"nyomsorol"_s, u"cskod"_s).size(), 94);
    EXPECT_EQ(get(u"obradat"_s, u"a171"_s).toString(), u"- 2023.12.31"_s);
    EXPECT_EQ(get(u"obradat"_s, u"a3401"_s).toString(), u"Cégkapu"_s);
    EXPECT_EQ(get(u"megh"_s, u"csebsz"_s).toBool(), true);
    EXPECT_EQ(get(u"eredmk"_s, u"civilj"_s).toDecimal(), Decimal(3));
    EXPECT_EQ(get(u"eredmk"_s, u"uzlert"_s).toDecimal(), Decimal(1));
    EXPECT_EQ(get(u"bemutat"_s, u"erfelhtip"_s).toDecimal(), Decimal(6));
    EXPECT_EQ(get(u"bemutat"_s, u"onkszab"_s).toDecimal(), Decimal(3));
}

// The template is already in the current shape, so these runs also show that each step tolerates
// data which have what it would bring. A stamp selects the steps above it: 837 leaves 35 and 36,
// 836 adds 34, and 838 itself leaves none.
TEST_F(Konvert, StepsRunByTheStoredBuild)
{
    struct Case
    {
        const char* build;
        QList<int> steps;
    };
    const Case cases[] = {
        {"838", {}},
        {"837", {35, 36}},
        {"836", {34, 35, 36}},
        {"835", {33, 34, 35, 36}},
        {"829", {32, 33, 34, 35, 36}},
        {"779", {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}},
        // Step 2 comes before steps 3 to 10 although its threshold is higher.
        {"660", {2,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.build);
        // Both files are replaced together, as a migrated cegall beside a fresh container would be
        // a mixed state. The loop runs over the two path functions, called with the same folder
        // for source and target.
        for (const auto& path : {&containerPath, &cegallPath}) {
            // QFile::copy does not overwrite, so the previous case's file has to be removed first.
            QFile::remove((*path)(m_folder));
            ASSERT_TRUE(QFile::copy((*path)(templ().folder), (*path)(m_folder)));
        }
        const KonvertResult r = run(QString::fromLatin1(c.build));
        ASSERT_EQ(r.outcome, KonvertOutcome::Done) << r.error.toStdString();
        // For 660 the list begins 2, 10: steps 1 and 3 to 9 are behind that build while step 2 is
        // still due, so the selection cannot be a plain "from step n on".
        EXPECT_EQ(r.stepsRun, c.steps);
        EXPECT_EQ(build(), u"838"_s);
        // Holds for 838 as well: with no step to run, the index part still ends as Done.
        EXPECT_EQ(r.index.outcome, IndexOutcome::Done);
        EXPECT_TRUE(db()->marker(Marker::IndexValid));
    }
}

// The loop writes 4900/4800 to row 42051 and 4C00/4C00 to row 42061. The run has to leave the two
// pairs exactly exchanged, by nature (eredmo) and by function (eredmf).
TEST_F(Konvert, TheFinancialExpensesOfChapter42FollowTheFinancialRevenueAgain)
{
    // Data of the previous build hold the two keys of chapter 42 the other way round.
    {
        const auto d = db();
        DataSession s;
        WorkArea& rows = s.use(d, u"nyomsorol"_s);
        for (rows.goTop(); !rows.eof(); rows.skip()) {
            if (rows.text(u"cskod"_s) == u"42051")
                rows.replace({{u"eredmo"_s, u"4900"_s}, {u"eredmf"_s, u"4800"_s}});
            else if (rows.text(u"cskod"_s) == u"42061")
                rows.replace({{u"eredmo"_s, u"4C00"_s}, {u"eredmf"_s, u"4C00"_s}});
        }
    }
    // 837 is the last build before the current one, so only steps 35 and 36 are there to put the
    // keys right.
    const KonvertResult r = run(u"837"_s);
    ASSERT_EQ(r.outcome, KonvertOutcome::Done) << r.error.toStdString();
    EXPECT_EQ(r.stepsRun, (QList<int>{35, 36}));
    // 41101, the financial revenue, stands on 4800 by nature and 4700 by function.
    EXPECT_EQ(at(u"nyomsorol"_s, u"cskod"_s, u"42061"_s, u"eredmo"_s).toString(), u"4900"_s);
    EXPECT_EQ(at(u"nyomsorol"_s, u"cskod"_s, u"42061"_s, u"eredmf"_s).toString(), u"4800"_s);
    EXPECT_EQ(at(u"nyomsorol"_s, u"cskod"_s, u"42051"_s, u"eredmo"_s).toString(), u"4C00"_s);
    EXPECT_EQ(at(u"nyomsorol"_s, u"cskod"_s, u"42051"_s, u"eredmf"_s).toString(), u"4C00"_s);
    // The row count is unchanged, so the keys were corrected within the rows and no second 42051
    // or 42061 was added.
    EXPECT_EQ(column(u"nyomsorol"_s, u"cskod"_s).size(), 94);
}

// 839 is the first number above the current 838 and so the boundary; 840 shows that the refusal
// does not depend on being just one ahead.
TEST_F(Konvert, DataOfANewerBuildAreRefusedUntouched)
{
    for (const char* b : {"839", "840"}) {
        SCOPED_TRACE(b);
        setBuild(QString::fromLatin1(b));
        // Taken after the new stamp is set, so the stamp itself is part of the state that must
        // survive the refusal.
        const QString before = dump(containerPath(m_folder));
        const KonvertResult r = konvertFolder(cy(), m_options);
        EXPECT_EQ(r.outcome, KonvertOutcome::NewerBuild);
        EXPECT_TRUE(r.stepsRun.isEmpty());
        EXPECT_EQ(build(), QString::fromLatin1(b));
        EXPECT_EQ(dump(containerPath(m_folder)), before);
    }
}

// An error in the middle of a run must undo all the steps before it, in the container and in
// cegall, and must not stop a later run from going through.
TEST_F(Konvert, AFailedRunLeavesTheFolderAsItWasAndRepeatsCleanly)
{
    makeBuild639();
    // Option 2 is one that the renumbering changes, to 1. If step 25 left a trace in the folder,
    // the dump would differ here.
    put(u"bemutat"_s, u"eva"_s, 2);
    {
        const auto d = db();
        DataSession s;
        s.use(d, u"berlet"_s).zap();
    }
    setBuild(u"639"_s);
    const QString before = dump(containerPath(m_folder));
    // cegall is compared separately, since a rollback of the container alone would leave the two
    // files at different builds.
    const QString cegallBefore = dump(cegallPath(m_folder));

    // The hook is called after a step has done its work, so the error strikes when 25 steps have
    // already changed the data, the hardest point for leaving the folder as it was.
    m_options.afterStep = [](int step) {
        if (step == 25) // the renumbering has just run
            throw Error(Error::Kind::Io, u"disk full"_s);
    };
    const KonvertResult failed = konvertFolder(cy(), m_options);
    EXPECT_EQ(failed.outcome, KonvertOutcome::Failed);
    EXPECT_EQ(failed.failedStep, 25);
    // A failed result hands out no open container, so nothing keeps hold of the files while the
    // dumps below read them.
    EXPECT_FALSE(failed.container);
    EXPECT_EQ(build(), u"639"_s);
    EXPECT_EQ(dump(containerPath(m_folder)), before);
    EXPECT_EQ(dump(cegallPath(m_folder)), cegallBefore);

    // Without clearing the hook the second run would end at step 25 again.
    m_options.afterStep = {};
    const KonvertResult again = run(u"639"_s);
    ASSERT_EQ(again.outcome, KonvertOutcome::Done) << again.error.toStdString();
    EXPECT_EQ(get(u"bemutat"_s, u"eva"_s).toDecimal(), Decimal(1)); // renumbered once
    EXPECT_EQ(build(), u"838"_s);
}

// The container carries a build property of its own beside the number that the run is started
// with. When it says 838, the steps must be skipped although the other number is 779.
TEST_F(Konvert, AMigratedContainerWhoseStampWasLostIsNotMigratedAgain)
{
    put(u"bemutat"_s, u"eva"_s, 3);
    // Step traces to look for: option 3 would become 1, and this text would be copied into variant
    // b of sentence 0016.
    setAt(u"mszov"_s, u"standkod"_s, u"0016"_s, u"avalt"_s, u"saját"_s);
    db()->setProperty(u"cverzio"_s, u"838"_s); // as a completed run leaves it
    const KonvertResult r = run(u"779"_s);
    ASSERT_EQ(r.outcome, KonvertOutcome::Done);
    EXPECT_TRUE(r.stepsRun.isEmpty());
    EXPECT_EQ(get(u"bemutat"_s, u"eva"_s).toDecimal(), Decimal(3));
    // Variant b is still empty, so the old variant a was not moved into it.
    EXPECT_EQ(at(u"mszov"_s, u"standkod"_s, u"0016"_s, u"bvalt"_s).toString(), QString());
    EXPECT_EQ(build(), u"838"_s);
}

TEST_F(Konvert, RefusedWhileAnotherUserHoldsTheClient)
{
    setBuild(u"779"_s);
    // Must stay alive across the call: the open handle plays the other user. Without the variable
    // it would be closed at once and the run would go ahead.
    const auto other = db();
    const KonvertResult r = konvertFolder(cy(), m_options);
    EXPECT_EQ(r.outcome, KonvertOutcome::InUse);
    // The stamp still says 779, so the conversion remains due the next time the client is opened.
    EXPECT_EQ(build(), u"779"_s);
}

// ---------------------------------------------------------------- single steps

TEST_F(Konvert, WideningKeepsTheContent)
{
    // One field in its older, narrower form with a value that fits it. The old decimals are -1 in
    // each case but szarany, the one field here whose earlier shape is given with decimals.
    struct Case
    {
        const char* table;
        const char* field;
        int oldWidth;
        int oldDecimals;
        Value sample;
    };
    // Several samples fill the old width completely, such as ten characters in a 10, 1234567 in a
    // 7 and -123456 in a 7 with its sign, so losing a single character or digit would show. Raw
    // decimals count ten-thousandths: 125000 is 12.5.
    const Case cases[] = {
        {"obradat", "a35216", 10, -1, u"1234567890"_s},                // step 1
        {"obradat2", "a141115", 10, -1, u"abc"_s},                     // step 1
        {"obradat", "a140207", 30, -1, u"Hosszú név"_s},               // step 2
        {"obradat", "a9903", 10, -1, u"Voltak."_s},                    // step 5
        {"eredmko", "mnev2", 80, -1, u"Other income"_s},               // step 8
        {"obradat", "a140215", 10, -1, u"0123"_s},                     // step 12
        {"szallkul", "szamla", 10, -1, u"SZ-99"_s},                    // step 13
        {"rendki", "nev", 40, -1, u"Rendkívüli"_s},                    // step 16
        {"celtart", "jogcim", 60, -1, u"Garancia"_s},                  // step 25
        {"kepvis2", "nev", 30, -1, u"Kiss Anna"_s},                    // step 27
        {"kepvis2", "szarany", 6, 2, Value(Decimal::fromRaw(125000))}, // step 30: 12.5
        {"egyi", "bzar", 7, -1, Value(1234567)},                       // step 23
        {"befmozgk", "bnyit", 7, -1, Value(-123456)},                  // step 31
        {"teo", "bzar", 7, -1, Value(7654321)},                        // step 23
        {"athoz", "mekod", 6, -1, u"381200"_s},                        // step 34
        {"athoz", "sszam", 6, -1, u"381200"_s},                        // step 34
        {"obradat", "a21", 20, -1, u"Végelszámolás"_s},                // step 34
    };
    {
        const auto d = db();
        DataSession s;
        for (const Case& c : cases) {
            const QString t = QString::fromLatin1(c.table), f = QString::fromLatin1(c.field);
            // The field is narrowed before the sample is written, so the value is really stored in
            // the old shape and has to survive the widening.
            narrow(*d, t, f, c.oldWidth, c.oldDecimals);
            // obradat, athoz and kepvis2 occur more than once in the list, so an area that is
            // already open is used again.
            WorkArea& a = s.useIfNeeded(d, t);
            a.goTop();
            // An empty table gets a blank row to hold the sample. Further cases on the same table
            // then write to that same first row.
            if (a.eof())
                a.appendBlank();
            a.replace(f, c.sample);
        }
    }
    ASSERT_EQ(run(u"639"_s).outcome, KonvertOutcome::Done);
    for (const Case& c : cases) {
        const QString t = QString::fromLatin1(c.table), f = QString::fromLatin1(c.field);
        SCOPED_TRACE((t + u'.' + f).toStdString());
        // Compares the whole field definition with the current schema, not the width alone.
        EXPECT_EQ(*field(t, f), *clientSchema().find(t)->field(f));
        EXPECT_EQ(get(t, f), c.sample);
    }
}

// The columns are dropped to imitate data from before they existed. The run has to add them again
// and fill them, some with fixed values and some derived from other fields.
TEST_F(Konvert, AddedColumnsGetTheirValues)
{
    {
        const auto d = db();
        drop(*d, u"bemutat"_s, {u"vezetoseg"_s, u"vezetosege"_s, u"konyvval"_s, u"konyvegy"_s});
        drop(*d, u"merlk"_s, {u"hatraeszk"_s, u"v3db"_s, u"v3ertek"_s, u"v4db"_s, u"v4ertek"_s});
        drop(*d, u"obradat"_s, {u"ecsn"_s, u"ertvesztn"_s, u"celtartn"_s, u"a370"_s});
        drop(*d, u"megh"_s,
             {u"csebsz"_s, u"csadozotte"_s, u"cskonyvv"_s, u"cskozhasz"_s, u"cslogo"_s});
        drop(*d, u"eredmk"_s, {u"rendbek"_s, u"rendkik"_s});
        drop(*d, u"jegyzk"_s, {u"osztft"_s, u"tobbv"_s, u"osztalek"_s, u"szavtip"_s});
    }
    // The three flags are sources for the added ecsn, ertvesztn and celtartn, which get the
    // opposite value: true, false, true here must give false, true, false.
    put(u"obradat"_s, u"ecs"_s, true);
    put(u"obradat"_s, u"ertveszt"_s, false);
    put(u"obradat"_s, u"celtart"_s, true);
    {
        const auto d = db();
        DataSession s;
        // A row in rendbe makes the added rendbek 2. No such row is written for rendki, and
        // rendkik is expected to be 1.
        s.use(d, u"rendbe"_s).append({{u"nev"_s, u"Bevétel"_s}});
    }
    ASSERT_EQ(run(u"652"_s).outcome, KonvertOutcome::Done);
    struct Expect
    {
        const char* table;
        const char* field;
        Value value;
    };
    const Expect expected[] = {
        {"bemutat", "vezetoseg", 1},
        {"bemutat", "vezetosege", u""_s},
        {"bemutat", "konyvval", 1},
        {"merlk", "hatraeszk", 1},
        {"merlk", "v4ertek", 0},
        {"obradat", "ecsn", false},
        {"obradat", "ertvesztn", true},
        {"obradat", "celtartn", false},
        {"obradat", "a370", u"kettős könyvvitelt vezető"_s},
        {"megh", "csebsz", true},
        {"megh", "csadozotte", true},
        {"megh", "cskonyvv", false},
        {"eredmk", "rendbek", 2},
        {"eredmk", "rendkik", 1},
        {"jegyzk", "osztft", 1},
        {"jegyzk", "tobbv", 1},
        {"jegyzk", "szavtip", 1},
    };
    for (const Expect& e : expected) {
        const QString t = QString::fromLatin1(e.table), f = QString::fromLatin1(e.field);
        SCOPED_TRACE((t + u'.' + f).toStdString());
        // Stops before the value is read if the step did not add the column.
        ASSERT_NE(field(t, f), nullptr);
        EXPECT_EQ(get(t, f), e.value);
    }
    EXPECT_EQ(field(u"jegyzk"_s, u"osztalek"_s)->width, 13); // added as 10, widened at step 28
}

// Old codes and wordings of the cover sheet are planted first, each in the form that a step looks
// for, and the run must replace them by the current ones.
TEST_F(Konvert, CoverSheetCodesAndTexts)
{
    setAt(u"obr"_s, u"kod"_s, u"A35202"_s, u"xmlnev"_s, u"x"_s);
    deleteWhere(u"obr"_s, u"kod"_s, {u"A140502"_s});
    // The number codes become texts in the matching a-fields. Code 5 in l37101 and code 4 in
    // l383101 stand for the same text, so each field needs a translation of its own.
    put(u"obradat"_s, u"l37101"_s, 5);
    put(u"obradat"_s, u"l383101"_s, 4);
    put(u"obradat"_s, u"l35217"_s, 1);
    put(u"obradat"_s, u"a9903"_s, u"Nem voltak"_s);
    // M_29 ends as M_51 and Ek_39 as Ek_59. The shifts are 22 and 20, so the codes cannot be
    // converted by adding one fixed number.
    put(u"obradat"_s, u"a001"_s, u"M_29"_s);
    put(u"obradat"_s, u"a002"_s, u"Ek_39"_s);
    put(u"obradat"_s, u"a30"_s, u"Az Sztv. szerinti összehasonlíthatóság biztosított."_s);
    // The trailing blanks belong to the test: the expected text has neither them nor the ending of
    // "alatti".
    put(u"obradat"_s, u"a19"_s, u"Végelszámolás alatti üzleti évet záró  "_s);
    ASSERT_EQ(run(u"646"_s).outcome, KonvertOutcome::Done);
    EXPECT_EQ(at(u"obr"_s, u"kod"_s, u"A35202"_s, u"xmlnev"_s).toString(),
              u"SenderPersonNameTitle"_s);
    EXPECT_EQ(count(u"obr"_s, u"kod"_s, u"A140502"_s), 1);
    EXPECT_EQ(at(u"obr"_s, u"kod"_s, u"A140502"_s, u"xmlnev"_s).toString(),
              u"SignatoryPersons_3_LastName"_s);
    EXPECT_EQ(get(u"obradat"_s, u"a37101"_s).toString(),
              u"Beadványt megküldő szervezettel megegyező"_s);
    EXPECT_EQ(get(u"obradat"_s, u"a383101"_s).toString(),
              u"Beadványt megküldő szervezettel megegyező"_s);
    EXPECT_EQ(get(u"obradat"_s, u"a35217"_s).toString(),
              u"Társaság törvényes képviseletét ellátó személy"_s);
    EXPECT_EQ(get(u"obradat"_s, u"a9903"_s).toString(), u"Nem voltak."_s);
    EXPECT_EQ(get(u"obradat"_s, u"a001"_s).toString(), u"M_51"_s);
    EXPECT_EQ(get(u"obradat"_s, u"a002"_s).toString(), u"Ek_59"_s);
    EXPECT_EQ(get(u"obradat"_s, u"a30"_s).toString(),
              u"Az Sztv. szerinti összehasonlíthatóság biztosított. (kitöltést végző által "
              "rögzített adatok)"_s);
    EXPECT_EQ(get(u"obradat"_s, u"a19"_s).toString(), u"Végelszámolás alatt üzleti évet záró"_s);
}

// The conditions are expressions stored as text in the catalogue. A row is rewritten when it holds
// the old wording exactly, which leaves any changed condition as it is.
TEST_F(Konvert, CatalogueConditions)
{
    setAt(u"obr"_s, u"kod"_s, u"A3822"_s, u"feltet"_s, u"obradat.l3822<>0"_s);
    setAt(u"obr"_s, u"kod"_s, u"A383101"_s, u"feltet"_s, u"obradat.l383101<>0 and !obradat.a382"_s);
    setAt(u"obr"_s, u"kod"_s, u"A383102"_s, u"feltet"_s,
          u"obradat.l383101<>0 and obradat.l383101<>1 and !obradat.a382"_s);
    setAt(u"obr"_s, u"kod"_s, u"A383201"_s, u"feltet"_s, u"obradat.l383201<>0 and !obradat.a382"_s);
    setAt(u"obr"_s, u"kod"_s, u"A384"_s, u"feltet"_s, u"!obradat.a382"_s);
    // Differs in a character: left alone.
    setAt(u"obr"_s, u"kod"_s, u"A383202"_s, u"feltet"_s,
          u"obradat.l383201<>0 and !obradat.a3822"_s);
    ASSERT_EQ(run(u"730"_s).outcome, KonvertOutcome::Done);
    EXPECT_EQ(at(u"obr"_s, u"kod"_s, u"A3822"_s, u"feltet"_s).toString(),
              u"obradat.l3822<>0 and obradat.l3822<>1 and obradat.l381<>2"_s);
    EXPECT_EQ(at(u"obr"_s, u"kod"_s, u"A383101"_s, u"feltet"_s).toString(),
              u"obradat.l383101<>0 and obradat.l381<>2"_s);
    EXPECT_EQ(at(u"obr"_s, u"kod"_s, u"A383102"_s, u"feltet"_s).toString(),
              u"obradat.l383101<>0 and obradat.l383101<>1 and obradat.l381<>2"_s);
    EXPECT_EQ(at(u"obr"_s, u"kod"_s, u"A383201"_s, u"feltet"_s).toString(),
              u"obradat.l383201<>0 and obradat.l381<>2"_s);
    EXPECT_EQ(at(u"obr"_s, u"kod"_s, u"A384"_s, u"feltet"_s).toString(), u"obradat.l381<>2"_s);
    // The old "!obradat.a382" is a part of this text. Replacing by part would have produced
    // "obradat.l381<>22", a different and valid-looking condition.
    EXPECT_EQ(at(u"obr"_s, u"kod"_s, u"A383202"_s, u"feltet"_s).toString(),
              u"obradat.l383201<>0 and !obradat.a3822"_s);
}

TEST_F(Konvert, WageContributionsMoveToTheirOwnTable)
{
    // Without the table the step has to create it before it can move rows there.
    db()->dropTable(u"berlet2"_s);
    {
        const auto d = db();
        DataSession s;
        WorkArea& b = s.use(d, u"berlet"_s);
        b.append({{u"tkod"_s, u"37001"_s}, {u"megn"_s, u"Bérköltség"_s}, {u"fizikai"_s, 100}});
        b.append({{u"tkod"_s, u"37004"_s}, {u"megn"_s, u"Bérjárulékok"_s}});
        b.append({{u"tkod"_s, u"37005"_s},
                  {u"megn"_s, u"- szociális hozzájárulási adó"_s},
                  {u"fizikai"_s, 10},
                  {u"szellemi"_s, 5}});
        // A name that differs from the standard one, to show that own wording is carried over
        // while the standard "- szociális..." text gets its new form.
        b.append({{u"tkod"_s, u"37007"_s}, {u"megn"_s, u"Saját név"_s}, {u"szellemi"_s, 7}});
    }
    // Codes 37005 and 37007 become 38005 and 38007. The heading row 37004 goes to neither table,
    // and 37001 stays where it was.
    ASSERT_EQ(run(u"654"_s).outcome, KonvertOutcome::Done);
    EXPECT_EQ(column(u"berlet"_s, u"tkod"_s), QStringList{u"37001"_s});
    EXPECT_EQ(column(u"berlet2"_s, u"tkod"_s), (QStringList{u"38005"_s, u"38007"_s}));
    EXPECT_EQ(column(u"berlet2"_s, u"megn"_s),
              (QStringList{u"Szociális hozzájárulási adó"_s, u"Saját név"_s}));
    // The two old amount columns are added into one: fizikai 10 and szellemi 5 give 15.
    EXPECT_EQ(at(u"berlet2"_s, u"tkod"_s, u"38005"_s, u"osszeg"_s).toDecimal(), Decimal(15));
    EXPECT_EQ(at(u"berlet2"_s, u"tkod"_s, u"38007"_s, u"osszeg"_s).toDecimal(), Decimal(7));
}

// Names and XML codes of the statement rows are spoiled one by one, and the run must restore the
// current ones.
TEST_F(Konvert, StatementNamesAndCodes)
{
    setAt(u"eredmko"_s, u"kod"_s, u"340"_s, u"ernev"_s, u"régi"_s);
    setAt(u"eredmkf"_s, u"kod"_s, u"400"_s, u"ernev"_s, u"régi"_s);
    setAt(u"eredmko"_s, u"kod"_s, u"440"_s, u"exml"_s, u"x"_s);
    setAt(u"merlega"_s, u"kod"_s, u"109"_s, u"mxml"_s, u"x"_s);
    setAt(u"merlega"_s, u"kod"_s, u"111"_s, u"mxml"_s, u"y"_s);
    // Found by ekod, not by kod as the rows above: the two columns number the same table
    // differently.
    setAt(u"eredmko"_s, u"ekod"_s, u"16"_s, u"ernev"_s, u"régi"_s);
    ASSERT_EQ(run(u"655"_s).outcome, KonvertOutcome::Done);
    EXPECT_EQ(at(u"eredmko"_s, u"kod"_s, u"340"_s, u"ernev"_s).toString(),
              u"Befektetett pénzügyi eszközökből (értékpapírokból, kölcsönökből) származó "
              "bevételek, árfolyamnyereségek"_s);
    EXPECT_TRUE(at(u"eredmkf"_s, u"kod"_s, u"400"_s, u"ernev"_s)
                    .toString()
                    .startsWith(u"Befektetett pénzügyi eszközökből"_s));
    EXPECT_EQ(at(u"eredmko"_s, u"kod"_s, u"440"_s, u"exml"_s).toString(), u"Eksor_r018"_s);
    EXPECT_EQ(at(u"merlega"_s, u"kod"_s, u"109"_s, u"mxml"_s).toString(), u"Msor_h026"_s);
    EXPECT_EQ(at(u"merlega"_s, u"kod"_s, u"111"_s, u"mxml"_s).toString(), u"Msor_r021"_s);
    EXPECT_EQ(at(u"eredmko"_s, u"ekod"_s, u"16"_s, u"ernev"_s).toString(),
              u"Személyi jellegű egyéb kifizetések"_s);
}

TEST_F(Konvert, Build679PagesPrintTextAndDerivativeTables)
{
    // The rows are removed so that the run has to add them; pages already there would hide a step
    // that does nothing.
    deleteWhere(u"kesz"_s, u"lap"_s,
                {u"809"_s, u"810"_s, u"811"_s, u"812"_s, u"813"_s, u"814"_s, u"815"_s});
    deleteWhere(u"mszov"_s, u"standkod"_s, {u"0021"_s});
    {
        const auto d = db();
        DataSession s;
        s.use(d, u"csopfej"_s).append({{u"cskod"_s, u"3101101"_s}});
        // Contents under the old group codes: heading and text are both expected to be gone after
        // the run.
        s.use(d, u"nyom"_s).append({{u"cskod"_s, u"3101101"_s}, {u"szov1"_s, u"szöveg"_s}});
        // A row with a name and a maturity but no amounts: replaced by the default row.
        WorkArea& elszf = s.use(d, u"elszf"_s);
        elszf.append({{u"nev"_s, u"Saját ügylet"_s}, {u"lejar"_s, QDate(2024, 3, 31)}});
        // An amount keeps every row.
        s.use(d, u"tozsdeb"_s).append({{u"nev"_s, u"Tőzsdei"_s}, {u"vertek"_s, 12}});
        // The run has to make this table and later fill it, two separate steps that depend on
        // their order.
        d->dropTable(u"nyomsorol"_s);
    }
    ASSERT_EQ(run(u"679"_s).outcome, KonvertOutcome::Done);
    for (int lap = 809; lap <= 815; ++lap) {
        EXPECT_EQ(count(u"kesz"_s, u"lap"_s, QString::number(lap)), 1) << lap;
        // Added pages start as not completed, whatever the other pages say.
        EXPECT_EQ(at(u"kesz"_s, u"lap"_s, QString::number(lap), u"lkesz"_s), Value(false));
    }
    EXPECT_TRUE(column(u"csopfej"_s, u"cskod"_s).isEmpty());
    EXPECT_TRUE(column(u"nyom"_s, u"cskod"_s).isEmpty());
    EXPECT_EQ(column(u"elszf"_s, u"nev"_s), QStringList{u"Le nem zárt származékos ügyletek"_s});
    // Here the default row is added beside the user's row. In elszf, where no amount was present,
    // it took the place of the user's row.
    EXPECT_EQ(column(u"tozsdeb"_s, u"nev"_s),
              (QStringList{u"Le nem zárt származékos ügyletek"_s, u"Tőzsdei"_s}));
    EXPECT_EQ(at(u"mszov"_s, u"standkod"_s, u"0021"_s, u"avalt"_s).toString(),
              sentence("0021", "avalt"));
    EXPECT_EQ(column(u"nyomsorol"_s, u"cskod"_s).size(), 94); // made here, filled at step 22
}

TEST_F(Konvert, StandardSentences)
{
    // 0021 (below 686), 0017 (below 687), 0006 (below 780), 0016 (below 782).
    const QString b0021 = sentence("0021", "bvalt");
    QString twoBlanks = b0021;
    // Inserts a second blank after the first comma: "a, b" becomes "a,  b". It relies on the
    // sentence having a comma followed by a blank; without one the extra blank would land at the
    // front.
    twoBlanks.insert(twoBlanks.indexOf(u", "_s) + 1, u' ');
    setAt(u"mszov"_s, u"standkod"_s, u"0021"_s, u"bvalt"_s, u"régi b"_s);
    put(u"bemutat"_s, u"onkszov"_s, twoBlanks);
    setAt(u"mszov"_s, u"standkod"_s, u"0017"_s, u"avalt"_s, u"régi 17"_s);
    setAt(u"mszov"_s, u"standkod"_s, u"0006"_s, u"avalt"_s, u"régi 6"_s);
    // Own wording is overwritten too, as long as the field is not blank; the next test covers the
    // blank one.
    put(u"bemutat"_s, u"ertcsok"_s, u"saját szöveg"_s);
    setAt(u"mszov"_s, u"standkod"_s, u"0016"_s, u"avalt"_s, u"régi 16"_s);
    // Variant b is emptied so that its later content can only come from the old variant a. The
    // step must copy a to b before it writes the new a, or "régi 16" would be lost.
    setAt(u"mszov"_s, u"standkod"_s, u"0016"_s, u"bvalt"_s, QString());
    ASSERT_EQ(run(u"685"_s).outcome, KonvertOutcome::Done);
    EXPECT_EQ(at(u"mszov"_s, u"standkod"_s, u"0021"_s, u"bvalt"_s).toString(), b0021);
    EXPECT_EQ(get(u"bemutat"_s, u"onkszov"_s).toString(), b0021);
    EXPECT_EQ(at(u"mszov"_s, u"standkod"_s, u"0017"_s, u"avalt"_s).toString(),
              sentence("0017", "avalt"));
    EXPECT_EQ(at(u"mszov"_s, u"standkod"_s, u"0006"_s, u"avalt"_s).toString(),
              sentence("0006", "avalt"));
    EXPECT_EQ(get(u"bemutat"_s, u"ertcsok"_s).toString(), sentence("0006", "avalt"));
    EXPECT_EQ(at(u"mszov"_s, u"standkod"_s, u"0016"_s, u"bvalt"_s).toString(), u"régi 16"_s);
    EXPECT_EQ(at(u"mszov"_s, u"standkod"_s, u"0016"_s, u"avalt"_s).toString(),
              sentence("0016", "avalt"));
}

// Filling in the standard text would put a statement into a report whose author left it out. The
// two blanks must come back unchanged, not even trimmed.
TEST_F(Konvert, BlankDepreciationTextStaysBlank)
{
    put(u"bemutat"_s, u"ertcsok"_s, u"  "_s);
    ASSERT_EQ(run(u"779"_s).outcome, KonvertOutcome::Done);
    EXPECT_EQ(get(u"bemutat"_s, u"ertcsok"_s).toString(), u"  "_s);
}

TEST_F(Konvert, DepreciationOptionsRenumberedAndMicroCodesByYear)
{
    struct Case
    {
        int year;
        int eva;
        int expected;
    };
    // Options 0 and 1 stay, 2 and 3 merge into 1, and those above drop by two: 4 gives 2 and 9
    // gives 7. The 2019 case shows that the renumbering does not depend on the year.
    const Case cases[] = {{2023, 0, 0}, {2023, 1, 1}, {2023, 2, 1}, {2023, 3, 1},
                          {2023, 4, 2}, {2023, 9, 7}, {2019, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eva);
        SCOPED_TRACE(c.year);
        for (const auto& path : {&containerPath, &cegallPath}) {
            QFile::remove((*path)(m_folder));
            ASSERT_TRUE(QFile::copy((*path)(templ().folder), (*path)(m_folder)));
        }
        m_year = c.year;
        put(u"bemutat"_s, u"eva"_s, c.eva);
        put(u"obradat"_s, u"a001"_s, u"M_48"_s);
        // The row number inside the name changes along with the prefix, k055 to k108, so
        // exchanging M_48 for M_57 alone would not be enough.
        setAt(u"obr"_s, u"kod"_s, u"A9901"_s, u"xmlnev"_s, u"M_48_Msor_k055_1_2_0"_s);
        ASSERT_EQ(run(u"779"_s).outcome, KonvertOutcome::Done);
        EXPECT_EQ(get(u"bemutat"_s, u"eva"_s).toDecimal(), Decimal(c.expected));
        // 2019 is the last year that keeps the old codes; the comparison is strict.
        const bool after2019 = c.year > 2019;
        EXPECT_EQ(get(u"obradat"_s, u"a001"_s).toString(), after2019 ? u"M_57"_s : u"M_48"_s);
        EXPECT_EQ(at(u"obr"_s, u"kod"_s, u"A9901"_s, u"xmlnev"_s).toString(),
                  after2019 ? u"M_57_Msor_k108_1_2_0"_s : u"M_48_Msor_k055_1_2_0"_s);
    }
}

// A page inserted at the front moves each completion flag one page on, and the new 903 starts as
// not completed.
TEST_F(Konvert, PageFlagsOfTheSecondIncomeScreenMoveUp)
{
    // The absence of page 908 is what tells the step that the flags have not been moved yet.
    deleteWhere(u"kesz"_s, u"lap"_s, {u"908"_s});
    const bool flags[] = {true, false, true, false, true}; // 903 … 907
    for (int i = 0; i < 5; ++i)
        setAt(u"kesz"_s, u"lap"_s, QString::number(903 + i), u"lkesz"_s, flags[i]);
    db()->dropTable(u"civilsz"_s);
    db()->dropField(u"eredmk"_s, u"civilj"_s);
    ASSERT_EQ(run(u"831"_s).outcome, KonvertOutcome::Done);
    // The five flags from above, shifted by one place behind a leading false. Copying upwards from
    // 903 would spread the first value over all pages, which this alternating pattern would
    // reveal.
    const bool expected[] = {false, true, false, true, false, true}; // 903 … 908
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(at(u"kesz"_s, u"lap"_s, QString::number(903 + i), u"lkesz"_s), Value(expected[i]))
            << 903 + i;
    EXPECT_EQ(count(u"kesz"_s, u"lap"_s, u"908"_s), 1);
    EXPECT_EQ(get(u"eredmk"_s, u"civilj"_s).toDecimal(), Decimal(3));
    EXPECT_EQ(db()->tableDef(u"civilsz"_s).tags, clientSchema().find(u"civilsz"_s)->tags);
}

// With row 908 present the shift counts as done. Moving again would carry the true of 903 to 904
// and clear 903.
TEST_F(Konvert, PageFlagsAreNotMovedTwice)
{
    setAt(u"kesz"_s, u"lap"_s, u"903"_s, u"lkesz"_s, true);
    ASSERT_EQ(run(u"831"_s).outcome, KonvertOutcome::Done); // row 908 is there
    EXPECT_EQ(at(u"kesz"_s, u"lap"_s, u"903"_s, u"lkesz"_s), Value(true));
}

TEST_F(Konvert, LawValidityDateByReportKind)
{
    // Kind 2 gets an empty field, kind 1 the last day of the year; the catalogue row A171 is added
    // for both.
    for (int l17 : {1, 2}) {
        SCOPED_TRACE(l17);
        for (const auto& path : {&containerPath, &cegallPath}) {
            QFile::remove((*path)(m_folder));
            ASSERT_TRUE(QFile::copy((*path)(templ().folder), (*path)(m_folder)));
        }
        db()->dropField(u"obradat"_s, u"a171"_s);
        deleteWhere(u"obr"_s, u"kod"_s, {u"A171"_s});
        put(u"obradat"_s, u"l17"_s, l17);
        ASSERT_EQ(run(u"835"_s).outcome, KonvertOutcome::Done);
        EXPECT_EQ(get(u"obradat"_s, u"a171"_s).toString(),
                  l17 == 2 ? QString() : u"- 2023.12.31"_s);
        EXPECT_EQ(count(u"obr"_s, u"kod"_s, u"A171"_s), 1);
    }
}

TEST_F(Konvert, TheRatioRecordGetsItsListOfValuesNotComputed)
{
    // Folders stamped 837 were written both before and after the field came.
    for (const char* stored : {"836", "837"}) {
        SCOPED_TRACE(stored);
        for (const auto& path : {&containerPath, &cegallPath}) {
            QFile::remove((*path)(m_folder));
            ASSERT_TRUE(QFile::copy((*path)(templ().folder), (*path)(m_folder)));
        }
        // Dropped for both stamps, so a step tied to 836 alone would leave the 837 folder without
        // the field.
        db()->dropField(u"mutatok"_s, u"nemszamolt"_s);
        put(u"mutatok"_s, u"lrt"_s, 2);
        ASSERT_EQ(run(QString::fromLatin1(stored)).outcome, KonvertOutcome::Done);
        // Empty: every stored value counts as computed, as the ratios of the older build did.
        EXPECT_EQ(get(u"mutatok"_s, u"nemszamolt"_s).toString(), QString());
        EXPECT_EQ(get(u"mutatok"_s, u"lrt"_s).toDecimal(), Decimal(2));
    }
}

// ---------------------------------------------------------------- cash flow

TEST_F(Konvert, CashFlowRowsReplacedOrKept)
{
    struct Case
    {
        const char* build;
        int rows;    ///< rows left before the run
        bool amount; ///< an amount in row "05"
        // Whether the standard 35 rows take the place of the stored ones, and whether the user is
        // told about it.
        bool replaced;
        bool warned;
    };
    // Below 760 the rows are replaced in any case. At 760 the number of rows decides: 35 are kept
    // together with their amounts, 34 are taken for an old layout. The warning comes when a
    // replacement loses an amount.
    const Case cases[] = {
        {"759", 35, true, true, true}, // amounts are announced whatever the build
        {"759", 35, false, true, false}, {"760", 35, true, false, false},
        {"760", 34, true, true, true},   {"760", 34, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.build);
        SCOPED_TRACE(c.rows);
        SCOPED_TRACE(c.amount);
        for (const auto& path : {&containerPath, &cegallPath}) {
            QFile::remove((*path)(m_folder));
            ASSERT_TRUE(QFile::copy((*path)(templ().folder), (*path)(m_folder)));
        }
        // Messages add up over the runs, so those of the previous case have to go.
        m_messages.clear();
        // The renamed row 03 serves as a marker: the name survives if the rows were kept and is
        // gone if they were replaced.
        setAt(u"cash"_s, u"ckod"_s, u"03"_s, u"cnev"_s, u"saját név"_s);
        if (c.amount)
            setAt(u"cash"_s, u"ckod"_s, u"05"_s, u"targyev"_s, 120);
        if (c.rows < 35) {
            deleteWhere(u"cash"_s, u"ckod"_s, {u"35"_s});
        }
        ASSERT_EQ(run(QString::fromLatin1(c.build)).outcome, KonvertOutcome::Done);
        EXPECT_EQ(column(u"cash"_s, u"ckod"_s).size(), c.replaced ? 35 : c.rows);
        EXPECT_EQ(at(u"cash"_s, u"ckod"_s, u"03"_s, u"cnev"_s).toString() == u"saját név",
                  !c.replaced);
        // 120 remains only where an amount was entered and the rows were kept; otherwise the row
        // holds 0.
        EXPECT_EQ(at(u"cash"_s, u"ckod"_s, u"05"_s, u"targyev"_s).toDecimal(),
                  Decimal(c.amount && !c.replaced ? 120 : 0));
        const QList<QStringList> warning = {
            {u"Az állományban levő Cash flow kimutatás sorai nem az új verziónak megfelelőek."_s,
             u"A program cseréli a kimutatás sorait, újra ki kell tölteni az adatokat!"_s}};
        EXPECT_EQ(m_messages, c.warned ? warning : QList<QStringList>{});
    }
}

TEST_F(Konvert, CashFlowSignsAndTheirWarnings)
{
    {
        const auto d = db();
        DataSession s;
        // Every sign is first set to a value that the step does not write, so rows that it leaves
        // alone can be told from rows that it sets.
        s.use(d, u"cash"_s).replaceAll(u"elo"_s, [](const WorkArea&) { return Value(u"?"_s); });
    }
    // One amount of the previous year and one negative amount of the current year, to show that
    // either column and either sign counts as filled in.
    setAt(u"cash"_s, u"ckod"_s, u"14"_s, u"elozo"_s, 5);
    setAt(u"cash"_s, u"ckod"_s, u"28"_s, u"targyev"_s, -3);
    const KonvertResult r = run(u"762"_s);
    ASSERT_EQ(r.outcome, KonvertOutcome::Done);
    const QList<QStringList> messages = {
        {u"A Cash flow kimutatás 9-10-11 sorának előjele változott az összesítésben!"_s,
         u"Lépjen be a kimutatásba és nézze át!"_s},
        {u"A Cash flow kimutatás 17, 18 és 22 sorának előjele változott az összesítésben!"_s,
         u"Lépjen be a kimutatásba és nézze át!"_s}};
    EXPECT_EQ(m_messages, messages);
    EXPECT_EQ(r.notices, messages); // kept for a caller that shows them afterwards
    QString signs;
    for (const QString& s : column(u"cash"_s, u"elo"_s))
        signs += s;
    // Rows 01 to 35: "+" 02, 04-15, 20, 21, 23, 25-28, 34; "-" 16, 17, 19, 22, 29-32.
    const QString expected = u"?+?"_s + QString(12, u'+') + u"--?-++-+?++++----?+?"_s;
    // Rows 01, 03, 18, 24, 33 and 35 still have the "?", so the step writes signs to the listed
    // rows only.
    EXPECT_EQ(signs, expected);
}

// The signs change here too, but with no amounts entered no total can differ, so the user is not
// bothered.
TEST_F(Konvert, CashFlowWithoutAmountsWarnsOfNothing)
{
    ASSERT_EQ(run(u"762"_s).outcome, KonvertOutcome::Done);
    EXPECT_TRUE(m_messages.isEmpty());
}

// ---------------------------------------------------------------- the asset-structure ratio

TEST(AssetStructure, RatioAndSentence)
{
    // The second argument as a percentage of the sum of all three, rounded to two decimals: 30 of
    // 100 gives 30.
    EXPECT_EQ(currentAssetRatio(60, 30, 10), Decimal(30));
    EXPECT_EQ(currentAssetRatio(1, 1, 1), Decimal::fromRaw(333300)); // 33.33
    // 2 of 3 is 66.666..., rounded up to 66.67, while the third above is rounded down to 33.33.
    EXPECT_EQ(currentAssetRatio(0, 2, 1), Decimal::fromRaw(666700)); // 66.67
    // An empty balance sheet has a sum of 0 and gives a ratio of 0 instead of a division by zero.
    EXPECT_EQ(currentAssetRatio(0, 0, 0), Decimal(0));
    EXPECT_EQ(currentAssetRatio(199, 1, 0), Decimal::fromRaw(5000)); // 0.5 exactly
    EXPECT_EQ(currentAssetRatio(1999, 1, 0), Decimal::fromRaw(500)); // 0.05

    struct Case
    {
        // Two pairs, each with the previous year's ratio before the current one: tartare to
        // tartart, then forgare to forgart.
        int tartare, tartart, forgare, forgart;
        const char* begins; ///< "" for an empty text
    };
    // A previous ratio of 0 in either pair gives no sentence, as there is nothing to compare with.
    // The other cases go through the combinations of rise, fall and no change.
    const Case cases[] = {
        {0, 50, 40, 40, ""},
        {50, 50, 0, 40, ""},
        {50, 50, 40, 40, "A befektetett eszközök  és a forgóeszközök aránya nem változott"},
        {50, 60, 40, 40,
         "Az előző évhez képest változatlan forgóeszköz arány mellett a "
         "befektetett eszközök aránya növekedett."},
        {50, 60, 40, 45,
         "Az előző évhez képest mind a befektetett eszközök, mind a "
         "forgóeszközök aránya növekedett."},
        {50, 60, 40, 35, "Az előző évhez képest a befektetett eszközök aránya növekedett, míg"},
        {50, 40, 40, 35,
         "Az előző évhez képest mind a befektetett eszközök, mind a "
         "forgóeszközök aránya csökkent, ami"},
        {50, 40, 40, 40,
         "Az előző évhez képest változatlan forgóeszköz arány mellett a "
         "befektetett eszközök aránya csökkent."},
        {50, 40, 40, 45,
         "Az előző évhez képest az összes eszközön belül a forgóeszköz aránya "
         "növekedett."},
        {50, 50, 40, 45,
         "Az előző évhez képest az összes eszközön belül a forgóeszköz aránya "
         "növekedett."},
        {50, 50, 40, 35,
         "Az előző évhez képest az összes eszközön belül a forgóeszköz aránya "
         "csökkent, míg"},
    };
    for (const Case& c : cases) {
        const QString s = vhszovFor(c.tartare, c.tartart, c.forgare, c.forgart);
        SCOPED_TRACE(s.toStdString());
        // The empty case needs its own check, because any text starts with an empty string.
        if (*c.begins)
            EXPECT_TRUE(s.startsWith(QString::fromUtf8(c.begins)));
        else
            EXPECT_TRUE(s.isEmpty());
    }
}

TEST_F(Konvert, AssetStructureRecomputedThroughTheBalanceSheetOpener)
{
    struct Case
    {
        int vh;
        bool opened;
        bool recomputed;
    };
    // vh 1 and 3 lead to a new computation, 2 does not. The last case has a balance sheet that
    // cannot be opened, where the stored values must stay.
    const Case cases[] = {{1, true, true}, {3, true, true}, {2, true, false}, {1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vh);
        SCOPED_TRACE(c.opened);
        for (const auto& path : {&containerPath, &cegallPath}) {
            QFile::remove((*path)(m_folder));
            ASSERT_TRUE(QFile::copy((*path)(templ().folder), (*path)(m_folder)));
        }
        put(u"mutatok"_s, u"vh"_s, c.vh);
        put(u"mutatok"_s, u"tartare"_s, 40);
        put(u"mutatok"_s, u"tartart"_s, 50);
        put(u"mutatok"_s, u"forgare"_s, 1);
        put(u"mutatok"_s, u"vhszov"_s, u"régi"_s);
        int calls = 0;
        // The lambda refers to this pass's case and counter, so it has to be set anew in each pass
        // before the run.
        m_options.assetTotals =
            [&](const std::shared_ptr<Database>& container) -> std::optional<AssetTotals> {
            ++calls;
            // The run holds the container exclusively, so the callback must work through the
            // handle it is given and not open the file a second time.
            EXPECT_EQ(container->mode(), OpenMode::Exclusive);
            if (!c.opened)
                return std::nullopt;
            // Previous year first, then the current one: 30 of 60+30+10 gives forgare 30, and 40
            // of 50+40+10 gives forgart 40.
            return AssetTotals{60, 30, 10, 50, 40, 10};
        };
        ASSERT_EQ(run(u"661"_s).outcome, KonvertOutcome::Done);
        // With vh 2 the balance sheet is not even asked for.
        EXPECT_EQ(calls, c.vh == 2 ? 0 : 1);
        if (c.recomputed) {
            EXPECT_EQ(get(u"mutatok"_s, u"forgare"_s).toDecimal(), Decimal(30));
            EXPECT_EQ(get(u"mutatok"_s, u"forgart"_s).toDecimal(), Decimal(40));
            // tartare 40 to tartart 50 and the new forgare 30 to forgart 40 both rise, which
            // selects this sentence.
            EXPECT_EQ(get(u"mutatok"_s, u"vhszov"_s).toString(),
                      u"Az előző évhez képest mind a befektetett eszközök, mind a forgóeszközök "
                      "aránya növekedett."_s);
        } else {
            EXPECT_EQ(get(u"mutatok"_s, u"forgare"_s).toDecimal(), Decimal(1));
            EXPECT_EQ(get(u"mutatok"_s, u"vhszov"_s).toString(), u"régi"_s);
        }
        EXPECT_EQ(get(u"mutatok"_s, u"tartart"_s).toDecimal(), Decimal(50)); // not recomputed
    }
}

// The ratio from the client's own balance sheet, the version the register names.
TEST_F(Konvert, AssetStructureReadFromTheClientsBalanceSheet)
{
    for (const QString& version : {u"A"_s, u"B"_s, u"M"_s}) {
        SCOPED_TRACE(version.toStdString());
        for (const auto& path : {&containerPath, &cegallPath}) {
            QFile::remove((*path)(m_folder));
            ASSERT_TRUE(QFile::copy((*path)(templ().folder), (*path)(m_folder)));
        }
        {
            DataSession s;
            WorkArea& ceg = s.use(programDatabase(), u"ceg"_s);
            // Clears the row of the previous pass, so the register holds this client once, with
            // the version under test.
            ceg.zap();
            ceg.append(Fields{{u"vkod"_s, u"123"_s}, {u"mmod16"_s, version}});
        }
        // Each version has a balance sheet table of its own. Amounts are written to this one
        // alone, so reading another table would not give the expected 30 and 40.
        const QString table = version == u"A"_s   ? u"merlega"_s
                              : version == u"B"_s ? u"merlegb"_s
                                                  : u"merlegm"_s;
        // Rows 01, 26 and 48 supply the three totals, 60, 30, 10 and 50, 40, 10. These are the
        // figures of the previous test, now read from stored rows.
        for (const auto& [kod, elozo, targyev] :
             {std::tuple{"01", 60, 50}, std::tuple{"26", 30, 40}, std::tuple{"48", 10, 10}}) {
            setAt(table, u"kod"_s, QString::fromLatin1(kod), u"elozo"_s, elozo);
            setAt(table, u"kod"_s, QString::fromLatin1(kod), u"targyev"_s, targyev);
        }
        put(u"mutatok"_s, u"vh"_s, 1);
        m_options.assetTotals = [&](const std::shared_ptr<Database>& container) {
            return balanceSheetAssetTotals(container, version);
        };
        ASSERT_EQ(run(u"661"_s).outcome, KonvertOutcome::Done);
        EXPECT_EQ(get(u"mutatok"_s, u"forgare"_s).toDecimal(), Decimal(30));
        EXPECT_EQ(get(u"mutatok"_s, u"forgart"_s).toDecimal(), Decimal(40));
        // A table still open in the session would hold on to the files that the next pass removes
        // and copies anew.
        session().closeTables();
    }
}

} // namespace
