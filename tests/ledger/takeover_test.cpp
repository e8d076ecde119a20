// The take-overs from another client/year on two created clients: the source checks, the
// previous-year figures by the stable row key.

#include "clients_fixture.h"
#include "database/createab.h"
#include "database/elavult.h"
#include "database/takeover.h"
#include "ledger/fromyear/atemkcore.h"
#include "ledger/fromyear/atemklogic.h"
#include "ledger/fromyear/atszovcore.h"
#include "ledger/fromyear/atszovlogic.h"
#include "ledger/fromyear/fokatcore.h"
#include "ledger/fromyear/fokatlogic.h"
#include "ledger/fromyear/forraslogic.h"
#include "ledger_fixture.h"
#include "platform/forms/dialogresponder.h"
#include "relayout.h"
#include "shell/routines.h"

#include <QFile>
#include <map>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace {

using Column = std::map<QString, Decimal>; ///< key -> value

// Client 001 of 2023 is the open one and 002 of 2022 the source. Their statement versions differ
// on purpose, A and O against B and F, so a take-over has to match rows between tables of
// different names and row sets.
class TakeOver : public ClientsTest
{
protected:
    void SetUp() override
    {
        ClientsTest::SetUp();
        addClient(u"001"_s, u"Első Kft"_s, {{u"mmod16"_s, u"A"_s}, {u"emod16"_s, u"O"_s}});
        addClient(u"002"_s, u"Második Bt"_s, {{u"mmod16"_s, u"B"_s}, {u"emod16"_s, u"F"_s}});
        m_own = makeYear(u"001"_s, 2023);
        m_source = makeYear(u"002"_s, 2022);
        // The source year's own cegall record gets the same versions as the client's record, so
        // both places agree.
        setRow(m_source, u"cegall"_s, {{u"mmod16"_s, u"B"_s}, {u"emod16"_s, u"F"_s}});
        RunState& st = state();
        // The run* functions take just the source as their argument. The open client, its year and
        // its folder come from this shared state, so it has to be set before they are called.
        st.pvkod = u"001"_s;
        st.pev = 2023;
        st.pkonyv = m_own;
    }
    // The databases are closed first, so that none of them is still open in the program's session
    // when the base fixture cleans up.
    void TearDown() override
    {
        session().closeDatabases();
        ClientsTest::TearDown();
    }

    static std::shared_ptr<tbl::Database> open(const QString& folder)
    {
        return tbl::Database::open(containerPath(folder), tbl::OpenMode::Shared);
    }
    /// Sets `field` of every row of `table` to valueOf(row number).
    static void fill(const QString& folder, const QString& table, const QString& field,
                     const std::function<int(qint64)>& valueOf)
    {
        // valueOf gets the record number, so a test can give each row its own figure and tell
        // later which row a copied value came from. The session is local, and the table is
        // released on return.
        tbl::DataSession s;
        tbl::WorkArea& t = s.use(open(folder), table, {}, tbl::OpenMode::Shared);
        t.replaceAll(
            field, [&](const tbl::WorkArea& w) { return tbl::Value(Decimal(valueOf(w.recno()))); });
    }
    // Reads one field of every row into a map by key. The keys have to be unique in the table:
    // emplace keeps the first value and drops a later one with the same key. The map is sorted by
    // the key as text, not by row order.
    static Column column(const QString& folder, const QString& table, const QString& key,
                         const QString& field)
    {
        tbl::DataSession s;
        tbl::WorkArea& t = s.use(open(folder), table, {}, tbl::OpenMode::Shared);
        Column out;
        t.scan([&](tbl::WorkArea& w) {
            out.emplace(w.text(key), w.number(field));
            // Returning true lets the scan go on to the next row.
            return true;
        });
        return out;
    }
    static void removeRow(const QString& folder, const QString& table, const QString& key,
                          const QString& value)
    {
        tbl::DataSession s;
        tbl::WorkArea& t = s.use(open(folder), table, {}, tbl::OpenMode::Shared);
        t.deleteAll([&](const tbl::WorkArea& w) { return w.text(key) == value; });
    }
    /// What the own previous-year column should hold: the source's current year by key, else
    /// `missing`.
    static Column expected(const Column& own, const Column& source,
                           std::function<Decimal(const QString&)> missing)
    {
        // The result has exactly the keys of `own`, whose values are not used. So a test can pass
        // the column it is checking as `own` without comparing it with itself, and keys found just
        // in the source are left out.
        Column out;
        for (const auto& [key, value] : own) {
            const auto it = source.find(key);
            out[key] = it == source.end() ? missing(key) : it->second;
        }
        return out;
    }
    // The versions and years are given by hand, so a test can change them without touching the
    // stored data: input(2019) runs on the same 2023 folder. Both databases are opened anew on
    // each call.
    ledger::AtemkInput input(int openYear = 2023)
    {
        ledger::AtemkInput in;
        in.own = open(m_own);
        in.source = open(m_source);
        in.ownVersions = {u"A"_s, u"O"_s};
        in.sourceVersions = {u"B"_s, u"F"_s};
        in.openYear = openYear;
        in.sourceYear = 2022;
        return in;
    }

    QString m_own, m_source;
};

// 001 of 2023 does have data but is reported as SameAsOpen, so that comparison is made ahead of
// the search for data.
TEST_F(TakeOver, SourceChecksInTheirOrder)
{
    const QString program = state().pakonyv;
    const ledger::ClientYearRef opened{u"001"_s, 2023};
    struct Case
    {
        ledger::ClientYearRef source;
        ledger::SourceCheck::Outcome outcome;
    } cases[] = {
        {{u"001"_s, 2023}, ledger::SourceCheck::Outcome::SameAsOpen},
        {{u"002"_s, 2022}, ledger::SourceCheck::Outcome::Ok},
        {{u"001"_s, 2022}, ledger::SourceCheck::Outcome::NoData}, // no folder
        {{u"../"_s, 2022}, ledger::SourceCheck::Outcome::NoData}, // no client code
        {{u"002"_s, 1922}, ledger::SourceCheck::Outcome::NoData}, // no folder of its own
    };
    for (const Case& c : cases) {
        const ledger::SourceCheck r = ledger::checkSource(program, opened, c.source, u"merlega"_s);
        EXPECT_EQ(r.outcome, c.outcome) << c.source.code.toStdString() << c.source.year;
    }
    EXPECT_EQ(ledger::checkSource(program, opened, {u"002"_s, 2022}, u"merlega"_s).folder,
              m_source);
    // Data whose creation did not finish hold nothing to take over.
    open(m_source)->setMarker(tbl::Marker::CreatedCompletely, false);
    EXPECT_EQ(ledger::checkSource(program, opened, {u"002"_s, 2022}, u"merlega"_s).outcome,
              ledger::SourceCheck::Outcome::NoData);
}

TEST_F(TakeOver, PreviousYearFiguresByTheStableKeyAcrossVersions)
{
    // The 7 in every own row cannot be mistaken for a copied figure, as those are multiples of 10,
    // 100 or 1000. Row 3 of the source gives 30, 300 and 3000, so a value tells both the statement
    // and the row it came from.
    fill(m_own, u"merlega"_s, u"elozo"_s, [](qint64) { return 7; });
    fill(m_own, u"eredmko"_s, u"elozo"_s, [](qint64) { return 7; });
    fill(m_own, u"cash"_s, u"elozo"_s, [](qint64) { return 7; });
    fill(m_source, u"merlegb"_s, u"targyev"_s, [](qint64 r) { return int(r) * 10; });
    fill(m_source, u"eredmkf"_s, u"targyev"_s, [](qint64 r) { return int(r) * 100; });
    fill(m_source, u"cash"_s, u"targyev"_s, [](qint64 r) { return int(r) * 1000; });
    // A cash-flow row the source lacks keeps its figure; a balance-sheet row goes to 0.
    const Column cashBefore = column(m_own, u"cash"_s, u"ckod"_s, u"elozo"_s);
    // The last key in text order is picked so that the test does not depend on a particular
    // cash-flow code.
    const QString lackedCash = cashBefore.rbegin()->first;
    removeRow(m_source, u"cash"_s, u"ckod"_s, lackedCash);

    const ledger::AtemkResult r = ledger::atemk(input());
    EXPECT_EQ(r.outcome, ledger::AtemkResult::Outcome::Done);
    EXPECT_EQ(r.sourceBalance, u"merlegb"_s);
    EXPECT_EQ(r.sourceIncome, u"eredmkf"_s);

    const Column balance = column(m_own, u"merlega"_s, u"kod"_s, u"elozo"_s);
    const Column sourceBalance = column(m_source, u"merlegb"_s, u"kod"_s, u"targyev"_s);
    int missing = 0;
    for (const auto& [kod, v] : balance)
        missing += sourceBalance.count(kod) == 0;
    EXPECT_GT(missing, 0); // version A has a row that B lacks
    // The revaluation reserve is keyed 114 in version B, whose 99 is its liabilities total.
    Column byMeaning = sourceBalance;
    byMeaning[u"99"_s] = sourceBalance.at(u"114"_s);
    byMeaning.erase(u"114"_s);
    // A missing balance-sheet row is expected as 0, so the 7 written at the start must have been
    // cleared there too.
    EXPECT_EQ(balance, expected(balance, byMeaning, [](const QString&) { return Decimal(); }));
    const Column income = column(m_own, u"eredmko"_s, u"kod"_s, u"elozo"_s);
    EXPECT_EQ(income, expected(income, column(m_source, u"eredmkf"_s, u"kod"_s, u"targyev"_s),
                               [](const QString&) { return Decimal(); }));
    const Column cash = column(m_own, u"cash"_s, u"ckod"_s, u"elozo"_s);
    EXPECT_EQ(cash, expected(cash, column(m_source, u"cash"_s, u"ckod"_s, u"targyev"_s),
                             [&](const QString& k) { return cashBefore.at(k); }));
    EXPECT_EQ(cash.at(lackedCash), Decimal(7));
    // The source is only read.
    EXPECT_EQ(column(m_source, u"merlegb"_s, u"kod"_s, u"elozo"_s).begin()->second, Decimal());
    // Each statement is marked with its write, for the chapters printed from it.
    EXPECT_EQ(staleTables(*open(m_own)), (QStringList{u"merlega"_s, u"eredmko"_s, u"cash"_s}));
    EXPECT_EQ(r.written, (QStringList{u"merlega"_s, u"eredmko"_s, u"cash"_s}));
}

// Goes through the pairs of balance-sheet versions whose keys mean different lines. A line has to
// be found by its meaning: with A open and B as source, the own 99 must hold 1140, the figure of
// the source's 114, and not 990.
TEST_F(TakeOver, BalanceSheetLinesKeyedApartByTheVersionsKeepTheirMeaning)
{
    // Each source line holds ten times its key, so a figure names the line it came from.
    const auto byKey = [](const QString& folder, const QString& table) {
        tbl::DataSession s;
        s.use(open(folder), table, {}, tbl::OpenMode::Shared)
            .replaceAll(u"targyev"_s, [](const tbl::WorkArea& w) {
                return tbl::Value(Decimal(w.text(u"kod"_s).trimmed().toInt() * 10));
            });
    };
    struct Case
    {
        // A source key of 0 stands for a line the source version does not have: 0 * 10 gives the
        // expected 0.
        const char *own, *source;
        std::map<QString, int> lines; ///< own key -> the source key its figure comes from
    } cases[] = {
        {"A", "B", {{u"99"_s, 114}, {u"103"_s, 103}, {u"80"_s, 80}}},
        {"B", "A", {{u"114"_s, 99}, {u"99"_s, 0}, {u"103"_s, 103}, {u"80"_s, 80}}},
        {"A", "M", {{u"103"_s, 61}, {u"99"_s, 0}, {u"66"_s, 66}}},
        {"M", "A", {{u"61"_s, 103}, {u"66"_s, 66}}},
        {"M", "B", {{u"61"_s, 103}, {u"80"_s, 80}}},
        {"B", "M", {{u"103"_s, 61}, {u"114"_s, 0}, {u"99"_s, 0}}},
    };
    // The cases share the same two folders. Each one refills the source column, and the take-over
    // sets the whole own column, with 0 where the source has no line, so no figure of an earlier
    // case is left to disturb the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.own) + " <- " + c.source);
        ledger::AtemkInput in = input();
        in.ownVersions.mmod16 = QString::fromLatin1(c.own);
        in.sourceVersions.mmod16 = QString::fromLatin1(c.source);
        // The table name is built from the version letter in lower case: "M" gives merlegm.
        const QString ownTable = u"merleg"_s + in.ownVersions.mmod16.toLower();
        byKey(m_source, u"merleg"_s + in.sourceVersions.mmod16.toLower());
        ASSERT_EQ(ledger::atemk(in).outcome, ledger::AtemkResult::Outcome::Done);
        const Column got = column(m_own, ownTable, u"kod"_s, u"elozo"_s);
        for (const auto& [ownKey, sourceKey] : c.lines)
            EXPECT_EQ(got.at(ownKey), Decimal(sourceKey * 10)) << ownKey.toStdString();
    }
}

// The open year given to atemk is what decides here, as the data themselves are of 2023. The
// refusal of the cash flow is reported in cashRefused while the outcome stays Done, so a caller
// has to look at both.
TEST_F(TakeOver, In2019TheCashFlowIsLeftAlone)
{
    fill(m_own, u"cash"_s, u"elozo"_s, [](qint64) { return 7; });
    fill(m_source, u"cash"_s, u"targyev"_s, [](qint64) { return 1; });
    fill(m_source, u"merlegb"_s, u"targyev"_s, [](qint64) { return 3; });
    const ledger::AtemkResult r = ledger::atemk(input(2019));
    EXPECT_EQ(r.outcome, ledger::AtemkResult::Outcome::Done);
    EXPECT_TRUE(r.cashRefused);
    EXPECT_EQ(r.written, (QStringList{u"merlega"_s, u"eredmko"_s}));
    for (const auto& [k, v] : column(m_own, u"cash"_s, u"ckod"_s, u"elozo"_s))
        EXPECT_EQ(v, Decimal(7)) << k.toStdString();
    // The own previous year starts at 0, so counting the rows that hold 3 gives the number of rows
    // copied.
    int taken = 0;
    for (const auto& [k, v] : column(m_own, u"merlega"_s, u"kod"_s, u"elozo"_s))
        taken += v == Decimal(3);
    EXPECT_EQ(taken, 108); // every row the two versions share
}

// The statements are taken over one after the other, balance sheet first, so what has been written
// depends on which source table is held. The second block relies on the first having changed
// nothing.
TEST_F(TakeOver, ASourceTableHeldByItsUserStopsThere)
{
    fill(m_own, u"merlega"_s, u"elozo"_s, [](qint64) { return 7; });
    fill(m_own, u"eredmko"_s, u"elozo"_s, [](qint64) { return 7; });
    fill(m_source, u"merlegb"_s, u"targyev"_s, [](qint64) { return 3; });
    fill(m_source, u"eredmkf"_s, u"targyev"_s, [](qint64) { return 4; });
    // Every row holds `value` (or 0, a row the source's version lacks, when `orZero`).
    const auto all = [&](const QString& table, int value, bool orZero = false) {
        for (const auto& [k, v] : column(m_own, table, u"kod"_s, u"elozo"_s)) {
            if (v != Decimal(value) && !(orZero && v == Decimal()))
                return false;
        }
        return true;
    };
    {
        // Another user works on the source's balance sheet: nothing changes.
        tbl::DataSession other;
        // The table is opened without the Shared mode that the helpers ask for, and that is what
        // holds it against the take-over. It is released at the end of the block.
        other.use(tbl::Database::open(containerPath(m_source), tbl::OpenMode::Shared),
                  u"merlegb"_s);
        const ledger::AtemkResult r = ledger::atemk(input());
        EXPECT_EQ(r.outcome, ledger::AtemkResult::Outcome::BalanceInUse);
        EXPECT_TRUE(r.written.isEmpty());
        EXPECT_TRUE(all(u"merlega"_s, 7));
    }
    {
        // ... on its income statement: the balance sheet alone is taken over.
        tbl::DataSession other;
        other.use(tbl::Database::open(containerPath(m_source), tbl::OpenMode::Shared),
                  u"eredmkf"_s);
        const ledger::AtemkResult r = ledger::atemk(input());
        EXPECT_EQ(r.outcome, ledger::AtemkResult::Outcome::IncomeInUse);
        EXPECT_EQ(r.written, QStringList{u"merlega"_s});
        // Version A has rows that B lacks, and those are set to 0, so 0 is accepted beside the
        // copied 3.
        EXPECT_TRUE(all(u"merlega"_s, 3, true));
        EXPECT_TRUE(all(u"eredmko"_s, 7));
    }
}

// Unlike a held table, a wrong layout is found before the first write. The balance sheet comes
// first and fits, yet it is not taken over, and the tables that do not fit are all reported
// together.
TEST_F(TakeOver, ASourceStatementOfAnotherLayoutChangesNothing)
{
    fill(m_own, u"merlega"_s, u"elozo"_s, [](qint64) { return 7; });
    fill(m_source, u"merlegb"_s, u"targyev"_s, [](qint64) { return 3; });
    const Column before = column(m_own, u"merlega"_s, u"kod"_s, u"elozo"_s);
    // The balance sheet fits; the income statement's current year is no number.
    ASSERT_TRUE(relayout::dropField(containerPath(m_source), u"eredmkf"_s, u"targyev"_s));
    ASSERT_TRUE(relayout::retypeToNumber(containerPath(m_source), u"cash"_s, u"ckod"_s));
    const ledger::AtemkResult r = ledger::atemk(input());
    EXPECT_EQ(r.outcome, ledger::AtemkResult::Outcome::SourceUnfit);
    EXPECT_TRUE(r.written.isEmpty());
    EXPECT_EQ(r.unfit, (QStringList{u"eredmkf"_s, u"cash"_s}));
    EXPECT_EQ(column(m_own, u"merlega"_s, u"kod"_s, u"elozo"_s), before);
}

// A current year holding text would be read as 0 and taken over as such: refused and named.
TEST_F(TakeOver, ASourceCurrentYearHoldingTextIsRefusedAndNamed)
{
    fill(m_own, u"merlega"_s, u"elozo"_s, [](qint64) { return 7; });
    fill(m_own, u"eredmko"_s, u"elozo"_s, [](qint64) { return 8; });
    fill(m_source, u"merlegb"_s, u"targyev"_s, [](qint64) { return 3; });
    ASSERT_TRUE(
        relayout::storeText(containerPath(m_source), u"eredmkf"_s, u"targyev"_s, u"harminc"_s));
    // The text was stored in every row, so the count in the message equals the number of rows in
    // the table.
    const QString fault = u"eredmkf.targyev: %1 sor értéke nem szám"_s.arg(
        column(m_source, u"eredmkf"_s, u"kod"_s, u"targyev"_s).size());
    const Column balance = column(m_own, u"merlega"_s, u"kod"_s, u"elozo"_s);
    const Column income = column(m_own, u"eredmko"_s, u"kod"_s, u"elozo"_s);

    // The core function is called first to check what it reports, then the same source goes
    // through runAtemk to check what the user sees. The first call must leave the own data as they
    // were for the final comparison to hold.
    const ledger::AtemkResult r = ledger::atemk(input());
    EXPECT_EQ(r.outcome, ledger::AtemkResult::Outcome::SourceUnfit);
    EXPECT_EQ(r.unfit, QStringList{u"eredmkf"_s});
    EXPECT_EQ(r.faults, QStringList{fault});

    DialogResponder d;
    d.answer(Qt::Key_I).answer(Qt::Key_Return);
    EXPECT_FALSE(ledger::runAtemk({u"002"_s, 2022}));
    ASSERT_EQ(d.shown().size(), 2u);
    // The message joins three parts: the general sentence on the faulty source, the fault with
    // table, field and row count, and the statement that the take-over failed.
    EXPECT_EQ(d.shown()[1].lines,
              (QStringList{QString::fromUtf16(kSourceFaulty), fault, u"Az átvétel sikertelen!"_s}));
    session().closeDatabases();
    EXPECT_EQ(column(m_own, u"merlega"_s, u"kod"_s, u"elozo"_s), balance);
    EXPECT_EQ(column(m_own, u"eredmko"_s, u"kod"_s, u"elozo"_s), income);
    EXPECT_EQ(d.unexpected(), 0);
}

// Each statement is written as a unit of its own. A failure inside one restores that statement's
// previous-year column, while the statements finished before it stay taken over.
TEST_F(TakeOver, AStatementFailingAfterItsColumnWasZeroedKeepsItsFormerFigures)
{
    fill(m_own, u"merlega"_s, u"elozo"_s, [](qint64) { return 7; });
    fill(m_own, u"eredmko"_s, u"elozo"_s, [](qint64) { return 8; });
    fill(m_source, u"merlegb"_s, u"targyev"_s, [](qint64 r) { return int(r) * 10; });
    fill(m_source, u"eredmkf"_s, u"targyev"_s, [](qint64 r) { return int(r) * 100; });
    const Column balanceBefore = column(m_own, u"merlega"_s, u"kod"_s, u"elozo"_s);
    const Column incomeBefore = column(m_own, u"eredmko"_s, u"kod"_s, u"elozo"_s);
    {
        // Zeroing the balance sheet's column passes, the first copied figure cannot be written.
        const ledger::AtemkInput in = input();
        const QString before = dumpTables(*in.own);
        // The refusal covers just the updates that set elozo to something other than 0. Clearing
        // the column therefore goes through, and the first copied figure fails, since the source
        // rows hold 10, 20, 30 and so on. It lasts until the end of the block.
        WriteRefusal full(*in.own, u"merlega"_s, u"UPDATE"_s, u"NEW.elozo <> 0"_s);
        EXPECT_THROW(ledger::atemk(in), tbl::Error);
        // The whole database is compared, not just the column: neither the zeroing nor a mark on
        // the statement may remain.
        EXPECT_EQ(dumpTables(*in.own), before);
    }
    {
        // The same in the income statement: the balance sheet before it is taken over.
        const ledger::AtemkInput in = input();
        WriteRefusal full(*in.own, u"eredmko"_s, u"UPDATE"_s, u"NEW.elozo <> 0"_s);
        EXPECT_THROW(ledger::atemk(in), tbl::Error);
        EXPECT_NE(column(m_own, u"merlega"_s, u"kod"_s, u"elozo"_s), balanceBefore);
        EXPECT_EQ(column(m_own, u"eredmko"_s, u"kod"_s, u"elozo"_s), incomeBefore);
        // The balance sheet is marked and the income statement is not, so a mark is kept or undone
        // together with the figures it stands for.
        EXPECT_EQ(staleTables(*in.own), QStringList{u"merlega"_s});
    }
    // With the refusal gone the same take-over runs to its end, so the failures left nothing
    // behind that blocks a new attempt.
    EXPECT_EQ(ledger::atemk(input()).outcome, ledger::AtemkResult::Outcome::Done);
    EXPECT_NE(column(m_own, u"eredmko"_s, u"kod"_s, u"elozo"_s), incomeBefore);
}

// Calls the function behind the window's button, with its messages: first the refusals, then
// "Nem", and "Igen" last. That order matters, as the own figures have to be still at 0 when "Nem"
// is checked.
TEST_F(TakeOver, AtemkAsTheWindowRunsIt)
{
    fill(m_source, u"merlegb"_s, u"targyev"_s, [](qint64) { return 5; });
    DialogResponder r;
    // The same client and year, and a client without data, are refused before the question.
    r.answer(Qt::Key_Return);
    EXPECT_FALSE(ledger::runAtemk({u"001"_s, 2023}));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(0), u"Az átvevendő cég és év megegyezik az aktuálissal!"_s);
    r.clearShown();
    r.answer(Qt::Key_Return);
    EXPECT_FALSE(ledger::runAtemk({u"003"_s, 2022}));
    EXPECT_EQ(
        r.shown().at(0).lines.value(0),
        u"A 003 kódú ügyfélnek nincsenek 2022 évi adatai a kiegészítő melléklet programban!"_s);

    // A source its user holds exclusively is refused after the question; nothing changes.
    {
        // The whole database is held here, not a single table. The user is still asked first,
        // because the source is opened for copying after the answer; hence two dialogs and two
        // prepared answers.
        const auto held = tbl::Database::open(containerPath(m_source), tbl::OpenMode::Exclusive);
        r.clearShown();
        r.answer(Qt::Key_I).answer(Qt::Key_Return);
        EXPECT_FALSE(ledger::runAtemk({u"002"_s, 2022}));
        ASSERT_EQ(r.shown().size(), 2u);
        EXPECT_EQ(r.shown()[0].lines,
                  (QStringList{u"Biztosan át akarja venni a 001 kódú ügyfél 2023 évébe előző évi "
                               u"adatként"_s,
                               u" a 002 kódú ügyfél 2022 évi adatainak tárgyév oszlopát?"_s}));
        EXPECT_EQ(r.shown()[1].lines.value(1), u"Az átvétel sikertelen!"_s);
    }
    // "Nem" changes nothing; "Igen" takes over and says that the versions differ.
    r.clearShown();
    r.answer(Qt::Key_N);
    EXPECT_FALSE(ledger::runAtemk({u"002"_s, 2022}));
    EXPECT_EQ(column(m_own, u"merlega"_s, u"kod"_s, u"elozo"_s).begin()->second, Decimal());
    r.clearShown();
    r.answer(Qt::Key_I).answer(Qt::Key_Return);
    EXPECT_TRUE(ledger::runAtemk({u"002"_s, 2022}));
    ASSERT_GE(r.shown().size(), 2u);
    EXPECT_EQ(r.shown()[1].lines.value(0), u"Az átvétel befejeződött."_s);
    // The versions are named as source / own: B of client 002, A of client 001.
    EXPECT_TRUE(r.shown()[1].lines.value(1).contains(u"B / A"_s));
    session().closeDatabases();
    EXPECT_EQ(column(m_own, u"merlega"_s, u"kod"_s, u"elozo"_s).begin()->second, Decimal(5));
    EXPECT_EQ(r.unexpected(), 0);
}

// --- the take-over rules and the chapter tables -------------------------------------------

class Fokat : public TakeOver
{
protected:
    static void add(const QString& folder, const QString& table, const tbl::Fields& values)
    {
        tbl::DataSession s;
        s.use(open(folder), table, {}, tbl::OpenMode::Shared).append(values);
    }
    // `fields` goes into the SELECT as it stands, so it can be a list of fields or "*". Ordering
    // by _r returns the rows in a fixed order, which the comparisons with literal lists depend on.
    static QStringList rows(const QString& folder, const QString& table, const QString& fields)
    {
        QStringList out;
        tbl::DataSession s;
        tbl::Cursor c = s.select(*open(folder),
                                 u"SELECT "_s + fields + u" FROM "_s + table + u" ORDER BY _r"_s);
        for (c.goTop(); !c.eof(); c.skip()) {
            QStringList row;
            for (int i = 0; i < c.columns().size(); ++i)
                row << c.value(i).toString();
            out << row.join(u'|');
        }
        return out;
    }
    /// Every row of every copied table, as text: what a failed take-over must leave alone.
    static QStringList dump(const QString& folder)
    {
        QStringList out;
        for (const QString& t : ledger::fokatTables()) {
            for (const QString& row : rows(folder, t, u"*"_s))
                out << t + u'|' + row;
        }
        return out;
    }
    /// The source's rules and tables, and an own client with accounts and earlier rows.
    void SetUp() override
    {
        TakeOver::SetUp();
        // `on` goes to the field ath, which decides whether the amounts of the chapter tables are
        // computed by this rule.
        const auto rule = [&](const char* atkod, bool on, int osszeg) {
            add(m_source, u"at"_s,
                {{u"atkod"_s, QString::fromLatin1(atkod)},
                 {u"te"_s, u"E"_s},
                 {u"ath"_s, on},
                 {u"osszeg"_s, osszeg}});
        };
        const auto account = [&](const char* atkod, const char* number, int ossz) {
            const QString n = QString::fromLatin1(number);
            add(m_source, u"athoz"_s,
                {{u"atkod"_s, QString::fromLatin1(atkod)},
                 {u"mekod"_s, n},
                 {u"sszam"_s, n},
                 {u"tk"_s, u"T"_s},
                 {u"ossz"_s, ossz}});
        };
        // Rule 560012 is on and has two accounts, of which the own client has just 381. Rule
        // 560022 is off and uses 381 too. The codes begin with the tkod of the celtart rows below:
        // 560012 belongs to 56001, 560022 to 56002.
        rule("560012", true, 40);
        account("560012", "381", 40);
        account("560012", "999", 8);
        rule("560022", false, 11);
        account("560022", "381", 11);
        add(m_source, u"celtart"_s,
            {{u"tkod"_s, u"56001"_s},
             {u"jogcim"_s, u"Garancia"_s},
             {u"osszeg"_s, 40},
             {u"felh"_s, 5}});
        add(m_source, u"celtart"_s,
            {{u"tkod"_s, u"56002"_s}, {u"jogcim"_s, u"Per"_s}, {u"osszeg"_s, 11}, {u"felh"_s, 6}});
        // No rule is given for this row, so its 70 has to turn into 0 after the take-over.
        add(m_source, u"lekot"_s, {{u"tkod"_s, u"57001"_s}, {u"osszeg"_s, 70}});

        // Balance 30 - 10 = 20, a number that appears nowhere in the source.
        add(m_own, u"foksz"_s,
            {{u"fokszam"_s, u"381"_s}, {u"konyvel"_s, u"1"_s}, {u"itart"_s, 30}, {u"ikov"_s, 10}});
        // These earlier own rows must vanish: their codes, 560092 and 56009, are not in the
        // source, so one left behind would show at once.
        add(m_own, u"at"_s, {{u"atkod"_s, u"560092"_s}, {u"te"_s, u"E"_s}, {u"ath"_s, true}});
        add(m_own, u"celtart"_s,
            {{u"tkod"_s, u"56009"_s}, {u"jogcim"_s, u"Régi"_s}, {u"osszeg"_s, 3}});
    }
};

// Two steps are checked together: the copy of the source's tables and the recomputation from the
// own accounts, each with an outcome of its own. osszeg is recomputed, while felh is kept as
// copied, 5 and 6.
TEST_F(Fokat, RulesAndTablesCopiedAndComputedFromTheOwnAccounts)
{
    const ledger::FokatResult r = ledger::fokat(open(m_own), open(m_source));
    EXPECT_EQ(r.outcome, ledger::FokatResult::Outcome::Done);
    EXPECT_EQ(r.recompute.outcome, ledger::FokfrissResult::Outcome::Done);
    // The source's rows replace the own ones; the rule that is on takes the own account's
    // balance (an account the own client lacks gives 0), the one that is off stays 0.
    EXPECT_EQ(rows(m_own, u"celtart"_s, u"tkod, jogcim, osszeg, felh"_s),
              (QStringList{u"56001|Garancia|20|5"_s, u"56002|Per|0|6"_s}));
    // The rule that is off keeps its copied sum and its accounts.
    EXPECT_EQ(rows(m_own, u"at"_s, u"atkod, osszeg"_s),
              (QStringList{u"560012|20"_s, u"560022|11"_s}));
    // The amount on an account row is refreshed whether its rule is on or off: 381 becomes 20 in
    // both, in place of 40 and 11. Account 999 is not among the own accounts, so its 8 becomes 0.
    EXPECT_EQ(rows(m_own, u"athoz"_s, u"atkod, mekod, ossz"_s),
              (QStringList{u"560012|381|20"_s, u"560012|999|0"_s, u"560022|381|20"_s}));
    EXPECT_EQ(rows(m_own, u"lekot"_s, u"tkod, osszeg"_s), QStringList{u"57001|0"_s});
    // The source is only read.
    EXPECT_EQ(rows(m_source, u"celtart"_s, u"osszeg"_s), (QStringList{u"40"_s, u"11"_s}));
    // Every table taken over is marked with the write, for the chapters printed from it.
    const QStringList stale = staleTables(*open(m_own));
    for (const QString& t : ledger::fokatTables())
        EXPECT_TRUE(stale.contains(t)) << t.toStdString();
}

// The copy of all the tables is one unit, unlike the statements of atemk, which are kept one by
// one: whichever table it stops after, the own tables must read as before.
TEST_F(Fokat, AFailurePartWayOrAHeldSourceChangesNothing)
{
    const QStringList before = dump(m_own);
    // An empty dump would equal any other empty one and the comparisons below would prove nothing.
    ASSERT_FALSE(before.isEmpty());
    for (const QString& at : {u"at"_s, u"kovet"_s, u"kozbef2"_s}) {
        ledger::FokatOptions o;
        // afterTable is called with the name of each table once it is done, so throwing there
        // stops the take-over between two tables.
        o.afterTable = [&](const QString& t) {
            if (t == at)
                throw std::runtime_error("injected");
        };
        EXPECT_THROW(ledger::fokat(open(m_own), open(m_source), o), std::runtime_error)
            << at.toStdString();
        EXPECT_EQ(dump(m_own), before) << at.toStdString();
    }
    {
        tbl::DataSession other;
        // A single held table is enough to refuse the whole take-over, even though the others
        // could be read.
        other.use(open(m_source), u"kotel"_s);
        EXPECT_EQ(ledger::fokat(open(m_own), open(m_source)).outcome,
                  ledger::FokatResult::Outcome::SourceInUse);
        EXPECT_EQ(dump(m_own), before);
    }
    // Afterwards the take-over runs through.
    EXPECT_EQ(ledger::fokat(open(m_own), open(m_source)).outcome,
              ledger::FokatResult::Outcome::Done);
}

// One table has a text field turned into a number, the other lacks a field. Both are named in the
// result, so the check does not stop at the first table that does not fit.
TEST_F(Fokat, ASourceTableOfAnotherLayoutChangesNothing)
{
    const QStringList before = dump(m_own);
    ASSERT_TRUE(relayout::retypeToNumber(containerPath(m_source), u"celtart"_s, u"jogcim"_s));
    ASSERT_TRUE(relayout::dropField(containerPath(m_source), u"kozbef2"_s, u"nev"_s));
    const ledger::FokatResult r = ledger::fokat(open(m_own), open(m_source));
    EXPECT_EQ(r.outcome, ledger::FokatResult::Outcome::SourceUnfit);
    EXPECT_EQ(r.unfit, (QStringList{u"celtart"_s, u"kozbef2"_s}));
    EXPECT_EQ(dump(m_own), before);
}

TEST_F(Fokat, ASourceNumberHoldingTextChangesNothingAndIsNamed)
{
    const QStringList before = dump(m_own);
    ASSERT_TRUE(relayout::storeText(containerPath(m_source), u"celtart"_s, u"felh"_s, u"öt"_s));
    const ledger::FokatResult r = ledger::fokat(open(m_own), open(m_source));
    EXPECT_EQ(r.outcome, ledger::FokatResult::Outcome::SourceUnfit);
    EXPECT_EQ(r.unfit, QStringList{u"celtart"_s});
    // The source has two celtart rows and the text was stored in both, hence the 2.
    EXPECT_EQ(r.faults, QStringList{u"celtart.felh: 2 sor értéke nem szám"_s});
    EXPECT_EQ(dump(m_own), before);
}

TEST_F(Fokat, AsTheWindowRunsItWithoutOwnAccounts)
{
    {
        tbl::DataSession s;
        // Without accounts there is nothing to compute from. The take-over is still possible, but
        // it asks about this first.
        s.use(open(m_own), u"foksz"_s, {}, tbl::OpenMode::Shared).deleteAll();
    }
    DialogResponder r;
    const QStringList before = dump(m_own);
    r.answer(Qt::Key_N);
    EXPECT_FALSE(ledger::runFokat({u"002"_s, 2022}));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].lines.value(0),
              u"Az aktuális, 001 kódú ügyfélnek nincsenek 2023 évi főkönyvi számlái!"_s);
    EXPECT_EQ(dump(m_own), before);

    r.clearShown();
    // Three dialogs in turn: the warning about the missing accounts, the question about the
    // take-over, and the closing message. "Nem" to the first one, as above, ends it before the
    // second is shown.
    r.answer(Qt::Key_I).answer(Qt::Key_I).answer(Qt::Key_Return);
    // The result is true although nothing could be computed: the copy itself was made.
    EXPECT_TRUE(ledger::runFokat({u"002"_s, 2022}));
    ASSERT_EQ(r.shown().size(), 3u);
    EXPECT_EQ(r.shown()[1].lines,
              (QStringList{u"Biztosan ki akatja tölteni a 001 kódú ügyfél 2023 évi adatait "_s,
                           u" a 002 kódú ügyfél 2022 évi adatai alapján?"_s}));
    EXPECT_EQ(r.shown()[2].lines.value(0), u"Nincs az ügyfélnek főkönyvi számlája!"_s);
    session().closeDatabases();
    // Every copied amount stays 0.
    EXPECT_EQ(rows(m_own, u"celtart"_s, u"jogcim, osszeg, felh"_s),
              (QStringList{u"Garancia|0|5"_s, u"Per|0|6"_s}));
    EXPECT_EQ(r.unexpected(), 0);
}

// --- the general part's texts ------------------------------------------------------------

TEST_F(TakeOver, GeneralPartTextsOverwriteTheOwnOnesAndNothingElse)
{
    // Every own text starts out filled, so the field celk, empty in the source, shows whether an
    // empty text is copied or skipped. tevkor is added by hand to both sides because it must stay
    // out of the copy.
    tbl::Fields source, own;
    for (const QString& f : ledger::atszovFields()) {
        // An empty source text empties the own one too.
        source.emplace_back(f, f == u"celk" ? QString() : u"Forrás szövege: "_s + f);
        own.emplace_back(f, u"Régi szöveg"_s);
    }
    source.emplace_back(u"tevkor"_s, u"A forrás tevékenysége"_s);
    own.emplace_back(u"tevkor"_s, u"Saját tevékenység"_s);
    setRow(m_source, u"bemutat"_s, source);
    setRow(m_own, u"bemutat"_s, own);
    // The kesz record is set so that a change would be seen: lkesz has to stay true and lap has to
    // keep its value after the copy.
    setRow(m_own, u"kesz"_s, {{u"lkesz"_s, true}});
    const QString firstPage = rowValue(m_own, u"kesz"_s, u"lap"_s).toString();

    DialogResponder r;
    // A source whose record its user holds: the message, and nothing changes.
    {
        tbl::DataSession other;
        // Opened without the Shared mode, the table is held until the block ends. The question is
        // asked all the same, and the failure is reported after it.
        other.use(open(m_source), u"bemutat"_s);
        r.answer(Qt::Key_I).answer(Qt::Key_Return);
        EXPECT_FALSE(ledger::runAtszov({u"002"_s, 2022}));
        ASSERT_EQ(r.shown().size(), 2u);
        EXPECT_EQ(r.shown()[0].lines.value(1),
                  u" a szövegeket a 002 kódú ügyfél 2022 évi szövegeire?"_s);
        EXPECT_EQ(r.shown()[1].lines.value(1), u"Az átvétel sikertelen!"_s);
        EXPECT_EQ(rowValue(m_own, u"bemutat"_s, u"kolthasz"_s).toString(), u"Régi szöveg"_s);
    }
    r.clearShown();
    // Just the question is answered, since a successful copy closes without a message.
    r.answer(Qt::Key_I);
    EXPECT_TRUE(ledger::runAtszov({u"002"_s, 2022}));
    EXPECT_EQ(r.shown().size(), 1u); // no message follows the copy
    session().closeDatabases();
    for (const auto& [field, value] : source) {
        // All the fields are expected from the source, the empty celk included, except tevkor,
        // which keeps the own text.
        const QString expected = field == u"tevkor" ? u"Saját tevékenység"_s : value.toString();
        EXPECT_EQ(rowValue(m_own, u"bemutat"_s, field).toString(), expected) << field.toStdString();
    }
    EXPECT_EQ(rowValue(m_own, u"kesz"_s, u"lap"_s).toString(), firstPage);
    EXPECT_TRUE(rowValue(m_own, u"kesz"_s, u"lkesz"_s).toBool());
    EXPECT_EQ(staleTables(*open(m_own)), QStringList{u"bemutat"_s});
    EXPECT_EQ(r.unexpected(), 0);
}

// kolthasz is present in the source and could be copied, but the absent celk stops the take-over
// before any field is written, so the own text stays.
TEST_F(TakeOver, GeneralPartTextsFromASourceLackingOneChangeNothing)
{
    setRow(m_source, u"bemutat"_s, {{u"kolthasz"_s, u"Forrás"_s}});
    setRow(m_own, u"bemutat"_s, {{u"kolthasz"_s, u"Régi szöveg"_s}});
    ASSERT_TRUE(relayout::dropField(containerPath(m_source), u"bemutat"_s, u"celk"_s));
    DialogResponder r;
    r.answer(Qt::Key_I).answer(Qt::Key_Return);
    EXPECT_FALSE(ledger::runAtszov({u"002"_s, 2022}));
    ASSERT_EQ(r.shown().size(), 2u);
    // The fault names table and field, here with "hiányzik" for an absent field, between the
    // general sentence and the line saying that the take-over failed.
    EXPECT_EQ(r.shown()[1].lines,
              (QStringList{QString::fromUtf16(kSourceFaulty), u"bemutat.celk hiányzik"_s,
                           u"Az átvétel sikertelen!"_s}));
    session().closeDatabases();
    EXPECT_EQ(rowValue(m_own, u"bemutat"_s, u"kolthasz"_s).toString(), u"Régi szöveg"_s);
    EXPECT_EQ(r.unexpected(), 0);
}

} // namespace
