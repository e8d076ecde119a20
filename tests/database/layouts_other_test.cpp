// Default rows of the income statements (by nature, by function, micro), the
// micro balance sheet, the cash flow and the page-completion flags, read from
// the compiled-in row files as creation appends them.

#include "database/defaultrows.h"
#include "database/schema.h"
#include "platform/table/error.h"
#include "platform/table/schema.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <ostream>

// Readable failures: gtest finds this by argument-dependent lookup.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace tbl;

namespace {

// A loaded table with its definition. The definition is borrowed from the schema and not released
// here, so it must outlive the layout.
struct Layout
{
    const TableDef* def = nullptr;
    QList<Fields> rows;
};

// Throws for an unknown table, which ends the calling test with the table's name in the message.
// The other helpers can therefore use def without testing it for null.
Layout load(const QString& table)
{
    Layout l;
    l.def = clientSchema().find(table);
    if (!l.def)
        throw Error(Error::Kind::NotFound, "no table " + table);
    l.rows = readRows(":/rows/" + table + ".tsv", *l.def);
    return l;
}

// A field of a row; a field the file leaves out reads as the field's initial value.
Value field(const Layout& l, const Fields& row, const QString& name)
{
    // The match ignores case and the first hit wins, so the value in the file takes precedence
    // over the initial value.
    for (const auto& [n, v] : row)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return v;
    const FieldDef* f = l.def->field(name);
    // A misspelt column name stops the test here. Reading it as blank would let checks that expect
    // a blank pass for the wrong reason.
    if (!f)
        throw Error(Error::Kind::NotFound, "no field " + name);
    return f->initialValue();
}

// The text is returned untrimmed, since the tests look for blanks at the end of names and measure
// widths on the stored value.
QString text(const Layout& l, const Fields& row, const QString& name)
{
    return field(l, row, name).toString();
}

// Gives one entry per row in file order and keeps repeats. An index into the list is thus the
// row's position, and comparing its length with that of its set reveals duplicates.
QStringList column(const Layout& l, const QString& name)
{
    QStringList out;
    for (const Fields& r : l.rows)
        out << text(l, r, name);
    return out;
}

// Returns the first match or null. The pointer leads into the layout's own row list, so the layout
// has to be kept in a variable for as long as the pointer is used.
const Fields* findRow(const Layout& l, const QString& keyField, const QString& key)
{
    for (const Fields& r : l.rows)
        if (text(l, r, keyField) == key)
            return &r;
    return nullptr;
}

QMap<QString, int> levelCounts(const Layout& l, const QString& levelField)
{
    QMap<QString, int> counts;
    // The first use of a level creates its counter at zero. Levels that do not occur get no entry,
    // so comparing whole maps also catches a level that was not expected.
    for (const Fields& r : l.rows)
        ++counts[text(l, r, levelField)];
    return counts;
}

// Equal entries collapse into one, which the uniqueness checks use: a set smaller than its list
// means a repeat.
QSet<QString> toSet(const QStringList& list)
{
    return QSet<QString>(list.begin(), list.end());
}

// Splits a list of keys separated by blanks. Skipping empty parts keeps a doubled blank from
// adding an empty key to the set.
QSet<QString> keySet(const char* keys)
{
    return toSet(QString::fromUtf8(keys).split(' ', Qt::SkipEmptyParts));
}

// The expected outline of one table. The level counts must add up to the rows, for example 33 + 4
// + 6 + 4 = 47 for eredmko and 1 + 16 + 3 + 4 + 2 = 26 for merlegm.
struct Shape
{
    const char* table;
    int rows;
    const char* levelField;
    QMap<QString, int> levels;
    // Stays with a line across the versions of a statement, while the display key may change. The
    // cash flow uses its display key here.
    const char* keyField;    // stable key, unique per layout
    const char* filingField; // filing id, unique per layout (none for the cash flow)
    QStringList names;
};

const QList<Shape>& shapes()
{
    // Built on the first call and reused afterwards. A level that has no rows is left out of its
    // map, because levelCounts reports none for it either.
    static const QList<Shape> s = {
        {"eredmko",
         47,
         "eszint",
         {{"1", 33}, {"2", 4}, {"3", 6}, {"4", 4}},
         "kod",
         "exml",
         {"ernev", "mnev2", "mnev3"}},
        {"eredmkf",
         42,
         "eszint",
         {{"1", 29}, {"2", 3}, {"3", 6}, {"4", 4}},
         "kod",
         "exml",
         {"ernev", "mnev2", "mnev3"}},
        {"eredmkm",
         14,
         "eszint",
         {{"2", 10}, {"4", 4}},
         "kod",
         "exml",
         {"ernev", "mnev2", "mnev3"}},
        {"merlegm",
         26,
         "mszint",
         {{"1", 1}, {"2", 16}, {"3", 3}, {"5", 4}, {"6", 2}},
         "kod",
         "mxml",
         {"mnev", "mnev2", "mnev3"}},
        {"cash",
         35,
         "cszint",
         {{"1", 29}, {"2", 1}, {"3", 5}},
         "ckod",
         nullptr,
         {"cnev", "cnev2", "cnev3"}},
    };
    return s;
}

TEST(StatementLayouts, CountsLevelsKeysNamesAndWidths)
{
    for (const Shape& s : shapes()) {
        SCOPED_TRACE(s.table);
        const Layout l = load(s.table);
        // Fatal, so a table of the wrong length gives one clear failure and not a long series of
        // them.
        ASSERT_EQ(l.rows.size(), s.rows);
        EXPECT_EQ(levelCounts(l, s.levelField), s.levels);

        const QStringList keys = column(l, s.keyField);
        EXPECT_EQ(toSet(keys).size(), keys.size()) << "stable keys repeat";
        for (const QString& k : keys)
            EXPECT_FALSE(k.isEmpty());
        // The cash flow has no filing field, and building a column from a null name would make
        // field() throw.
        if (s.filingField) {
            const QStringList ids = column(l, s.filingField);
            EXPECT_EQ(toSet(ids).size(), ids.size()) << "filing ids repeat";
        }

        for (const Fields& r : l.rows) {
            for (const QString& n : s.names) {
                const QString name = text(l, r, n);
                EXPECT_FALSE(name.trimmed().isEmpty()) << n.toStdString();
                // Possible only because text() does not trim. A blank at the end would also count
                // towards the width checked below.
                EXPECT_FALSE(name.endsWith(' ')) << name.toStdString();
            }
            // Goes through the table's definition and not the row, so a field the file leaves out
            // is checked too, by its initial value.
            for (const FieldDef& f : l.def->fields) {
                if (f.type != FieldType::Text)
                    continue;
                const QString v = field(l, r, f.name).toString();
                // Measures the whole stored text, including blanks at the end, so a value may fill
                // its field but not exceed it.
                EXPECT_LE(v.size(), f.width) << f.name.toStdString() << ": " << v.toStdString();
            }
            // Amounts are not part of the layout: they start at zero.
            for (const char* amount : {"elozo", "mod", "targyev"}) {
                // The three amounts are looked up in the definition first, because field() throws
                // for a column the table lacks.
                if (l.def->field(amount)) {
                    EXPECT_EQ(field(l, r, amount).toDecimal(), Decimal(0));
                }
            }
        }
    }
}

// The entry screens address lines by the numeric value of their display key.
TEST(StatementLayouts, DisplayKeysArePositions)
{
    // In these three tables the display key is the row's position, so inserting a line renumbers
    // the lines after it. The two micro layouts below keep gaps and are compared with fixed lists
    // instead.
    for (const auto& [table, keyField] :
         {std::pair{"eredmko", "ekod"}, std::pair{"eredmkf", "ekod"}, std::pair{"cash", "ckod"}}) {
        SCOPED_TRACE(table);
        const QStringList keys = column(load(table), keyField);
        // Index 0 needs "01" and index 9 needs "10".
        for (int i = 0; i < keys.size(); ++i)
            EXPECT_EQ(keys[i], QString("%1").arg(i + 1, 2, 10, QChar('0')));
    }

    // The gaps are intended: the eleventh row carries "40", not "11". The keys must therefore not
    // be derived from the row's index.
    EXPECT_EQ(column(load("eredmkm"), "ekod"),
              QString("03 06 07 14 18 19 20 22 32 39 40 45 46 47").split(' '));

    const QStringList mkod = column(load("merlegm"), "mkod");
    EXPECT_EQ(mkod, QString("001 002 010 018 027 028 035 043 049 052 056 057 058 059 060 061 062 "
                            "063 067 068 072 073 077 086 098 102")
                        .split(' '));
    // Text order must be statutory order, which needs three digits everywhere.
    QStringList sorted = mkod;
    // Sorting compares character by character: "98" would come after "102", whereas "098" comes
    // before it.
    sorted.sort();
    EXPECT_EQ(sorted, mkod);
}

TEST(IncomeStatementLayouts, KeySpaceOfTheThreeVersions)
{
    const Layout o = load("eredmko");
    const Layout f = load("eredmkf");
    const Layout m = load("eredmkm");

    // The five sets below do not overlap, and each statement is a union of some of them: 10 + 4 +
    // 25 + 8 = 47 keys by nature, 10 + 25 + 7 = 42 by function and 10 + 4 = 14 micro. A new key
    // goes into the one set that names its versions.
    const QSet<QString> all3 = keySet("030 070 270 290 390 460 470 520 530 540");
    const QSet<QString> natureMicro = keySet("060 140 180 260");
    const QSet<QString> natureFunction =
        keySet("010 020 080 120 130 280 300 310 320 330 340 350 360 370 380 381 400 401 402 410 "
               "420 430 440 450 451");
    const QSet<QString> natureOnly = keySet("040 050 090 100 110 150 160 170");
    const QSet<QString> functionOnly = keySet("190 200 210 220 230 240 250");

    // Compares in both directions, so a missing key fails just as a surplus one does.
    EXPECT_EQ(toSet(column(o, "kod")), all3 | natureMicro | natureFunction | natureOnly);
    EXPECT_EQ(toSet(column(f, "kod")), all3 | natureFunction | functionOnly);
    EXPECT_EQ(toSet(column(m, "kod")), all3 | natureMicro);

    // A line shared by two versions is filed under one id; its names differ only
    // where they end in the version's own formula.
    const QSet<QString> ownFormula = keySet("290 390 460 470 540");
    for (const Fields& fr : f.rows) {
        const QString kod = text(f, fr, "kod");
        // The seven keys used only by function have no counterpart and are passed over. The set
        // comparison above has already settled which keys those are.
        const Fields* orow = findRow(o, "kod", kod);
        if (!orow)
            continue;
        SCOPED_TRACE(kod.toStdString());
        EXPECT_EQ(text(f, fr, "exml"), text(o, *orow, "exml"));
        EXPECT_EQ(text(f, fr, "eszint"), text(o, *orow, "eszint"));
        for (const char* n : {"ernev", "mnev2", "mnev3"}) {
            const bool same = text(f, fr, n) == text(o, *orow, n);
            // Works both ways: an ordinary shared line must have equal names, and the lines with a
            // formula of their own must differ in all three languages. An unintended match on key
            // 290 fails as well.
            EXPECT_EQ(same, !ownFormula.contains(kod)) << n;
        }
    }
    for (const Fields& mr : m.rows) {
        const Fields* orow = findRow(o, "kod", text(m, mr, "kod"));
        // Each micro line must exist by nature, so a missing counterpart is an error here, unlike
        // in the loop above. Levels and names are not compared, because the micro statement may
        // set its own.
        ASSERT_NE(orow, nullptr);
        EXPECT_EQ(text(m, mr, "exml"), text(o, *orow, "exml"));
        EXPECT_EQ(text(m, mr, "eszam"), text(o, *orow, "eszam"));
    }

    // Line 13. by nature is line 09. by function; VIII. sits at 33 by nature, 32 micro.
    EXPECT_EQ(text(o, *findRow(o, "kod", "300"), "szam"), "    13.");
    EXPECT_EQ(text(f, *findRow(f, "kod", "300"), "szam"), "    09.");
    EXPECT_EQ(text(o, *findRow(o, "kod", "390"), "ekod"), "33");
    EXPECT_EQ(text(m, *findRow(m, "kod", "390"), "ekod"), "32");
    // Key order is not display order: 401 and 402 come before 400.
    EXPECT_EQ(column(o, "kod").mid(33, 3), QString("401 402 400").split(' '));
}

// Printed number, line code, level and name follow one another by fixed rules.
TEST(IncomeStatementLayouts, NumbersCodesAndNamesAgree)
{
    // The four patterns are anchored at both ends, so a code with an extra character matches none
    // of them. Roman codes and the letters A to D have no character in common, which keeps the two
    // kinds apart.
    static const QRegularExpression filingId("^Eksor_[a-z][0-9]{3}$");
    static const QRegularExpression detail("^[0-9]{2}$");
    static const QRegularExpression roman("^[IVX]+$");
    static const QRegularExpression letter("^[A-D]$");
    for (const char* table : {"eredmko", "eredmkf"}) {
        SCOPED_TRACE(table);
        const Layout l = load(table);
        // Holds the code of the row before, which an "of which" line extends. The check therefore
        // depends on file order: the line must stand directly below the one it belongs to.
        QString previousCode;
        for (const Fields& r : l.rows) {
            const QString code = text(l, r, "eszam");
            const QString level = text(l, r, "eszint");
            const QString hu = text(l, r, "ernev");
            SCOPED_TRACE(code.toStdString());
            EXPECT_TRUE(filingId.match(text(l, r, "exml")).hasMatch());
            // These lines are recognised by the Hungarian name, and the rest must agree with it.
            // After "III" the code has to be "IIIA", with level 1 and no printed number. In these
            // tables the name starts with a capital and no indent, unlike the balance sheets.
            if (hu.startsWith("Ebből:")) {
                EXPECT_EQ(code, previousCode + "A");
                EXPECT_EQ(level, "1");
                EXPECT_EQ(text(l, r, "szam"), "");
                EXPECT_TRUE(text(l, r, "mnev2").startsWith("including: "));
                EXPECT_TRUE(text(l, r, "mnev3").startsWith("davon: "));
            } else if (detail.match(code).hasMatch()) {
                EXPECT_EQ(level, "1");
                // Numbered lines are indented by four blanks, so code "19" is printed as "
                // 19.".
                EXPECT_EQ(text(l, r, "szam"), "    " + code + ".");
            } else {
                EXPECT_TRUE(roman.match(code).hasMatch() || letter.match(code).hasMatch());
                EXPECT_EQ(text(l, r, "szam"), code + ".");
                // The comparison holds in both directions: a letter line must have level 4, and a
                // roman line must not.
                EXPECT_EQ(level == "4", letter.match(code).hasMatch());
            }
            // Computed lines state their formula, in every language.
            if (level == "3" || level == "4") {
                for (const char* n : {"ernev", "mnev2", "mnev3"})
                    EXPECT_TRUE(text(l, r, n).endsWith(")")) << n;
            }
            // Set after the checks and for each kind of row, so it always names the direct
            // predecessor. An "of which" line following another one would be asked for a second
            // "A".
            previousCode = code;
        }
    }
}

// Every text field of the row: the listed ones hold these values, the others are blank.
void expectRow(const Layout& l, const QString& keyField, const QString& key,
               const QList<std::pair<QString, QString>>& values)
{
    SCOPED_TRACE((l.def->name + " " + key).toStdString());
    // Several versions use the same display key for different lines, so the lookup depends on the
    // layout passed in.
    const Fields* r = findRow(l, keyField, key);
    // Fatal within this helper only: the calling test goes on with its next row.
    ASSERT_NE(r, nullptr);
    // Lookups in this map are case-sensitive, unlike those in field(), so the names have to be
    // spelled as in the table definition.
    QMap<QString, QString> expected;
    for (const auto& [n, v] : values)
        expected[n] = v;
    for (const FieldDef& f : l.def->fields) {
        // Amounts and other fields that are not text are left out. For an unlisted text field the
        // map gives an empty text, which demands a blank column.
        if (f.type == FieldType::Text) {
            EXPECT_EQ(text(l, *r, f.name), expected.value(f.name)) << f.name.toStdString();
        }
    }
}

TEST(StatementLayouts, SelectedRowsInFull)
{
    const Layout o = load("eredmko");
    // The level 4 line "A" closes the operating part; its formula is part of the name in each
    // language.
    expectRow(o, "ekod", "22",
              {{"ekod", "22"},
               {"kod", "290"},
               {"eszint", "4"},
               {"szam", "A."},
               {"eszam", "A"},
               {"exml", "Eksor_u006"},
               {"ernev", "Üzemi (üzleti) tevékenység eredménye (I+-II+III-IV-V-VI-VII)"},
               {"mnev2", "Profit or loss of operating activities (I+II+III-IV-V-VI-VII)"},
               {"mnev3", "Betriebs-(Geschäfts-)ergebnis (I+II+III-IV-V-VI-VII)"}});
    // No printed number is listed, so szam has to be blank, as an "of which" line requires.
    expectRow(o, "ekod", "08",
              {{"ekod", "08"},
               {"kod", "080"},
               {"eszint", "1"},
               {"eszam", "IIIA"},
               {"exml", "Eksor_v032"},
               {"ernev", "Ebből: visszaírt értékvesztés"},
               {"mnev2", "including: reversed impairment loss"},
               {"mnev3", "davon: zurückgeschriebener Wertverlust"}});
    expectRow(
        o, "ekod", "36",
        {{"ekod", "36"},
         {"kod", "400"},
         {"eszint", "1"},
         {"szam", "    19."},
         {"eszam", "19"},
         {"exml", "Eksor_b111"},
         {"ernev", "Befektetett pénzügyi eszközökből (értékpapírokból, kölcsönökből) "
                   "származó ráfordítások, árfolyamveszteségek"},
         {"mnev2",
          "Expenses and exchange rate losses on financial investments (securities, loans)"},
         {"mnev3", "Aufwendungen und Kursverluste aus Finanzanlagen (Wertpapieren, Darlehen)"}});

    // Display key "08" is a different line here: key 250 by function, key 080 by nature. Lines are
    // matched between versions by kod for this reason.
    const Layout f = load("eredmkf");
    expectRow(f, "ekod", "08",
              {{"ekod", "08"},
               {"kod", "250"},
               {"eszint", "3"},
               {"szam", "III."},
               {"eszam", "III"},
               {"exml", "Eksor_e103"},
               {"ernev", "Értékesítés bruttó eredménye (I-II)"},
               {"mnev2", "Gross profit/loss of sales (I-II)"},
               {"mnev3", "Bruttoergebnis des Verkaufs (I-II)"}});
    expectRow(f, "ekod", "42",
              {{"ekod", "42"},
               {"kod", "540"},
               {"eszint", "4"},
               {"szam", "D."},
               {"eszam", "D"},
               {"exml", "Eksor_a012"},
               {"ernev", "Adózott eredmény (+-C-IX)"},
               {"mnev2", "Profit after taxes (+-C-IX)"},
               {"mnev3", "Versteuertes Ergebnis (+-C-IX)"}});

    // The micro names are in capitals where the other statements use mixed case, so they are not
    // expected to match them.
    const Layout m = load("eredmkm");
    expectRow(m, "ekod", "40",
              {{"ekod", "40"},
               {"kod", "470"},
               {"eszint", "4"},
               {"szam", "B."},
               {"eszam", "B"},
               {"exml", "Eksor_p020"},
               {"ernev", "PÉNZÜGYI MŰVELETEK EREDMÉNYE (VIII-IX)"},
               {"mnev2", "PROFIT OR LOSS FROM FINANCIAL TRANSACTIONS (VIII-IX)"},
               {"mnev3", "FINANZERGEBNIS (VIII-IX)"}});

    // The assets total is the eleventh row although its code is "056". Its printed number is not
    // listed and must be blank.
    const Layout b = load("merlegm");
    expectRow(b, "mkod", "056",
              {{"mkod", "056"},
               {"kod", "52"},
               {"mszint", "6"},
               {"csop1", "1"},
               {"csop2", "11"},
               {"mszam", "|ESZK"},
               {"mxml", "Msor_e112"},
               {"mnev", "E S Z K Ö Z Ö K   Ö S S Z E S E N"},
               {"mnev2", "T O T A L   A S S E T S"},
               {"mnev3", "A K T I V A   I N S G E S A M T"}});
    // The key and the filing id are those of the same line in the larger layouts, but the German
    // name is worded differently.
    expectRow(b, "mkod", "059",
              {{"mkod", "059"},
               {"kod", "55"},
               {"mszint", "1"},
               {"csop1", "2"},
               {"csop2", "13"},
               {"mszam", "DIA"},
               {"mxml", "Msor_v027"},
               {"mnev", "  ebből: visszavásárolt tulajdoni részesedés névértéken"},
               {"mnev2", "  including: ownership shares repurchased at face value"},
               {"mnev3", "  davon: zurückgekaufter Eigentumsanteil zum Nennwert"}});
    // This line has the id Msor_a025, as in version A, but key 61 where version A uses 103. The
    // leading blank in " VI." is part of the value.
    expectRow(b, "mkod", "067",
              {{"mkod", "067"},
               {"kod", "61"},
               {"mszint", "2"},
               {"csop1", "2"},
               {"csop2", "13"},
               {"szam", " VI."},
               {"mszam", "DVI"},
               {"mxml", "Msor_a025"},
               {"mnev", "Adózott eredmény"},
               {"mnev2", "After-tax profit"},
               {"mnev3", "Ergebnis nach Steuern"}});
    // The doubled blanks inside the spaced-out names are stored text and must match exactly.
    expectRow(b, "mkod", "102",
              {{"mkod", "102"},
               {"kod", "94"},
               {"mszint", "6"},
               {"csop1", "2"},
               {"csop2", "20"},
               {"mszam", "|FORR"},
               {"mxml", "Msor_f013"},
               {"mnev", "F O R R Á S O K    Ö S S Z E S E N"},
               {"mnev2", "T O T A L    L I A B I L I T I E S"},
               {"mnev3", "P A S S I V A    I N S G E S A M T"}});

    const Layout c = load("cash");
    // The only cash flow line without a printed number. With szam and elo unlisted, both must be
    // blank.
    expectRow(c, "ckod", "03",
              {{"ckod", "03"},
               {"cszint", "1"},
               {"cszam", "0c1A1"},
               {"cnev", "ebből: működésre kapott, pénzügyileg rendezett támogatás"},
               {"cnev2", "including: financially settled grants received for operations"},
               {"cnev3", "davon: für den Betrieb erhaltene, finanziell abgewickelte Zuschüsse"}});
    expectRow(c, "ckod", "05",
              {{"ckod", "05"},
               {"cszint", "2"},
               {"szam", "1."},
               {"cszam", "01"},
               {"elo", "+"},
               {"cnev", "Korrigált adózás előtti eredmény (1a+1b)"},
               {"cnev2", "Adjusted income before taxes (1a+1b)"},
               {"cnev3", "Korrigiertes Ergebnis vor Steuern (1a+1b)"}});
    // The full statutory name fills the field exactly.
    expectRow(c, "ckod", "21",
              {{"ckod", "21"},
               {"cszint", "1"},
               {"szam", "16."},
               {"cszam", "16"},
               {"elo", "+"},
               {"cnev", "Hosszú lejáratra nyújtott kölcsönök és elhelyezett bankbetétek "
                        "törlesztése, megszüntetése, beváltása"},
               {"cnev2", "Repayment, termination or redemption of long-term loans granted and "
                         "bank deposits placed"},
               {"cnev3", "Tilgung, Auflösung, Einlösung langfristig gewährter Darlehen und "
                         "angelegter Bankeinlagen"}});
    // A section result carries no sign, so elo is unlisted and has to be blank.
    expectRow(c, "ckod", "33",
              {{"ckod", "33"},
               {"cszint", "3"},
               {"szam", "IV."},
               {"cszam", "IV"},
               {"cnev", "Pénzeszközök változása (I+II+III. sorok)"},
               {"cnev2", "Variation in cash flow (I+II+III)"},
               {"cnev3", "Änderung der liquiden Mittel (I+II+III)"}});
}

TEST(MicroBalanceSheet, LinesFollowVersionA)
{
    // Applies to every row here, totals included: the micro balance sheet has no line without a
    // filing id.
    static const QRegularExpression filingId("^Msor_[a-z][0-9]{3}$");
    const Layout b = load("merlegm");
    for (const Fields& r : b.rows) {
        const QString level = text(b, r, "mszint");
        const QString szam = text(b, r, "szam");
        SCOPED_TRACE(text(b, r, "mkod").toStdString());
        EXPECT_TRUE(filingId.match(text(b, r, "mxml")).hasMatch());
        // The codes are compared as text, which is reliable because they all have three digits.
        // "056" is the assets total and still belongs to side 1.
        EXPECT_EQ(text(b, r, "csop1"), text(b, r, "mkod") <= "056" ? "1" : "2");
        if (level == "3" || level == "5") {
            // A group heading is one character and a dot, with no indent.
            EXPECT_TRUE(szam.size() == 2 && szam.endsWith('.')) << szam.toStdString();
            // A text equal to its own upper-case form has no small letters. Digits, blanks and
            // signs do not affect the result.
            EXPECT_EQ(text(b, r, "mnev"), text(b, r, "mnev").toUpper());
            EXPECT_EQ(text(b, r, "mnev2"), text(b, r, "mnev2").toUpper());
            EXPECT_EQ(text(b, r, "mnev3"), text(b, r, "mnev3").toUpper());
        } else if (level == "2") {
            // Roman groups are set in by a blank, as in " VI.".
            EXPECT_TRUE(szam.startsWith(' ') && szam.endsWith('.')) << szam.toStdString();
        } else {
            // What remains are levels 1 and 6, the "of which" line and the two totals.
            EXPECT_EQ(szam, "");
        }
    }
    // The after-tax profit line keeps its own key; version A's key 103 is absent.
    EXPECT_NE(findRow(b, "kod", "61"), nullptr);
    EXPECT_EQ(findRow(b, "kod", "103"), nullptr);
}

TEST(CashFlowLayout, SignsAndNumbers)
{
    const Layout c = load("cash");
    // Lines with a minus are collected by printed number, lines without a sign by display key,
    // because row "03" has no printed number to show.
    QStringList minus;
    QStringList blank;
    int plus = 0;
    for (const Fields& r : c.rows) {
        const QString elo = text(c, r, "elo");
        if (elo == "+")
            ++plus;
        else if (elo == "-")
            minus << text(c, r, "szam");
        else
            blank << text(c, r, "ckod");
        // Another character would land among the blank ones above; this check names the row's sign
        // as the cause.
        EXPECT_TRUE(elo == "+" || elo == "-" || elo.isEmpty());
    }
    // 21 plus, 8 minus and 6 without a sign make up the 35 rows.
    EXPECT_EQ(plus, 21);
    EXPECT_EQ(minus, QString("12. 13. 14. 17. 23. 24. 25. 26.").split(' '));
    EXPECT_EQ(blank, QString("01 03 18 24 33 35").split(' '));

    QStringList numbers = column(c, "szam");
    // Only row "03" is dropped, leaving 34 numbers in file order. Sections are mixed in with the
    // numbered lines, so the comparison also fixes where each section stands.
    numbers.removeAll(QString());
    QStringList expected = {"I.",  "1a.", "1b.", "1.",  "2.",   "3.",  "4.",  "5.",  "6.",
                            "7.",  "8.",  "9.",  "10.", "11.",  "12.", "13.", "II.", "14.",
                            "15.", "16.", "17.", "18.", "III.", "19.", "20.", "21.", "22.",
                            "23.", "24.", "25.", "26.", "IV.",  "27.", "V."};
    EXPECT_EQ(numbers, expected);
    // Line codes: sections by numeral, 1a./1b./1. as 01A/01B/01, the rest two digits.
    for (const Fields& r : c.rows) {
        const QString szam = text(c, r, "szam");
        const QString code = text(c, r, "cszam");
        // The order of the cases matters. "1a." also begins with a digit, but toInt() fails on
        // "1a" and would give "00". The empty text must be handled before its first character is
        // read. For the rest, "9." becomes "09" and "IV." becomes "IV".
        QString want;
        if (szam == "1a.")
            want = "01A";
        else if (szam == "1b.")
            want = "01B";
        else if (szam.isEmpty())
            want = "0c1A1";
        else if (szam[0].isDigit())
            want = QString("%1").arg(szam.chopped(1).toInt(), 2, 10, QChar('0'));
        else
            want = szam.chopped(1);
        EXPECT_EQ(code, want) << szam.toStdString();
    }
}

// Each screen's chapter row followed by its pages; page n is the base code plus n.
struct Screen
{
    const char* chapter;
    // The number of pages after the chapter row, which is not counted itself.
    int pages;
};

// Listed in the order of the file, not in code order: M00 stands between 700 and 800, and F00
// comes last. The 20 chapters and their 184 pages make 204 rows.
const QList<Screen> screens = {{"100", 15}, {"200", 15}, {"220", 9},  {"300", 14}, {"400", 15},
                               {"500", 13}, {"600", 13}, {"700", 10}, {"M00", 15}, {"800", 15},
                               {"900", 8},  {"E10", 7},  {"E20", 8},  {"J00", 3},  {"J20", 2},
                               {"J30", 1},  {"K00", 2},  {"L00", 9},  {"U00", 9},  {"F00", 1}};

// Adds the page to the last two digits and keeps the first character: page 7 of "E10" is "E17" and
// page 9 of "220" is "229". The sum must stay below 100, or the code would grow to four
// characters.
QString pageCode(const QString& chapter, int page)
{
    return chapter.left(1) + QString("%1").arg(chapter.mid(1).toInt() + page, 2, 10, QChar('0'));
}

TEST(PageCompletionRows, EveryScreenWithItsPages)
{
    const Layout k = load("kesz");
    QStringList expected;
    for (const Screen& s : screens) {
        expected << s.chapter;
        for (int p = 1; p <= s.pages; ++p)
            expected << pageCode(s.chapter, p);
    }
    // Guards the list of screens itself, before it is compared with the file.
    ASSERT_EQ(expected.size(), 204);
    const QStringList lap = column(k, "lap");
    // Compares in file order, so a missing, surplus or misplaced row fails here.
    EXPECT_EQ(lap, expected);
    for (const Fields& r : k.rows)
        EXPECT_FALSE(field(k, r, "lkesz").toBool());

    // The screens find their pages by position after their chapter row in code
    // order, so no other screen's row may fall between them.
    QStringList ordered = lap;
    // Code order differs from file order: digits sort before letters, and F00 moves between the E
    // and J screens.
    ordered.sort();
    EXPECT_EQ(toSet(ordered).size(), 204);
    for (const Screen& s : screens) {
        const qsizetype at = ordered.indexOf(s.chapter);
        // Fatal, because the positions below are counted from the chapter row.
        ASSERT_GE(at, 0);
        // value() gives an empty text beyond the end of the list, so a page missing at the very
        // end shows up as a mismatch.
        for (int p = 1; p <= s.pages; ++p)
            EXPECT_EQ(ordered.value(at + p), pageCode(s.chapter, p)) << s.chapter;
    }
    // These neighbours share their first character, so one more page range could run into the next
    // chapter. E10 has seven pages and ends at E17, and E20 must come directly after it.
    EXPECT_EQ(ordered.value(ordered.indexOf("E17") + 1), "E20");
    EXPECT_EQ(ordered.value(ordered.indexOf("J22") + 1), "J30");
    EXPECT_EQ(ordered.value(ordered.indexOf("215") + 1), "220");
    EXPECT_EQ(ordered.value(ordered.indexOf("220") + 1), "221");
}

} // namespace
