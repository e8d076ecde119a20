/*
 * Checks how statement rows are chosen and shaped for screen and print. keszitSelects decides
 * about a single row from its level, its three amounts and the rows and years options; keszitMerl
 * and keszitEredm return cursors whose rows follow the same rules, sorted by row code, with a tip
 * column added and a column set that depends on version, options and caller. hasModifications and
 * printGlobals work on such a cursor, so they see the selected rows only. The tables are small
 * enough for each expected list to be worked out by hand.
 */
#include "statements/export/keszit.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

using namespace statements;
using tbl::Decimal;
using tbl::Fields;

namespace {

// Level "1" is a detail row, "2" to "5" are main rows. For example, a detail row with amounts
// 7/0/0 and rows option 1 is left out with years option 1, because targyev is 0, but printed with
// years option 2, because elozo is not. Negative amounts count as well: only zero means empty.
TEST(KeszitSelects, RowsAndYearsOptions)
{
    const struct
    {
        const char* level;
        int elozo, mod, targyev;
        int sorok, evek;
        bool printed;
    } cases[] = {
        // main rows: always with rows options 1 and 2, even when all amounts are 0
        {"5", 0, 0, 0, 1, 1, true},
        {"4", 0, 0, 0, 1, 2, true},
        {"2", 0, 0, 0, 2, 1, true},
        {"3", 0, 0, 0, 2, 2, true},
        // detail rows, rows option 1: the current year decides with years option 1 ...
        {"1", 0, 0, 5, 1, 1, true},
        {"1", 7, 0, 0, 1, 1, false},
        {"1", 0, 3, 0, 1, 1, false},
        {"1", 0, 0, 0, 1, 1, false},
        // ... any of the three amounts with years option 2
        {"1", 7, 0, 0, 1, 2, true},
        {"1", 0, -3, 0, 1, 2, true},
        {"1", 0, 0, -1, 1, 2, true},
        {"1", 0, 0, 0, 1, 2, false},
        // rows option 2: main rows only
        {"1", 9, 9, 9, 2, 1, false},
        {"1", 9, 9, 9, 2, 2, false},
        // rows option 3: every row
        {"1", 0, 0, 0, 3, 1, true},
        {"1", 0, 0, 0, 3, 2, true},
        {"5", 0, 0, 0, 3, 2, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keszitSelects(c.level, c.elozo, c.mod, c.targyev, c.sorok, c.evek), c.printed)
            << "level " << c.level << " amounts " << c.elozo << "/" << c.mod << "/" << c.targyev
            << " rows " << c.sorok << " years " << c.evek;
}

/// A small balance sheet and income statement in a real database, stored out of order.
class Keszit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_db = tbl::Database::create(m_folder.file("k.db"));
        // The mkod tag sorts by the row code, while the kod tag sorts by mszam.
        m_db->createTable(tbl::TableDef("merlega")
                              .text("mkod", 3)
                              .text("mszint", 1)
                              .text("csop1", 1)
                              .text("csop2", 2)
                              .text("szam", 7)
                              .text("mszam", 6)
                              .text("mnev", 100)
                              .text("mnev2", 100)
                              .text("mnev3", 100)
                              .number("elozo", 9)
                              .number("mod", 9)
                              .number("targyev", 9)
                              .tag("mkod", "mkod")
                              .tag("kod", "mszam"));
        tbl::WorkArea& m = m_session.use(m_db, "merlega");
        // Each detail row has exactly one amount: "003" only elozo, "002" only targyev, "004" only
        // mod. This shows which amount an option looks at. The main rows "001" and "005" are all
        // zero and can be selected by their level alone. The leading blanks in szam are part of
        // the data.
        const struct
        {
            const char *mkod, *mszint, *szam, *mszam, *mnev;
            int elozo, mod, targyev;
        } rows[] = {
            {"003", "1", "   2.", "AI2", "Kísérleti fejlesztés", 4, 0, 0},
            {"001", "5", "A.", "A", "Befektetett eszközök", 0, 0, 0},
            {"002", "1", "   1.", "AI1", "Alapítás", 0, 0, 10},
            {"004", "1", "   3.", "AI3", "Vagyoni értékű jogok", 0, 2, 0},
            {"005", "4", " II.", "AII", "Tárgyi eszközök", 0, 0, 0},
        };
        for (const auto& r : rows)
            m.append(Fields{{"mkod", r.mkod},
                            {"mszint", r.mszint},
                            {"csop1", "1"},
                            {"csop2", "02"},
                            {"szam", r.szam},
                            {"mszam", r.mszam},
                            {"mnev", QString::fromUtf8(r.mnev)},
                            {"mnev2", "en"},
                            {"mnev3", "de"},
                            {"elozo", r.elozo},
                            {"mod", r.mod},
                            {"targyev", r.targyev}});
        // Leaves the area in kod order on its third row, "AI2", so that a changed order or
        // position can be noticed after a cursor was built.
        m.setOrder("kod");
        m.goTop();
        m.skip(2);
    }

    // Collects one column from top to end. The cursor is taken by value, so a const cursor can be
    // passed although the loop has to move it; a cursor without rows gives an empty list.
    static QStringList column(tbl::Cursor c, const QString& name)
    {
        QStringList out;
        for (c.goTop(); !c.eof(); c.skip())
            out << c.value(name).toString();
        return out;
    }

    TempFolder m_folder;
    std::shared_ptr<tbl::Database> m_db;
    tbl::DataSession m_session;
};

TEST_F(Keszit, TheBalanceSheetCursorSelectsRowsInRowOrderAndKeepsTheTable)
{
    tbl::WorkArea& m = m_session.area("merlega");
    // The cursors are built from this same work area, which must afterwards have the order and
    // record it had before.
    const qint64 at = m.recno();
    const struct
    {
        int sorok, evek;
        QStringList mkodNames;
    } cases[] = {
        {1, 1, {"A.", "   1.", " II."}},
        {1, 2, {"A.", "   1.", "   2.", "   3.", " II."}},
        {2, 1, {"A.", " II."}},
        {2, 2, {"A.", " II."}},
        {3, 1, {"A.", "   1.", "   2.", "   3.", " II."}},
    };
    for (const auto& c : cases) {
        // PrintOptions holds language, rows and years in that order. With 1/1, only "   1." joins
        // the two main rows, as its targyev is 10; with 1/2, elozo 4 and mod 2 bring in the other
        // two detail rows.
        const tbl::Cursor cur = keszitMerl(m, "A", PrintOptions{1, c.sorok, c.evek});
        EXPECT_EQ(column(cur, "szam"), c.mkodNames) << c.sorok << "/" << c.evek;
        // tip repeats the version letter in every selected row.
        EXPECT_EQ(column(cur, "tip"), QStringList(c.mkodNames.size(), "A"));
    }
    EXPECT_EQ(m.order(), "kod");
    EXPECT_EQ(m.recno(), at);
}

TEST_F(Keszit, TheBalanceSheetCursorsColumnsFollowVersionOptionsAndCaller)
{
    tbl::WorkArea& m = m_session.area("merlega");
    // The full column set in cursor order. Only sznev and mszam are ever missing in the cases
    // below.
    const QStringList all = {"tip",  "mszint", "szam",  "mszam", "sznev", "csop1",  "csop2",
                             "mnev", "mnev2",  "mnev3", "elozo", "mod",   "targyev"};
    auto without = [&](QStringList drop) {
        QStringList c = all;
        for (const QString& d : drop)
            c.removeAll(d);
        return c;
    };
    // The column set is not fixed, so a reader of sznev or mszam has to know the combination it
    // asked for. Version "A" with 1/2 has both for the screen and neither for the print dialog,
    // while "M" keeps both in the dialog with rows option 1. "B" has no sznev in these cases and
    // also loses mszam on the screen with 1/2.
    const struct
    {
        const char* version;
        int sorok, evek;
        CursorFor who;
        QStringList columns;
    } cases[] = {
        {"A", 1, 1, CursorFor::Screen, all},
        {"A", 1, 2, CursorFor::Screen, all},
        {"M", 1, 2, CursorFor::Screen, all},
        {"A", 2, 2, CursorFor::Screen, without({"sznev"})},
        {"M", 3, 1, CursorFor::Screen, without({"sznev"})},
        {"B", 1, 1, CursorFor::Screen, without({"sznev"})},
        {"B", 1, 2, CursorFor::Screen, without({"sznev", "mszam"})},
        {"B", 2, 2, CursorFor::Screen, without({"sznev"})},
        {"B", 3, 1, CursorFor::Screen, without({"sznev"})},
        {"A", 1, 2, CursorFor::PrintDialog, without({"sznev", "mszam"})},
        {"B", 1, 1, CursorFor::PrintDialog, without({"sznev", "mszam"})},
        {"M", 1, 1, CursorFor::PrintDialog, all},
        {"M", 2, 2, CursorFor::PrintDialog, without({"sznev"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keszitMerl(m, c.version, PrintOptions{1, c.sorok, c.evek}, c.who).columns(),
                  c.columns)
            << c.version << " " << c.sorok << "/" << c.evek << " " << int(c.who);
}

TEST_F(Keszit, SznevIsTheTrimmedNumberABlankAndTheName)
{
    // Version "M" with rows option 1 is a combination that has sznev, and years option 2 selects
    // all five rows. From "   2." and the name comes "2. Kísérleti fejlesztés": the indent goes
    // and one blank joins the parts.
    const tbl::Cursor cur =
        keszitMerl(m_session.area("merlega"), "M", PrintOptions{1, 1, 2}, CursorFor::Screen);
    EXPECT_EQ(column(cur, "sznev"),
              (QStringList{"A. Befektetett eszközök", "1. Alapítás", "2. Kísérleti fejlesztés",
                           "3. Vagyoni értékű jogok", "II. Tárgyi eszközök"}));
}

TEST_F(Keszit, ModificationsOnlyInLeftOutDetailRowsDoNotCount)
{
    // Only row "004" has a modification, mod 2, and it is a detail row. Options 1/2 select it, so
    // the answer is true; 2/2 leave just the main rows, whose mod is 0, so it is false.
    tbl::WorkArea& m = m_session.area("merlega");
    EXPECT_TRUE(hasModifications(keszitMerl(m, "A", PrintOptions{1, 1, 2})));
    EXPECT_FALSE(hasModifications(keszitMerl(m, "A", PrintOptions{1, 2, 2})));
    EXPECT_FALSE(hasModifications(keszitMerl(m, "A", PrintOptions{1, 1, 1})))
        << "the row with a modification has no current-year amount";
    // The three options are passed on as they are, while pmodos comes from the cursor. Rows option
    // 3 takes in row "004" even with years option 1, hence true.
    const PrintGlobals g = printGlobals(PrintOptions{3, 3, 1}, keszitMerl(m, "A", {3, 3, 1}));
    EXPECT_EQ(g.pnyelv, 3);
    EXPECT_EQ(g.psorok, 3);
    EXPECT_EQ(g.pevek, 1);
    EXPECT_TRUE(g.pmodos);
}

TEST_F(Keszit, TheIncomeStatementCursorHasItsRowCodeAsTheCallerAsks)
{
    // This table has the ekod tag alone, and its code column is eszam; there is no counterpart to
    // sznev here.
    m_db->createTable(tbl::TableDef("eredmko")
                          .text("ekod", 2)
                          .text("eszint", 1)
                          .text("szam", 7)
                          .text("eszam", 5)
                          .text("ernev", 110)
                          .text("mnev2", 90)
                          .text("mnev3", 85)
                          .number("elozo", 9)
                          .number("mod", 9)
                          .number("targyev", 9)
                          .tag("ekod", "ekod"));
    tbl::WorkArea& e = m_session.use(m_db, "eredmko");
    // Stored in the order 03, 01, 02 to show the sorting by ekod. Amounts not given here count as
    // zero in the selection.
    e.append(Fields{{"ekod", "03"}, {"eszint", "3"}, {"szam", "I."}, {"ernev", "Árbevétel"}});
    e.append(Fields{{"ekod", "01"}, {"eszint", "1"}, {"szam", "01."}, {"targyev", 5}});
    e.append(Fields{{"ekod", "02"}, {"eszint", "1"}, {"szam", "02."}, {"elozo", 5}});
    const QStringList all = {"tip",   "eszint", "szam",  "eszam", "ernev",
                             "mnev2", "mnev3",  "elozo", "mod",   "targyev"};
    QStringList noCode = all;
    noCode.removeAll("eszam");
    EXPECT_EQ(keszitEredm(e, "O", {1, 1, 2}).columns(), all);
    // The print dialog loses eszam for "O" but keeps it for "M", as with mszam in the balance
    // sheet.
    EXPECT_EQ(keszitEredm(e, "O", {1, 1, 2}, CursorFor::PrintDialog).columns(), noCode);
    EXPECT_EQ(keszitEredm(e, "M", {1, 1, 2}, CursorFor::PrintDialog).columns(), all);
    // With years option 1, row "02." drops out because it has only elozo 5; "I." has no amounts
    // but stays as a main row of level 3.
    EXPECT_EQ(column(keszitEredm(e, "F", {1, 1, 1}), "szam"), (QStringList{"01.", "I."}));
    EXPECT_EQ(column(keszitEredm(e, "F", {1, 1, 2}), "szam"), (QStringList{"01.", "02.", "I."}));
    // tip follows the version argument and not the table: "F" is passed here over eredmko.
    EXPECT_EQ(column(keszitEredm(e, "F", {1, 1, 2}), "tip"), (QStringList{"F", "F", "F"}));
}

} // namespace
