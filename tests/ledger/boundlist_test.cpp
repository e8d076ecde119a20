/*
 * Checks lists whose rows carry a five-digit key and are tied by it to take-over rules in `at` and
 * `athoz`. The tests cover how keys are given out, how rows and their rules are removed together,
 * and how a range of accounts from `foksz` becomes rows with rules. They open a list table through
 * the fixture's session, change it through the ledger functions, then compare the list as text or
 * query the rule tables. In these lists a rule's code is the row's key followed by `2`: row 83001
 * has rule 830012.
 */
#include "ledger/boundlist.h"
#include "ledger/rules.h"
#include "ledger_fixture.h"

using namespace Qt::StringLiterals;
using namespace ledger;
using tbl::Decimal;

namespace {

class BoundListTest : public LedgerTest
{
protected:
    tbl::WorkArea& list(const QString& table)
    {
        tbl::WorkArea& a = m_session.use(m_db, table);
        // Key order lets keys() and goBottom() meet the rows by rising `tkod`, whatever order they
        // were appended in.
        a.setOrder(u"tkod"_s);
        return a;
    }
    QStringList keys(tbl::WorkArea& a)
    {
        // A row without name and amount reads as `86001  0`, with two blanks; that is how the
        // tests recognise a blank first row.
        QStringList out;
        a.scan([&](tbl::WorkArea& r) {
            out << r.text(u"tkod"_s) + u' ' + r.text(u"nev"_s) + u' ' +
                       QString::number(r.number(u"osszeg"_s).toInt64());
            return true;
        });
        return out;
    }
    bool ruleExists(const QString& code)
    {
        // Asks the table directly instead of the functions under test, so that a rule they leave
        // behind shows.
        return m_session.select(*m_db, u"SELECT atkod FROM at WHERE atkod = ?"_s, {code}).count() >
               0;
    }
    void named(const QString& number, const QString& name, int itart, int ikov,
               const QString& konyvel = u"1"_s)
    {
        row(u"foksz"_s, {{u"fokszam"_s, number},
                         {u"foknev"_s, name},
                         {u"konyvel"_s, konyvel},
                         {u"itart"_s, itart},
                         {u"ikov"_s, ikov}});
    }
    tbl::DataSession m_session;
    const BoundList revenue{u"tevbev"_s, u"83"_s, u"K"_s};
    // Side T counts debit minus credit: account 513 with a closing 0 against 30 is taken over as
    // -30.
    const BoundList costs{u"anyagk"_s, u"86"_s, u"T"_s};
};

} // namespace

TEST_F(BoundListTest, KeysCountOnFromTheHighestAndStopAt999)
{
    tbl::WorkArea& a = list(u"tevbev"_s);
    EXPECT_TRUE(ensureFirstRow(a, revenue));
    EXPECT_FALSE(ensureFirstRow(a, revenue));
    a.append({{u"tkod"_s, u"83009"_s}});
    // The highest key counts, not the first gap: after 83001 and 83009 comes 83010, and 83002
    // stays unused.
    EXPECT_EQ(nextKey(a, revenue), std::optional<QString>(u"83010"_s));
    a.append({{u"tkod"_s, u"83999"_s}});
    EXPECT_EQ(nextKey(a, revenue), std::nullopt);
    EXPECT_FALSE(appendRow(a, revenue));
}

TEST_F(BoundListTest, RemovedRowsTakeTheirRulesAtOnceAndClosingDropsOrphans)
{
    tbl::WorkArea& a = list(u"tevbev"_s);
    a.append({{u"tkod"_s, u"83001"_s}, {u"nev"_s, u"Marad"_s}, {u"osszeg"_s, 5}});
    // A name made of blanks alone marks the row as blank; its amount of 9 does not save it.
    a.append({{u"tkod"_s, u"83002"_s}, {u"nev"_s, u"  "_s}, {u"osszeg"_s, 9}});
    for (const char* code : {"830012", "830022", "830032", "870012"}) {
        rule(QString::fromLatin1(code), u"E"_s, true, 5);
        ruleAccount(QString::fromLatin1(code), u"911"_s, u"K"_s, 5);
    }
    EXPECT_EQ(removeBlankRows(m_db, a, revenue), QStringList{u"83002"_s});
    EXPECT_FALSE(ruleExists(u"830022"_s));
    EXPECT_TRUE(ruleExists(u"830032"_s));
    // The row after the last one gets its key again, without the rule of the removed row.
    ASSERT_TRUE(appendRow(a, revenue));
    EXPECT_EQ(a.text(u"tkod"_s), u"83002"_s);
    EXPECT_FALSE(ruleExists(u"830022"_s));
    // Closing: the rule of 83003, which no row has, goes; other rows and lists keep theirs.
    EXPECT_EQ(cleanRules(m_db, revenue), QStringList{u"83003"_s});
    EXPECT_TRUE(ruleExists(u"830012"_s));
    EXPECT_FALSE(ruleExists(u"830032"_s));
    EXPECT_TRUE(ruleExists(u"870012"_s));
    EXPECT_EQ(accountAmounts(u"830032"_s), std::vector<Decimal>{});
}

TEST_F(BoundListTest, RangeTakeOverFillsTheBlankLastRowThenNewRowsOnTheListsSide)
{
    named(u"51"_s, u"Anyagköltség"_s, 1600, 0, u"2"_s);
    named(u"511"_s, u"VÁSÁROLT ANYAGOK"_s, 1250, 0);
    named(u"512"_s, u"Kiegyenlített"_s, 40, 40);
    named(u"513"_s, u"Visszáru"_s, 0, 30);
    named(u"5199999"_s, u"Túl hosszú"_s, 7, 0);
    named(u"52"_s, u"Bérköltség"_s, 5, 0);
    tbl::WorkArea& a = list(u"anyagk"_s);
    ensureFirstRow(a, costs);
    struct Case
    {
        const char* from;
        const char* to;
        RangeResult::Outcome outcome;
        int rows;
    };
    // Account 512 alone nets to 40 - 40 = 0 and is refused as Zero, while a backwards range counts
    // as Taken with no rows. None of these cases may touch the blank first row, which is checked
    // after the loop.
    const Case refused[] = {
        {"", "51", RangeResult::Outcome::EmptyFrom, 0},
        {"51", "", RangeResult::Outcome::EmptyTo, 0},
        {"5111", "5111", RangeResult::Outcome::NotFound, 0},
        {"512", "512", RangeResult::Outcome::Zero, 0},
        {"52", "51", RangeResult::Outcome::Taken, 0}, // backwards: nothing
    };
    const std::vector<Account> accounts = readAccounts(*m_db);
    for (const Case& c : refused) {
        SCOPED_TRACE(c.from);
        const RangeResult r = takeRange(m_db, a, costs, accounts, QString::fromLatin1(c.from),
                                        QString::fromLatin1(c.to));
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.rows, c.rows);
    }
    EXPECT_EQ(keys(a), QStringList{u"86001  0"_s});
    // 510 up to 519999: the balanced 512 is skipped, 5199999 is past the bound (compared as
    // text); the blank first row is reused.
    const RangeResult r = takeRange(m_db, a, costs, accounts, u"510"_s, u"51"_s);
    EXPECT_EQ(r.rows, 2);
    EXPECT_EQ(keys(a), (QStringList{u"86001 Vásárolt anyagok 1250"_s, u"86002 Visszáru -30"_s}));
    EXPECT_EQ(accountAmounts(u"860022"_s), std::vector<Decimal>{Decimal(-30)});
    EXPECT_EQ(ruleSum(u"860012"_s), Decimal(1250));
}

TEST_F(BoundListTest, AFailedRangeTakeOverLeavesEverythingAsItWas)
{
    named(u"911"_s, u"Belföld"_s, 0, 100);
    named(u"912"_s, u"Export"_s, 0, 200);
    named(u"913"_s, u"Egyéb"_s, 0, 300);
    tbl::WorkArea& a = list(u"tevbev"_s);
    a.append({{u"tkod"_s, u"83001"_s}, {u"nev"_s, u"Meglévő"_s}, {u"osszeg"_s, 4}});
    const QString before = dumpTables(*m_db);
    {
        // The second account's rule row cannot be written: the whole take-over goes back.
        WriteRefusal full(*m_db, u"athoz"_s, u"INSERT"_s, u"NEW.mekod = '912'"_s);
        // Account 911 comes before 912 in the range, so the work already done for it has to be
        // undone as well.
        EXPECT_ANY_THROW(takeRange(m_db, a, revenue, readAccounts(*m_db), u"911"_s, u"913"_s));
    }
    EXPECT_EQ(dumpTables(*m_db), before);
    // And it runs through once the disk takes writes again.
    const RangeResult r = takeRange(m_db, a, revenue, readAccounts(*m_db), u"911"_s, u"913"_s);
    EXPECT_EQ(r.rows, 3);
    // Row 83001 has a name, so it is not reused as a blank row: it stays and the three accounts
    // come after it.
    EXPECT_EQ(keys(a).size(), 4);
}

TEST_F(BoundListTest, DeletingARowTakesOnlyItsOwnRuleAndAnEmptiedListGetsItsFirstRow)
{
    tbl::WorkArea& a = list(u"anyagk"_s);
    a.append({{u"tkod"_s, u"86001"_s}, {u"nev"_s, u"Egy"_s}});
    rule(u"860012"_s, u"E"_s, true, 5);
    // No row 86002 exists, yet its rule has to survive: deleteRow() drops the rule of its own row
    // and leaves orphans to cleanRules().
    rule(u"860022"_s, u"E"_s, true, 5);
    a.goTop();
    EXPECT_TRUE(deleteRow(m_db, a, costs));
    EXPECT_FALSE(ruleExists(u"860012"_s));
    EXPECT_TRUE(ruleExists(u"860022"_s));
    EXPECT_EQ(keys(a), QStringList{u"86001  0"_s});
    a.goBottom();
    // One step past the last row there is no current row to delete, so deleteRow() has to answer
    // false.
    a.skip();
    EXPECT_FALSE(deleteRow(m_db, a, costs));
}

TEST(BoundListNames, AnAccountsNameKeepsOnlyItsFirstLetterAsItStands)
{
    EXPECT_EQ(rowName(u"ÁRBEVÉTEL BELFÖLD   "_s, 50), u"Árbevétel belföld"_s);
    // The cut to six characters counts the blank too, which leaves `Őszi ü`.
    EXPECT_EQ(rowName(u"ŐSZI ÜGYLETEK"_s, 6), u"Őszi ü"_s);
    EXPECT_EQ(rowName(QString(), 50), QString());
}
