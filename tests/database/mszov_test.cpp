// The standard sentences `mszov`: the rows of the data file, the rows of a
// business year (mszovRows) and their fill of a real table (tolmszov).

#include "database/defaultrows.h"
#include "database/nyomsorol.h"
#include "database/schema.h"
#include "platform/table/workarea.h"
#include "tempfolder.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

// Defined in the global namespace next to QString so that argument-dependent lookup lets
// GoogleTest find it; a failed comparison then shows readable UTF-8 text in quotes.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

const tbl::TableDef& mszovDef()
{
    // The definition is copied once, on the first call, so the returned reference stays valid
    // until the program ends. The lookup result is dereferenced unchecked: the client schema must
    // contain mszov.
    static const tbl::TableDef def = *clientSchema().find(u"mszov"_s);
    return def;
}

// Indexed by variant number: 0 is avalt, 3 is dvalt. Test ids derive their letter from the same
// number with 'a' + v, so the order matters.
const char* const variantFields[] = {"avalt", "bvalt", "cvalt", "dvalt"};

/// A cell as stored (memo text untrimmed); a field the file leaves out is empty.
QString cell(const tbl::Fields& row, const char* name)
{
    // Field names match without regard to case, and the first match wins.
    for (const auto& [field, value] : row)
        if (field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return value.toString();
    return {};
}

// Owns the rows of one year. Pointers returned by find() point into the list and hold only while
// this object lives and its rows are unchanged.
struct Sentences
{
    QList<tbl::Fields> rows;
    const tbl::Fields* find(const QString& code) const
    {
        for (const tbl::Fields& r : rows)
            if (cell(r, "standkod") == code)
                return &r;
        return nullptr;
    }
    // v must be 0 to 3. An unknown code gives an empty string, just like an empty variant, so
    // checks for emptiness rely on the row's presence being tested elsewhere, as
    // TwentyCodesInOrderWithoutGaps does.
    QString variant(const char* code, int v) const
    {
        const tbl::Fields* r = find(QString::fromLatin1(code));
        return r ? cell(*r, variantFields[v]) : QString();
    }
};

Sentences forYear(int year)
{
    return {mszovRows(year)};
}

struct CodeCase
{
    const char* code;
    const char* form;
    const char* oldal;
    int variants2023; ///< variants a … holding text (a single blank counts)
    int variants2012;
};

// Kept in the order of the data rows, because the first test compares by index. 0018 is left out
// on purpose; 0019 and 0020 are the two codes whose counts differ between the years.
const CodeCase codeCases[] = {
    {"0001", "lapbemut", "3", 2, 2}, {"0002", "lapbemut", "4", 4, 4},
    {"0003", "lapbemut", "4", 1, 1}, {"0004", "lapbemut", "5", 3, 3},
    {"0005", "lapbemut", "6", 2, 2}, {"0006", "lapbem2", "3", 1, 1},
    {"0007", "lapbem2", "3", 2, 2},  {"0008", "lapbem2", "4", 1, 1},
    {"0009", "lapbem2", "4", 1, 1},  {"0010", "lapbem2", "8", 2, 2},
    {"0011", "lapbem2", "8", 1, 1},  {"0012", "lapbem2", "8", 1, 1},
    {"0013", "lapbem2", "9", 4, 4},  {"0014", "lapbemut", "6", 1, 1},
    {"0015", "lapbem2", "1", 1, 1},  {"0016", "lapbem2", "3", 1, 1},
    {"0017", "lapbem2", "12", 1, 1}, {"0019", "lapbem2", "12", 0, 1},
    {"0020", "lapbem2", "13", 0, 1}, {"0021", "lapbem2", "6", 2, 2},
};

TEST(MszovRows, TwentyCodesInOrderWithoutGaps)
{
    for (int year : {2023, 2012}) {
        SCOPED_TRACE(year);
        const Sentences s = forYear(year);
        // Fatal, because the loop below indexes codeCases with the row number and would run past
        // its end if there were more rows.
        ASSERT_EQ(s.rows.size(), qsizetype(std::size(codeCases)));
        QSet<QString> seen;
        for (qsizetype i = 0; i < s.rows.size(); ++i) {
            const tbl::Fields& row = s.rows[i];
            const CodeCase& c = codeCases[i];
            SCOPED_TRACE(c.code);
            const QString code = cell(row, "standkod");
            EXPECT_EQ(code, QLatin1String(c.code)); // stored in code order
            EXPECT_FALSE(seen.contains(code));
            seen.insert(code);
            EXPECT_EQ(cell(row, "form"), QLatin1String(c.form));
            EXPECT_EQ(cell(row, "oldal"), QLatin1String(c.oldal));
            const int expected = year < 2013 ? c.variants2012 : c.variants2023;
            // Filled variants must start at a and leave no gap: with an expected count of 3, as
            // for 0004, a to c hold text and d is empty. The text is not trimmed, so the lone
            // blank in 0005 b counts as filled.
            for (int v = 0; v < 4; ++v)
                EXPECT_EQ(!cell(row, variantFields[v]).isEmpty(), v < expected) << variantFields[v];
        }
        EXPECT_FALSE(seen.contains(u"0018"_s));
    }
}

TEST(MszovRows, TheDataFileFitsItsFields)
{
    // readRows() refuses a cell wider than its field; this reads the file as
    // creation does and checks the texts' shape on top.
    const QList<tbl::Fields> rows = readRows(defaultRowsResource(u"mszov"_s), mszovDef());
    ASSERT_EQ(rows.size(), 20);
    for (const tbl::Fields& row : rows) {
        SCOPED_TRACE(cell(row, "standkod").toStdString());
        EXPECT_LE(cell(row, "standkod").size(), mszovDef().field(u"standkod"_s)->width);
        EXPECT_LE(cell(row, "form").size(), mszovDef().field(u"form"_s)->width);
        EXPECT_LE(cell(row, "oldal").size(), mszovDef().field(u"oldal"_s)->width);
        for (const char* f : variantFields) {
            const QString text = cell(row, f);
            EXPECT_FALSE(text.contains(u'\t')) << f;
            EXPECT_FALSE(text.contains(u'\r')) << f;
            EXPECT_FALSE(text.contains(u'\\')) << f; // an escape written twice
            // A lone blank would fail here, yet mszovRows() is expected to give one for 0005 b;
            // that blank therefore cannot come straight from a cell as readRows() returns it.
            EXPECT_EQ(text, text.trimmed()) << f;
            EXPECT_FALSE(text.contains(u"  "_s)) << f;
        }
    }
}

struct ShapeCase
{
    const char* code;
    int variant;
    QStringList lines; ///< the expected opening of each line; empty: anything
};

// Lets GoogleTest print a parameter as, for example, 0009/a instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const ShapeCase& c)
{
    return os << c.code << "/" << char('a' + c.variant);
}

// Headings and line structure of the variants with line breaks; every other
// variant is one paragraph.
const ShapeCase shapeCases[] = {
    {"0006", 0, {u"Kis értékű eszközök értékcsökkenési leírása:"_s, u"A 200.000 Ft "_s}},
    {"0009",
     0,
     {u"A társaság terven felüli értékcsökkenést számol el, ha:"_s, u"- "_s, u"- "_s, u"- "_s,
      u"- "_s, u"- "_s, u"A terven felüli értékcsökkenés összegét"_s,
      u"A társaság a terven felüli értékcsökkenést"_s, u"Terven felüli"_s}},
    {"0010", 0, {u"A hosszú lejáratú kötelezettségek"_s, u"Kölcsön: "_s, u"Hitel: "_s}},
    {"0010", 1, {u"A hosszú lejáratú kötelezettségek"_s, u"Kölcsön: "_s}},
    {"0013",
     2,
     {u"A társaság piaci helyzete nem kielégítő"_s,
      u"Ennek megváltoztatására tett intézkedések:"_s}},
    {"0015", 0, {u"Értékcsökkenési leírás módja:"_s, u"Az éves terv szerinti"_s}},
    {"0016",
     0,
     {u"Nem jelentős maradványérték:"_s, u"A maradványérték 0 Ft-ban"_s,
      u"A számítástechnikai programok"_s}},
};

class VariantShape : public ::testing::TestWithParam<ShapeCase>
{
};

TEST_P(VariantShape, LinesAndHeadings)
{
    const ShapeCase& c = GetParam();
    // split() keeps empty parts, so a trailing line break or a blank line adds an entry and fails
    // the count below.
    const QStringList lines = forYear(2023).variant(c.code, c.variant).split(u'\n');
    ASSERT_EQ(lines.size(), c.lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].startsWith(c.lines[i])) << lines[i].toStdString();
        // A heading is all of its line; every other line goes on after its opening.
        if (c.lines[i].endsWith(u':')) {
            // The opening must end in the colon itself to count as a heading. "Kölcsön: " ends in
            // a blank, so it takes the other branch and needs an amount after it.
            EXPECT_EQ(lines[i], c.lines[i]);
        } else {
            // The line must be at least four characters longer than its opening: after "- ", which
            // has 2, it needs 6 or more. This catches a list item or label left without text.
            EXPECT_GT(lines[i].size(), c.lines[i].size() + 3) << lines[i].toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sentences, VariantShape, ::testing::ValuesIn(shapeCases),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique; code plus letter gives 0010a and 0010b, where the code
                             // alone would clash.
                             return std::string(info.param.code) + char('a' + info.param.variant);
                         });

TEST(MszovRows, OnlyTheNamedVariantsBreakLines)
{
    QSet<QString> broken;
    for (const ShapeCase& c : shapeCases)
        broken.insert(QString::fromLatin1(c.code) + QChar(u'a' + c.variant));
    for (int year : {2023, 2012}) {
        const Sentences s = forYear(year);
        for (const CodeCase& c : codeCases)
            for (int v = 0; v < 4; ++v) {
                const QString id = QString::fromLatin1(c.code) + QChar(u'a' + v);
                // Before 2013 these two texts exist and begin with a heading line; from 2013 they
                // are empty and so have no break.
                const bool pre2013Heading =
                    year < 2013 && v == 0 && (id == u"0019a" || id == u"0020a");
                // Comparing the two booleans checks both directions: a listed variant must contain
                // a break, and an unlisted one must not.
                EXPECT_EQ(s.variant(c.code, v).contains(u'\n'),
                          broken.contains(id) || pre2013Heading)
                    << id.toStdString() << " " << year;
            }
    }
}

TEST(MszovRows, PlaceholdersStandInTheirVariants)
{
    const Sentences s = forYear(2023);
    // "????" in 0007 b only; "????? Ft" ends each amount line of 0010.
    EXPECT_EQ(s.variant("0007", 1).count(u"????"_s), 1);
    // Five marks in a row would also contain the four searched for above, so the longer run is
    // ruled out separately.
    EXPECT_FALSE(s.variant("0007", 1).contains(u"?????"_s));
    for (int v : {0, 1}) {
        const QStringList lines = s.variant("0010", v).split(u'\n');
        for (qsizetype i = 1; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].endsWith(u": ????? Ft"_s)) << lines[i].toStdString();
        // Together with the endings checked above, this leaves no room for a further placeholder,
        // in the heading for instance.
        EXPECT_EQ(s.variant("0010", v).count(u"?????"_s), lines.size() - 1);
    }
    // Nothing else asks the user for a question mark.
    for (const CodeCase& c : codeCases)
        for (int v = 0; v < 4; ++v) {
            const QString id = QString::fromLatin1(c.code) + QChar(u'a' + v);
            if (id != u"0007b" && id != u"0010a" && id != u"0010b") {
                EXPECT_FALSE(s.variant(c.code, v).contains(u'?')) << id.toStdString();
            }
        }
}

TEST(MszovRows, ReportFormVariantsFollowKindAndIncomeStatement)
{
    const Sentences s = forYear(2023);
    struct
    {
        int variant;
        bool simplified;
        const char* method;
    } const cases[] = {{0, true, "összköltség típusú"},
                       {1, true, "forgalmi költség típusú"},
                       {2, false, "összköltség típusú"},
                       {3, false, "forgalmi költség típusú"}};
    for (const auto& c : cases) {
        const QString text = s.variant("0002", c.variant);
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(text.contains(u"kettős könyvvitel"_s));
        // The simplified name contains the plain one, so this comparison is what tells the two
        // kinds apart; the plain search below succeeds for both.
        EXPECT_EQ(text.contains(u"egyszerűsített éves beszámoló"_s), c.simplified);
        EXPECT_TRUE(text.contains(u"éves beszámoló"_s));
        // The method names hold accented letters in a narrow literal, so they are decoded as
        // UTF-8; the Latin-1 conversion used for the codes would garble them.
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.method)));
        // One sentence, so that the balance-sheet sentence can follow after a blank.
        EXPECT_TRUE(text.endsWith(u'.'));
        EXPECT_EQ(text.count(u'.'), 1);
    }
}

TEST(MszovRows, OpeningsGivenInHungarian)
{
    const Sentences now = forYear(2023);
    EXPECT_TRUE(now.variant("0017", 0).startsWith(u"Jelentős összegű hiba: "_s));
    EXPECT_TRUE(now.variant("0017", 0).contains(u"2%"_s));
    EXPECT_TRUE(now.variant("0017", 0).contains(u"1 millió Ft"_s));
    EXPECT_TRUE(now.variant("0006", 0).contains(u"200.000 Ft"_s));
    EXPECT_TRUE(now.variant("0016", 0).contains(u"10%"_s));
    EXPECT_TRUE(now.variant("0014", 0).contains(u"16. § (5)"_s));
    // The migration recognises 0021 b by its one blank after the comma.
    EXPECT_EQ(now.variant("0021", 1).count(u", "_s), 1);
    EXPECT_TRUE(now.variant("0021", 1).contains(u"nem rendelkezik"_s));
    EXPECT_FALSE(now.variant("0021", 0).contains(u"nem rendelkezik"_s));
    EXPECT_TRUE(now.variant("0004", 0).contains(u"nem nyitja meg"_s));

    const Sentences before = forYear(2012);
    // The line break in the expected text makes the heading end there, with the explanation
    // starting on a new line.
    EXPECT_TRUE(before.variant("0019", 0).startsWith(u"Ismételt közzététel alkalmazása:\n"_s));
    EXPECT_TRUE(before.variant("0020", 0).startsWith(
        u"Megbízható és valós képet lényegesen befolyásoló hiba értelmezése:\n"_s));
    EXPECT_TRUE(before.variant("0020", 0).contains(u"20%"_s));
}

TEST(MszovRows, YearDecidesOnlyTheTwoRetiredTexts)
{
    // 2012 and 2013 are the two sides of the change, so comparing them pins the exact year at
    // which the texts drop out.
    const Sentences now = forYear(2013);
    const Sentences before = forYear(2012);
    EXPECT_TRUE(now.variant("0019", 0).isEmpty());
    EXPECT_TRUE(now.variant("0020", 0).isEmpty());
    for (const CodeCase& c : codeCases) {
        // The texts of these two differ by design; the remaining 18 codes must match in all four
        // variants.
        if (QLatin1String(c.code) == "0019" || QLatin1String(c.code) == "0020")
            continue;
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(now.variant(c.code, v), before.variant(c.code, v)) << c.code << v;
    }
    EXPECT_EQ(now.variant("0005", 1), u" "_s); // a single blank, not an empty text
    EXPECT_TRUE(now.variant("0016", 1).isEmpty());
}

// Members are destroyed in reverse order: the session goes first, then this handle to the
// database, then the folder holding its file. Keep the declarations in this order.
class Tolmszov : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so m_area is not dereferenced
        // while still null.
        ASSERT_TRUE(m_dir.isValid());
        m_db = tbl::Database::create(m_dir.file(u"c.db"_s));
        m_db->createTable(mszovDef());
        // The table must have been created before it is opened. m_area is a plain pointer to the
        // area that use() returned and owns nothing.
        m_area = &m_session.use(m_db, u"mszov"_s);
    }

    TempFolder m_dir;
    std::shared_ptr<tbl::Database> m_db;
    tbl::DataSession m_session;
    tbl::WorkArea* m_area = nullptr;
};

TEST_F(Tolmszov, KeySearchFindsEveryCodeAndSkipsTheMissingOne)
{
    tbl::WorkArea& t = *m_area;
    tolmszov(t, 2023);
    EXPECT_EQ(t.count(), 20);
    t.setOrder(u"standkod"_s);
    // A failed search must still leave the table on the next higher key, here 0019, rather than at
    // the end.
    EXPECT_FALSE(t.seek(u"0018"_s));
    ASSERT_FALSE(t.eof());
    EXPECT_EQ(t.text(u"standkod"_s), u"0019"_s);
    EXPECT_TRUE(t.text(u"avalt"_s).isEmpty());
    ASSERT_TRUE(t.seek(u"0005"_s));
    // Compares the stored value with the blank itself, so filling the table must neither trim it
    // nor turn it into an empty text.
    EXPECT_EQ(t.value(u"bvalt"_s).toString(), u" "_s);
    ASSERT_TRUE(t.seek(u"0009"_s));
    // Eight breaks make nine lines, the same number as listed for 0009 a in shapeCases.
    EXPECT_EQ(t.text(u"avalt"_s).count(u'\n'), 8);
}

TEST_F(Tolmszov, RefillForAnotherYearReplacesTheRows)
{
    tbl::WorkArea& t = *m_area;
    tolmszov(t, 2023);
    t.setOrder(u"standkod"_s);
    ASSERT_TRUE(t.seek(u"0003"_s));
    // Plants a text that the refill must wipe out, to tell replaced rows from rows left alone.
    t.replace(u"avalt"_s, u"saját szöveg"_s);
    tolmszov(t, 2012);
    // Appending the second fill would give 40 records.
    EXPECT_EQ(t.reccount(), 20);
    // The order is not set again, so the one chosen before the refill must still be in force and
    // cover the new rows.
    ASSERT_TRUE(t.seek(u"0003"_s));
    EXPECT_NE(t.text(u"avalt"_s), u"saját szöveg"_s);
    ASSERT_TRUE(t.seek(u"0019"_s));
    EXPECT_FALSE(t.text(u"avalt"_s).isEmpty());
}

TEST_F(Tolmszov, BadFileLeavesTheTableAsItWas)
{
    tbl::WorkArea& t = *m_area;
    tolmszov(t, 2023);
    const QString bad = m_dir.file(u"bad.tsv"_s);
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("standkod\tavalt\n00001\tx\n"); // code wider than its field
    // Closing flushes the text to disk before tolmszov() opens the file by its path.
    f.close();
    EXPECT_THROW(tolmszov(t, 2023, bad), tbl::Error);
    // The 20 rows of the first fill must still be there, so the file has to be read and checked
    // before old rows are removed. Only the number of rows is compared, not their content.
    EXPECT_EQ(t.count(), 20);
}

} // namespace
