/*
 * Checks how ledger accounts feed the cells of the report, from the amount of one account up to
 * the cell a rule code points to. An account's amount comes from its four balances by a mode and a
 * side, and a range of account numbers picks the accounts bound to a rule. The rule tests follow
 * the order of use: a rule is created, accounts are added, the total is taken over into the rule's
 * stored sum, and the rule is switched off or dropped. Adding accounts does not touch the stored
 * sum; it changes at the take-over. The amount and cell code tests are plain calls, while the
 * others work on the database of the LedgerTest fixture.
 */
#include "ledger/amount.h"
#include "ledger/cellcode.h"
#include "ledger/rules.h"
#include "ledger_fixture.h"

using namespace Qt::StringLiterals;
using namespace tbl;
using namespace ledger;

namespace {

// An empty amount means that the pair of mode te and side tk yields no amount at all, which is not
// the same as zero.
struct AmountCase
{
    const char* te;
    const char* tk;
    std::optional<int> amount;
};

} // namespace

// Balances: opening 20 / 120, closing 500 / 170.
TEST(AccountAmount, ByModeAndSide)
{
    // N takes the opening balances, 20 - 120 = -100 on side T and the reverse on K. F takes the
    // change on one side: 500 - 20 = 480 for T, 170 - 120 = 50 for K. E and T both give the
    // closing difference, 500 - 170 = 330, with its sign turned on K.
    const Balances b{Decimal(20), Decimal(120), Decimal(500), Decimal(170)};
    const AmountCase cases[] = {
        {"N", "T", -100}, {"N", "K", 100},  {"F", "T", 480},         {"F", "K", 50},
        {"E", "T", 330},  {"E", "K", -330}, {"T", "T", 330},         {"T", "K", -330},
        {"X", "T", {}},   {"N", "X", {}},   {"", "T", std::nullopt}, {"E", "", {}},
    };
    for (const AmountCase& c : cases) {
        const auto got = accountAmount(b, QString::fromLatin1(c.te), QString::fromLatin1(c.tk));
        SCOPED_TRACE(std::string(c.te) + "/" + c.tk);
        // Stops here on a mismatch, so the comparison below never reads an expected amount that is
        // not there.
        ASSERT_EQ(got.has_value(), c.amount.has_value());
        if (got) {
            EXPECT_EQ(*got, Decimal(*c.amount));
        }
    }
}

TEST(AccountAmount, UpperBoundIsPaddedWithNines)
{
    // Nines fill the number up to six characters, so the range takes in the sub-accounts of its
    // last account. Blanks inside are dropped first ("38 1" counts as 381), and a number of six or
    // more characters stays whole.
    EXPECT_EQ(rangeUpperBound(u"38"_s), u"389999"_s);
    EXPECT_EQ(rangeUpperBound(u"3811"_s), u"381199"_s);
    EXPECT_EQ(rangeUpperBound(u"381100"_s), u"381100"_s);
    EXPECT_EQ(rangeUpperBound(u"38 1"_s), u"381999"_s);
    EXPECT_EQ(rangeUpperBound(u"38110012"_s), u"38110012"_s);
}

class AccountRanges : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        // Entered out of order: selection follows the account number.
        account(u"39"_s, u"1"_s, 0, 0, 0, 0);
        account(u"38"_s, u"2"_s, 0, 0, 0, 0);
        account(u"381"_s, u"1"_s, 0, 0, 0, 0);
        // As text this sorts just after 389999, the bound made from both 38 and 389, so ranges
        // ending there leave it out. 38110012 is longer still but sorts before the bound and is
        // taken.
        account(u"3899991"_s, u"1"_s, 0, 0, 0, 0);
        account(u"382"_s, u"2"_s, 0, 0, 0, 0);
        account(u"3821"_s, u"1"_s, 0, 0, 0, 0);
        account(u"389"_s, u"1"_s, 0, 0, 0, 0);
        account(u"38110012"_s, u"1"_s, 0, 0, 0, 0);
    }
    QStringList numbers(const QString& from, const QString& to, Selection::Outcome expected)
    {
        const Selection s = selectAccounts(readAccounts(*m_db), from, to);
        EXPECT_EQ(s.outcome, expected) << from.toStdString() << "-" << to.toStdString();
        QStringList out;
        for (const Account& a : s.accounts)
            out << a.fokszam;
        return out;
    }
};

TEST_F(AccountRanges, SingleAccountsAndRanges)
{
    using O = Selection::Outcome;
    struct Case
    {
        QString from, to;
        O outcome;
        QStringList numbers;
    };
    // Equal ends look up one account, which may be a summary account; a real range skips those.
    // From 382 to 382000 only the summary account 382 fits, as 3821 sorts after the bound, so the
    // list is empty. An empty range still has the outcome Accounts; NotFound belongs to the single
    // lookup.
    const Case cases[] = {
        {u"38"_s, u"38"_s, O::Accounts, {u"38"_s}},    // a summary account named alone
        {u"38"_s, u"38  "_s, O::Accounts, {u"38"_s}},  // trailing blanks aside
        {u"381"_s, u"381"_s, O::Accounts, {u"381"_s}}, // exactly, not its sub-accounts
        {u"38"_s, u"389"_s, O::Accounts, {u"381"_s, u"38110012"_s, u"3821"_s, u"389"_s}},
        {u"37"_s, u"38"_s, O::Accounts, {u"381"_s, u"38110012"_s, u"3821"_s, u"389"_s}},
        {u"39"_s, u"38"_s, O::Accounts, {}},      // backwards
        {u"382"_s, u"382000"_s, O::Accounts, {}}, // summary accounts only
        {u"37"_s, u"37"_s, O::NotFound, {}},
        {u""_s, u"38"_s, O::EmptyField, {}},
        {u"38"_s, u" "_s, O::EmptyField, {}},
        {u"38110012"_s, u"38110012"_s, O::Accounts, {u"38110012"_s}}, // never cut
    };
    for (const Case& c : cases)
        EXPECT_EQ(numbers(c.from, c.to, c.outcome), c.numbers)
            << c.from.toStdString() << "-" << c.to.toStdString();
}

TEST_F(AccountRanges, EmptyFieldNamesTheField)
{
    const auto accounts = readAccounts(*m_db);
    EXPECT_TRUE(selectAccounts(accounts, {}, u"38"_s).emptyFrom);
    EXPECT_FALSE(selectAccounts(accounts, u"38"_s, {}).emptyFrom);
}

TEST_F(LedgerTest, RuleIsCreatedOffAndTakesOverItsTotal)
{
    // The closing balances give 50 - 20 = 30 for this account and 10 - 40 = -30 for the next, so
    // together they cancel out.
    account(u"381"_s, u"1"_s, 0, 0, 50, 20);
    account(u"382"_s, u"1"_s, 0, 0, 10, 40);
    EXPECT_TRUE(ensureRule(m_db, u"56001"_s + u'2', u"E"_s));
    // False says that the rule was there already. It keeps its mode E; the N given here is not
    // applied.
    EXPECT_FALSE(ensureRule(m_db, u"560012"_s, u"N"_s));
    EXPECT_EQ(ruleMode(m_db, u"560012"_s), u"E"_s);

    const Selection s = selectAccounts(readAccounts(*m_db), u"38"_s, u"38"_s);
    ASSERT_EQ(s.outcome, Selection::Outcome::NotFound);
    const Selection range = selectAccounts(readAccounts(*m_db), u"381"_s, u"382"_s);
    EXPECT_EQ(addAccounts(m_db, u"560012"_s, u"T"_s, range.accounts), 2);
    EXPECT_EQ(accountAmounts(u"560012"_s), (std::vector<Decimal>{Decimal(30), Decimal(-30)}));
    EXPECT_EQ(ruleSum(u"560012"_s), Decimal(0)); // adding accounts leaves the rule alone

    EXPECT_EQ(takeOver(m_db, u"560012"_s), Decimal(0));
    // The first account's 30 is added to 30 - 30, so the total becomes 30.
    addAccounts(m_db, u"560012"_s, u"T"_s, {range.accounts.front()}); // twice: counted twice
    EXPECT_EQ(ruleTotal(m_db, u"560012"_s), Decimal(30));
    EXPECT_EQ(takeOver(m_db, u"560012"_s), Decimal(30));
    EXPECT_EQ(ruleSum(u"560012"_s), Decimal(30));

    // Switching off clears ath and sets emf to F but keeps the sum of 30. The row is read straight
    // from the table, where this test's only rule is the first.
    switchOff(m_db, u"560012"_s);
    DataSession session;
    WorkArea& at = session.use(m_db, u"at"_s);
    at.goTop();
    EXPECT_FALSE(at.logical(u"ath"_s));
    EXPECT_EQ(at.number(u"osszeg"_s), Decimal(30));
    EXPECT_EQ(at.text(u"emf"_s), u"F"_s);
}

TEST_F(LedgerTest, DroppingARowsRulesLeavesNothingToInherit)
{
    rule(u"740012"_s, u"E"_s, true, 35);
    ruleAccount(u"740012"_s, u"381"_s, u"T"_s, 35);
    rule(u"740022"_s, u"E"_s, true, 7);
    ruleAccount(u"740022"_s, u"381"_s, u"T"_s, 7);
    // The five-character row code reaches each rule set up here that begins with it: 740012 goes,
    // 740022 stays.
    dropRules(m_db, u"74001"_s);
    EXPECT_TRUE(accountAmounts(u"740012"_s).empty());
    EXPECT_EQ(ruleMode(m_db, u"740012"_s), QString()); // the rule itself is gone
    EXPECT_EQ(accountAmounts(u"740022"_s).size(), 1u);
    EXPECT_EQ(ruleSum(u"740022"_s), Decimal(7));
    // A new row of the same code binds afresh: off, sum 0, no accounts.
    EXPECT_TRUE(ensureRule(m_db, u"740012"_s, u"N"_s));
    EXPECT_EQ(ruleSum(u"740012"_s), Decimal(0));
    EXPECT_EQ(ruleMode(m_db, u"740012"_s), u"N"_s);
    EXPECT_TRUE(accountAmounts(u"740012"_s).empty());
}

TEST(CellCode, Targets)
{
    struct Case
    {
        const char* code;
        const char* table;
        const char* key;
        const char* field;
        bool absolute;
    };
    // A list code is a five-character row key and a column digit: 370012 is row 37001, column 2. A
    // movement code is a letter, three digits and a two-digit column, and its key doubles the
    // letter: M32001 gives MM320 and column 01. The codes that begin with 8, 0 or MERLK and have
    // an empty key name a field without choosing a row, except 850015, which is a list code.
    const Case cases[] = {
        {"370012", "berlet", "37001", "fizikai", false},
        {"370013", "berlet", "37001", "szellemi", false},
        {"570024", "kornygar", "57002", "tk", false},
        {"570025", "kornygar", "57002", "te", false},
        {"740012", "adocsok", "74001", "osszeg", true},
        {"750012", "adonov", "75001", "osszeg", true},
        {"850015", "penztam", "85001", "tf", false},
        {"150012", "heszkoz", "15001", "osszeg", false},
        {"840001", "eredmk", "", "expossz", false},
        {"080710", "eredmk", "", "eukszimp", false},
        {"MERLK1", "merlk", "", "kul", false},
        {"MERLK2", "merlk", "", "visszaf", false},
        {"M32001", "befmozlt", "MM320", "bnyit", false},
        {"M32002", "befmozlt", "MM320", "bnov", false},
        {"I00124", "befmozg", "II001", "bcsok", false},
        {"P00123", "befmozgk", "PP001", "bnov", false},
        {"Z01004", "egyt", "ZZ010", "bnyit", false},
    };
    for (const Case& c : cases) {
        const auto t = targetOf(QString::fromLatin1(c.code));
        ASSERT_TRUE(t) << c.code;
        EXPECT_EQ(t->table, QString::fromLatin1(c.table)) << c.code;
        EXPECT_EQ(t->key, QString::fromLatin1(c.key)) << c.code;
        EXPECT_EQ(t->field, QString::fromLatin1(c.field)) << c.code;
        EXPECT_EQ(t->absolute, c.absolute) << c.code;
    }
    // Refused are columns a table lacks (370014), unknown tables, a code that is too short and a
    // letter among the digits. The result is then empty, not a guess at the nearest cell.
    for (const char* none :
         {"370014", "560013", "990012", "080711", "M32007", "X00101", "37001", "M3A001", ""})
        EXPECT_FALSE(targetOf(QString::fromLatin1(none))) << none;
    EXPECT_EQ(listCellCode(u"37001"_s, 2), u"370012"_s);
    EXPECT_EQ(movementCellCode(u"M320"_s, 1), u"M32001"_s);
}
