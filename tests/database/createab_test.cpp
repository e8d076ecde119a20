/*
 * Drives createab against a temporary client/year folder and reads back the two databases it
 * makes: the container with 157 tables and the separate cegall file. The first tests check the
 * schema alone; the rest share a fixture that supplies the folder, the client/year value and a
 * short lock wait. Most of them call createab, open the container and read tables through a
 * DataSession's work areas. Creation has two ways, copying the build's database or making the
 * tables one by one, and the afterTable hook lets tests throw or kill the process at a named step
 * of either. The container opens exclusively by default, so handles must be closed before the
 * folder is created or checked again.
 */
#include "database/createab.h"

#include "database/defaultrows.h"
#include "database/schema.h"
#include "database/tolobrad.h"
#include "dbcontents.h"
#include "platform/table/workarea.h"
#include "shell/state.h"
#include "tempfolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

using namespace tbl;

namespace {

// The tables of a client/year container in creation order.
const char* const kCreationOrder[] = {
    "merlega", "merlegb", "merlegm", "eredmko", "eredmkf", "eredmkm", "cash", "foksz", "vevbel",
    "szallbel", "vevkul", "szallkul", "mszov", "kesz", "csopfej", "nyom", "nyomsorol", "elavult",
    "szaltal", "bemutat", "telhely", "tagok", "utemez", "konyvdij", "tleiras", "erteljv", "ertelv",
    "efuggo", "ebiztos", "cfuggo", "cbiztos", "tajek", "leanyv", "kozosv", "tarsultv", "egyebv",
    "jelbef1", "tobbef1", "kozbef1", "jelbef2", "tobbef2", "kozbef2", "kapcsugy", "elkolcs",
    "berlet", "berlet2", "sztaj",
    // chapter 3
    "merlk", "szmerl", "befmozg", "befmozgl", "befmozlt", "degi", "degt", "telji", "teljt",
    "tervfi", "tervft", "egyi", "egyt", "imo", "teo", "befmozgk", "erth", "ertekp", "heszkoz",
    "ertcsval", "ertcsva2", "veszhull", "vhszall", "celtart", "kornygar", "kapcscg", "kapcscel",
    "kotel", "kolcsr", "hitr", "futkot", "zalogkot", "egykot", "kotel2", "penzkot", "mkivul",
    "egykov", "kovet", "anyajt", "leanyjt", "kozosjt", "tarsuljt", "sajatt", "lekot", "adocsok",
    "adonov", "atmenet", "ebea", "eraf", "ebev", "ekop", "ekoa", "ebep", "elszf", "elszb",
    "leszallf", "leszallb", "fedezetf", "fedezetb", "nfedezf", "nfedezb", "tozsdef", "tozsdeb",
    "ktozsdef", "ktozsdeb", "hugy", "opcugy", "swap", "ertkul", "instrum", "szarm", "fedezet",
    // chapter 4
    "szeredm", "eredmk", "export", "tevbev", "exptam", "penztam", "kapcs", "egybev", "nemany",
    "seeszk", "pubev", "anyagk", "eszolg", "szemraf", "puraf", "egyebk", "forg", "rendbe", "rendki",
    "civilsz", "tamod",
    // ratios and documents
    "mutatok", "szmutat", "jegyzk", "kepvis2", "szjegyz", "megh", "szmegh",
    // the rest
    "at", "athoz", "kozter", "uzleti", "szuzl", "fiznyil", "szfizny", "obr", "obradat", "obradat2"};

// Tables that hold exactly one row right after creation, filled with field defaults. The list is
// compared as a set, so its order here does not matter, unlike kCreationOrder.
const char* const kOneRecord[] = {"szaltal", "bemutat", "tajek",   "sztaj",   "merlk",
                                  "szmerl",  "szeredm", "eredmk",  "mutatok", "szmutat",
                                  "jegyzk",  "szjegyz", "megh",    "szmegh",  "uzleti",
                                  "szuzl",   "fiznyil", "szfizny", "obradat", "obradat2"};
// These start with no row at all: the one-record test expects a count of 0 for them, as for the
// tables that appear in none of these three lists.
const char* const kOneLater[] = {"elkolcs", "kapcs"};
// Tables filled from row data. Their counts depend on which data is found, so the one-record test
// leaves them out and the rows tests check them. One without data, such as merlega with a rows
// folder that lacks its file, is simply empty.
const char* const kWithRows[] = {
    "merlega",  "merlegb",   "merlegm", "eredmko", "eredmkf", "eredmkm",  "cash",     "mszov",
    "kesz",     "nyomsorol", "utemez",  "elszf",   "elszb",   "leszallf", "leszallb", "fedezetf",
    "fedezetb", "nfedezf",   "nfedezb", "tozsdef", "tozsdeb", "ktozsdef", "ktozsdeb", "hugy",
    "opcugy",   "swap",      "ertkul",  "instrum", "szarm",   "kozter",   "obr"};

// Takes the array by reference so that its length N is deduced and the loop below can range over
// it; a plain pointer would lose the length.
template <size_t N> QSet<QString> names(const char* const (&list)[N])
{
    QSet<QString> s;
    for (const char* n : list)
        s.insert(QString::fromLatin1(n));
    return s;
}

// Gathers the schema's tables of one kind as a set, to be compared with names() of a list above. A
// table moved to another kind shows up as a difference in both sets.
QSet<QString> tablesOfKind(TableKind kind)
{
    QSet<QString> s;
    for (const TableDef& t : clientSchema().tables())
        if (t.kind == kind)
            s.insert(t.name);
    return s;
}

// Drops blanks at the end only, to match what text() returns for a stored value: a default of " "
// must compare equal to "", while " -" keeps its leading blank. Tabs and line ends stay.
QString trimmedRight(QString s)
{
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

/// Fields of one-record tables that creation computes rather than takes
/// from the field defaults (chapter_defaults_test.cpp checks their values).
const QSet<QString> kComputed = {
    "bemutat.kdat",     "bemutat.vdat",     "bemutat.merldat",  "bemutat.kedijsz",
    "bemutat.kedij2",   "bemutat.beszamol", "bemutat.kolthasz", "bemutat.kszoveg",
    "bemutat.rendk1",   "bemutat.rendk2",   "bemutat.ertcs",    "bemutat.maradv",
    "bemutat.ertcsok",  "bemutat.tervfel",  "bemutat.ertekel",  "bemutat.annyilv",
    "bemutat.aktpassz", "bemutat.lenyhiba", "bemutat.ismkoz",   "bemutat.jelkul",
    "jegyzk.hsz",       "obradat.e3301",    "obradat.e3302",    "obradat.exphely"};

/// Does the current row hold the field defaults of its table (the computed
/// fields aside)?
void expectDefaults(const WorkArea& area)
{
    // Reads whatever row the area stands on, so the caller must position it first. Going by the
    // table's own definition means a new field is checked without touching this test.
    for (const FieldDef& f : area.def().fields) {
        // The key is table and field joined by a dot, as in "bemutat.kdat"; a field that creation
        // starts to compute has to be added to kComputed in that form, or it is held against its
        // plain default here.
        if (kComputed.contains(area.tableName() + '.' + f.name))
            continue;
        SCOPED_TRACE((area.tableName() + '.' + f.name).toStdString());
        const Value init = f.initialValue();
        // Each type is read with its own accessor and the default converted to match. A field type
        // without a case here would pass unchecked, so a new one needs its own branch.
        switch (f.type) {
        case FieldType::Text:
        case FieldType::Memo:
            EXPECT_EQ(area.text(f.name), trimmedRight(init.toString()));
            break;
        case FieldType::Number:
            EXPECT_EQ(area.number(f.name), init.toDecimal());
            break;
        case FieldType::Date:
            EXPECT_EQ(area.date(f.name), init.toDate());
            break;
        case FieldType::Logical:
            EXPECT_EQ(area.logical(f.name), init.toBool());
            break;
        }
    }
}

// The versions used wherever a test does not depend on them; the copy test and the sentence test
// bring their own.
const ClientVersions kClient{"2", "O", "A"};

// Compares names in order, since the schema's order is the order of creation. The size is checked
// first and does not stop the test, so a missing table shows both as a wrong count and as a
// difference in the lists.
TEST(ClientSchema, HoldsEveryTableInCreationOrder)
{
    QStringList expected;
    for (const char* n : kCreationOrder)
        expected << QString::fromLatin1(n);
    QStringList actual;
    for (const TableDef& t : clientSchema().tables())
        actual << t.name;
    EXPECT_EQ(actual.size(), 157);
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(clientSchema().find("cegall"), nullptr); // a free table, outside the container

    EXPECT_EQ(tablesOfKind(TableKind::OneRecord), names(kOneRecord));
    EXPECT_EQ(tablesOfKind(TableKind::OneLater), names(kOneLater));
    EXPECT_EQ(tablesOfKind(TableKind::Rows), names(kWithRows));
}

// Pins field counts and zero-based positions, so a field inserted, dropped or moved in the middle
// of a long record is noticed. The last landmarks tie in with the counts: celtartn at 227 ends the
// 228 fields of obradat, and a141115 at 152 ends the 153 of obradat2.
TEST(ClientSchema, RecordTablesHaveTheirFieldCounts)
{
    EXPECT_EQ(clientSchema().find("obradat")->fields.size(), 228);
    EXPECT_EQ(clientSchema().find("obradat2")->fields.size(), 153);
    EXPECT_EQ(cegallDef().fields.size(), 33);
    EXPECT_EQ(cegallDef().kind, TableKind::OneRecord);
    const TableDef& o = *clientSchema().find("obradat");
    // A few landmarks of the stored order.
    EXPECT_EQ(o.fieldIndex("a1401"), 19);
    EXPECT_EQ(o.fieldIndex("a140215"), 36);
    EXPECT_EQ(o.fieldIndex("a35116"), 101);
    EXPECT_EQ(o.fieldIndex("a37216"), 156);
    EXPECT_EQ(o.fieldIndex("a383215"), 192);
    EXPECT_EQ(o.fieldIndex("celtartn"), 227);
    EXPECT_EQ(o.field("a37216")->width, 50);
    EXPECT_EQ(o.field("a35216")->width, 20);
    // The a3832 series stops at 15, found at position 192 above, so asking for 16 must give a null
    // pointer rather than some neighbouring field.
    EXPECT_EQ(o.field("a383216"), nullptr);
    EXPECT_EQ(clientSchema().find("obradat2")->fieldIndex("a141115"), 152);
}

// The client folder lies inside the temporary folder that also serves as the program folder, so
// the filing folders a creation makes land under m_dir too and tests can look for them there.
class Createab : public ::testing::Test
{
protected:
    // The wait for a lock is cut to 100 ms so that tests which meet a held file fail over quickly.
    // A failed assertion here keeps the test body from running. The folder name is the client code
    // and the year's last two digits: 001 and 23 give 00123.
    void SetUp() override
    {
        resetState();
        engineSettings().lockRetry = std::chrono::milliseconds(100);
        ASSERT_TRUE(m_dir.isValid());
        m_folder = m_dir.mkdir("00123");
        m_cy = ClientYear{m_folder, "001", 2023, "838", m_dir.path()};
    }
    // The engine settings outlive the test object, so the longer wait of 5000 ms is put back for
    // the tests that follow. This runs even when an assertion ended the test early.
    void TearDown() override { engineSettings().lockRetry = std::chrono::milliseconds(5000); }

    // Opens with the default mode, which shuts out other openings. Keep the result in a block, or
    // use it within one statement, when the same test calls createab or isCreated afterwards.
    std::shared_ptr<Database> open() { return Database::open(containerPath(m_folder)); }

    TempFolder m_dir;
    QString m_folder;
    ClientYear m_cy;
};

TEST_F(Createab, CreatesEveryTableWithItsDefinition)
{
    createab(m_cy, kClient);
    EXPECT_TRUE(isCreated(m_folder));

    const auto db = open();
    QStringList expected;
    for (const TableDef& t : clientSchema().tables())
        expected << t.name;
    EXPECT_EQ(db->tableNames(), expected);
    // Each definition is read back from the database and compared whole with the schema's, so
    // anything about a table that is not stored faithfully fails here under that table's name.
    for (const TableDef& t : clientSchema().tables())
        EXPECT_EQ(db->tableDef(t.name), t) << t.name.toStdString();
    EXPECT_TRUE(db->marker(Marker::IndexValid));
    EXPECT_TRUE(db->integrityCheck().isEmpty());

    // cegall is a free table in a file of its own, so it is opened and checked apart from the
    // container.
    const auto cegall = Database::open(cegallPath(m_folder));
    EXPECT_EQ(cegall->tableNames(), QStringList{"cegall"});
    EXPECT_EQ(cegall->tableDef("cegall"), cegallDef());
    DataSession s;
    WorkArea& c = s.use(cegall, "cegall");
    ASSERT_EQ(c.reccount(), 1);
    c.goTop();
    // Only the build is taken from the client/year value ("838" from the fixture); the name and
    // type fields shown next are still blank and zero.
    EXPECT_EQ(c.text("cverzio"), "838");
    EXPECT_EQ(c.text("vnev"), "");
    EXPECT_EQ(c.number("ktip"), Decimal(0));
}

TEST_F(Createab, OneRecordTablesHoldOneRowOfDefaults)
{
    createab(m_cy, kClient);
    const auto db = open();
    DataSession s;
    // Walks the whole schema and closes each area before the next, so the session does not gather
    // 157 open tables. Tables of kind Rows fall through both branches, as their number of rows
    // depends on the data found.
    for (const TableDef& t : clientSchema().tables()) {
        WorkArea& a = s.use(db, t.name);
        if (t.kind == TableKind::OneRecord) {
            ASSERT_EQ(a.reccount(), 1) << t.name.toStdString();
            a.goTop();
            expectDefaults(a);
        } else if (t.kind != TableKind::Rows) {
            EXPECT_EQ(a.reccount(), 0) << t.name.toStdString();
        }
        s.close(t.name);
    }

    // Literal values back up the loop above, which takes its expectations from the same
    // definitions that creation uses and so could not notice a default changed by mistake.
    WorkArea& tajek = s.use(db, "tajek");
    EXPECT_EQ(tajek.number("kugylet"), Decimal(3));
    EXPECT_EQ(tajek.number("letszam"), Decimal(2));
    EXPECT_EQ(tajek.number("leany"), Decimal(1));
    WorkArea& obradat = s.use(db, "obradat");
    EXPECT_EQ(obradat.text("a070"), "Magyarország");
    EXPECT_EQ(obradat.text("a1401"), "önállóan");
    EXPECT_EQ(obradat.number("l26"), Decimal(3));
    // The leading blank belongs to the value: text() trims on the right only.
    EXPECT_EQ(obradat.text("a35101"), " -");
    EXPECT_EQ(obradat.number("l35201"), Decimal(0));
    EXPECT_TRUE(obradat.logical("a382"));
    EXPECT_TRUE(obradat.logical("a4104"));
    EXPECT_FALSE(obradat.logical("ecs"));
    EXPECT_TRUE(obradat.date("a28").isNull());
    WorkArea& obradat2 = s.use(db, "obradat2");
    for (int nn = 3; nn <= 11; ++nn) {
        // Builds the number part of the field names, padded to two digits: 3 gives "1403" and so
        // l140300 and a140300, 11 gives "1411". In each pair the l field starts at 1 and the a
        // field blank.
        const QString p = QStringLiteral("14%1").arg(nn, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(obradat2.number("l" + p + "00"), Decimal(1)) << nn;
        EXPECT_EQ(obradat2.text("a" + p + "00"), "") << nn;
    }
    WorkArea& bemutat = s.use(db, "bemutat");
    EXPECT_EQ(bemutat.text("penznem"), "Ft");
    EXPECT_EQ(bemutat.number("erfelhtip"), Decimal(6));
    EXPECT_EQ(bemutat.number("onkszab"), Decimal(3));
}

TEST_F(Createab, TagsOrderAndSeek)
{
    createab(m_cy, kClient);
    const auto db = open();
    DataSession s;

    // Street types: 173 rows in record order, found by the stored name.
    WorkArea& k = s.use(db, "kozter");
    ASSERT_EQ(k.reccount(), 173);
    // Goes by record number, before any order is set, so the first and last names prove that the
    // rows were stored in the order of their data.
    k.goTo(1);
    EXPECT_EQ(k.text("kozternev"), "utca");
    k.goTo(173);
    EXPECT_EQ(k.text("kozternev"), "zug");
    k.setOrder("nagynev");
    // Rows 66 and 69 share the key "kert": seek must land on the lower record number and skip must
    // then reach the other. The failing search for "Utca" shows that case counts, since row 1
    // holds "utca".
    ASSERT_TRUE(k.seek(QStringLiteral("kert")));
    EXPECT_EQ(k.recno(), 66);
    k.skip();
    EXPECT_EQ(k.recno(), 69); // equal keys keep stored order
    EXPECT_FALSE(k.seek(QStringLiteral("Utca")));

    // Take-over rules: the switched-on ones sort after the others.
    WorkArea& at = s.use(db, "at");
    // The switched-on row is added first, so record order cannot produce the expected result by
    // chance. Its key begins with "2", as the search for "2B01" shows, which puts B01 after A01
    // and C01.
    at.append({{"atkod", "B01"}, {"ath", true}});
    at.append({{"atkod", "C01"}});
    at.append({{"atkod", "A01"}});
    at.setOrder("atkod2");
    at.goTop();
    QStringList order;
    for (; !at.eof(); at.skip())
        order << at.text("atkod");
    EXPECT_EQ(order, (QStringList{"A01", "C01", "B01"}));
    EXPECT_TRUE(at.seek(QStringLiteral("2B01")));
    WorkArea& athoz = s.use(db, "athoz");
    // Even a row appended without values gets the field defaults, here "T" in tk.
    athoz.appendBlank();
    EXPECT_EQ(athoz.text("tk"), "T");

    // Print lines by print order, section and line number.
    WorkArea& nyom = s.use(db, "nyom");
    nyom.append({{"cskod", "3101001"}, {"sor", 10}, {"sorrend", "000020"}});
    nyom.append({{"cskod", "3101001"}, {"sor", 9}, {"sorrend", "000020"}});
    nyom.append({{"cskod", "2101001"}, {"sor", 1}, {"sorrend", "000030"}});
    nyom.setOrder("sorcskod");
    ASSERT_TRUE(nyom.seek(QStringLiteral("0000203101001   9")));
    EXPECT_EQ(nyom.recno(), 2);
    nyom.skip();
    EXPECT_EQ(nyom.recno(), 1);

    // Foreign invoices by direction and fulfilment date.
    WorkArea& vevkul = s.use(db, "vevkul");
    // The irtelj key is direction, date as yyyymmdd and invoice: "E", "20230501", "X1". By teljdat
    // alone the March invoice X2 comes first although it was stored second.
    vevkul.append({{"irany", "E"}, {"teljdat", QDate(2023, 5, 1)}, {"szamla", "X1"}});
    vevkul.append({{"irany", "E"}, {"teljdat", QDate(2023, 3, 1)}, {"szamla", "X2"}});
    vevkul.setOrder("irtelj");
    ASSERT_TRUE(vevkul.seek(QStringLiteral("E20230501X1")));
    EXPECT_EQ(vevkul.recno(), 1);
    vevkul.setOrder("teljdat");
    vevkul.goTop();
    EXPECT_EQ(vevkul.text("szamla"), "X2");
}

TEST_F(Createab, RowsTablesAreFilledFromTheirData)
{
    const QString rows = m_dir.mkdir("rows");
    // The file is named after its table. Its first line names the fields, each further line is a
    // row, and tabs separate the values.
    QFile f(rows + "utemez.tsv");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("teendo\tutemezes\n"
            "Analitika-főkönyv egyeztetés\tnegyedévente\n"
            "Főkönyvi kivonat készítés\tnegyedévente vagy adatszolg.kor\n");
    f.close();
    CreateabOptions options;
    // The prefix makes creation read its rows from this folder instead of the compiled-in data,
    // which is why merlega, without a file here, ends up empty.
    options.rowsPrefix = rows;
    createab(m_cy, kClient, options);

    const auto db = open();
    DataSession s;
    WorkArea& u = s.use(db, "utemez");
    ASSERT_EQ(u.reccount(), 2);
    // The second record must be the file's second data line: rows keep the order of the file.
    u.goTo(2);
    EXPECT_EQ(u.text("utemezes"), "negyedévente vagy adatszolg.kor");
    // A layout without data stays empty; the street types never need a file.
    EXPECT_EQ(s.use(db, "merlega").reccount(), 0);
    EXPECT_EQ(s.use(db, "kozter").reccount(), 173);
}

TEST_F(Createab, CompiledInLayoutsAreLoaded)
{
    createab(m_cy, kClient);
    const auto db = open();
    DataSession s;
    int withData = 0;
    for (const TableDef& t : clientSchema().tables()) {
        if (t.kind != TableKind::Rows || t.name == u"kozter")
            continue;
        const QString resource = defaultRowsResource(t.name);
        // A table without compiled-in data is passed over, so this test holds for whatever set of
        // resources the build has. The number of tables filled is printed and not checked.
        if (!QFile::exists(resource))
            continue;
        ++withData;
        // The expected number comes from reading the same resource with the same reader, so a row
        // lost between reading and storing is noticed while the data may grow freely. Only the
        // count is compared, not the values.
        EXPECT_EQ(s.use(db, t.name).reccount(), readRows(resource, t).size())
            << t.name.toStdString();
        s.close(t.name);
    }
    std::cout << "tables filled from compiled-in data: " << withData << "\n";
}

/// The files in a client/year folder besides the lock files of its own (the creation's, and
/// each database's beside it), which stay as every opening leaves them.
std::string leftIn(const QString& folder)
{
    // Hidden files are listed too, so a temporary file with a leading dot cannot go unnoticed. The
    // listing is sorted by name, which lets callers compare with a fixed text such as "cegall.db,
    // dbEbsz.db".
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // None of these paths carries the ending itself; the lock's name is the file name plus
    // ".lock". Any other file stays in the result and fails the caller's comparison.
    for (const QString& lock :
         {creationLockPath(folder), containerPath(folder), cegallPath(folder)})
        files.removeAll(QFileInfo(lock).fileName() + ".lock");
    return files.join(", ").toStdString();
}

/// Does the folder look created to an opening? A container that a creation left half-made
/// before its first commit is no database of ours yet: not created either.
bool looksCreated(const QString& folder)
{
    // Only Corrupt counts as not created. Other errors, such as a file in use, go on to the test,
    // as they would say nothing about whether the folder looks created.
    try {
        return isCreated(folder);
    } catch (const Error& e) {
        if (e.kind() != Error::Kind::Corrupt)
            throw;
        return false;
    }
}

TEST_F(Createab, FailureHalfWayLeavesNothingCreated)
{
    // One by one: "bemutat": the chapter-1 record has its sentences; "tolobrad": the
    // cover-sheet record has its folders, the last step before the commit. From the build's
    // copy: each copy once it has its values and once it is on the disk, and every table
    // that follows the client between.
    struct Case
    {
        bool oneByOne;
        const char* failAt;
    };
    // The names are the steps at which creation calls afterTable; a "flushed" step comes once that
    // copy is on the disk. The cases share one folder, so each starts from what the failure before
    // it left.
    const Case cases[] = {
        {true, "cegall"},
        {true, "merlega"},
        {true, "mszov"},
        {true, "bemutat"},
        {true, "adocsok"},
        {true, "jegyzk"},
        {true, "obradat2"},
        {true, "tolobrad"},
        {false, "cegall"},
        {false, "cegall flushed"},
        {false, "mszov"},
        {false, "bemutat"},
        {false, "jegyzk"},
        {false, "obr"},
        {false, "tolobrad"},
        {false, "dbEbsz.db"},
        {false, "dbEbsz.db flushed"},
    };
    // The copy cases need the build's database among the resources.
    ASSERT_TRUE(QFile::exists(QString::fromLatin1(kNewContainerResource)));
    for (const Case& c : cases) {
        const char* failAt = c.failAt;
        SCOPED_TRACE(std::string(failAt) + (c.oneByOne ? " (one by one)" : " (copy)"));
        CreateabOptions options;
        options.oneByOne = c.oneByOne;
        // Proves that the hook was called with this name. Without it, an Io error from some other
        // cause would pass for the intended failure.
        bool reached = false;
        options.afterTable = [&](const QString& table) {
            if (table == QLatin1String(failAt))
                reached = true;
            if (table == QLatin1String(failAt))
                throw Error(Error::Kind::Io, QStringLiteral("disk full"));
        };
        try {
            createab(m_cy, kClient, options);
            ADD_FAILURE() << "no failure reported";
        } catch (const Error& e) {
            // The hook's own error must come out with its kind unchanged.
            EXPECT_EQ(e.kind(), Error::Kind::Io);
        }
        EXPECT_TRUE(reached);
        EXPECT_FALSE(isCreated(m_folder));
        // Both files must be gone, not merely unmarked, and leftIn shows that no temporary copy
        // stays behind either; lock files are allowed.
        EXPECT_FALSE(QFileInfo::exists(containerPath(m_folder)));
        EXPECT_FALSE(QFileInfo::exists(cegallPath(m_folder)));
        EXPECT_EQ(leftIn(m_folder), "");
    }
    // A foreign exception is reported the same way.
    for (const bool oneByOne : {true, false}) {
        CreateabOptions options;
        options.oneByOne = oneByOne;
        // The hook throws something that is not an Error, and createab must turn it into one.
        // Making the tables one by one reaches kesz before obr, so it stops there.
        options.afterTable = [](const QString& table) {
            if (table == u"kesz" || table == u"obr")
                throw std::runtime_error("boom");
        };
        EXPECT_THROW(createab(m_cy, kClient, options), Error);
        EXPECT_FALSE(isCreated(m_folder));
    }

    // After 17 failures by name and 2 by a foreign exception in this same folder, a plain creation
    // must still go through.
    createab(m_cy, kClient);
    EXPECT_TRUE(isCreated(m_folder));
    EXPECT_EQ(open()->tableNames().size(), 157);
}

// A new client/year is a copy of the database the build made, given the client's values; it
// holds exactly what creating the tables one by one makes, for every year and version whose
// rows differ, so a build whose tables or rows changed cannot create folders with old ones.
TEST_F(Createab, ACopyOfTheBuildsDatabaseHoldsWhatCreatingTheTablesOneByOneMakes)
{
    ASSERT_TRUE(QFile::exists(QString::fromLatin1(kNewContainerResource)));
    ASSERT_TRUE(QFile::exists(QString::fromLatin1(kNewCegallResource)));
    struct Case
    {
        int year;
        ClientVersions versions;
        QString code;
        QString programFolder; ///< under the test's folder
    };
    // Before 2013 two sentences differ, before 2020 the micro-entity lines; the chapter-1
    // record follows the versions; a program folder too long for the cover sheet's folder
    // fields leaves them blank.
    const Case cases[] = {
        {2023, {"2", "O", "A"}, "001", ""},
        {2012, {"1", "F", "B"}, "002", ""},
        {2019, {"1", "M", "M"}, "003", ""},
        {2024, {"2", "F", "A"}, "004", QString(120, u'p') + u'/'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        // The folder name of 120 characters in the last case makes the paths too long for the
        // cover sheet's fields. Each case has a program folder of its own, so filing folders of
        // one do not turn up in another.
        const QString program = m_dir.mkdir("prog" + c.code + "/" + c.programFolder);
        const ClientYear copied{m_dir.mkdir("copied" + c.code), c.code, c.year, "838", program};
        // Only the client/year folder differs between the two creations. Code, year, build and
        // program folder must be the same, as they find their way into the rows that are compared.
        ClientYear oneByOne = copied;
        oneByOne.folder = m_dir.mkdir("onebyone" + c.code);
        CreateabOptions options;
        options.oneByOne = true;
        const CreateabResult made = createab(oneByOne, c.versions, options);
        const CreateabResult copy = createab(copied, c.versions);
        // Both ways must report the same folders as not stored and not created, not just make the
        // same data.
        EXPECT_EQ(copy.foldersNotStored, made.foldersNotStored);
        EXPECT_EQ(copy.foldersNotCreated, made.foldersNotCreated);
        const QStringList contents = databaseContents(containerPath(copied.folder));
        // Guards the comparison below: two contents that were both empty or nearly so would also
        // show no difference.
        EXPECT_GT(contents.size(), 1500); // every default row
        EXPECT_EQ(firstDifference(contents, databaseContents(containerPath(oneByOne.folder))), "");
        EXPECT_EQ(firstDifference(databaseContents(cegallPath(copied.folder)),
                                  databaseContents(cegallPath(oneByOne.folder))),
                  "");
        // Nothing of the copies' temporary names is left.
        EXPECT_EQ(leftIn(copied.folder), "cegall.db, dbEbsz.db");
    }
}

// Creations killed at each step, as a power cut or the task manager stops them: the folder
// never looks created, and the next creation makes it whole.
TEST_F(Createab, AKilledCreationLeavesNoFolderThatLooksCreated)
{
    struct Case
    {
        bool oneByOne;
        const char* step;
    };
    // Covers both ways of creating, with the kill placed before, between and after the writing of
    // the two files.
    const Case cases[] = {
        {false, "cegall"},   {false, "cegall flushed"}, {false, "bemutat"},
        {false, "tolobrad"}, {false, "dbEbsz.db"},      {false, "dbEbsz.db flushed"},
        {true, "cegall"},    {true, "merlega"},         {true, "tolobrad"}};
    for (const Case& c : cases) {
        const char* step = c.step;
        const bool oneByOne = c.oneByOne;
        SCOPED_TRACE(std::string(step) + (oneByOne ? " (one by one)" : " (copy)"));
        // Creation runs in a child process so that it can die for real. SIGKILL cannot be caught
        // and runs no destructors or handlers, so none of createab's own clearing up takes place,
        // unlike in the test with exceptions.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CreateabOptions options;
            options.oneByOne = oneByOne;
            options.afterTable = [&](const QString& table) {
                if (table == QLatin1String(step))
                    ::kill(::getpid(), SIGKILL);
            };
            // No exception may leave the child: it would climb into the test framework and the
            // child would go on as a second test run. The _exit after it ends the child without
            // running the destructors and exit handlers it inherited from the parent.
            try {
                createab(m_cy, kClient, options);
            } catch (...) {
            }
            ::_exit(0); // not killed
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that never reached the step exits normally, so a wrong step name fails here
        // instead of passing as a creation that was killed.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // Asks looksCreated rather than isCreated, because a container killed before its first
        // commit may raise Corrupt.
        EXPECT_FALSE(looksCreated(m_folder));
        // Runs over whatever the killed child left, without any clearing by hand. The listing
        // below then shows that leftover temporary files were removed too.
        createab(m_cy, kClient);
        EXPECT_TRUE(isCreated(m_folder));
        EXPECT_EQ(open()->tableNames().size(), 157);
        EXPECT_EQ(leftIn(m_folder), "cegall.db, dbEbsz.db");
        // The folder now holds complete data, which createab refuses to replace, so it is emptied
        // for the next case.
        ASSERT_TRUE(QDir(m_folder).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(m_folder));
    }
}

TEST_F(Createab, ReplacesAHalfMadeContainer)
{
    // What an interrupted run may leave: a container without the marker.
    {
        // The handle lives in this block only, so the file is closed before isCreated opens it.
        // This container is a sound database with a table in it, so isCreated answers false
        // instead of raising Corrupt.
        const auto db = Database::create(containerPath(m_folder));
        db->createTable(*clientSchema().find("merlega"));
    }
    EXPECT_FALSE(isCreated(m_folder));
    createab(m_cy, kClient);
    EXPECT_TRUE(isCreated(m_folder));
}

TEST_F(Createab, NeverReplacesCreatedData)
{
    createab(m_cy, kClient);
    {
        const auto db = open();
        DataSession s;
        // A row of the user's own serves as witness: foksz is empty after creation, so a count of
        // 1 at the end means that the refused second call left the data alone.
        s.use(db, "foksz").append({{"fokszam", "311"}});
    }
    try {
        createab(m_cy, kClient);
        ADD_FAILURE() << "created data replaced";
    } catch (const Error& e) {
        // Invalid sets this refusal apart from a file in use, which is reported as InUse.
        EXPECT_EQ(e.kind(), Error::Kind::Invalid);
    }
    const auto db = open();
    DataSession s;
    EXPECT_EQ(s.use(db, "foksz").reccount(), 1);
}

TEST_F(Createab, ContainerInUse)
{
    createab(m_cy, kClient);
    const auto other = open(); // another user holds it exclusively
    // The holder can still ask through its open database, while isCreated has to open the file
    // itself and meets the lock. It must raise InUse then: answering false would say that the
    // folder has no data.
    EXPECT_TRUE(createdCompletely(*other));
    try {
        isCreated(m_folder);
        ADD_FAILURE() << "no conflict";
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), Error::Kind::InUse);
    }
    // Fails after the short wait set by the fixture. The container must still be there afterwards,
    // as clearing up after a failure must not take a file that was there before.
    EXPECT_THROW(createab(m_cy, kClient), Error);
    EXPECT_TRUE(QFileInfo::exists(containerPath(m_folder)));
}

TEST_F(Createab, RefusesUnsoundValuesBeforeMakingAnything)
{
    struct Case
    {
        const char* what;
        QString programFolder;
        QString code;
        int year;
        QString build;
    };
    // Each case spoils one value and keeps the others sound, so the refusal can only come from
    // that one.
    const Case cases[] = {
        {"no program folder", "", "001", 2023, "838"},
        {"relative program folder", "prog/", "001", 2023, "838"},
        {"no client code", m_dir.path(), "", 2023, "838"},
        {"a path for a code", m_dir.path(), "../01", 2023, "838"},
        {"no year", m_dir.path(), "001", 0, "838"},
        {"a five-digit year", m_dir.path(), "001", 10023, "838"},
        {"no build", m_dir.path(), "001", 2023, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            createab(ClientYear{m_folder, c.code, c.year, c.build, c.programFolder}, kClient);
            ADD_FAILURE() << "created";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), Error::Kind::Invalid);
        }
        EXPECT_FALSE(QFileInfo::exists(containerPath(m_folder)));
        EXPECT_FALSE(QFileInfo::exists(cegallPath(m_folder)));
    }
    // The filing folders would appear under the program folder, so their absence shows that the
    // values are checked before any folder is made, not just before the databases.
    EXPECT_FALSE(QFileInfo::exists(m_dir.path() + "OBR_FELTOLT"));
}

TEST_F(Createab, TakesTheClientYearFromTheValueNotTheRun)
{
    // The run's state names another client, year, build and program folder.
    TempFolder otherProgram;
    // The run's state differs from the client/year value in all four respects, so any value taken
    // from the state would show in the checks below.
    state().pakonyv = otherProgram.path();
    state().pvkod = "999";
    state().pev = 2019;
    state().pcver = "700";
    const ClientYear cy{m_folder, "002", 2024, "901", m_dir.path()};
    createab(cy, kClient);

    const auto cegall = Database::open(cegallPath(m_folder));
    DataSession s;
    WorkArea& c = s.use(cegall, "cegall");
    c.goTop();
    EXPECT_EQ(c.text("cverzio"), "901");
    const auto db = open();
    WorkArea& b = s.use(db, "bemutat");
    b.goTop();
    // The date comes from the value's year 2024; the state's 2019 would give another one.
    EXPECT_EQ(b.date("kdat"), QDate(2024, 1, 1));
    WorkArea& o = s.use(db, "obradat");
    o.goTop();
    EXPECT_EQ(o.text("exphely"), obrFolders(m_dir.path(), "002", 2024).exphely);
    // The filing folders must not turn up under the program folder that the state names.
    EXPECT_FALSE(QFileInfo::exists(otherProgram.path() + "BESZAMOLO"));
}

TEST_F(Createab, FoldersThatCannotBeMadeAreReportedNotFatal)
{
    // A file where the filing folders should go.
    QFile blocker(m_dir.path() + "OBR_FELTOLT");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const CreateabResult r = createab(m_cy, kClient);
    EXPECT_TRUE(isCreated(m_folder));
    const ObrFolders f = obrFolders(m_dir.path(), "001", 2023);
    // Both folders lie under the blocked name and are reported in this order. exphely lies
    // elsewhere and is made as usual, so one folder that fails does not stop the others.
    EXPECT_EQ(r.foldersNotCreated, (QStringList{f.e3301, f.e3302}));
    // Not stored is a separate matter: it concerns paths too long for their fields, and these fit.
    EXPECT_TRUE(r.foldersNotStored.isEmpty());
    EXPECT_TRUE(QFileInfo(f.exphely).isDir());
    // The record points to them all the same: the filing writer makes them later.
    const auto db = open();
    DataSession s;
    WorkArea& o = s.use(db, "obradat");
    o.goTop();
    EXPECT_EQ(o.text("e3301"), f.e3301);
    EXPECT_EQ(o.text("e3302"), f.e3302);
}

TEST_F(Createab, CreatedAgainFindsItsFoldersInPlace)
{
    EXPECT_TRUE(createab(m_cy, kClient).foldersNotCreated.isEmpty());
    const ObrFolders f = obrFolders(m_dir.path(), "001", 2023);
    // A file in the filing folder, outside the client/year folder, must survive the second
    // creation.
    QFile kept(f.exphely + "beszamolo.pdf");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("%PDF");
    kept.close();
    // The client/year folder is deleted and made again.
    ASSERT_TRUE(QDir(m_folder).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(m_folder));
    // A folder that already exists counts as made and is not reported.
    EXPECT_TRUE(createab(m_cy, kClient).foldersNotCreated.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(f.exphely + "beszamolo.pdf"));
    const auto db = open();
    DataSession s;
    WorkArea& o = s.use(db, "obradat");
    o.goTop();
    EXPECT_EQ(o.text("exphely"), f.exphely);
}

TEST_F(Createab, ChapterOneTakesTheSentencesFilledBefore)
{
    // Sentences of a rows folder of our own: the record takes them from the
    // table filled a few steps before it, by the register row.
    const QString rows = m_dir.mkdir("rows");
    QFile f(rows + "mszov.tsv");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The last two rows give only two of the five fields; the rest stay blank.
    f.write("standkod\tavalt\tbvalt\tcvalt\tdvalt\n"
            "0002\tEgyszerűsített, összköltség.\tEgyszerűsített, forgalmi.\tÉves, "
            "összköltség.\tÉves, forgalmi.\n"
            "0014\tLényegesség.\n"
            "0005\tRendkívüli.\n");
    f.close();
    CreateabOptions options;
    options.rowsPrefix = rows;
    createab(m_cy, {"1", "F", "B"}, options);

    const auto db = open();
    DataSession s;
    WorkArea& b = s.use(db, "bemutat");
    b.goTop();
    // Versions "1" and "F" pick the bvalt sentence of row 0002, and "B" goes into the sentence
    // added after it.
    EXPECT_EQ(b.text("beszamol"), "Egyszerűsített, forgalmi. Mérlegét \"B\" változatban készíti.");
    EXPECT_EQ(b.text("kolthasz"), "Lényegesség.");
    EXPECT_EQ(b.text("rendk1"), "Rendkívüli.");
    // Read with value() since text() would trim the single blank to nothing and hide the
    // difference from an empty field.
    EXPECT_EQ(b.value("rendk2").toString(), " "); // the year's rows complete 0005 b
    EXPECT_EQ(b.text("ertcs"), "");               // no row 0015
    EXPECT_EQ(b.number("kedij2"), Decimal(2));
    EXPECT_EQ(s.use(db, "mszov").reccount(), 3);
}

TEST_F(Createab, MissingFolders)
{
    // A folder that does not exist is simply not created, without an error, while createab needs
    // the folder to be there and throws.
    EXPECT_FALSE(isCreated(m_dir.path() + "nincs/"));
    ClientYear missing = m_cy;
    missing.folder = m_dir.path() + "nincs/";
    EXPECT_THROW(createab(missing, kClient), Error);
}

TEST_F(Createab, createab_timing)
{
    // Measures without setting a limit, so a slow machine cannot fail the test. The time is
    // printed and also recorded as a property in the test report.
    QElapsedTimer t;
    t.start();
    createab(m_cy, kClient);
    const qint64 ms = t.elapsed();
    std::cout << "createab: one full creation took " << ms << " ms\n";
    RecordProperty("createab_ms", int(ms));
    EXPECT_TRUE(isCreated(m_folder));
}

} // namespace
