/*
 * Checks the refresh that carries new account amounts into the rules and from there into the cells
 * of the report tables. A test seeds accounts in `foksz`, rules with their accounts, and target
 * rows holding some other value, then runs fokfriss() and compares the account amounts, the rule
 * sums and the cells. The code of a rule decides its target: a row key plus a cell number, or a
 * fixed code for a field of a one-record table. The whole run is one write, so a failure leaves
 * the former amounts and marks no table as stale.
 */
#include "database/elavult.h"
#include "ledger/amount.h"
#include "ledger/cellcode.h"
#include "ledger/fokfriss.h"
#include "ledger/rules.h"
#include "ledger_fixture.h"

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace tbl;
using namespace ledger;

namespace {

class Fokfriss : public LedgerTest
{
protected:
    // The closing `bzar` is passed in like the other columns, so a test can seed one that does not
    // follow from them and see whether the refresh recomputed it.
    void movementRow(const QString& table, const QString& tkod, int bnyit, int bnov, int bcsok,
                     int bat, int bzar)
    {
        row(table, {{u"tkod"_s, tkod},
                    {u"mod"_s, tkod.left(1)},
                    {u"bnyit"_s, bnyit},
                    {u"bnov"_s, bnov},
                    {u"bcsok"_s, bcsok},
                    {u"bat"_s, bat},
                    {u"bzar"_s, bzar}});
    }
    void listRow(const QString& table, const QString& tkod, const QString& field, int value)
    {
        row(table, {{u"tkod"_s, tkod}, {field, value}});
    }
};

} // namespace

TEST_F(Fokfriss, EmptyAccountTableChangesNothing)
{
    rule(u"560012"_s, u"E"_s, true, 5);
    ruleAccount(u"560012"_s, u"381"_s, u"T"_s, 5);
    listRow(u"celtart"_s, u"56001"_s, u"osszeg"_s, 5);
    // An account missing from the table is refreshed to 0, so running on with an empty table would
    // wipe the amounts of the rules. The run stops with NoAccounts instead, and the three values
    // of 5 stay.
    EXPECT_EQ(fokfriss(m_db).outcome, FokfrissResult::Outcome::NoAccounts);
    EXPECT_EQ(accountAmounts(u"560012"_s), std::vector<Decimal>{Decimal(5)});
    EXPECT_EQ(ruleSum(u"560012"_s), Decimal(5));
    EXPECT_EQ(cell(u"celtart"_s, u"osszeg"_s, u"tkod"_s, u"56001"_s), Decimal(5));
}

TEST_F(Fokfriss, AccountAmountsAndRuleSums)
{
    // The four numbers are opening debit, opening credit, closing debit and closing credit. For
    // 381 mode N on side K gives 120 - 20 = 100, and mode E on side T gives 300 - 100 = 200.
    account(u"381"_s, u"1"_s, 20, 120, 300, 100);
    account(u"454"_s, u"1"_s, 0, 40, 0, 90);
    // Mode N: side K 100, side T -100.
    rule(u"560012"_s, u"N"_s, true, 1);
    ruleAccount(u"560012"_s, u"381"_s, u"K"_s);
    rule(u"560022"_s, u"N"_s, true, 1);
    ruleAccount(u"560022"_s, u"381"_s, u"T"_s);
    // Two accounts, two sides, and one that left the account table: 200 + 90 + 0.
    rule(u"560032"_s, u"E"_s, true);
    ruleAccount(u"560032"_s, u"381"_s, u"T"_s);
    ruleAccount(u"560032"_s, u"454"_s, u"K"_s);
    ruleAccount(u"560032"_s, u"999"_s, u"T"_s, 77);
    // Mode T reads as E; mode F: 280 and 50.
    rule(u"560042"_s, u"T"_s, true);
    ruleAccount(u"560042"_s, u"381"_s, u"T"_s);
    // Mode F takes the change on one side alone: 300 - 20 = 280 for the debit of 381 and 90 - 40 =
    // 50 for the credit of 454, together 330.
    rule(u"560052"_s, u"F"_s, true);
    ruleAccount(u"560052"_s, u"381"_s, u"T"_s);
    ruleAccount(u"560052"_s, u"454"_s, u"K"_s);
    // An unknown side keeps its amount.
    rule(u"560062"_s, u"E"_s, true);
    // Side X leaves the account's 9 alone, but the rule is still summed, so its cell goes from 11
    // to 9.
    ruleAccount(u"560062"_s, u"381"_s, u"X"_s, 9);
    // Off: the account is recomputed, the sum and the cell stay.
    rule(u"560072"_s, u"E"_s, false, 11);
    ruleAccount(u"560072"_s, u"381"_s, u"T"_s, 3);
    for (const char* k : {"56001", "56002", "56003", "56004", "56005", "56006", "56007"})
        listRow(u"celtart"_s, QString::fromLatin1(k), u"osszeg"_s, 11);

    const FokfrissResult r = fokfriss(m_db);
    EXPECT_EQ(r.outcome, FokfrissResult::Outcome::Done);

    EXPECT_EQ(ruleSum(u"560012"_s), Decimal(100));
    EXPECT_EQ(ruleSum(u"560022"_s), Decimal(-100));
    EXPECT_EQ(accountAmounts(u"560032"_s),
              (std::vector<Decimal>{Decimal(200), Decimal(90), Decimal(0)}));
    EXPECT_EQ(ruleSum(u"560032"_s), Decimal(290));
    EXPECT_EQ(ruleSum(u"560042"_s), Decimal(200));
    EXPECT_EQ(ruleSum(u"560052"_s), Decimal(330));
    EXPECT_EQ(ruleSum(u"560062"_s), Decimal(9));
    EXPECT_EQ(accountAmounts(u"560072"_s), std::vector<Decimal>{Decimal(200)});
    // The account below the switched-off rule went from 3 to 200, yet the sum keeps its 11, and so
    // does the cell of 56007.
    EXPECT_EQ(ruleSum(u"560072"_s), Decimal(11));

    const std::pair<const char*, int> cells[] = {{"56001", 100}, {"56002", -100}, {"56003", 290},
                                                 {"56004", 200}, {"56005", 330},  {"56006", 9},
                                                 {"56007", 11}};
    for (const auto& [key, value] : cells)
        EXPECT_EQ(cell(u"celtart"_s, u"osszeg"_s, u"tkod"_s, QString::fromLatin1(key)),
                  Decimal(value))
            << key;
}

TEST_F(Fokfriss, WritesEveryKindOfTarget)
{
    account(u"381"_s, u"1"_s, 0, 0, 0, 35); // closing T: -35
    account(u"911"_s, u"1"_s, 0, 0, 60, 0); // closing T: 60
    // Both accounts have zero openings and one closing side, so a cell can only end as 60 or -35,
    // or as 35 where the sign is dropped. The expected value thus tells which account reached
    // which cell.
    auto bind = [&](const QString& code, const QString& acc) {
        rule(code, u"E"_s, true);
        ruleAccount(code, acc, u"T"_s);
    };
    // The last digit selects the cell within a row: 370012 and 370013 both belong to row 37001 of
    // `berlet` but fill `fizikai` and `szellemi`.
    bind(u"370012"_s, u"911"_s);
    bind(u"370013"_s, u"381"_s);
    bind(u"570025"_s, u"911"_s);
    bind(u"740012"_s, u"381"_s); // tax-base items keep the absolute value
    bind(u"750012"_s, u"381"_s);
    bind(u"760012"_s, u"381"_s); // others keep the sign
    bind(u"850015"_s, u"911"_s);
    bind(u"840001"_s, u"911"_s);
    bind(u"920002"_s, u"381"_s);
    bind(QString::fromLatin1(kCodeMerlkKul), u"911"_s);
    bind(QString::fromLatin1(kCodeMerlkVisszaf), u"381"_s);
    // Movement tables have a four-character key and a two-digit column: M32001 is `bnyit` of row
    // M320, and I00103 is `bcsok` of row I001.
    bind(u"M32001"_s, u"381"_s);
    bind(u"M32002"_s, u"911"_s);
    bind(u"I00103"_s, u"911"_s);
    bind(u"150022"_s, u"911"_s);
    bind(u"990012"_s, u"911"_s); // no target: recomputed, written nowhere
    bind(u"610012"_s, u"911"_s); // its row was deleted

    row(u"berlet"_s, {{u"tkod"_s, u"37001"_s}});
    listRow(u"kornygar"_s, u"57002"_s, u"te"_s, 1);
    listRow(u"adocsok"_s, u"74001"_s, u"osszeg"_s, 1);
    listRow(u"adonov"_s, u"75001"_s, u"osszeg"_s, 1);
    listRow(u"atmenet"_s, u"76001"_s, u"osszeg"_s, 1);
    listRow(u"penztam"_s, u"85001"_s, u"tf"_s, 1);
    listRow(u"heszkoz"_s, u"15002"_s, u"osszeg"_s, 1);
    // Rule 610012 belongs to row 61001, which is absent. Its amount must not end up in this
    // neighbouring row, which keeps 4.
    listRow(u"kotel"_s, u"61002"_s, u"kotossz"_s, 4); // another row of the table
    movementRow(u"befmozlt"_s, u"M320"_s, 1, 2, 5, 7, 0);
    movementRow(u"befmozg"_s, u"I001"_s, 100, 10, 0, -4, 0);
    // 100 + 10 would close at 110, so the 3 shows that rows without a bound cell are not
    // recomputed.
    movementRow(u"befmozg"_s, u"I002"_s, 100, 10, 0, 0, 3); // untouched: closing too

    const FokfrissResult r = fokfriss(m_db);
    // Summing does not depend on a target: 990012 and 610012 count among the 17 although neither
    // writes a cell.
    EXPECT_EQ(r.rulesSummed, 17);

    EXPECT_EQ(cell(u"berlet"_s, u"fizikai"_s, u"tkod"_s, u"37001"_s), Decimal(60));
    EXPECT_EQ(cell(u"berlet"_s, u"szellemi"_s, u"tkod"_s, u"37001"_s), Decimal(-35));
    EXPECT_EQ(cell(u"kornygar"_s, u"te"_s, u"tkod"_s, u"57002"_s), Decimal(60));
    EXPECT_EQ(cell(u"adocsok"_s, u"osszeg"_s, u"tkod"_s, u"74001"_s), Decimal(35));
    EXPECT_EQ(cell(u"adonov"_s, u"osszeg"_s, u"tkod"_s, u"75001"_s), Decimal(35));
    EXPECT_EQ(cell(u"atmenet"_s, u"osszeg"_s, u"tkod"_s, u"76001"_s), Decimal(-35));
    EXPECT_EQ(cell(u"penztam"_s, u"tf"_s, u"tkod"_s, u"85001"_s), Decimal(60));
    EXPECT_EQ(cell(u"heszkoz"_s, u"osszeg"_s, u"tkod"_s, u"15002"_s), Decimal(60));
    EXPECT_EQ(cell(u"kotel"_s, u"kotossz"_s, u"tkod"_s, u"61002"_s), Decimal(4));
    EXPECT_EQ(cell(u"eredmk"_s, u"expossz"_s), Decimal(60));
    EXPECT_EQ(cell(u"eredmk"_s, u"kis"_s), Decimal(-35));
    EXPECT_EQ(cell(u"merlk"_s, u"kul"_s), Decimal(60));
    EXPECT_EQ(cell(u"merlk"_s, u"visszaf"_s), Decimal(-35));
    // Row 320 of the linear-depreciation table gets its own cells: -35 + 60 - 5 + 7.
    EXPECT_EQ(cell(u"befmozlt"_s, u"bnyit"_s, u"tkod"_s, u"M320"_s), Decimal(-35));
    EXPECT_EQ(cell(u"befmozlt"_s, u"bnov"_s, u"tkod"_s, u"M320"_s), Decimal(60));
    // The closing is derived after the bound cells are in: opening plus increase minus decrease
    // plus transfer. `bcsok` 5 and `bat` 7 come from the seeded row, the other two from the rules.
    EXPECT_EQ(cell(u"befmozlt"_s, u"bzar"_s, u"tkod"_s, u"M320"_s), Decimal(27));
    EXPECT_EQ(cell(u"befmozg"_s, u"bcsok"_s, u"tkod"_s, u"I001"_s), Decimal(60));
    // 100 + 10 - 60 - 4 = 46: the decrease is the new 60, not the seeded 0.
    EXPECT_EQ(cell(u"befmozg"_s, u"bzar"_s, u"tkod"_s, u"I001"_s), Decimal(46));
    EXPECT_EQ(cell(u"befmozg"_s, u"bzar"_s, u"tkod"_s, u"I002"_s), Decimal(3));
    EXPECT_EQ(ruleSum(u"990012"_s), Decimal(60));
    // Every table written is marked in the same write, for the chapters printed from it.
    EXPECT_EQ(staleTables(*m_db), r.tables);
}

TEST_F(Fokfriss, FailureMidwayLeavesTheFormerAmounts)
{
    account(u"381"_s, u"1"_s, 0, 0, 80, 0);
    rule(u"560012"_s, u"E"_s, true, 5);
    ruleAccount(u"560012"_s, u"381"_s, u"T"_s, 5);
    rule(u"840001"_s, u"E"_s, true, 5);
    ruleAccount(u"840001"_s, u"381"_s, u"T"_s, 5);
    listRow(u"celtart"_s, u"56001"_s, u"osszeg"_s, 5);

    FokfrissOptions options;
    QStringList reached;
    // The hook is called before each table is written. Throwing at `eredmk` therefore stops the
    // run when `celtart` already has its new amount, which is the state the rollback has to undo.
    options.beforeTable = [&](const QString& table) {
        reached << table;
        if (table == u"eredmk")
            throw std::runtime_error("disk full");
    };
    EXPECT_THROW(fokfriss(m_db, options), std::runtime_error);
    EXPECT_EQ(reached, (QStringList{u"celtart"_s, u"eredmk"_s})); // celtart was written first

    // The former 5 everywhere, against the 80 of the account, shows that account amounts and rule
    // sums are undone along with the cells.
    EXPECT_EQ(accountAmounts(u"560012"_s), std::vector<Decimal>{Decimal(5)});
    EXPECT_EQ(ruleSum(u"560012"_s), Decimal(5));
    EXPECT_EQ(ruleSum(u"840001"_s), Decimal(5));
    EXPECT_EQ(cell(u"celtart"_s, u"osszeg"_s, u"tkod"_s, u"56001"_s), Decimal(5));
    EXPECT_EQ(cell(u"eredmk"_s, u"expossz"_s), Decimal(0));
    EXPECT_TRUE(staleTables(*m_db).isEmpty()); // undone with the write

    // The tables are free again: the next run completes.
    EXPECT_EQ(fokfriss(m_db).outcome, FokfrissResult::Outcome::Done);
    EXPECT_EQ(staleTables(*m_db), (QStringList{u"celtart"_s, u"eredmk"_s}));
    EXPECT_EQ(cell(u"celtart"_s, u"osszeg"_s, u"tkod"_s, u"56001"_s), Decimal(80));
    EXPECT_EQ(cell(u"eredmk"_s, u"expossz"_s), Decimal(80));
}

// Account numbers of the rules are whole once their fields hold eight characters.
TEST_F(Fokfriss, LongAccountNumberIsFoundAgain)
{
    m_db->alterField(u"athoz"_s, FieldDef{u"mekod"_s, FieldType::Text, 8, 0, {}});
    m_db->alterField(u"athoz"_s, FieldDef{u"sszam"_s, FieldType::Text, 8, 0, {}});
    account(u"38110012"_s, u"1"_s, 0, 0, 42, 0);
    // 381100 is what six characters of 38110012 would leave. With its closing of 1, a number cut
    // short would show up as 1 instead of 42.
    account(u"381100"_s, u"1"_s, 0, 0, 1, 0);
    ensureRule(m_db, u"560012"_s, u"E"_s);
    const Selection s = selectAccounts(readAccounts(*m_db), u"38110012"_s, u"38110012"_s);
    addAccounts(m_db, u"560012"_s, u"T"_s, s.accounts);
    takeOver(m_db, u"560012"_s);
    // The row is added after takeOver(), so the 42 expected below can only come from the refresh.
    listRow(u"celtart"_s, u"56001"_s, u"osszeg"_s, 0);

    // The first row of a number wins; taking this later one would turn the cell into 0.
    account(u"38110012"_s, u"1"_s, 0, 0, 0, 0); // a later duplicate does not count
    fokfriss(m_db);
    EXPECT_EQ(cell(u"celtart"_s, u"osszeg"_s, u"tkod"_s, u"56001"_s), Decimal(42));
}

TEST_F(Fokfriss, WritesBackEveryCellTheIncomeStatementNotesCanBind)
{
    account(u"911"_s, u"1"_s, 0, 0, 60, 0); // closing T: 60
    struct Case
    {
        const char* code;
        const char* table;
        const char* field;
        const char* key; ///< empty: the one record
    };
    // The digits before the last one or two name the row or the record, so a new bindable cell
    // needs a line here and a target known to targetOf(). List cases also get a row seeded with 1,
    // which a missed write would leave standing.
    const Case cases[] = {
        // The first screen's lists: revenue, costs and the subsidy programmes' two cells.
        {"830012", "tevbev", "osszeg", "83001"},
        {"810012", "seeszk", "osszeg", "81001"},
        {"880012", "egybev", "osszeg", "88001"},
        {"820012", "pubev", "osszeg", "82001"},
        {"940012", "rendbe", "osszeg", "94001"},
        {"860012", "anyagk", "osszeg", "86001"},
        {"870012", "nemany", "osszeg", "87001"},
        {"890012", "eszolg", "osszeg", "89001"},
        {"800012", "szemraf", "osszeg", "80001"},
        {"850014", "penztam", "tk", "85001"},
        {"850015", "penztam", "tf", "85001"},
        // The second screen's lists.
        {"910012", "egyebk", "osszeg", "91001"},
        {"950012", "rendki", "osszeg", "95001"},
        {"930012", "forg", "osszeg", "93001"},
        {"960012", "puraf", "osszeg", "96001"},
        // The fixed codes of the answers' record.
        {"080703", "eredmk", "eudev", ""},
        {"080704", "eredmk", "eukdev", ""},
        {"080705", "eredmk", "euszdev", ""},
        {"080706", "eredmk", "eukszdev", ""},
        {"080707", "eredmk", "euimp", ""},
        {"080708", "eredmk", "euszimp", ""},
        {"080709", "eredmk", "eukimp", ""},
        {"080710", "eredmk", "eukszimp", ""},
        {"840001", "eredmk", "expossz", ""},
        {"840002", "eredmk", "expkolt", ""},
        {"840003", "eredmk", "expel", ""},
        {"920001", "eredmk", "kut", ""},
        {"920002", "eredmk", "kis", ""},
    };
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        rule(code, u"E"_s, true);
        ruleAccount(code, u"911"_s, u"T"_s);
        // An empty key means a table with a single record, which needs no row of its own and is
        // read back without a key.
        if (*c.key)
            listRow(QString::fromLatin1(c.table), QString::fromLatin1(c.key),
                    QString::fromLatin1(c.field), 1);
    }
    const FokfrissResult r = fokfriss(m_db);
    // The rules are all switched on, so the count has to equal the number of cases; a rule passed
    // over shows here before the cells are compared.
    EXPECT_EQ(r.rulesSummed, int(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_TRUE(targetOf(QString::fromLatin1(c.code)));
        if (*c.key)
            EXPECT_EQ(cell(QString::fromLatin1(c.table), QString::fromLatin1(c.field), u"tkod"_s,
                           QString::fromLatin1(c.key)),
                      Decimal(60));
        else
            EXPECT_EQ(cell(QString::fromLatin1(c.table), QString::fromLatin1(c.field)),
                      Decimal(60));
    }
}
