// The default rows of the balance-sheet layouts "A" (merlega) and "B"
// (merlegb), read from the compiled-in data files as database creation reads them.

#include "database/defaultrows.h"
#include "database/schema.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <array>
#include <ostream>

// Readable QString values in failure messages.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// One version of the layout as a test parameter. The level counts have to add up to the row count:
// 83 + 6 + 11 + 6 + 3 = 109 for version A and 83 + 6 + 10 + 10 + 2 = 111 for version B.
struct LayoutCase
{
    const char* table;
    int rows;
    std::array<int, 7> levels; ///< rows per level "0" … "6"
    // Both totals are given as three-digit display codes. The tests compare them as text and also
    // turn them into a row index by subtracting one, so "060" stands for index 59.
    const char* assetsTotal;
    const char* liabilitiesTotal;
};

// gtest prints a failing parameter through this operator, found by argument-dependent lookup, so
// it must stay in the namespace of LayoutCase. Without it the report would show raw bytes.
std::ostream& operator<<(std::ostream& os, const LayoutCase& c)
{
    return os << c.table;
}

// The liabilities total closes the layout, so its code equals the row count. A new row therefore
// changes the count, one level count and at least this code.
const LayoutCase layoutCases[] = {
    {"merlega", 109, {0, 83, 6, 0, 11, 6, 3}, "060", "109"},
    {"merlegb", 111, {0, 83, 6, 0, 10, 10, 2}, "060", "111"},
};

// Cuts blanks at the end only. Leading blanks carry meaning here: they indent printed numbers such
// as " I." and the "of which" names.
QString rightTrimmed(QString s)
{
    // The emptiness test has to come first, because back() must not be called on an empty string.
    // A text of blanks alone ends up empty.
    while (!s.isEmpty() && s.back() == QLatin1Char(' '))
        s.chop(1);
    return s;
}

/// A cell of a loaded row; a field the file leaves out has its initial value.
tbl::Value cell(const tbl::Fields& row, const tbl::TableDef& def, const QString& name)
{
    // Field names match without regard to case, and the first match wins.
    for (const auto& [field, value] : row)
        if (field.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    // Reached only when the row does not hold the field. A name the table does not define gives a
    // default-constructed value instead of an error, so a misspelt name reads as blank.
    const tbl::FieldDef* f = def.field(name);
    return f ? f->initialValue() : tbl::Value();
}

QString cellText(const tbl::Fields& row, const tbl::TableDef& def, const QString& name)
{
    return rightTrimmed(cell(row, def, name).toString());
}

/// The printed number a line code calls for: "A." for a letter group, " I."
/// for a roman group, "   1." under a roman group, " 1." directly under a
/// letter, nothing for an "of which" line or a total.
QString printedNumberFor(const QString& lineCode)
{
    // The groups are letter, roman numeral, number and the "of which" mark. "AIII10" splits into
    // A, III, 10 and nothing; "DIA" into D, I, nothing and A. In a bare "A" the first group takes
    // the letter, so it counts as a group heading and not as a mark. "|ESZK" does not match at
    // all.
    static const QRegularExpression re(QStringLiteral("^([A-J])([IVX]*)([0-9]*)(A?)$"));
    const QRegularExpressionMatch m = re.match(lineCode);
    if (!m.hasMatch() || !m.captured(4).isEmpty())
        return {};
    const QString roman = m.captured(2);
    const QString number = m.captured(3);
    // The number is tested before the numeral because a numbered line under a roman group has
    // both. "AIII10" is padded to width 4 and gives "  10.", "JVI1" gives "   1.", and "D10", with
    // no numeral, is padded to width 2 and gives "10.".
    if (!number.isEmpty())
        return number.rightJustified(roman.isEmpty() ? 2 : 4) + QLatin1Char('.');
    if (!roman.isEmpty())
        return QLatin1Char(' ') + roman + QLatin1Char('.');
    return m.captured(1) + QLatin1Char('.');
}

/// The letter of a field id: the first letter of the name without its accent,
/// for an "of which" line of the first word after "ebből:" other than "az".
QChar idLetterFor(const QString& name)
{
    // The names of "of which" lines begin with two blanks, so the prefix test below would fail on
    // the untrimmed name.
    QString s = name.trimmed();
    const QString ofWhich = QStringLiteral("ebből:");
    if (s.startsWith(ofWhich)) {
        QStringList words = s.mid(ofWhich.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The article is dropped before the first word is taken: "ebből: az átváltoztatható és
        // átváltozó kötvények" leaves "átváltoztatható" in front, which leads to "a" as in
        // Msor_a023. If no word is left, value(0) is empty and the result is a null character.
        words.removeAll(QStringLiteral("az"));
        s = words.value(0);
    }
    if (s.isEmpty())
        return {};
    // Decomposition splits an accented letter into its base letter and a combining mark, so index
    // 0 holds the base: "É" becomes "E" plus the accent and the result is "e".
    return s.left(1).normalized(QString::NormalizationForm_D).at(0).toLower();
}

// Loads the table again for each test and version, so the tests share no rows and may run in
// whatever order. The row count is settled in SetUp, which lets the tests address rows by fixed
// index.
class BalanceLayout : public ::testing::TestWithParam<LayoutCase>
{
protected:
    // A fatal failure in SetUp keeps gtest from running the test body, so no test works on a
    // missing table or a short row list.
    void SetUp() override
    {
        const tbl::TableDef* d = clientSchema().find(QString::fromLatin1(GetParam().table));
        ASSERT_NE(d, nullptr);
        // The definition must be in place before the rows are read, since the file name and the
        // columns both come from it.
        def = *d;
        ASSERT_NO_THROW(rows = readRows(QStringLiteral(":/rows/%1.tsv").arg(def.name), def));
        ASSERT_EQ(rows.size(), GetParam().rows);
    }

    // The index counts from zero and must lie within the rows; display code "001" is index 0.
    QString text(qsizetype i, const char* field) const
    {
        return cellText(rows.at(i), def, QString::fromLatin1(field));
    }

    tbl::TableDef def;
    QList<tbl::Fields> rows;
};

TEST_P(BalanceLayout, RowsStandInDisplayOrderWithSideAndZeroAmounts)
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // The display code is the row's position in three digits, so index 0 needs "001" and index
        // 59 needs "060". Other tests rely on this when they turn a code into an index.
        EXPECT_EQ(text(i, "mkod"), QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')));
        // In both versions the assets end with their total at "060", so indexes 0 to 59 belong to
        // side 1 and the rest to side 2.
        EXPECT_EQ(text(i, "csop1"), i < 60 ? QStringLiteral("1") : QStringLiteral("2"));
        for (const char* amount : {"elozo", "mod", "targyev"})
            EXPECT_TRUE(cell(rows.at(i), def, QString::fromLatin1(amount)).toDecimal().isZero())
                << amount;
    }
}

TEST_P(BalanceLayout, LevelCounts)
{
    std::array<int, 7> counts{};
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString level = text(i, "mszint");
        // The level must be one character before it is read as a digit. These checks are fatal
        // because the value becomes an array index below.
        ASSERT_EQ(level.size(), 1) << "row " << i + 1;
        // digitValue() gives -1 for a character that is not a digit, which the range check then
        // catches.
        const int n = level.at(0).digitValue();
        ASSERT_TRUE(n >= 0 && n <= 6) << "row " << i + 1;
        ++counts[std::size_t(n)];
    }
    EXPECT_EQ(counts, GetParam().levels);
    // The totals are the only level-6 rows besides line E. of version A.
    for (const char* total : {GetParam().assetsTotal, GetParam().liabilitiesTotal})
        EXPECT_EQ(text(QString::fromLatin1(total).toInt() - 1, "mszint"), QStringLiteral("6"));
}

TEST_P(BalanceLayout, StableKeysAreUnique)
{
    QSet<QString> keys;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString key = text(i, "kod");
        EXPECT_FALSE(key.isEmpty()) << "row " << i + 1;
        // The lookup has to precede the insertion, otherwise each key would find itself.
        EXPECT_FALSE(keys.contains(key))
            << "key " << key.toStdString() << " repeats at row " << i + 1;
        keys.insert(key);
    }
    // 61 is the micro layout's after-tax profit line; 104 is used nowhere.
    EXPECT_FALSE(keys.contains(QStringLiteral("61")));
    EXPECT_FALSE(keys.contains(QStringLiteral("104")));
}

TEST_P(BalanceLayout, FieldIdsAreUniqueAndFollowTheName)
{
    static const QRegularExpression form(QStringLiteral("^Msor_[a-z][0-9]{3}$"));
    // Two rows of version B depart from the id rule: the assets total has no id, and the
    // liabilities total has one whose letter does not come from its name.
    const bool versionB = def.name == QLatin1String("merlegb");
    QSet<QString> ids;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const QString id = text(i, "mxml");
        const QString mkod = text(i, "mkod");
        if (versionB && mkod == QLatin1String("060")) {
            EXPECT_TRUE(id.isEmpty()); // not written to the filing file
            continue;
        }
        EXPECT_TRUE(form.match(id).hasMatch()) << id.toStdString();
        EXPECT_FALSE(ids.contains(id)) << id.toStdString();
        ids.insert(id);
        if (versionB && mkod == QLatin1String("111")) {
            // The name starts with "F" but the id carries "m", so the exact id is compared in
            // place of the letter rule.
            EXPECT_EQ(id, QStringLiteral("Msor_m019"));
        } else {
            // Index 5 is the character right after "Msor_". For "Jegyzett tőke" it is the "j" of
            // Msor_j001.
            EXPECT_EQ(id.at(5), idLetterFor(text(i, "mnev"))) << text(i, "mnev").toStdString();
        }
    }
}

TEST_P(BalanceLayout, PrintedNumbersFollowTheLineCodes)
{
    // printedNumberFor returns an empty text for a code it cannot parse, so a malformed code
    // beside an empty printed number would pass the comparison at the end of the loop. Matching
    // the code against this pattern closes that gap.
    static const QRegularExpression lineCode(QStringLiteral("^[A-J][IVX]*[0-9]*A?$"));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const QString code = text(i, "mszam");
        const QString mkod = text(i, "mkod");
        if (mkod == QLatin1String(GetParam().assetsTotal)) {
            EXPECT_EQ(code, QStringLiteral("|ESZK"));
        } else if (mkod == QLatin1String(GetParam().liabilitiesTotal)) {
            EXPECT_EQ(code, QStringLiteral("|FORR"));
        } else {
            EXPECT_TRUE(lineCode.match(code).hasMatch()) << code.toStdString();
        }
        // For the two totals the expected number is empty, because a code starting with "|" does
        // not parse.
        EXPECT_EQ(text(i, "szam"), printedNumberFor(code)) << code.toStdString();
    }
}

TEST_P(BalanceLayout, NamesArePresentAndEveryTextFitsItsField)
{
    // Requires a letter before the closing "A", so the group line "A" is not taken for an "of
    // which" line while "DIA" and "FIII1A" are.
    static const QRegularExpression ofWhichCode(QStringLiteral("^[A-J][IVX]*[0-9]*A$"));
    int ofWhich = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i + 1);
        for (const char* name : {"mnev", "mnev2", "mnev3"})
            EXPECT_FALSE(text(i, name).trimmed().isEmpty()) << name;
        // Walks the fields the row actually holds, so a column name unknown to the table is caught
        // here, where cell() would only give a blank.
        for (const auto& [field, value] : rows.at(i)) {
            const tbl::FieldDef* f = def.field(field);
            ASSERT_NE(f, nullptr) << field.toStdString();
            if (f->type == tbl::FieldType::Text) {
                // Padding at the end does not count towards the width; indentation at the front
                // does.
                EXPECT_LE(rightTrimmed(value.toString()).size(), f->width) << field.toStdString();
            }
        }
        if (ofWhichCode.match(text(i, "mszam")).hasMatch()) {
            ++ofWhich;
            EXPECT_TRUE(text(i, "mnev").startsWith(QStringLiteral("  ebből: ")));
            EXPECT_TRUE(text(i, "mnev2").startsWith(QStringLiteral("  including: ")));
            EXPECT_TRUE(text(i, "mnev3").startsWith(QStringLiteral("  davon: ")));
        }
    }
    // Both versions have exactly two such lines. The count also shows that the prefix checks above
    // were reached.
    EXPECT_EQ(ofWhich, 2);
}

INSTANTIATE_TEST_SUITE_P(Versions, BalanceLayout, ::testing::ValuesIn(layoutCases));

// Reads one table in its constructor, independent of the parameterized fixture, so that a test can
// hold both versions side by side.
struct Rows
{
    tbl::TableDef def;
    QList<tbl::Fields> rows;

    explicit Rows(const char* table)
    {
        if (const tbl::TableDef* d = clientSchema().find(QString::fromLatin1(table)))
            def = *d;
        rows = readRows(QStringLiteral(":/rows/%1.tsv").arg(QString::fromLatin1(table)), def);
    }
    QString text(qsizetype i, const char* field) const
    {
        return cellText(rows.at(i), def, QString::fromLatin1(field));
    }
    /// The row a lookup by key finds (the first of equal keys), -1 for none.
    qsizetype find(const QString& key) const
    {
        // Scans in file order, so a row whose key already occurred earlier can never be returned.
        // The reachability test depends on this.
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (text(i, "kod") == key)
                return i;
        return -1;
    }
};

// The expected texts of one row, as UTF-8 literals. They are compared after the blanks at the end
// are cut, so they must not end in blanks; leading blanks in szam and the names do count.
struct FullRow
{
    const char* table;
    // Serves twice: it gives the row's index and is itself one of the compared values.
    const char* mkod;
    const char* kod;
    const char* mszint;
    const char* csop1;
    const char* csop2;
    const char* szam;
    const char* mszam;
    const char* mxml;
    const char* mnev;
    const char* mnev2;
    const char* mnev3;
    const char* mnevrlb; ///< nullptr: version B, which has none
};

// The selection covers groups, numbered lines, "of which" lines and totals, with the places where
// the versions part. Row "060" has an id in version A and none in version B, and the German totals
// are worded differently.
const FullRow fullRows[] = {
    {"merlega", "001", "01", "5", "1", "01", "A.", "A", "Msor_b031", "Befektetett eszközök",
     "Fixed assets", "Anlagevermögen", "BEFEKTETETT ESZKÖZÖK"},
    {"merlega", "028", "95", "1", "1", "04", "  10.", "AIII10", "Msor_b033",
     "Befektetett pénzügyi eszközök értékelési különbözete",
     "Valuation difference of financial investments", "Bewertungsdifferenz der Finanzanlagen",
     "Befektetett pénzügyi eszk. ért. különbözete"},
    {"merlega", "060", "52", "6", "1", "11", "", "|ESZK", "Msor_e112",
     "E S Z K Ö Z Ö K   Ö S S Z E S E N", "T O T A L   A S S E T S", "A K T I V A   G E S A M T",
     "ESZKÖZÖK (AKTÍVÁK) ÖSSZESEN"},
    {"merlega", "062", "54", "2", "2", "13", " I.", "DI", "Msor_j001", "Jegyzett tőke",
     "Subscribed capital", "Gezeichnetes Kapital", "JEGYZETT TŐKE"},
    {"merlega", "063", "55", "1", "2", "13", "", "DIA", "Msor_v027",
     "  ebből: visszavásárolt tulajdoni részesedés névértéken",
     "  including: ownership shares repurchased at face value",
     "  davon: Zurückgekaufte Eigentumsbeteiligung zum Nominalwert",
     "- ebből: visszavás. tul. rész. névértéken"},
    {"merlega", "071", "103", "2", "2", "13", " VII.", "DVII", "Msor_a025", "Adózott eredmény",
     "After-tax profit", "Ergebnis nach Steuern", ""},
    {"merlega", "072", "62", "6", "2", "14", "E.", "E", "Msor_c004", "Céltartalékok", "Provisions",
     "Rückstellungen", "CÉLTARTALÉKOK"},
    {"merlega", "094", "82", "1", "2", "18", "", "FIII1A", "Msor_a023",
     "  ebből: az átváltoztatható és átváltozó kötvények", "  including: convertible bonds",
     "  davon: Umwandelbare und sich umwandelnde Obligationen",
     "    - ebből: az átváltoztatható kötvények"},
    {"merlega", "109", "94", "6", "2", "20", "", "|FORR", "Msor_f013",
     "F O R R Á S O K    Ö S S Z E S E N", "T O T A L    L I A B I L I T I E S",
     "P A S S I V A    G E S A M T", "FORRÁSOK (PASSZÍVÁK)"},
    {"merlegb", "060", "52", "6", "1", "11", "", "|ESZK", "", "E S Z K Ö Z Ö K   Ö S S Z E S E N",
     "T O T A L   A S S E T S", "A K T I V A   I N S G E S A M T", nullptr},
    {"merlegb", "061", "80", "5", "2", "12", "D.", "D", "Msor_e001",
     "Egy éven belül esedékes kötelezettségek", "Liabilities due within one year",
     "Innerhalb von einem Jahr fällige Verbindlichkeiten", nullptr},
    {"merlegb", "072", "101", "1", "2", "12", "10.", "D10", "Msor_k069",
     "Kötelezettségek értékelési különbözete", "Valuation difference of liabilities",
     "Bewertungsdifferenz der Verbindlichkeiten", nullptr},
    {"merlegb", "078", "112", "5", "2", "14", "F.", "F", "Msor_f011",
     "Forgóeszközök - rövid lejáratú kötelezettségek különbözete (B+C-D-E)",
     "Current assets - difference of short-term liabilities (B+C-D-E)",
     "Umlaufvermögen - Differenz von kurzfristigen Verbindlichkeiten (B+C-D-E)", nullptr},
    {"merlegb", "101", "54", "2", "2", "21", " I.", "JI", "Msor_j001", "Jegyzett tőke",
     "Subscribed capital", "Gezeichnetes Kapital", nullptr},
    {"merlegb", "102", "55", "1", "2", "21", "", "JIA", "Msor_v027",
     "  ebből: visszavásárolt tulajdoni részesedés névértéken",
     "  including: ownership shares repurchased at face value",
     "  davon: Zurückgekaufte Eigentumsbeteiligung zum Nominalwert", nullptr},
    {"merlegb", "108", "114", "1", "2", "24", "   1.", "JVI1", "Msor_e105",
     "Értékhelyesbítés értékelési tartaléka", "Valuation reserve for revaluation",
     "Bewertungsrücklage aus Neubewertung", nullptr},
    {"merlegb", "111", "94", "6", "2", "22", "", "|FORR", "Msor_m019",
     "F O R R Á S O K    Ö S S Z E S E N", "T O T A L    L I A B I L I T I E S",
     "P A S S I V A    I N S G E S A M T", nullptr},
};

TEST(BalanceLayoutRows, ChosenRowsInEveryColumn)
{
    const Rows a("merlega");
    const Rows b("merlegb");
    for (const FullRow& e : fullRows) {
        const Rows& t = QLatin1String(e.table) == QLatin1String("merlega") ? a : b;
        // The code is the position counted from one, so "028" picks index 27.
        const qsizetype i = QString::fromLatin1(e.mkod).toInt() - 1;
        SCOPED_TRACE(std::string(e.table) + " " + e.mkod);
        ASSERT_LT(i, t.rows.size());
        const std::pair<const char*, const char*> expected[] = {
            {"mkod", e.mkod},   {"kod", e.kod},     {"mszint", e.mszint}, {"csop1", e.csop1},
            {"csop2", e.csop2}, {"szam", e.szam},   {"mszam", e.mszam},   {"mxml", e.mxml},
            {"mnev", e.mnev},   {"mnev2", e.mnev2}, {"mnev3", e.mnev3}};
        for (const auto& [field, value] : expected)
            EXPECT_EQ(t.text(i, field), QString::fromUtf8(value)) << field;
        // An empty text is still a value to compare: row "071" of version A must have a blank
        // alternative name. Only nullptr skips the check.
        if (e.mnevrlb) {
            EXPECT_EQ(t.text(i, "mnevrlb"), QString::fromUtf8(e.mnevrlb));
        }
    }
    EXPECT_EQ(b.def.field(QStringLiteral("mnevrlb")), nullptr);
}

TEST(BalanceLayoutRows, EveryVersionBRowIsReachableByKey)
{
    const Rows b("merlegb");
    // The keys 97-99 belong to the lines of both versions; the three lines of
    // version B that once shared them have keys of their own.
    const std::pair<const char*, const char*> keyToRow[] = {{"97", "045"},  {"98", "052"},
                                                            {"99", "080"},  {"112", "078"},
                                                            {"113", "079"}, {"114", "108"}};
    for (const auto& [key, mkod] : keyToRow) {
        const qsizetype i = b.find(QString::fromLatin1(key));
        ASSERT_GE(i, 0) << key;
        EXPECT_EQ(b.text(i, "mkod"), QString::fromLatin1(mkod)) << key;
    }
    // Looking up a row's key must lead back to the same row. If row "078" carried key 97, the
    // lookup would stop at index 44, row "045", and the comparison with 77 would fail.
    for (qsizetype i = 0; i < b.rows.size(); ++i)
        EXPECT_EQ(b.find(b.text(i, "kod")), i) << "row " << i + 1;
}

TEST(BalanceLayoutRows, AKeyNamesTheSameLineInBothVersions)
{
    const Rows a("merlega");
    const Rows b("merlegb");
    // Key 66 (line F.) exists in version A only. Key 80 sums the short-term
    // liabilities in both versions under different names, key 111 is worded
    // apart, and key 99 is line H. in version B.
    EXPECT_GE(a.find(QStringLiteral("66")), 0);
    EXPECT_EQ(b.find(QStringLiteral("66")), -1);
    const QSet<QString> apart = {QStringLiteral("80"), QStringLiteral("99"), QStringLiteral("111")};
    const QSet<QString> totals = {QStringLiteral("52"), QStringLiteral("94")};
    int shared = 0;
    for (qsizetype i = 0; i < a.rows.size(); ++i) {
        const QString key = a.text(i, "kod");
        const qsizetype j = b.find(key);
        // Lines missing from version B and the keys listed as worded apart are left out of the
        // count as well as the comparison.
        if (j < 0 || apart.contains(key))
            continue;
        ++shared;
        SCOPED_TRACE("key " + key.toStdString());
        EXPECT_EQ(a.text(i, "mnev"), b.text(j, "mnev"));
        EXPECT_EQ(a.text(i, "mnev2"), b.text(j, "mnev2"));
        if (!totals.contains(key)) { // "G E S A M T" and "I N S G E S A M T"
            EXPECT_EQ(a.text(i, "mnev3"), b.text(j, "mnev3"));
        }
    }
    // 109 rows less key 66 and the three keys set apart leave 105. Without this count the loop
    // would pass even if no lookup succeeded.
    EXPECT_EQ(shared, 105);
}

TEST(BalanceLayoutRows, AlternativeNamesOfVersionA)
{
    const Rows a("merlega");
    int same = 0, capitals = 0, empty = 0, own = 0;
    for (qsizetype i = 0; i < a.rows.size(); ++i) {
        const QString name = a.text(i, "mnev");
        const QString alternative = a.text(i, "mnevrlb");
        // Each row falls into one group, and 43 + 22 + 8 + 36 gives the 109 rows. The order
        // matters: a name already in capitals equals both itself and its upper-case form and must
        // count as the same. "JEGYZETT TŐKE" for "Jegyzett tőke" counts as capitals.
        if (alternative.isEmpty())
            ++empty;
        else if (alternative == name)
            ++same;
        else if (alternative == name.toUpper())
            ++capitals;
        else
            ++own;
    }
    EXPECT_EQ(same, 43);
    EXPECT_EQ(capitals, 22);
    EXPECT_EQ(empty, 8);
    EXPECT_EQ(own, 36);
    // The spreadsheets the import matches write "ô" for "ő" here.
    EXPECT_EQ(a.text(15, "mnevrlb"), QStringLiteral("Beruházásokra adott elôlegek"));
}

} // namespace
