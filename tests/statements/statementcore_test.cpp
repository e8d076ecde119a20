// The statement computation model on real statement tables with their default rows.

#include "database/defaultrows.h"
#include "database/schema.h"
#include "platform/table/workarea.h"
#include "statements/statementcore.h"
#include "tempfolder.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace statements;
using namespace Qt::StringLiterals;
using tbl::Decimal;

// Readable QString values in failure messages.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Checks the statement computations on tables built from the client schema and the default rows in
// a temporary container. A test gets its table from table(), loads it into a StatementSheet, and
// then types amounts: type() writes the cell to the table first and has the sheet recompute the
// subtotals from there. The sheet keeps amounts of its own, so a value written with set() alone is
// unknown to it until it reads the table. Two parameterized suites cover the subtotals each edit
// rewrites and the full pass over a table; the other tests deal with results, overflow, the
// balance check and the shown text.
const char* nameOf(Kind k)
{
    // Indexed by the numeric value of Kind, so the order must follow the enum. The names also
    // become parts of test names, where googletest allows only letters, digits and underscores.
    static const char* names[] = {"A", "B", "M", "O", "F", "IM", "Cash"};
    return names[int(k)];
}

/// Every statement table of a client/year container with its default rows, all zero.
class StatementTables : public ::testing::Test
{
protected:
    void SetUp() override { m_db = tbl::Database::create(m_dir.file(u"dbEbsz.db"_s)); }

    /// The statement table of `k`, made with its default rows on first use.
    tbl::WorkArea& table(Kind k)
    {
        const StatementDef& def = statementDef(k);
        // A second call returns the area already open, with its amounts and its current row as
        // they were left; the rows are appended only once.
        if (m_session.isOpen(def.table))
            return m_session.area(def.table);
        // The result of the lookup is dereferenced at once, so the table of every kind used here
        // has to be in the client schema.
        m_db->createTable(*clientSchema().find(def.table));
        tbl::WorkArea& w = m_session.use(m_db, def.table);
        appendRows(w, defaultRowsResource(def.table));
        // The order by code is what lets set() and get() seek a row by its code text.
        w.setOrder(def.codeField);
        w.goTop();
        return w;
    }

    // Writes to the table only and leaves it standing on the row. codeText() gives the code the
    // width of the statement, so 3 is "003" in a balance sheet and "03" in an income statement.
    void set(Kind k, int code, Column c, Decimal v)
    {
        tbl::WorkArea& w = table(k);
        ASSERT_TRUE(w.seek(statementDef(k).codeText(code))) << code;
        w.replace(fieldOf(c), v);
    }
    // Moves the table to the row it reads. Checks on the current row, such as overflow(), may rely
    // on that after a call.
    Decimal get(Kind k, int code, Column c = Column::Targyev)
    {
        tbl::WorkArea& w = table(k);
        EXPECT_TRUE(w.seek(statementDef(k).codeText(code))) << code;
        return w.number(fieldOf(c));
    }
    /// Types `v` into a row and leaves the cell, as the grid does.
    ColumnOutcome type(StatementSheet& sheet, int code, Column c, Decimal v)
    {
        set(sheet.def().kind, code, c, v);
        // recompute() works from the table's current row, which the seek in set() has just placed
        // on the edited line.
        return sheet.recompute(table(sheet.def().kind), c);
    }

    // Members are destroyed in reverse order: the session goes first, then the database, and the
    // folder last, when this fixture no longer holds files in it open.
    TempFolder m_dir;
    std::shared_ptr<tbl::Database> m_db;
    tbl::DataSession m_session;
};

// --- which subtotals one edit rewrites, and in which order ---

struct EditCase
{
    Kind kind;
    int code;
    std::vector<int> rewritten; ///< in order
};

// googletest prints the parameter of a failing case with this, for example "A 5".
std::ostream& operator<<(std::ostream& os, const EditCase& c)
{
    return os << nameOf(c.kind) << " " << c.code;
}

class EditRewrites : public StatementTables, public ::testing::WithParamInterface<EditCase>
{
};

const EditCase editCases[] = {
    // Version A: group, section, side total.
    {Kind::BalanceA, 5, {2, 1, 60}},
    {Kind::BalanceA, 28, {18, 1, 60}},
    {Kind::BalanceA, 54, {53, 29, 60}},
    {Kind::BalanceA, 57, {56, 60}},
    {Kind::BalanceA, 62, {61, 109}},
    {Kind::BalanceA, 69, {68, 61, 109}},
    {Kind::BalanceA, 73, {72, 109}},
    {Kind::BalanceA, 93, {92, 76, 109}},
    {Kind::BalanceA, 106, {105, 109}},
    // "ebből" lines: the section and side of their range, no group.
    {Kind::BalanceA, 63, {61, 109}},
    {Kind::BalanceA, 94, {76, 109}},
    // Version B: F. and G. last after every edit.
    {Kind::BalanceB, 5, {2, 1, 60, 78, 79}},
    {Kind::BalanceB, 59, {56, 60, 78, 79}},
    {Kind::BalanceB, 62, {61, 111, 78, 79}},
    {Kind::BalanceB, 75, {74, 111, 78, 79}},
    {Kind::BalanceB, 82, {81, 80, 111, 78, 79}},
    {Kind::BalanceB, 93, {91, 80, 111, 78, 79}},
    {Kind::BalanceB, 97, {96, 111, 78, 79}},
    {Kind::BalanceB, 108, {107, 100, 111, 78, 79}},
    {Kind::BalanceB, 110, {100, 111, 78, 79}},
    {Kind::BalanceB, 63, {61, 111, 78, 79}},
    {Kind::BalanceB, 102, {100, 111, 78, 79}},
    // Micro: C., E. and G. enter the side totals directly.
    {Kind::BalanceM, 2, {1, 56}},
    {Kind::BalanceM, 49, {27, 56}},
    {Kind::BalanceM, 52, {56}},
    {Kind::BalanceM, 58, {57, 102}},
    {Kind::BalanceM, 59, {57, 102}},
    {Kind::BalanceM, 68, {102}},
    {Kind::BalanceM, 86, {72, 102}},
    {Kind::BalanceM, 98, {102}},
    // Income statement by nature, by function, micro.
    {Kind::IncomeO, 1, {3, 22, 44, 45, 47}},
    {Kind::IncomeO, 5, {6, 22, 44, 45, 47}},
    {Kind::IncomeO, 7, {22, 44, 45, 47}},
    {Kind::IncomeO, 8, {22, 44, 45, 47}},
    {Kind::IncomeO, 17, {18, 22, 44, 45, 47}},
    {Kind::IncomeO, 31, {33, 22, 44, 45, 47}},
    {Kind::IncomeO, 41, {43, 22, 44, 45, 47}},
    {Kind::IncomeO, 46, {22, 44, 45, 47}},
    {Kind::IncomeF, 6, {7, 8, 17, 39, 40, 42}},
    {Kind::IncomeF, 13, {8, 17, 39, 40, 42}},
    {Kind::IncomeF, 14, {8, 17, 39, 40, 42}},
    {Kind::IncomeF, 36, {38, 8, 17, 39, 40, 42}},
    {Kind::IncomeM, 3, {22, 40, 45, 47}},
    {Kind::IncomeM, 46, {22, 40, 45, 47}},
    // Cash flow.
    {Kind::Cash, 2, {5, 1, 33, 35}},
    {Kind::Cash, 3, {33, 35}},
    {Kind::Cash, 16, {1, 33, 35}},
    {Kind::Cash, 19, {18, 33, 35}},
    {Kind::Cash, 32, {24, 33, 35}},
    {Kind::Cash, 34, {33, 35}},
};

TEST_P(EditRewrites, ExactlyTheNamedSubtotalsInOrder)
{
    const EditCase& c = GetParam();
    const StatementDef& def = statementDef(c.kind);
    EXPECT_EQ(def.rewrittenBy(c.code), c.rewritten);

    // Marks every computed row in the table only: a row the edit rewrites loses its mark.
    StatementSheet sheet(def);
    // Loaded before the marks are written, so the sheet computes from zeros and the marks exist in
    // the table alone.
    sheet.load(table(c.kind));
    // No subtotal can come to 777 when a single 5 is typed among zeros, so a row that still holds
    // it was not written.
    const Decimal mark = 777;
    for (const Subtotal& s : def.subtotals)
        set(c.kind, s.code, Column::Targyev, mark);
    const ColumnOutcome out = type(sheet, c.code, Column::Targyev, 5);
    EXPECT_FALSE(out.overflow);
    EXPECT_EQ(table(c.kind).text(def.codeField), def.codeText(c.code)) << "left on the edited row";
    for (const Subtotal& s : def.subtotals) {
        const bool rewritten =
            std::find(c.rewritten.begin(), c.rewritten.end(), s.code) != c.rewritten.end();
        EXPECT_EQ(get(c.kind, s.code) != mark, rewritten) << "subtotal " << s.code;
    }
}

INSTANTIATE_TEST_SUITE_P(Statements, EditRewrites, ::testing::ValuesIn(editCases));

// --- values after edits ---

TEST_F(StatementTables, EditingVersionAUpdatesGroupSectionAndSideInAnyColumn)
{
    StatementSheet sheet(statementDef(Kind::BalanceA));
    sheet.load(table(Kind::BalanceA));
    // Each column is totalled by itself; were the amounts of an earlier column mixed in, the
    // second round would give more than 23 and 123.
    for (Column c : {Column::Elozo, Column::Mod, Column::Targyev}) {
        type(sheet, 4, c, 20);
        type(sheet, 5, c, 3);
        type(sheet, 11, c, 100);
        EXPECT_EQ(get(Kind::BalanceA, 2, c), Decimal(23));
        EXPECT_EQ(get(Kind::BalanceA, 10, c), Decimal(100));
        // Section 1 adds its groups, 23 from group 2 and 100 from group 10. The other side's
        // total, 109, must stay 0.
        EXPECT_EQ(get(Kind::BalanceA, 1, c), Decimal(123));
        EXPECT_EQ(get(Kind::BalanceA, 60, c), Decimal(123));
        EXPECT_EQ(get(Kind::BalanceA, 109, c), Decimal(0));
    }
}

// An "ebből" line repeats part of an amount that another line already holds, so adding it to a
// subtotal would count that part twice.
TEST_F(StatementTables, EbbolLinesChangeNoSubtotal)
{
    struct Case
    {
        Kind kind;
        int ebbol;
        int member; ///< a line of the same range, holding 10
    };
    for (const Case& c :
         {Case{Kind::BalanceA, 63, 62}, Case{Kind::BalanceA, 94, 93}, Case{Kind::BalanceB, 63, 62},
          Case{Kind::BalanceB, 102, 101}, Case{Kind::BalanceM, 59, 58}, Case{Kind::IncomeO, 8, 7},
          Case{Kind::IncomeF, 37, 36}, Case{Kind::Cash, 3, 2}}) {
        const StatementDef& def = statementDef(c.kind);
        StatementSheet sheet(def);
        sheet.load(table(c.kind));
        // Gives the subtotals a value first, so that both an added 1000 and a subtotal wrongly set
        // back would show up.
        type(sheet, c.member, Column::Targyev, 10);
        std::vector<Decimal> before;
        for (const Subtotal& s : def.subtotals)
            before.push_back(get(c.kind, s.code));
        type(sheet, c.ebbol, Column::Targyev, 1000);
        // before was filled in the order of def.subtotals, so the same index means the same row in
        // both.
        for (size_t i = 0; i < def.subtotals.size(); ++i)
            EXPECT_EQ(get(c.kind, def.subtotals[i].code), before[i])
                << nameOf(c.kind) << " " << c.ebbol << " changed " << def.subtotals[i].code;
        EXPECT_EQ(get(c.kind, c.ebbol), Decimal(1000));
    }
}

TEST_F(StatementTables, VersionBNetCurrentAssetsTurnNegative)
{
    StatementSheet sheet(statementDef(Kind::BalanceB));
    sheet.load(table(Kind::BalanceB));
    type(sheet, 3, Column::Targyev, 50);  // fixed assets
    type(sheet, 31, Column::Targyev, 10); // inventories
    type(sheet, 57, Column::Targyev, 5);  // prepayments
    type(sheet, 62, Column::Targyev, 30); // short-term liabilities
    type(sheet, 75, Column::Targyev, 4);  // accrued liabilities
    // Row 78 is 10 + 5 - 30 - 4 = -19, and row 79 adds the fixed assets: 50 - 19 = 31. A negative
    // result is kept as it is and not cut off at zero.
    EXPECT_EQ(get(Kind::BalanceB, 78), Decimal(10 + 5 - 30 - 4));
    EXPECT_EQ(get(Kind::BalanceB, 79), Decimal(50 + 10 + 5 - 30 - 4));
}

TEST_F(StatementTables, IncomeStatementsResultLines)
{
    StatementSheet o(statementDef(Kind::IncomeO));
    o.load(table(Kind::IncomeO));
    // Row 2 is typed before row 1 on purpose of no order: the subtotal 3 is 150 either way.
    type(o, 2, Column::Elozo, 50);
    type(o, 1, Column::Elozo, 100);
    EXPECT_EQ(get(Kind::IncomeO, 3, Column::Elozo), Decimal(150));
    for (int r : {22, 45, 47})
        EXPECT_EQ(get(Kind::IncomeO, r, Column::Elozo), Decimal(150)) << r;
    EXPECT_EQ(get(Kind::IncomeO, 44, Column::Elozo), Decimal(0));
    type(o, 13, Column::Elozo, 30); // material costs
    type(o, 46, Column::Elozo, 20); // tax
    type(o, 31, Column::Elozo, 7);  // financial income
    type(o, 41, Column::Elozo, 2);  // financial expenses
    // The 30 of costs lowers 150 to 120. The financial result is 7 - 2 = 5, which makes 125 before
    // tax, and the tax of 20 leaves 105 in row 47.
    EXPECT_EQ(get(Kind::IncomeO, 22, Column::Elozo), Decimal(120));
    EXPECT_EQ(get(Kind::IncomeO, 44, Column::Elozo), Decimal(5));
    EXPECT_EQ(get(Kind::IncomeO, 47, Column::Elozo), Decimal(105));

    StatementSheet f(statementDef(Kind::IncomeF));
    f.load(table(Kind::IncomeF));
    type(f, 1, Column::Targyev, 100);
    type(f, 4, Column::Targyev, 60);
    type(f, 9, Column::Targyev, 10);
    type(f, 13, Column::Targyev, 3);
    type(f, 15, Column::Targyev, 1);
    // Row 8 is 100 - 60 = 40. Row 17 then takes off 10, adds 3 and takes off 1, which gives 32;
    // row 42 is the same because nothing is entered between them.
    EXPECT_EQ(get(Kind::IncomeF, 8), Decimal(40));
    EXPECT_EQ(get(Kind::IncomeF, 17), Decimal(32));
    EXPECT_EQ(get(Kind::IncomeF, 42), Decimal(32));

    StatementSheet m(statementDef(Kind::IncomeM));
    m.load(table(Kind::IncomeM));
    // Row 3 is an input line in the micro version, while version O computes it. The results are
    // 100 - 30 = 70 and 8 - 2 = 6, together 76, and 76 - 9 = 67 at the end.
    type(m, 3, Column::Targyev, 100);
    type(m, 14, Column::Targyev, 30);
    type(m, 32, Column::Targyev, 8);
    type(m, 39, Column::Targyev, 2);
    type(m, 46, Column::Targyev, 9);
    EXPECT_EQ(get(Kind::IncomeM, 22), Decimal(70));
    EXPECT_EQ(get(Kind::IncomeM, 40), Decimal(6));
    EXPECT_EQ(get(Kind::IncomeM, 45), Decimal(76));
    EXPECT_EQ(get(Kind::IncomeM, 47), Decimal(67));
}

TEST_F(StatementTables, CashFlowSigns)
{
    StatementSheet sheet(statementDef(Kind::Cash));
    sheet.load(table(Kind::Cash));
    type(sheet, 2, Column::Targyev, 5);
    type(sheet, 4, Column::Targyev, 7);
    EXPECT_EQ(get(Kind::Cash, 5), Decimal(12));
    EXPECT_EQ(get(Kind::Cash, 1), Decimal(12)); // once, not twice
    // Row 16 is entered as a positive amount and deducted: 12 - 10 = 2.
    type(sheet, 16, Column::Targyev, 10);
    EXPECT_EQ(get(Kind::Cash, 1), Decimal(2));
    // Row 19 is deducted and row 20 added, so 18 goes from -10 to -10 + 4 = -6.
    type(sheet, 19, Column::Targyev, 10);
    EXPECT_EQ(get(Kind::Cash, 18), Decimal(-10));
    type(sheet, 20, Column::Targyev, 4);
    EXPECT_EQ(get(Kind::Cash, 18), Decimal(-6));
    type(sheet, 34, Column::Targyev, 1);
    // Row 33 adds the parts, 2 - 6 = -4, and row 35 adds the 1 of row 34 to that, giving -3.
    EXPECT_EQ(get(Kind::Cash, 33), Decimal(-4));
    EXPECT_EQ(get(Kind::Cash, 35), Decimal(-3));
}

// --- the full pass ---

class FullPass : public StatementTables, public ::testing::WithParamInterface<Kind>
{
};

/// Fills the input rows with distinct amounts and every computed row with garbage.
void scramble(tbl::WorkArea& w, const StatementDef& def)
{
    // One transaction covers the whole fill, which writes every column of every row.
    tbl::Transaction tx(w.database());
    int n = 0;
    for (w.goTop(); !w.eof(); w.skip()) {
        ++n;
        for (Column c : def.columns) {
            const bool input = def.isInputLevel(w.text(def.levelField));
            // Rows are 7 apart, which leaves room for the column number, so neither a swapped row
            // nor a swapped column goes unnoticed. Computed rows get a negative amount that the
            // pass has to replace.
            w.replace(fieldOf(c), input ? Decimal(n * 7 + int(c)) : Decimal(-4242));
        }
    }
    tx.commit();
}

// Two routes to the same totals are compared: one full pass over a table with wrong subtotals, and
// the same inputs typed one at a time into an empty one.
TEST_P(FullPass, RepairsWrongTotalsAsEditsFromZeroWould)
{
    const Kind kind = GetParam();
    const StatementDef& def = statementDef(kind);
    tbl::WorkArea& w = table(kind);
    scramble(w, def);

    // The same amounts typed one by one into a zeroed copy: the reference.
    std::vector<std::pair<int, std::vector<Decimal>>> inputs;
    // The inputs are copied out now, because the table is set to zero further down before they are
    // typed again.
    for (w.goTop(); !w.eof(); w.skip())
        if (def.isInputLevel(w.text(def.levelField))) {
            std::vector<Decimal> v;
            for (Column c : def.columns)
                v.push_back(w.number(fieldOf(c)));
            inputs.push_back({w.text(def.codeField).toInt(), v});
        }

    StatementSheet sheet(def);
    sheet.load(w); // the array holds the garbage too
    const PassOutcome out = sheet.fullPass(w);
    EXPECT_FALSE(out.overflow);
    EXPECT_FALSE(sheet.importal());
    // The pass goes through the whole table and must leave it on its first record.
    EXPECT_EQ(w.recno(), 1);
    // Keeps every row after the pass, inputs included, so the comparison also shows whether the
    // pass changed an amount that was typed.
    std::map<int, std::vector<Decimal>> passed;
    for (w.goTop(); !w.eof(); w.skip()) {
        std::vector<Decimal> v;
        for (Column c : def.columns)
            v.push_back(w.number(fieldOf(c)));
        passed[w.text(def.codeField).toInt()] = v;
    }

    for (Column c : def.columns)
        w.replaceAll(fieldOf(c), [](const tbl::WorkArea&) { return tbl::Value(0); });
    // A new sheet, loaded only after the table has been zeroed; the old one still holds the
    // amounts of the pass.
    StatementSheet typed(def);
    typed.load(w);
    tbl::Transaction tx(w.database());
    // Typed from the last line back to the first, so the result must not depend on the order of
    // the edits.
    for (auto it = inputs.rbegin(); it != inputs.rend(); ++it)
        for (size_t i = 0; i < def.columns.size(); ++i)
            type(typed, it->first, def.columns[i], it->second[i]);
    tx.commit();
    for (w.goTop(); !w.eof(); w.skip()) {
        const int code = w.text(def.codeField).toInt();
        for (size_t i = 0; i < def.columns.size(); ++i)
            EXPECT_EQ(w.number(fieldOf(def.columns[i])), passed[code][i])
                << nameOf(kind) << " row " << code;
    }
}

TEST_P(FullPass, TotalsAddUpTheInputRowsOfTheLayout)
{
    const Kind kind = GetParam();
    const StatementDef& def = statementDef(kind);
    tbl::WorkArea& w = table(kind);
    scramble(w, def);
    StatementSheet sheet(def);
    sheet.load(w);
    sheet.fullPass(w);

    // Independent of the formulas: the balance sheet's sides add up their input lines
    // (the "ebből" lines aside); the cash flow's change adds every line by its sign column.
    Decimal assets, liabilities, cashChange;
    for (w.goTop(); !w.eof(); w.skip()) {
        const int code = w.text(def.codeField).toInt();
        const Decimal v = w.number(u"targyev"_s);
        // Computed rows are left out because they would count their inputs again, and the "ebből"
        // lines because their amounts are part of another line.
        if (!def.isInputLevel(w.text(def.levelField)) ||
            std::find(def.ebbol.begin(), def.ebbol.end(), code) != def.ebbol.end())
            continue;
        // totals holds the codes of the two side totals. Lines with a code below the first belong
        // to the assets: in version A, 5 comes before 60, while 62 goes to the other side.
        if (def.totals)
            (code < def.totals->first ? assets : liabilities) += v;
        // The sign is taken from the row's own elo field in the table and not from the formulas
        // under test.
        if (kind == Kind::Cash)
            cashChange += w.text(u"elo"_s) == "-"_L1 ? -v : v;
    }
    if (def.totals) {
        EXPECT_EQ(get(kind, def.totals->first), assets);
        EXPECT_EQ(get(kind, def.totals->second), liabilities);
    }
    if (kind == Kind::Cash) {
        EXPECT_EQ(get(kind, 35), cashChange);
    }
}

// The last argument names each run by its kind, so a failure reads as "IM" or "Cash" and not as a
// number.
INSTANTIATE_TEST_SUITE_P(Statements, FullPass,
                         ::testing::Values(Kind::BalanceA, Kind::BalanceB, Kind::BalanceM,
                                           Kind::IncomeO, Kind::IncomeF, Kind::IncomeM, Kind::Cash),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

TEST_F(StatementTables, FullPassWarnsOfPositiveUnpaidCapitalPerColumn)
{
    for (auto [kind, line] : {std::pair{Kind::BalanceA, 64}, std::pair{Kind::BalanceB, 103}}) {
        // The sheet is not loaded here: the pass has to take the amounts from the table it is
        // given, which is why each set() below counts without a new load.
        StatementSheet sheet(statementDef(kind));
        set(kind, line, Column::Elozo, 1);
        EXPECT_EQ(sheet.fullPass(table(kind)).unpaidCapitalWarnings, 1);
        set(kind, line, Column::Mod, 2);
        set(kind, line, Column::Targyev, 3);
        // One warning for each column with a positive amount; all three are positive now.
        EXPECT_EQ(sheet.fullPass(table(kind)).unpaidCapitalWarnings, 3);
        set(kind, line, Column::Elozo, -1);
        // A negative amount is the expected sign for this line, so only the other two columns
        // still warn.
        EXPECT_EQ(sheet.fullPass(table(kind)).unpaidCapitalWarnings, 2);
        // Typed, it warns too, and the amount stays.
        const ColumnOutcome typed = type(sheet, line, Column::Targyev, 5);
        EXPECT_TRUE(typed.unpaidCapitalWarning);
        EXPECT_EQ(get(kind, line), Decimal(5));
    }
}

TEST_F(StatementTables, MicroLoadsByDisplayCode)
{
    set(Kind::BalanceM, 52, Column::Targyev, 9);
    set(Kind::BalanceM, 102, Column::Elozo, 4);
    // Loaded after the amounts are set. Row 102 is a total, and its stored 4 is taken over without
    // being recomputed, although no line adds up to it.
    StatementSheet sheet(statementDef(Kind::BalanceM));
    sheet.load(table(Kind::BalanceM));
    EXPECT_EQ(sheet.amount(52, Column::Targyev), Decimal(9));
    EXPECT_EQ(sheet.amount(102, Column::Elozo), Decimal(4));
    // The neighbouring code stays zero, so the amounts have not slipped by a row.
    EXPECT_EQ(sheet.amount(53, Column::Targyev), Decimal(0));
}

// --- overflow ---

TEST_F(StatementTables, OverflowingTotalIsKeptFlaggedAndRefusedAtExit)
{
    const StatementDef& def = statementDef(Kind::BalanceA);
    StatementSheet sheet(def);
    sheet.load(table(Kind::BalanceA));
    EXPECT_FALSE(type(sheet, 3, Column::Targyev, 999'999'999).overflowMessage);
    // Each line fits in nine digits, but their sum, 1'999'999'998, does not. It is stored in full
    // all the same; only the shown text is replaced.
    const ColumnOutcome out = type(sheet, 4, Column::Targyev, 999'999'999);
    EXPECT_TRUE(out.overflow);
    EXPECT_TRUE(out.overflowMessage);
    for (int row : {2, 1, 60}) {
        EXPECT_EQ(get(Kind::BalanceA, row), Decimal(1'999'999'998)) << row;
        // Looks at the current row, which the get() just above has placed on the total.
        EXPECT_TRUE(table(Kind::BalanceA).overflow(u"targyev"_s)) << row;
        EXPECT_EQ(shownAmount(get(Kind::BalanceA, row), true), u"*********"_s);
    }
    EXPECT_EQ(get(Kind::BalanceA, 3), Decimal(999'999'999));
    EXPECT_EQ(get(Kind::BalanceA, 4), Decimal(999'999'999));
    tbl::WorkArea& w = table(Kind::BalanceA);
    w.seek("004");
    // Rows 001, 002 and 060 are all too large; the check names the first by code, not the first
    // one computed.
    EXPECT_EQ(firstOversized(def, w), std::optional<QString>(u"001"_s)) << "the first in order";
    EXPECT_EQ(w.text(u"mkod"_s), u"004"_s) << "the check keeps the row";

    // Leaving the cell again with the total still too large repeats the message; once the
    // amount is lowered the sheet may close.
    EXPECT_TRUE(sheet.recompute(w, Column::Targyev).overflowMessage);
    EXPECT_FALSE(type(sheet, 4, Column::Targyev, 0).overflowMessage);
    EXPECT_EQ(firstOversized(def, w), std::nullopt);
}

TEST_F(StatementTables, TotalBelowTheLowerBoundIsFlaggedSilentlyAndRefusedAtExit)
{
    const StatementDef& def = statementDef(Kind::IncomeO);
    StatementSheet sheet(def);
    sheet.load(table(Kind::IncomeO));
    // -99'999'999 is the lowest amount that fits, as the minus sign takes one of the nine places.
    // One less makes -100'000'000, which is too long.
    type(sheet, 1, Column::Mod, -99'999'999);
    const ColumnOutcome out = type(sheet, 2, Column::Mod, -1);
    EXPECT_TRUE(out.overflow);
    EXPECT_FALSE(out.overflowMessage) << "no message for a negative amount";
    EXPECT_EQ(get(Kind::IncomeO, 3, Column::Mod), Decimal(-100'000'000));
    EXPECT_EQ(firstOversized(def, table(Kind::IncomeO)), std::optional<QString>(u"03"_s));
}

TEST_F(StatementTables, NoOverflowMessageWhileImporting)
{
    StatementSheet sheet(statementDef(Kind::Cash));
    sheet.load(table(Kind::Cash));
    type(sheet, 2, Column::Elozo, 999'999'999);
    // Importing silences the message only; the flag, the stored totals and the check at exit stay
    // as they are.
    sheet.setImportal(true);
    const ColumnOutcome out = type(sheet, 4, Column::Elozo, 1);
    EXPECT_TRUE(out.overflow);
    EXPECT_FALSE(out.overflowMessage);
    for (int row : {5, 1, 33, 35})
        EXPECT_EQ(get(Kind::Cash, row, Column::Elozo), Decimal(1'000'000'000)) << row;
    // Row 5 is computed before row 1, but the check goes by code and so names 01.
    EXPECT_EQ(firstOversized(statementDef(Kind::Cash), table(Kind::Cash)),
              std::optional<QString>(u"01"_s));
}

TEST_F(StatementTables, MicroModificationsAreNotChecked)
{
    for (Kind kind : {Kind::BalanceM, Kind::IncomeM}) {
        const StatementDef& def = statementDef(kind);
        tbl::WorkArea& w = table(kind);
        w.goTop();
        // Written straight to the table, since firstOversized() reads stored amounts and needs no
        // sheet. The same amount in the prior year's column is found, so only the modification
        // column is exempt.
        w.replace(u"mod"_s, Decimal(1'500'000'000));
        EXPECT_EQ(firstOversized(def, w), std::nullopt) << nameOf(kind);
        w.replace(u"elozo"_s, Decimal(1'500'000'000));
        EXPECT_NE(firstOversized(def, w), std::nullopt) << nameOf(kind);
    }
}

// --- the balance check ---

TEST_F(StatementTables, BalanceComparesPreviousAndCurrentYearNotModifications)
{
    struct Case
    {
        Kind kind;
        // One input line from each side; the same amount in both must bring the sheet back into
        // balance.
        int asset, liability;
    };
    for (const Case& c :
         {Case{Kind::BalanceA, 3, 62}, Case{Kind::BalanceB, 3, 101}, Case{Kind::BalanceM, 2, 58}}) {
        const StatementDef& def = statementDef(c.kind);
        StatementSheet sheet(def);
        sheet.load(table(c.kind));
        tbl::WorkArea& w = table(c.kind);
        // An empty sheet, with zero on both sides, counts as balanced.
        EXPECT_TRUE(balanced(def, w));
        type(sheet, c.asset, Column::Targyev, 10);
        EXPECT_FALSE(balanced(def, w)) << nameOf(c.kind);
        type(sheet, c.liability, Column::Targyev, 10);
        EXPECT_TRUE(balanced(def, w));
        // The current year agrees at this point, so the difference of 3 in the previous year alone
        // has to be enough.
        type(sheet, c.asset, Column::Elozo, 3);
        EXPECT_FALSE(balanced(def, w)) << "previous year differs";
        type(sheet, c.liability, Column::Elozo, 3);
        if (c.kind != Kind::BalanceM) {
            type(sheet, c.asset, Column::Mod, 8);
            EXPECT_TRUE(balanced(def, w)) << "modifications are not compared";
        }
        // balanced() must leave the table on the row last typed. That is the asset line for A and
        // B, whose last edit was the modification, and the liability line for the micro sheet.
        EXPECT_EQ(w.text(u"mkod"_s),
                  def.codeText(c.kind == Kind::BalanceM ? c.liability : c.asset));
    }
    EXPECT_TRUE(balanced(statementDef(Kind::Cash), table(Kind::Cash)));
}

// The two registers are separate: O is no balance sheet and A no income statement, while M is
// valid in both. An unknown or empty letter gives no kind and not a default one.
TEST(StatementVersions, LettersOfTheClientRegister)
{
    EXPECT_EQ(balanceSheetKind(u"A"_s), Kind::BalanceA);
    EXPECT_EQ(balanceSheetKind(u"B"_s), Kind::BalanceB);
    EXPECT_EQ(balanceSheetKind(u"M"_s), Kind::BalanceM);
    EXPECT_EQ(balanceSheetKind(u""_s), std::nullopt);
    EXPECT_EQ(balanceSheetKind(u"O"_s), std::nullopt);
    EXPECT_EQ(incomeStatementKind(u"O"_s), Kind::IncomeO);
    EXPECT_EQ(incomeStatementKind(u"F"_s), Kind::IncomeF);
    EXPECT_EQ(incomeStatementKind(u"M"_s), Kind::IncomeM);
    EXPECT_EQ(incomeStatementKind(u"A"_s), std::nullopt);
}

// The second argument decides whether zero is shown as an empty cell or as "0". The limit of nine
// counts digits and the minus sign but not the dots, so "-99.999.999" still fits, and one step
// beyond either bound gives nine asterisks.
TEST(StatementAmounts, ShownGroupedZeroAndOverflow)
{
    EXPECT_EQ(shownAmount(1234567, false), u"1.234.567"_s);
    EXPECT_EQ(shownAmount(-99'999'999, false), u"-99.999.999"_s);
    EXPECT_EQ(shownAmount(999'999'999, true), u"999.999.999"_s);
    EXPECT_EQ(shownAmount(0, true), u""_s);
    EXPECT_EQ(shownAmount(0, false), u"0"_s);
    EXPECT_EQ(shownAmount(1'000'000'000, false), u"*********"_s);
    EXPECT_EQ(shownAmount(-100'000'000, false), u"*********"_s);
}

} // namespace
