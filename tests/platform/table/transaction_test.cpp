#include "table_fixture.h"

#include "platform/table/filesync.h"

#include <QFileInfo>
#include <sqlite3.h>
#include <stdexcept>

using namespace tbl;

namespace {

class Transactions : public TableTest
{
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        db().createTable(TableDef("at")
                             .text("atkod", 6)
                             .number("osszeg", 12)
                             .logical("ath")
                             .tag("atkod", "atkod")
                             .tag("atkod2", "iif(ath, \"2\"+atkod, \"1\"+atkod)"));
        WorkArea& a = use("at");
        a.append(Fields{{"atkod", "A"}, {"osszeg", 1}});
        a.append(Fields{{"atkod", "B"}, {"osszeg", 2}, {"ath", true}});
        a.setOrder("atkod");
    }
    WorkArea& at() { return session().area("at"); }
    QStringList state()
    {
        WorkArea& a = at();
        a.setOrder("atkod");
        QStringList out;
        for (a.goTop(); !a.eof(); a.skip())
            out << QStringLiteral("%1=%2").arg(a.text("atkod"), a.number("osszeg").toString());
        return out;
    }
};

TEST_F(Transactions, AnExceptionLeavesTheDatabaseAsItWas)
{
    const QStringList before = state();
    try {
        Transaction tx(db());
        WorkArea& a = at();
        a.append(Fields{{"atkod", "C"}, {"osszeg", 3}});
        a.seek("A");
        a.replace("osszeg", 100);
        a.seek("B");
        a.deleteRecord();
        db().createTable(TableDef("uj").text("x", 1));
        db().setProperty("stamp", "x");
        throw std::runtime_error("power cut");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(db().hasTable("uj"));
    EXPECT_EQ(db().property("stamp"), "");
    EXPECT_EQ(at().reccount(), 2);
}

TEST_F(Transactions, NestedTransactionsUndoTheirOwnPart)
{
    {
        Transaction outer(db());
        at().append(Fields{{"atkod", "C"}, {"osszeg", 3}});
        try {
            Transaction inner(db());
            at().append(Fields{{"atkod", "D"}, {"osszeg", 4}});
            at().seek("A");
            at().replace("osszeg", 10);
            throw std::runtime_error("inner fails");
        } catch (const std::runtime_error&) {
        }
        {
            Transaction inner(db());
            at().seek("B");
            at().replace("osszeg", 20);
            inner.commit();
        }
        outer.commit();
    }
    EXPECT_EQ(state(), QStringList({"A=1", "B=20", "C=3"}));

    // An inner commit means nothing when the outer one rolls back.
    {
        Transaction outer(db());
        {
            Transaction inner(db());
            at().append(Fields{{"atkod", "E"}});
            inner.commit();
        }
    }
    EXPECT_EQ(state(), QStringList({"A=1", "B=20", "C=3"}));

    Transaction outer(db());
    Transaction inner(db());
    EXPECT_EQ(errorOf([&] { outer.commit(); }), Error::Kind::Invalid);
    inner.commit();
    EXPECT_EQ(errorOf([&] { inner.commit(); }), Error::Kind::Invalid);
    outer.commit();
}

TEST_F(Transactions, WorkAreasForgetRowsThatWereRolledBack)
{
    WorkArea& a = at();
    WorkArea& other = use("at", "masik");
    other.setOrder("atkod2");
    {
        Transaction tx(db());
        a.append(Fields{{"atkod", "Z"}, {"osszeg", 9}, {"ath", true}});
        EXPECT_TRUE(other.seek("2Z"));
        EXPECT_EQ(other.number("osszeg"), Decimal(9));
        a.seek("A");
        a.replace("osszeg", 50);
    }
    // The appended row no longer exists: no position is left on it.
    EXPECT_TRUE(other.eof());
    EXPECT_EQ(other.text("atkod"), "");
    // The replaced value is read again from the file.
    EXPECT_EQ(a.number("osszeg"), Decimal(1));
    a.skip();
    EXPECT_EQ(a.text("atkod"), "B");
    EXPECT_EQ(a.count(), 2);
}

TEST_F(Transactions, SkippingAfterAnotherAliasWroteSeesTheNewOrder)
{
    WorkArea& a = at();
    WorkArea& b = use("at", "b");
    a.setOrder("atkod2");
    a.goTop(); // "1A"
    b.goTo(1);
    b.replace("ath", true); // A becomes "2A", after B's "2B"? no: "2A" < "2B"
    a.skip();
    // a stood on A; A's key moved on, the position follows its row.
    EXPECT_EQ(a.text("atkod"), "B");
    a.skip(-1);
    EXPECT_EQ(a.text("atkod"), "A");
    EXPECT_TRUE(a.logical("ath"));
}

// A file made in one transaction is written with one commit; undone, it is
// the empty database it was when it was created. Both ways of making a new
// file behave so; the one made for a rename keeps its undo in memory, and is
// put on the disk once when it is closed.
class NewFiles : public TableTest, public ::testing::WithParamInterface<Durability>
{
};

TEST_P(NewFiles, AFileMadeInOneTransactionIsOneCommit)
{
    const bool flushed = GetParam() == Durability::WhenFlushed;
    const auto counter = [](void* n) {
        ++*static_cast<int*>(n);
        return 0;
    };
    const QString file = m_folder.file("uj.db");
    int commits = 0;
    {
        auto fresh = Database::create(file, GetParam());
        sqlite3_commit_hook(fresh->handle(), counter, &commits);
        Transaction tx(*fresh);
        fresh->createTable(TableDef("egy").text("kod", 3).tag("kod", "kod"));
        fresh->createTable(TableDef("ketto", TableKind::OneRecord).number("n", 5));
        fresh->setMarker(Marker::CreatedCompletely, true);
        // Its undo is kept in memory: no journal beside it.
        EXPECT_EQ(QFileInfo::exists(file + "-journal"), !flushed);
        tx.commit();
        sqlite3_commit_hook(fresh->handle(), nullptr, nullptr);
    }
    EXPECT_EQ(commits, 1);
    EXPECT_TRUE(syncToDisk(file));
    auto again = Database::open(file);
    EXPECT_TRUE(again->marker(Marker::CreatedCompletely));
    EXPECT_EQ(again->tableNames(), (QStringList{"egy", "ketto"}));
    // Opened again, it is an ordinary file whose commits wait for the disk.
    {
        Transaction tx(*again);
        again->setProperty("p", "2");
        EXPECT_TRUE(QFileInfo::exists(file + "-journal"));
        tx.commit();
    }
    again.reset();

    const QString undone = m_folder.file("visszavont.db");
    {
        auto fresh = Database::create(undone, GetParam());
        {
            Transaction tx(*fresh);
            fresh->createTable(TableDef("egy").text("kod", 3));
        }
        EXPECT_FALSE(fresh->hasTable("egy"));
        // A write outside a transaction is stored at once, the engine's tables with it.
        fresh->setProperty("p", "1");
    }
    {
        auto reopened = Database::open(undone);
        EXPECT_TRUE(reopened->tableNames().isEmpty());
        EXPECT_EQ(reopened->property("p"), u"1");
        EXPECT_TRUE(reopened->marker(Marker::IndexValid));
    }
    // Closed untouched, a new file is still an empty database of ours.
    const QString untouched = m_folder.file("ures.db");
    Database::create(untouched, GetParam()).reset();
    EXPECT_TRUE(Database::open(untouched)->tableNames().isEmpty());
    EXPECT_FALSE(syncToDisk(m_folder.file("nincs.db")));
}

INSTANTIATE_TEST_SUITE_P(Durabilities, NewFiles,
                         ::testing::Values(Durability::EachCommit, Durability::WhenFlushed),
                         [](const ::testing::TestParamInfo<Durability>& info) {
                             return info.param == Durability::WhenFlushed ? "WhenFlushed"
                                                                          : "EachCommit";
                         });

} // namespace
