// The print order `nyomsorol`: its default rows as creation reads them, the
// order they give the notes' sections under each statement version, and the
// refill of tolnysor() on a real table.

#include "database/defaultrows.h"
#include "database/nyomsorol.h"
#include "database/schema.h"
#include "platform/table/workarea.h"
#include "tempfolder.h"

#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace Qt::StringLiterals;

// GoogleTest finds this overload through QString's own namespace, the global one, so it must stay
// outside the unnamed namespace below. A failed comparison then shows quoted text instead of a
// list of characters.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The definition is copied into a static on first use, so the returned reference holds for the
// whole run. The lookup result is dereferenced at once, so the schema must contain the table.
const tbl::TableDef& nyomsorolDef()
{
    static const tbl::TableDef def = *clientSchema().find(u"nyomsorol"_s);
    return def;
}

// Matches the name without regard to case and strips surrounding blanks. A missing field gives an
// empty string, just like a blank cell, so callers cannot tell the two apart.
QString cellText(const tbl::Fields& row, const QString& name)
{
    for (const auto& [field, value] : row)
        if (field.compare(name, Qt::CaseInsensitive) == 0)
            return value.toString().trimmed();
    return {};
}

// One default row cut down to text. A chapter 3 row carries its keys in merla and merlb and leaves
// the other pair blank; a chapter 4 row does the reverse.
struct OrderRow
{
    QString cskod, merla, merlb, eredmo, eredmf;
};

QList<OrderRow> defaultOrder()
{
    QList<OrderRow> out;
    for (const tbl::Fields& r : readRows(defaultRowsResource(u"nyomsorol"_s), nyomsorolDef()))
        out.push_back({cellText(r, u"cskod"_s), cellText(r, u"merla"_s), cellText(r, u"merlb"_s),
                       cellText(r, u"eredmo"_s), cellText(r, u"eredmf"_s)});
    return out;
}

/// Every section key that the chapter text programs of chapters 31 to 35, 41
/// and 42 write and place by the statement lines.
QStringList expectedKeys()
{
    QStringList keys = {u"31001"_s, u"31011"_s, u"31021"_s, u"31031"_s, u"31032"_s, u"31041"_s,
                        u"31042"_s, u"31051"_s, u"31052"_s, u"31061"_s, u"31062"_s, u"31071"_s,
                        u"31072"_s, u"31081"_s, u"31082"_s, u"31091"_s, u"31101"_s, u"31111"_s,
                        u"31121"_s, u"31122"_s, u"31131"_s, u"31132"_s, u"31141"_s, u"31151"_s};
    // Pages turn into three-digit endings: page 1 gives 11, padded to 011 and so 32011; page 13
    // gives 32131.
    for (int page = 1; page <= 13; ++page)
        keys << u"32%1"_s.arg(page * 10 + 1, 3, 10, QChar(u'0'));
    for (int page = 0; page <= 13; ++page)
        keys << u"33%1"_s.arg(page * 10 + 1, 3, 10, QChar(u'0'));
    for (int page = 1; page <= 8; ++page)
        keys << u"34%1"_s.arg(page * 10 + 1, 3, 10, QChar(u'0'));
    keys << u"34082"_s << u"34091"_s << u"34092"_s << u"34093"_s << u"34101"_s << u"34102"_s
         << u"34103"_s << u"34104"_s << u"35011"_s;
    keys << u"41001"_s << u"41011"_s << u"41021"_s << u"41031"_s << u"41041"_s << u"41051"_s
         << u"41061"_s << u"41071"_s << u"41072"_s << u"41073"_s << u"41081"_s << u"41091"_s
         << u"41101"_s << u"41111"_s << u"41121"_s << u"41131"_s << u"41141"_s << u"41151"_s
         << u"41201"_s << u"42011"_s << u"42021"_s << u"42031"_s << u"42041"_s << u"42051"_s
         << u"42061"_s << u"42071"_s;
    return keys;
}

TEST(NyomsorolRows, EverySectionKeyOnceWithinItsWidths)
{
    const QList<OrderRow> rows = defaultOrder();
    const QStringList expected = expectedKeys();
    // Checks the list itself before it serves as the yardstick: 24 + 13 + 14 + 8 + 9 keys for
    // chapters 31 to 35 and 26 for 41 and 42 make 94.
    ASSERT_EQ(expected.size(), 94);
    EXPECT_EQ(rows.size(), 94);

    QSet<QString> seen;
    for (const OrderRow& r : rows) {
        EXPECT_FALSE(seen.contains(r.cskod)) << r.cskod.toStdString() << " twice";
        seen.insert(r.cskod);
    }
    // The two loops compare both ways, so a missing key and a surplus one are each reported by
    // name; equal counts alone would let one stand in for the other.
    for (const QString& key : expected)
        EXPECT_TRUE(seen.contains(key)) << key.toStdString() << " has no row";
    for (const QString& key : seen)
        EXPECT_TRUE(expected.contains(key)) << key.toStdString() << " is no section key";

    // The file is read cell by cell against the schema; check the widths
    // against the definition itself as well.
    for (const OrderRow& r : rows) {
        SCOPED_TRACE(r.cskod.toStdString());
        EXPECT_EQ(r.cskod.size(), 5);
        for (const auto& [field, text] : {std::pair{"merla", r.merla},
                                          {"merlb", r.merlb},
                                          {"eredmo", r.eredmo},
                                          {"eredmf", r.eredmf}})
            EXPECT_LE(text.size(), nyomsorolDef().field(QString::fromLatin1(field))->width)
                << field;
    }
}

TEST(NyomsorolRows, EachChapterFillsOnlyItsStatementsColumns)
{
    int balance = 0;
    int income = 0;
    for (const OrderRow& r : defaultOrder()) {
        SCOPED_TRACE(r.cskod.toStdString());
        const bool chapter3 = r.cskod.startsWith(u'3');
        (chapter3 ? balance : income)++;
        const QString filled1 = chapter3 ? r.merla : r.eredmo;
        const QString filled2 = chapter3 ? r.merlb : r.eredmf;
        const QString blank1 = chapter3 ? r.eredmo : r.merla;
        const QString blank2 = chapter3 ? r.eredmf : r.merlb;
        const QChar digit = chapter3 ? u'3' : u'4';
        for (const QString& key : {filled1, filled2}) {
            ASSERT_GE(key.size(), 2) << key.toStdString();
            EXPECT_EQ(key.at(0), digit) << key.toStdString();
        }
        EXPECT_TRUE(blank1.isEmpty());
        EXPECT_TRUE(blank2.isEmpty());
        if (!chapter3) {
            EXPECT_EQ(filled1.size(), 4) << filled1.toStdString(); // "4" and three characters
            EXPECT_EQ(filled2.size(), 4) << filled2.toStdString();
        }
    }
    EXPECT_EQ(balance, 68);
    EXPECT_EQ(income, 26);
}

/// The print-order key of each section as the print functions assign it: the
/// chapter's two digits, replaced by the row's column for the versions.
QString printKey(const QList<OrderRow>& rows, const QString& cskod, char mmod, char emod)
{
    // The key of a section that no row matches: 4208101 stays at 42.
    QString key = cskod.left(2);
    for (const OrderRow& r : rows) {
        // A row names a section by five digits while the section code has seven, so the row's code
        // is matched as a prefix: 41011 covers 4101101, which gets 4102 with emod 'O' and 4012
        // with 'F'.
        if (!cskod.startsWith(r.cskod))
            continue;
        // Anything but 'A' takes merlb and anything but 'O' takes eredmf, so the version 'M' reads
        // those two columns.
        const QString b = mmod == 'A' ? r.merla : r.merlb;
        const QString i = emod == 'O' ? r.eredmo : r.eredmf;
        // A blank cell must not overwrite the key: a row fills just one pair of columns, and the
        // blank pair would otherwise wipe out what has been found.
        if (!b.isEmpty())
            key = b;
        if (!i.isEmpty())
            key = i;
    }
    return key;
}

/// Sections in print order: by key as blank-padded text, then section code.
QStringList printOrder(QStringList sections, char mmod, char emod)
{
    const QList<OrderRow> rows = defaultOrder();
    // Padding to six characters keeps the key apart from the section code. A blank sorts before a
    // digit, so the bare 42 comes ahead of longer keys that begin with 42. Unpadded, 42 followed
    // by 4208101 would be compared as 4242 with another section's key.
    auto sortKey = [&](const QString& s) {
        return printKey(rows, s, mmod, emod).leftJustified(6, u' ') + s;
    };
    // The sort key ends in the whole section code, so two different sections do not tie and the
    // input order has no effect.
    std::stable_sort(sections.begin(), sections.end(),
                     [&](const QString& a, const QString& b) { return sortKey(a) < sortKey(b); });
    return sections;
}

struct OrderCase
{
    const char* name;
    char mmod;
    char emod;
    QStringList sections; ///< section codes (7 characters), in the order they must print
};

std::ostream& operator<<(std::ostream& os, const OrderCase& c)
{
    return os << c.name;
}

// Turns five-digit keys into seven-digit section codes by adding 01: 31001 becomes 3100101.
QStringList codes(std::initializer_list<const char*> keys)
{
    QStringList out;
    for (const char* k : keys)
        out << QString::fromLatin1(k) + u"01"_s;
    return out;
}

// Each list is the expected result, not the input. Entry 1, the version B case, is also read by
// its index in PrintLineTagOrdersByTheStoredKeys, so a new case must not be put before it.
const OrderCase orderCases[] = {
    {"chapter3VersionA", 'A', 'O',
     codes({"31001", "31011", "31031", "31091", "32031", "32061", "31021", "31101",
            "32021", "31111", "31081", "31121", "31122", "34091", "33101", "33111",
            "31131", "33121", "31082", "31132", "31141", "34051", "34061", "34011",
            "34031", "32071", "32101", "33001", "33061", "33041", "33021", "34101",
            "33011", "33091", "33071", "34071", "34081", "32111", "34082", "35011"})},
    // The assets keep their order; liabilities, provisions and equity follow layout B.
    {"chapter3VersionB", 'B', 'O',
     codes({"31001", "31011", "32031", "31021", "31111", "31081", "31121", "31122",
            "34091", "33101", "33111", "31131", "33121", "31082", "31132", "31141",
            "34061", "33001", "33021", "34101", "33011", "34071", "34081", "33041",
            "33061", "33091", "33071", "32071", "34011", "34031", "32111", "35011"})},
    {"chapter3MicroLikeB", 'M', 'M',
     codes({"31001", "34061", "33001", "34101", "34071", "33041", "33061", "33071", "32071",
            "34011", "34031", "32131", "35011"})},
    {"chapter4ByNature", 'A', 'O',
     codes({"41001", "41031", "41011", "41021", "41041", "41051", "42041", "41091",
            "41061", "41111", "41121", "41131", "41141", "41151", "41201", "42011",
            "41073", "42031", "41101", "42061", "42051", "42071"})},
    {"chapter4ByFunction", 'A', 'F',
     codes({"41001", "41011", "41031", "41021", "41121", "41131", "41141", "41151",
            "41201", "41091", "41061", "41111", "42011", "41073", "42021", "42031",
            "41101", "42061", "42051", "42041", "41041", "41051", "42071"})},
    {"chapter4MicroLikeByFunction", 'M', 'M',
     codes({"41001", "41011", "41031", "41021", "41121", "41091", "42011", "41073", "41101",
            "42061", "42051", "42041", "41041", "42071"})},
    // A section without a row keeps its chapter code: 42 comes after every
    // key of group I and line 02 and before group II.
    {"unplacedChapter42ByNature", 'A', 'O',
     codes({"41001", "41031", "41021", "42081", "41041", "42041"})},
    {"unplacedChapter42ByFunction", 'A', 'F',
     codes({"41011", "41031", "41021", "42081", "41121", "42041"})},
    // A chapter-3 section without a row comes right after the heading row.
    {"unplacedChapter3", 'A', 'O', codes({"31001", "33141", "31011", "35011"})},
    // Chapters without rows keep their chapter order around chapters 3 and 4.
    {"otherChaptersAroundTheNotes", 'B', 'F',
     codes({"11011", "12011", "13011", "21011", "31001", "33001", "35011", "41001", "41011",
            "42071", "51011", "52011"})},
};

class PrintOrder : public ::testing::TestWithParam<OrderCase>
{
};

TEST_P(PrintOrder, SectionsPrintInStatementOrder)
{
    const OrderCase& c = GetParam();
    // The input is handed over in exact reverse, so a sort that left it alone would fail.
    QStringList shuffled = c.sections;
    std::reverse(shuffled.begin(), shuffled.end());
    EXPECT_EQ(printOrder(shuffled, c.mmod, c.emod), c.sections);
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique,
// which binds the `name` of each case.
INSTANTIATE_TEST_SUITE_P(Versions, PrintOrder, ::testing::ValuesIn(orderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintOrder, SectionsWithEqualKeysFollowTheirCodes)
{
    // 31011 … 31091 all stand at A.I; 33001 and 33021 both at D under version B.
    EXPECT_EQ(printOrder(codes({"31091", "31011", "31051"}), 'A', 'O'),
              codes({"31011", "31051", "31091"}));
    EXPECT_EQ(printOrder(codes({"33021", "33001"}), 'B', 'O'), codes({"33001", "33021"}));
}

class Tolnysor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so m_area is not used while it
        // is still null.
        ASSERT_TRUE(m_dir.isValid());
        m_db = tbl::Database::create(m_dir.file(u"c.db"_s));
        m_db->createTable(nyomsorolDef());
        m_area = &m_session.use(m_db, u"nyomsorol"_s);
    }

    // Declared first and so destroyed last, after the session and the database whose file lies in
    // it.
    TempFolder m_dir;
    std::shared_ptr<tbl::Database> m_db;
    tbl::DataSession m_session;
    tbl::WorkArea* m_area = nullptr;
};

TEST_F(Tolnysor, RefillReplacesEveryEarlierRow)
{
    tbl::WorkArea& t = *m_area;
    // One foreign row stays live and one is deleted before the refill; neither may turn up
    // afterwards.
    t.append({{u"cskod"_s, u"99999"_s}, {u"merla"_s, u"3Z"_s}});
    t.append({{u"cskod"_s, u"99998"_s}});
    t.deleteRecord();
    tolnysor(t);
    // The seeks look up cskod through this order. It is set once, and the seeks after the second
    // refill still rely on it.
    t.setOrder(u"cskod"_s);
    ASSERT_TRUE(t.seek(u"31001"_s));
    t.replace(u"merla"_s, u"3ZZ"_s); // a changed row is put right by the next run
    tolnysor(t);

    // Two refills leave 94 rows, not 188, so a run replaces the rows and does not add to them.
    EXPECT_EQ(t.reccount(), 94);
    EXPECT_EQ(t.count(), 94);
    EXPECT_FALSE(t.seek(u"99999"_s));
    EXPECT_FALSE(t.seek(u"99998"_s));
    ASSERT_TRUE(t.seek(u"31001"_s));
    EXPECT_EQ(t.text(u"merla"_s), u"3000"_s);
    // One chapter 4 row shows both versions: 41011 prints after 41031 by nature and before it by
    // function, hence 4102 and 4012. Its chapter 3 column stays blank.
    ASSERT_TRUE(t.seek(u"41011"_s));
    EXPECT_EQ(t.text(u"eredmo"_s), u"4102"_s);
    EXPECT_EQ(t.text(u"eredmf"_s), u"4012"_s);
    EXPECT_EQ(t.text(u"merla"_s), QString());
}

TEST_F(Tolnysor, BadFileLeavesTheTableAsItWas)
{
    tbl::WorkArea& t = *m_area;
    tolnysor(t);
    const QString bad = m_dir.file(u"bad.tsv"_s);
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("cskod\tmerla\n31001\t3000000\n"); // wider than the field
    // The file must be closed before tolnysor() reads it, or the text could still sit in the write
    // buffer.
    f.close();
    EXPECT_THROW(tolnysor(t, bad), tbl::Error);
    EXPECT_EQ(t.count(), 94);
}

TEST_F(Tolnysor, PrintLineTagOrdersByTheStoredKeys)
{
    // The print lines' own tag, fed with the keys of version B, must give the
    // same order as the text comparison above.
    tolnysor(*m_area);
    tbl::TableDef nyomDef = *clientSchema().find(u"nyom"_s);
    m_db->createTable(nyomDef);
    tbl::WorkArea& nyom = m_session.use(m_db, u"nyom"_s);
    const QStringList expected = orderCases[1].sections;
    const QList<OrderRow> rows = defaultOrder();
    for (qsizetype i = expected.size() - 1; i >= 0; --i)
        for (int sor = 2; sor >= 1; --sor)
            nyom.append({{u"cskod"_s, expected[i]},
                         {u"sor"_s, sor},
                         {u"sorrend"_s, printKey(rows, expected[i], 'B', 'O')}});
    nyom.setOrder(u"sorcskod"_s);
    QStringList got;
    int lastSor = 0;
    nyom.scan([&](tbl::WorkArea& a) {
        const int sor = int(a.number(u"sor"_s).toInt64());
        if (sor == 1)
            got << a.text(u"cskod"_s);
        else
            EXPECT_EQ(lastSor, 1) << a.text(u"cskod"_s).toStdString();
        lastSor = sor;
        return true;
    });
    EXPECT_EQ(got, expected);
}

} // namespace
