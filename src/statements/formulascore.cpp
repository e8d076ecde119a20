// The fixed formulas of every statement version, as data. Each subtotal lists its
// operands and the display codes whose edit rewrites it; the list order is the order in
// which one edit rewrites them.

#include "statements/statementcore.h"

#include "database/openercore.h"

using namespace Qt::StringLiterals;

namespace statements {
namespace {

using Range = std::pair<int, int>;

std::vector<Term> plus(std::initializer_list<int> codes)
{
    std::vector<Term> t;
    for (int c : codes)
        t.push_back({c, +1});
    return t;
}

// Both ends count: plusRange(3, 9) gives the seven terms 3 to 9. A from above to gives no terms.
std::vector<Term> plusRange(int from, int to)
{
    std::vector<Term> t;
    for (int c = from; c <= to; ++c)
        t.push_back({c, +1});
    return t;
}

/// A total recomputed when one of its members changes.
Subtotal group(int code, std::vector<Term> terms)
{
    // Each operand becomes its own one-code trigger range, so group(3, plus({1, 2})) gets the
    // triggers {1, 1} and {2, 2}, and a code left out of the sum does not trigger it.
    Subtotal s{code, std::move(terms), {}};
    for (const Term& t : s.terms)
        s.triggers.push_back({t.code, t.code});
    return s;
}

/// A result line recomputed after every edit.
Subtotal always(int code, std::vector<Term> terms)
{
    // The empty trigger list is what marks the row as recomputed after every edit. Such a row must
    // stand after the subtotals it reads, or it would add up their old values.
    return Subtotal{code, std::move(terms), {}};
}

/// The names every balance sheet shares, with those of its version.
KindNames balanceNames(KindNames n)
{
    n.itemField = u"mszam"_s;
    n.xmlField = u"mxml"_s;
    n.nameField = u"mnev"_s;
    n.takeOver = u"Mérleg átvétele a könyvelő programból"_s;
    n.bookFileDos = n.bookFile;
    // The emptiness of darkRedLevels decides for all three level strings. A version with its own
    // looks, as balanceM has, must therefore give all three, since yellowLevels and boldLevels are
    // not tested.
    if (n.darkRedLevels.isEmpty()) { // the looks of versions A and B
        n.darkRedLevels = u"2456"_s;
        n.yellowLevels = u"56"_s;
        n.boldLevels = u"456"_s;
    }
    return n;
}

/// The names every income statement shares, with those of its version.
KindNames incomeNames(KindNames n)
{
    n.itemField = u"eszam"_s;
    n.xmlField = u"exml"_s;
    n.nameField = u"ernev"_s;
    n.takeOver = u"Eredménykimutatás átvétele a könyvelő programból"_s;
    n.bookFileDos = n.bookFile;
    // Set without a test, unlike in balanceNames, so level strings given by an income version
    // would be lost.
    n.darkRedLevels = u"234"_s;
    n.yellowLevels = u"4"_s;
    n.boldLevels = u"34"_s;
    return n;
}

// Attaches the names last, because balanceSheet and incomeStatement leave that member at its
// default.
StatementDef named(StatementDef def, KindNames names)
{
    def.names = std::move(names);
    return def;
}

// These are filled at program start, so statementDef must not be called from another file's static
// initialiser, where they could still be empty.
const std::vector<Column> kAllColumns{Column::Elozo, Column::Mod, Column::Targyev};
const std::vector<Column> kNoModColumns{Column::Elozo, Column::Targyev};

// The members are filled by position, so a member added to StatementDef before names has to be
// added here, in incomeStatement and in cash alike.
StatementDef balanceSheet(Kind kind, const QString& table, const std::vector<Column>& columns,
                          std::vector<int> ebbol, std::vector<Subtotal> subtotals,
                          std::optional<int> unpaidCapital, std::pair<int, int> totals)
{
    return StatementDef{kind,
                        table,
                        u"mkod"_s,
                        u"mszint"_s,
                        3,
                        111,
                        u"123"_s,
                        u"123"_s,
                        columns,
                        columns,
                        std::move(ebbol),
                        std::move(subtotals),
                        unpaidCapital,
                        totals};
}

StatementDef incomeStatement(Kind kind, const QString& table, const std::vector<Column>& columns,
                             std::vector<int> ebbol, std::vector<Subtotal> subtotals)
{
    return StatementDef{kind,
                        table,
                        u"ekod"_s,
                        u"eszint"_s,
                        2,
                        64,
                        u"12"_s,
                        u"12"_s,
                        columns,
                        columns,
                        std::move(ebbol),
                        std::move(subtotals),
                        std::nullopt,
                        std::nullopt};
}

/// The assets side, the same in versions A and B.
std::vector<Subtotal> assetsAB()
{
    // Parts come before the sums that read them. An edit of code 40 rewrites 37 (range 38 to 45),
    // then 29 (31 to 55) and last 60 (3 to 59); with 60 placed earlier it would still add the old
    // 29. A higher total's range spans the rows beneath its operands too, since an edit names the
    // changed row and not the subtotals it alters.
    return {
        {2, plusRange(3, 9), {{3, 9}}},           {10, plusRange(11, 17), {{11, 17}}},
        {18, plusRange(19, 28), {{19, 28}}},      {1, plus({2, 10, 18}), {{3, 28}}},
        {30, plusRange(31, 36), {{31, 36}}},      {37, plusRange(38, 45), {{38, 45}}},
        {46, plusRange(47, 52), {{47, 52}}},      {53, plus({54, 55}), {{54, 55}}},
        {29, plus({30, 37, 46, 53}), {{31, 55}}}, {56, plus({57, 58, 59}), {{57, 59}}},
        {60, plus({1, 29, 56}), {{3, 59}}},
    };
}

StatementDef balanceA()
{
    std::vector<Subtotal> s = assetsAB();
    // Row 68 stands before 61 because 61 adds it: an edit of 69 rewrites 68, then 61, then 109.
    // Rows 69 and 70 are not operands of 61, as they already count through 68. Rows 63 and 94 are
    // the ebbol codes and stand in no sum.
    const std::vector<Subtotal> liabilities{
        {68, plus({69, 70}), {{69, 70}}},
        {61, plus({62, 64, 65, 66, 67, 68, 71}), {{62, 71}}},
        {72, plus({73, 74, 75}), {{73, 75}}},
        {77, plusRange(78, 81), {{78, 81}}},
        {82, plusRange(83, 91), {{83, 91}}},
        {92, plus({93, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104}), {{93, 93}, {95, 104}}},
        {76, plus({77, 82, 92}), {{78, 104}}},
        {105, plus({106, 107, 108}), {{106, 108}}},
        {109, plus({61, 72, 76, 105}), {{62, 108}}},
    };
    s.insert(s.end(), liabilities.begin(), liabilities.end());
    return named(balanceSheet(Kind::BalanceA, u"merlega"_s, kAllColumns, {63, 94}, std::move(s), 64,
                              {60, 109}),
                 balanceNames({.nameHeader = u"M   É   R   L   E   G         \"A\""_s,
                               .caption = u"%1    -    M É R L E G    \"A\""_s,
                               .version = u"A"_s,
                               .bookFile = u"merleg6a.dbf"_s,
                               .obrAccepted = u"M_51"_s,
                               .obrRefused = u"M_28"_s,
                               .sheetFile = u"merleg_a.xls"_s}));
}

StatementDef balanceB()
{
    std::vector<Subtotal> s = assetsAB();
    // Row 107 precedes 100, and rows 81 and 91 precede 80, as they are operands there. An edit of
    // 108 rewrites 107, 100 and 111, then the two rows that follow every edit. With 29 at 500, 56
    // at 20, 61 at 300 and 74 at 40, row 78 becomes 180; with row 1 at 1000, row 79 becomes 1180.
    const std::vector<Subtotal> liabilities{
        {61, plus({62, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73}), {{62, 73}}},
        {74, plus({75, 76, 77}), {{75, 77}}},
        {81, plusRange(82, 90), {{82, 90}}},
        {91, plusRange(92, 95), {{92, 95}}},
        {80, plus({81, 91}), {{82, 95}}},
        {96, plus({97, 98, 99}), {{97, 99}}},
        {107, plus({108, 109}), {{108, 109}}},
        {100, plus({101, 103, 104, 105, 106, 107, 110}), {{101, 110}}},
        {111, plus({61, 74, 80, 96, 100}), {{62, 110}}},
        // F. and G. follow every edit on either side, after the side total.
        always(78, {{29, +1}, {56, +1}, {61, -1}, {74, -1}}),
        always(79, plus({1, 78})),
    };
    // The assets have to come first here, because row 78 reads 29 and 56 and row 79 reads 1.
    s.insert(s.end(), liabilities.begin(), liabilities.end());
    return named(balanceSheet(Kind::BalanceB, u"merlegb"_s, kAllColumns, {63, 102}, std::move(s),
                              103, {60, 111}),
                 balanceNames({.nameHeader = u"M   É   R   L   E   G           \"B\""_s,
                               .caption = u"%1    -    M É R L E G    \"B\""_s,
                               .version = u"B"_s,
                               .bookFile = u"merleg6b.dbf"_s,
                               .obrAccepted = u"M_32"_s,
                               .obrRefused = u"M_31"_s,
                               .sheetFile = u"merleg_b.xls"_s}));
}

StatementDef balanceM()
{
    // Rows 2, 10 and 18 have no formula of their own in this version, so row 1 adds them as
    // entered: an edit of 10 rewrites 1 and then 56. Code 59 is inside the trigger range of 57 but
    // not in its sum, so its edit leaves that total's value unchanged.
    std::vector<Subtotal> s{
        {1, plus({2, 10, 18}), {{2, 2}, {10, 10}, {18, 18}}},
        {27, plus({28, 35, 43, 49}), {{28, 28}, {35, 35}, {43, 43}, {49, 49}}},
        {56, plus({1, 27, 52}), {{2, 52}}},
        {57, plus({58, 60, 61, 62, 63, 67}), {{58, 67}}},
        {72, plus({73, 77, 86}), {{73, 73}, {77, 77}, {86, 86}}},
        {102, plus({57, 68, 72, 98}), {{58, 98}}},
    };
    return named(balanceSheet(Kind::BalanceM, u"merlegm"_s, kNoModColumns, {59}, std::move(s),
                              std::nullopt, {56, 102}),
                 balanceNames({.nameHeader = u"M I K R O G A Z D Á L K O D Ó I "_s,
                               .caption = u"%1    -    M É R L E G    Mikrogazdálkodói"_s,
                               .version = u"M"_s,
                               .bookFile = u"merleg6m.dbf"_s,
                               .obrAccepted = u"M_57"_s,
                               .obrRefused = u"M_31"_s,
                               .sheetFile = u"merleg_m.xls"_s,
                               .darkRedLevels = u"23456"_s,
                               .yellowLevels = u"356"_s,
                               .boldLevels = u"3456"_s}));
}

StatementDef incomeO()
{
    // The groups stand first because the result rows read them on every edit. With 3, 6 and 7 at
    // 1000, 50 and 30, and 14, 18, 19 and 20 at 400, 300, 80 and 60, row 22 is 1080 - 840 = 240.
    // If 44 is -40, row 45 is 200, and with 46 at 18 row 47 is 182.
    std::vector<Subtotal> s{
        group(3, plus({1, 2})),
        group(6, plus({4, 5})),
        group(14, plusRange(9, 13)),
        group(18, plusRange(15, 17)),
        group(33, plus({23, 25, 27, 29, 31})),
        group(43, plus({34, 36, 38, 40, 41})),
        always(22, {{3, +1}, {6, +1}, {7, +1}, {14, -1}, {18, -1}, {19, -1}, {20, -1}}),
        always(44, {{33, +1}, {43, -1}}),
        always(45, plus({22, 44})),
        always(47, {{45, +1}, {46, -1}}),
    };
    return named(
        incomeStatement(Kind::IncomeO, u"eredmko"_s, kAllColumns,
                        {8, 21, 24, 26, 28, 30, 32, 35, 37, 39, 42}, std::move(s)),
        incomeNames({.nameHeader = u"Ö S S Z K Ö L T S É G"_s,
                     .caption = u"%1      -      EREDMENYKIMUTATÁS     Ö S S Z K Ö L T S É G"_s,
                     .version = u"O"_s,
                     .bookFile = u"erkim6o.dbf"_s,
                     .obrAccepted = u"Ek_59"_s,
                     .obrRefused = u"Ek_38"_s,
                     .sheetFile = u"eredmk_o.xls"_s}));
}

StatementDef incomeF()
{
    // Row 8 has to precede 17, rows 17 and 39 precede 40, and 40 precedes 42. With 3 at 900 and 7
    // at 500, row 8 is 400; with 12 at 150, 13 at 20 and 15 at 30, row 17 is 400 - 150 + 20 - 30 =
    // 240.
    std::vector<Subtotal> s{
        group(3, plus({1, 2})),
        group(7, plus({4, 5, 6})),
        group(12, plus({9, 10, 11})),
        group(28, plus({18, 20, 22, 24, 26})),
        group(38, plus({29, 31, 33, 35, 36})),
        always(8, {{3, +1}, {7, -1}}),
        always(17, {{8, +1}, {12, -1}, {13, +1}, {15, -1}}),
        always(39, {{28, +1}, {38, -1}}),
        always(40, plus({17, 39})),
        always(42, {{40, +1}, {41, -1}}),
    };
    return named(
        incomeStatement(Kind::IncomeF, u"eredmkf"_s, kAllColumns,
                        {14, 16, 19, 21, 23, 25, 27, 30, 32, 34, 37}, std::move(s)),
        incomeNames({.nameHeader = u"F  O R G A L M I    K Ö L T S É G"_s,
                     .caption = u"%1      -      EREDMENYKIMUTATÁS     F O R G A L M I    K Ö L "
                                u"T S É G"_s,
                     .version = u"F"_s,
                     .bookFile = u"erkim6f.dbf"_s,
                     .obrAccepted = u"Ek_61"_s,
                     .obrRefused = u"Ek_41"_s,
                     .sheetFile = u"eredmk_f.xls"_s}));
}

StatementDef incomeM()
{
    // Only the result rows are computed. Rows 3, 6, 14 and 18, summed by groups in incomeO, are
    // read here as entered, as are 32 and 39, and no code is given as ebbol.
    std::vector<Subtotal> s{
        always(22, {{3, +1}, {6, +1}, {7, +1}, {14, -1}, {18, -1}, {19, -1}, {20, -1}}),
        always(40, {{32, +1}, {39, -1}}),
        always(45, plus({22, 40})),
        always(47, {{45, +1}, {46, -1}}),
    };
    return named(
        incomeStatement(Kind::IncomeM, u"eredmkm"_s, kNoModColumns, {}, std::move(s)),
        incomeNames({.nameHeader = u"M I K R O G A Z D Á L K O D Ó  I"_s,
                     .caption = u"%1      -      EREDMENYKIMUTATÁS     M I K R O G A Z D Á L K O "
                                u"D Ó I"_s,
                     .version = u"M"_s,
                     .bookFile = u"erkim6m.dbf"_s,
                     .obrAccepted = u"Ek_58"_s,
                     .obrRefused = u"Ek_38"_s,
                     .sheetFile = u"eredmk_m.xls"_s}));
}

StatementDef cash()
{
    // Row 1 adds 2 and 4 themselves and not their sum in row 5, so 5 is left out of the terms to
    // keep them from counting twice. Row 3, the ebbol code, is in no sum, and 16 and 17 are
    // subtracted.
    std::vector<Term> operating = plus({2, 4});
    for (int c = 6; c <= 15; ++c)
        operating.push_back({c, +1});
    operating.push_back({16, -1});
    operating.push_back({17, -1});
    // An edit of 20 rewrites 18, then 33 and 35. If 19 to 23 hold 10, 50, 5, 8 and 3, row 18 is
    // -10 + 50 + 5 - 8 + 3 = 40.
    std::vector<Subtotal> s{
        {5, plus({2, 4}), {{2, 2}, {4, 4}}},
        {1, std::move(operating), {{2, 2}, {4, 4}, {6, 17}}},
        {18, {{19, -1}, {20, +1}, {21, +1}, {22, -1}, {23, +1}}, {{19, 23}}},
        {24,
         {{25, +1}, {26, +1}, {27, +1}, {28, +1}, {29, -1}, {30, -1}, {31, -1}, {32, -1}},
         {{25, 32}}},
        always(33, plus({1, 18, 24})),
        always(35, plus({33, 34})),
    };
    // Row 05 (level 2) is computed but walked by the full pass: its recomputation
    // rewrites only the always-rows.
    return StatementDef{Kind::Cash,
                        u"cash"_s,
                        u"ckod"_s,
                        u"cszint"_s,
                        2,
                        35,
                        u"1"_s,
                        u"12"_s,
                        kNoModColumns,
                        kNoModColumns,
                        {3},
                        std::move(s),
                        std::nullopt,
                        std::nullopt,
                        {.itemField = u"cszam"_s,
                         .nameField = u"cnev"_s,
                         .caption = u"Cash flow"_s,
                         .takeOver = u"Cash flow átvétele a könyvelő programból"_s,
                         .bookFile = u"cashflow.dbf"_s,
                         .bookFileDos = u"cashflo2.dbf"_s,
                         .darkRedLevels = u"23"_s,
                         .yellowLevels = u"3"_s,
                         .boldLevels = u"23"_s}};
}

} // namespace

const StatementDef& statementDef(Kind kind)
{
    // Built on the first call and kept until the program ends, so references handed out stay
    // valid. Kind is the index: the entries must stand in its enumerators' numeric order.
    static const std::array<StatementDef, 7> defs{balanceA(), balanceB(), balanceM(), incomeO(),
                                                  incomeF(),  incomeM(),  cash()};
    return defs[size_t(kind)];
}

namespace {

// The letters of the register's versions are read once, by the openers' choice of table.
std::optional<Kind> kindOfTable(const std::optional<QString>& table,
                                std::initializer_list<Kind> kinds)
{
    // A missing table name and a name that none of the given kinds carries both give nullopt.
    if (table) {
        for (Kind k : kinds) {
            if (statementDef(k).table == *table)
                return k;
        }
    }
    return std::nullopt;
}

} // namespace

// The table name that balanceSheetTable gives is matched against the definitions above, so a
// renamed table must change in both places or the kind is no longer found.
std::optional<Kind> balanceSheetKind(const QString& mmod16)
{
    return kindOfTable(balanceSheetTable(mmod16), {Kind::BalanceA, Kind::BalanceB, Kind::BalanceM});
}

std::optional<Kind> incomeStatementKind(const QString& emod16)
{
    return kindOfTable(incomeStatementTable(emod16), {Kind::IncomeO, Kind::IncomeF, Kind::IncomeM});
}

} // namespace statements
