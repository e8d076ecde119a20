// General part screen 1's previous-year take-over from a year whose tables lack a column
// behind their definitions' back (a damaged or foreign file): nothing is taken over from such
// a table, opening it names it as damaged, and the database repair mends it.
#include "chapters/general/k01alt1core.h"
#include "database/createab.h"
#include "database/index.h"
#include "general_fixture.h"
#include "platform/table/database.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/state.h"

#include <QFile>
#include <sqlite3.h>

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace {

class K01alt1DamagedSource : public GeneralTest
{
protected:
    void SetUp() override
    {
        GeneralTest::SetUp();
        previous = makeYear(2022);
        edit(
            u"bemutat"_s,
            [](tbl::WorkArea& b) {
                b.replace({{u"mform"_s, 3}, {u"tag"_s, 2}});
            },
            previous);
        edit(
            u"tagok"_s,
            [](tbl::WorkArea& t) {
                for (const QString& n : {u"Kovács Béla"_s, u"Nagy Éva"_s, u"Kis Pál"_s})
                    t.append({{u"nev"_s, n}, {u"arany"_s, 10}});
            },
            previous);
        edit(u"bemutat"_s, [](tbl::WorkArea& b) { b.replace(u"mform"_s, 4); });
        edit(u"tagok"_s, [](tbl::WorkArea& t) { t.append({{u"nev"_s, u"Marad"_s}}); });
    }

    /// Changes the previous year's file behind the engine's back.
    void tamper(const char* sql)
    {
        session().closeDatabases();
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(clientDatabasePath(previous)).constData(), &h),
                  SQLITE_OK);
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(h, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(h);
    }

    /// The take-over of screen 1 into the current year, from the previous year opened shared.
    general::TakeOver takeOver()
    {
        tbl::DataSession s;
        auto own = s.openDatabase(clientDb(), OpenMode::Exclusive);
        tbl::WorkArea& b = s.use(own, u"bemutat"_s);
        tbl::WorkArea& t = s.use(own, u"tagok"_s);
        tbl::WorkArea& h = s.use(own, u"telhely"_s);
        tbl::DataSession other;
        auto source = other.openDatabase(clientDatabasePath(previous), OpenMode::Shared);
        return general::takeOverPreviousYear(*own, b, t, h, source);
    }

    QString previous;
};

TEST_F(K01alt1DamagedSource, MembersWithoutNamesAreNotTakenOverAndTheRepairMendsThem)
{
    tamper("ALTER TABLE tagok DROP COLUMN nev;");
    const general::TakeOver done = takeOver();
    EXPECT_FALSE(done.membersCopied);
    EXPECT_EQ(column(u"tagok"_s, u"nev"_s), QStringList{u"Marad"_s});

    // Opening it names the table as damaged, in the open-error message.
    tbl::DataSession s;
    auto source = s.openDatabase(clientDatabasePath(previous), OpenMode::Shared);
    dialogs.clearShown();
    dialogs.answer(Qt::Key_Return);
    EXPECT_FALSE(nyithiba([&] { s.use(source, u"tagok"_s); }));
    EXPECT_FALSE(s.isOpen(u"tagok"_s));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].lines,
              (QStringList{u"Az állományok megnyitása sikertelen."_s,
                           u"A(z) tagok állomány sérült, nem olvasható."_s}));
    s.closeDatabases();
    source.reset();

    // The repair builds the table again from its definition: the members stay, nameless.
    RepairResult repaired =
        repairDatabase(ClientYear{previous, u"001"_s, 2022, state().pcver, state().pakonyv});
    ASSERT_EQ(repaired.index.outcome, IndexOutcome::Done)
        << repaired.index.error.toStdString() << " " << repaired.index.failedTable.toStdString();
    EXPECT_TRUE(repaired.problems.isEmpty()) << repaired.problems.join(u'\n').toStdString();
    repaired.index.container.reset();
    tbl::DataSession after;
    tbl::WorkArea& t =
        after.use(after.openDatabase(clientDatabasePath(previous), OpenMode::Shared), u"tagok"_s);
    EXPECT_EQ(t.count(), 3);
    for (t.goTop(); !t.eof(); t.skip())
        EXPECT_EQ(t.text(u"nev"_s), QString());
}

TEST_F(K01alt1DamagedSource, ARecordWithoutItsFormTakesNothingOver)
{
    tamper("ALTER TABLE bemutat DROP COLUMN mform;");
    const general::TakeOver done = takeOver();
    EXPECT_FALSE(done.done);
    EXPECT_EQ(bemutat(u"mform"_s).toDecimal().toInt64(), 4);
    EXPECT_EQ(column(u"tagok"_s, u"nev"_s), QStringList{u"Marad"_s});
}

} // namespace
