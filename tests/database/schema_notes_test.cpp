// Tables of the balance-sheet notes, income-statement notes, ratios and
// company documents: order, kinds, tags, field lists, and creation in a real
// database with the defaults arriving in an appended row.

#include "tempfolder.h"

#include "platform/table/workarea.h"

#include "database/schema.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

using tbl::Decimal;
using tbl::FieldType;
using tbl::TableDef;
using tbl::TableKind;
using tbl::Value;

namespace {

// The order of these names counts, not just their presence: they are compared as lists with the
// tables in the schema, so a table added in the middle of a builder must be added at the same
// place here.
const QStringList kChapter3 = {
    "merlk",    "szmerl",   "befmozg",  "befmozgl", "befmozlt", "degi",     "degt",    "telji",
    "teljt",    "tervfi",   "tervft",   "egyi",     "egyt",     "imo",      "teo",     "befmozgk",
    "erth",     "ertekp",   "heszkoz",  "ertcsval", "ertcsva2", "veszhull", "vhszall", "celtart",
    "kornygar", "kapcscg",  "kapcscel", "kotel",    "kolcsr",   "hitr",     "futkot",  "zalogkot",
    "egykot",   "kotel2",   "penzkot",  "mkivul",   "egykov",   "kovet",    "anyajt",  "leanyjt",
    "kozosjt",  "tarsuljt", "sajatt",   "lekot",    "adocsok",  "adonov",   "atmenet", "ebea",
    "eraf",     "ebev",     "ekop",     "ekoa",     "ebep",     "elszf",    "elszb",   "leszallf",
    "leszallb", "fedezetf", "fedezetb", "nfedezf",  "nfedezb",  "tozsdef",  "tozsdeb", "ktozsdef",
    "ktozsdeb", "hugy",     "opcugy",   "swap",     "ertkul",   "instrum",  "szarm",   "fedezet"};
const QStringList kChapter4 = {"szeredm", "eredmk",  "export", "tevbev", "exptam", "penztam",
                               "kapcs",   "egybev",  "nemany", "seeszk", "pubev",  "anyagk",
                               "eszolg",  "szemraf", "puraf",  "egyebk", "forg",   "rendbe",
                               "rendki",  "civilsz", "tamod"};
const QStringList kRatiosDocuments = {"mutatok", "szmutat", "jegyzk", "kepvis2",
                                      "szjegyz", "megh",    "szmegh"};
const QStringList kLateDocuments = {"uzleti", "szuzl", "fiznyil", "szfizny"};

// Tables ordered by movement kind and running number.
const QSet<QString> kMovementTables = {"befmozg", "befmozgl", "befmozlt", "degi",
                                       "degt",    "telji",    "teljt",    "tervfi",
                                       "tervft",  "egyi",     "egyt",     "befmozgk"};
// Tables ordered by their take-over cell key.
const QSet<QString> kKeyedTables = {
    "ertekp", "heszkoz", "celtart", "kornygar", "kapcscg", "kapcscel", "kotel",   "kotel2",
    "egykov", "kovet",   "lekot",   "adocsok",  "adonov",  "atmenet",  "tevbev",  "penztam",
    "egybev", "nemany",  "seeszk",  "pubev",    "anyagk",  "eszolg",   "szemraf", "puraf",
    "egyebk", "forg",    "rendbe",  "rendki",   "civilsz"};

// Tables that must have kind OneRecord. In the database tests this kind means that creation itself
// puts one row into the table, so a name moved in or out of this set also changes the row count
// expected there.
const QSet<QString> kOneRecord = {"merlk",   "szmerl", "szeredm", "eredmk", "mutatok",
                                  "szmutat", "jegyzk", "szjegyz", "megh",   "szmegh",
                                  "uzleti",  "szuzl",  "fiznyil", "szfizny"};
// Tables that must have kind Rows. Unlike the one-record tables, they are still without a row
// after creation.
const QSet<QString> kWithRows = {"elszf",    "elszb",    "leszallf", "leszallb", "fedezetf",
                                 "fedezetb", "nfedezf",  "nfedezb",  "tozsdef",  "tozsdeb",
                                 "ktozsdef", "ktozsdeb", "hugy",     "opcugy",   "swap",
                                 "ertkul",   "instrum",  "szarm"};

// Runs the four builders on one schema. Their order is part of the result: the joined name list is
// compared with chapter 3, chapter 4, ratios and late documents in just this sequence.
tbl::Schema allNoteTables()
{
    tbl::Schema s;
    addBalanceNoteTables(s);
    addIncomeNoteTables(s);
    addRatioDocumentTables(s);
    addLateDocumentTables(s);
    return s;
}

// Keeps the order of the schema, so that comparing two results also compares the creation order.
QStringList namesOf(const tbl::Schema& s)
{
    QStringList names;
    for (const TableDef& t : s.tables())
        names << t.name;
    return names;
}

TEST(NoteTables, EachStepHoldsItsTablesInCreationOrder)
{
    // One builder function with the names it must add. The list is held by reference, which works
    // because the lists have namespace scope and outlive the steps.
    struct Step
    {
        const char* what;
        void (*add)(tbl::Schema&);
        const QStringList& expected;
    };
    const Step steps[] = {{"chapter 3", addBalanceNoteTables, kChapter3},
                          {"chapter 4", addIncomeNoteTables, kChapter4},
                          {"ratios and documents", addRatioDocumentTables, kRatiosDocuments},
                          {"late documents", addLateDocumentTables, kLateDocuments}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // A fresh schema for each step, so the comparison sees just what this one builder adds and
        // not what an earlier one left behind.
        tbl::Schema s;
        ASSERT_NO_THROW(step.add(s));
        EXPECT_EQ(namesOf(s), step.expected);
    }
    // The fixed counts guard the lists themselves: if a name were dropped from both a builder and
    // its list, the comparison above would still pass, but the count would not.
    EXPECT_EQ(kChapter3.size(), 72);
    EXPECT_EQ(kChapter4.size(), 21);
    EXPECT_EQ(kRatiosDocuments.size(), 7);
    EXPECT_EQ(kLateDocuments.size(), 4);

    // Together they make one schema without a name twice.
    tbl::Schema all;
    // The schema is declared outside the macro because the checks below still need it; the
    // assignment inside catches an exception from any of the builders.
    ASSERT_NO_THROW(all = allNoteTables());
    const QStringList names = namesOf(all);
    EXPECT_EQ(names, kChapter3 + kChapter4 + kRatiosDocuments + kLateDocuments);
    // A set drops duplicates, so it is as large as the list only if no name occurs twice.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
}

TEST(NoteTables, KindsAndTagsFollowTheCreationSequence)
{
    const tbl::Schema all = allNoteTables();
    for (const TableDef& t : all.tables()) {
        SCOPED_TRACE(t.name.toStdString());
        EXPECT_NO_THROW(t.validate());

        // The first match decides, and a name found in none of the sets must be Empty. So merlk is
        // expected as OneRecord, szarm as Rows and teo as Empty; kapcs is the single table with
        // OneLater.
        const TableKind kind = t.name == "kapcs"             ? TableKind::OneLater
                               : kOneRecord.contains(t.name) ? TableKind::OneRecord
                               : kWithRows.contains(t.name)  ? TableKind::Rows
                                                             : TableKind::Empty;
        // Compared as int so that a failure prints readable numbers for the enum.
        EXPECT_EQ(int(t.kind), int(kind));

        // Stays empty for a table in neither set, which must then have no tag at all. For example,
        // befmozg needs the tag mod over mod+tkod, ertekp the tag tkod over tkod, and teo none.
        QList<tbl::TagDef> tags;
        if (kMovementTables.contains(t.name))
            tags = {{"mod", "mod+tkod"}};
        else if (kKeyedTables.contains(t.name))
            tags = {{"tkod", "tkod"}};
        EXPECT_EQ(t.tags, tags);
        // A key field is where a tag is.
        EXPECT_EQ(t.field("tkod") != nullptr, !tags.isEmpty());
        // Where the key field exists it has to be the first one in the table.
        if (t.field("tkod")) {
            EXPECT_EQ(t.fieldIndex("tkod"), 0);
        }
    }
}

// One expected field. The helpers below fill it by position, so the order of the members must
// match their brace lists.
struct F
{
    const char* name;
    FieldType type;
    int width;
    int decimals;
    Value def;
};

// Without def the expected default is a null Value, which means that the schema gives no default
// for the field, not that it gives an empty text.
F text(const char* n, int w, const char* def = nullptr)
{
    return {n, FieldType::Text, w, 0, def ? Value(def) : Value()};
}
// Expects no default, in contrast to num0, which expects an explicit zero. Choosing between the
// two is a statement about the schema, since the default values themselves are compared.
F num(const char* n, int w, int d = 0)
{
    return {n, FieldType::Number, w, d, Value()};
}
F num0(const char* n, int w, int d = 0)
{
    return {n, FieldType::Number, w, d, Value(Decimal(0))};
}
// For numbers that start at a given value: numd("minosit", 2, 1) is a field of width 2 whose
// default is 1, not a field with one decimal.
F numd(const char* n, int w, int def)
{
    return {n, FieldType::Number, w, 0, Value(Decimal(def))};
}
// The width 8 is only a filler here, because the field test compares widths for text and numbers
// alone.
F date(const char* n)
{
    return {n, FieldType::Date, 8, 0, Value()};
}
// The optional separates three cases: no default, a default of true and a default of false. A
// plain bool could not express the first.
F logical(const char* n, std::optional<bool> def = std::nullopt)
{
    return {n, FieldType::Logical, 1, 0, def ? Value(*def) : Value()};
}
F memo(const char* n)
{
    return {n, FieldType::Memo, 0, 0, Value()};
}

// The fields stand in stored order, and the list must be complete, because the test compares the
// number of fields before it looks at them one by one.
struct ExpectedTable
{
    const char* table;
    std::vector<F> fields;
};

// A selection of the tables, not all of them. The list is built at the first call and kept for the
// rest of the run, so the returned reference stays valid.
const std::vector<ExpectedTable>& spotChecks()
{
    static const std::vector<ExpectedTable> tables = {
        {"befmozlt",
         {text("tkod", 4), text("mod", 1), text("eszkoz", 40), num0("bnyit", 9), num0("bnov", 7),
          num0("bcsok", 7), num0("bat", 7), num0("bzar", 9)}},
        {"teo",
         {text("eszkoz", 40), num0("bnyit", 9), num0("bnov", 9), num0("bcsok", 9), num0("bat", 9),
          num0("bzar", 9)}},
        {"ertekp", {text("tkod", 5), text("nev", 50), num("raf", 10), num("bev", 10)}},
        {"heszkoz", {text("tkod", 5), text("nev", 60), num("osszeg", 10)}},
        {"celtart", {text("tkod", 5), text("jogcim", 75), num0("osszeg", 10), num0("felh", 10)}},
        {"kornygar",
         {text("tkod", 5), text("nev", 60), num0("ek", 10), num0("ee", 10), num0("tk", 10),
          num0("te", 10)}},
        {"kapcscel", {text("tkod", 5), text("jogcim", 60), num0("osszeg", 10), num0("felh", 10)}},
        {"kotel2", {text("tkod", 5), text("kotnev", 60), num0("kotossz", 10)}},
        {"atmenet", {text("tkod", 5), text("nev", 60), num0("osszeg", 10), text("hatas", 60)}},
        {"kovet",
         {text("tkod", 5), text("nev", 60), num0("ossz1", 10), num0("ossz2", 10), num0("ossz3", 10),
          num0("ossz4", 10), num0("ossz5", 10)}},
        {"egykot", {text("nev", 60), text("fajta", 60), num0("osszeg", 10)}},
        {"mkivul", {text("nev", 60), num0("osszeg", 10)}},
        {"ertcsva2", {text("nev", 60), num0("ered", 10), num0("megv", 10), num0("elter", 10)}},
        {"veszhull",
         {text("voszt", 30), num0("nym", 9), num0("nye", 9), num0("nm", 9), num0("ne", 9),
          num0("csm", 9), num0("cse", 9), num0("zm", 9), num0("ze", 9)}},
        {"vhszall", {text("sznev", 35), text("szcim", 35), text("ido", 35), text("anyag", 35)}},
        {"ebep",
         {text("nev", 60), num0("nyit", 10), num0("no", 10), num0("csok", 10), num0("zar", 10)}},
        {"sajatt", {text("nev", 60), num0("no", 10), num0("csok", 10), text("ok", 30)}},
        {"ktozsdeb",
         {text("nev", 80), date("lejar"), num("szertek", 10), num("vertek", 10), num("ehat", 10),
          num("cfhat", 10), num("eehat", 10), num("ecfhat", 10)}},
        {"swap", {text("nev", 30), num("ehat", 10), num("cfhat", 10)}},
        {"ertkul",
         {text("nev", 50), num("ossz", 10), num("valt", 10), num("ered", 10), num("stoke", 10)}},
        {"szarm",
         {text("nev", 30), num("szertek", 10), date("lejar"), num("erhat", 10), num("cfhat", 10)}},
        {"fedezet", {text("nev", 50), num("eredm", 10), num("erhat", 10), num("sthat", 10)}},
        {"szmerl", {memo("m100"), memo("m200"), memo("m300"), memo("m400"), memo("m500")}},
        {"export", {text("terulet", 30), num0("bevet", 10), num("import", 10)}},
        {"exptam", {text("fajta", 50), num("osszeg", 10), num("kozv", 10), num("elabe", 10)}},
        {"szemraf", {text("tkod", 5), text("nev", 50), num0("osszeg", 10)}},
        {"penztam",
         {text("tkod", 5), text("nev", 30), num0("eny", 10), num0("ek", 10), num0("ef", 10),
          num0("tny", 10), num0("tk", 10), num0("tf", 10)}},
        {"civilsz",
         {text("tkod", 5), text("nev", 60), text("szekhely", 60), text("adoszam", 13),
          num0("osszeg", 12)}},
        {"tamod", {text("nev", 50), num0("nov", 10), num0("csokk", 10)}},
        {"kapcs",
         {num0("szam1", 8), num0("szam2", 8), num0("szam3", 8), num0("szam4", 8), num0("szam5", 8),
          num0("szam6", 8), num0("szam7", 8), num0("szam8", 8), num0("szam9", 8), num0("szam10", 8),
          num0("szam11", 8), num0("szam12", 8)}},
        {"kepvis2", {text("nev", 50), num("szarany", 8, 2)}},
        {"jegyzk",
         {date("kelt"),         logical("vankv"),    logical("vanugyv"),    memo("sz1"),
          memo("sz2"),          memo("sz3"),         memo("sz4"),           text("hsz", 30),
          memo("sz5"),          num("igen", 6, 2),   num("nem", 6, 2),      memo("sz6"),
          memo("sz7"),          memo("kiv"),         text("tagnev", 50),    memo("sz8"),
          memo("sz9"),          numd("felm", 1, 1),  text("etaggy", 25),    num("osztalek", 13),
          numd("osztft", 1, 1), numd("tobbv", 1, 1), numd("szavtip", 1, 1), num("szdb2", 5)}},
        {"megh",
         {date("kelt"), text("kelthely", 50), text("szerv", 100), numd("minosit", 2, 1),
          memo("sz1"), text("tanu1nev", 30), text("tanu1cim1", 30), text("tanu1cim2", 30),
          text("tanu2nev", 30), text("tanu2cim1", 30), text("tanu2cim2", 30),
          text("targyrag", 2, "t"), text("nevelo", 2, "a"), logical("csebsz", true),
          logical("csadozotte", true), logical("cskonyvv"), logical("cskozhasz"),
          logical("cslogo")}},
        {"uzleti",
         {memo("bevsz"),       memo("altsz"),      numd("lenyeges", 1, 1), memo("lenysz"),
          numd("tel1", 1, 1),  memo("tel1sz"),     numd("tel2", 2, 1),     memo("tel2sz"),
          logical("mv", true), logical("tag"),     logical("efog"),        logical("egyeb"),
          num("lf", 6),        num("lt", 6),       num("le", 6),           numd("valt", 1, 1),
          memo("foglsz"),      numd("kut", 1, 1),  memo("kutsz"),          numd("korny", 1, 1),
          memo("kornysz"),     numd("penz", 1, 1), memo("penzsz"),         numd("ert", 1, 1),
          memo("ertsz"),       memo("fejlsz"),     numd("kozze", 1, 1),    text("web", 100),
          memo("kozzesz")}},
        {"fiznyil", {memo("nyil")}},
    };
    return tables;
}

TEST(NoteTables, FieldListsInStoredOrder)
{
    const tbl::Schema all = allNoteTables();
    for (const ExpectedTable& expected : spotChecks()) {
        SCOPED_TRACE(expected.table);
        const TableDef* def = all.find(expected.table);
        // Ends the test here if the table is absent; the lines below go through the pointer.
        ASSERT_NE(def, nullptr);
        // Has to be an assertion that stops the test: the loop indexes the schema's fields by the
        // length of the expected list and would run past the end if the schema had fewer.
        ASSERT_EQ(def->fields.size(), qsizetype(expected.fields.size()));
        for (size_t i = 0; i < expected.fields.size(); ++i) {
            const F& want = expected.fields[i];
            const tbl::FieldDef& got = def->fields[qsizetype(i)];
            SCOPED_TRACE(want.name);
            EXPECT_EQ(got.name, QString::fromLatin1(want.name));
            EXPECT_EQ(int(got.type), int(want.type));
            // Only text and numbers have a width worth comparing here. The widths that the helpers
            // fill in for dates, logicals and memos are never checked.
            if (want.type == FieldType::Text || want.type == FieldType::Number) {
                EXPECT_EQ(got.width, want.width);
            }
            EXPECT_EQ(got.decimals, want.decimals);
            EXPECT_EQ(got.defaultValue, want.def);
        }
    }
}

// The long answer records: their size, where some fields stand, and what an
// option starts at.
TEST(NoteTables, AnswerRecordsHaveEveryFieldInPlace)
{
    const tbl::Schema all = allNoteTables();
    // Describes a long record by samples instead of a full list. Positions count from zero, so the
    // 131 fields of merlk run from lin at 0 to atterv at 130.
    struct Where
    {
        const char* table;
        int fieldCount;
        const char* first;
        const char* last;
        std::vector<std::pair<const char*, int>> positions;
    };
    const Where records[] = {
        {"merlk",
         131,
         "lin",
         "atterv",
         {{"tervfok", 6},
          {"ucev", 19},
          {"edb", 24},
          {"tbertek", 43},
          {"k11", 71},
          {"vevokod", 92},
          {"ckapcs", 108},
          {"erttartv", 125}}},
        {"eredmk", 36, "deviz", "rendkik", {{"exp", 9}, {"kapcs", 18}, {"valt", 24}, {"btny", 27}}},
        // The list of values not computed closes the record.
        {"mutatok",
         118,
         "kepl",
         "nemszamolt",
         {{"vh", 1}, {"st", 7}, {"sf", 15}, {"nt", 62}, {"eszk", 67}, {"ebitda", 113}}},
    };
    for (const Where& r : records) {
        SCOPED_TRACE(r.table);
        const TableDef* def = all.find(r.table);
        ASSERT_NE(def, nullptr);
        // Size, both ends and the sampled positions work together: a field inserted in the middle
        // changes the count and shifts each sample behind it, which shows roughly where the change
        // was made.
        EXPECT_EQ(def->fields.size(), r.fieldCount);
        EXPECT_EQ(def->fields.first().name, r.first);
        EXPECT_EQ(def->fields.last().name, r.last);
        for (const auto& [name, index] : r.positions)
            EXPECT_EQ(def->fieldIndex(name), index) << name;
    }

    // Needs no null check of its own, since the loop above has already ended the test if this
    // table was not found.
    const TableDef* mutatok = all.find("mutatok");
    for (const tbl::FieldDef& f : mutatok->fields) {
        SCOPED_TRACE(f.name.toStdString());
        // A memo has no default and no width to compare, so the number checks below are skipped
        // for it. Every other field of this table must be a number.
        if (f.type == FieldType::Memo) {
            EXPECT_TRUE(f.defaultValue.isNull());
            continue;
        }
        ASSERT_EQ(int(f.type), int(FieldType::Number));
        // The width tells the two sorts of number apart. One digit is an option, which starts at 2
        // except for kepl, which starts at 1; the others are ten wide and start at 0.
        if (f.width == 1) {
            EXPECT_EQ(f.defaultValue, Value(f.name == "kepl" ? 1 : 2));
        } else {
            EXPECT_EQ(f.width, 10);
            EXPECT_EQ(f.defaultValue, Value(0));
        }
    }
    // Amounts in thousand HUF among the ratios have no decimals.
    for (const char* whole :
         {"ftert", "feert", "ntt", "amt", "ebitt", "ebite", "ebitdat", "ebitdae"})
        EXPECT_EQ(mutatok->field(whole)->decimals, 0) << whole;
    // The counterpart to the whole amounts above: this one keeps two decimals.
    EXPECT_EQ(mutatok->field("ntar")->decimals, 2);
}

// Gives each test its own folder and a new database with every note table in it, so rows appended
// by one test are not seen by another.
class NoteTablesInDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a usable folder nothing below can work, so the setup stops here.
        ASSERT_TRUE(folder.isValid());
        db = tbl::Database::create(folder.file("dbEbsz.db"));
        for (const TableDef& t : schema.tables())
            db->createTable(t);
    }

    /// The row that creation put into a one-record table.
    tbl::WorkArea& createdRow(const QString& table)
    {
        // A missing row is reported with EXPECT, since the ASSERT macros return without a value
        // and cannot stand in a function that returns a reference.
        tbl::WorkArea& area = session.useIfNeeded(db, table);
        area.goTop();
        EXPECT_FALSE(area.eof()) << table.toStdString();
        return area;
    }

    // The order of these members matters at the end of a test. They are destroyed from the last to
    // the first: the session goes before the database pointer, and the folder goes last, when the
    // fixture no longer holds anything in it.
    TempFolder folder;
    const tbl::Schema schema = allNoteTables();
    std::shared_ptr<tbl::Database> db;
    tbl::DataSession session;
};

TEST_F(NoteTablesInDatabase, EveryTableIsStoredAndTakesABlankRowWithItsDefaults)
{
    // The database must report the tables in the order in which they were created, not sorted by
    // name.
    EXPECT_EQ(db->tableNames(), namesOf(schema));
    for (const TableDef& t : schema.tables()) {
        SCOPED_TRACE(t.name.toStdString());
        // The definition read back must equal the one that was written, so a kind, tag or default
        // lost in storing shows up here for each table.
        EXPECT_EQ(db->tableDef(t.name), t);
        tbl::WorkArea& area = session.use(db, t.name);
        // Only the one-record tables get their row with the table.
        const qint64 created = t.kind == TableKind::OneRecord ? 1 : 0;
        // Checked before the append, to tell the row made by creation from the one made here. The
        // kinds Rows and OneLater count as 0 at this point, just like Empty.
        EXPECT_EQ(area.reccount(), created);
        area.appendBlank();
        EXPECT_EQ(area.reccount(), created + 1);
        // Record numbers start at 1. A one-record table has two rows by now, so the row from
        // creation and the appended one are held to the same defaults; other tables have just the
        // appended row.
        for (qint64 recno = 1; recno <= area.reccount(); ++recno) {
            area.goTo(recno);
            for (const tbl::FieldDef& f : t.fields)
                EXPECT_EQ(area.value(f.name), f.initialValue()) << f.name.toStdString();
        }
    }
}

TEST_F(NoteTablesInDatabase, OneRecordTablesStartWithTheirAnswers)
{
    // merlk: a few questions leave their sentence out or default to a list.
    const QHash<QString, int> merlkOptions = {
        {"kornyv", 3}, {"vesz1", 3},   {"vesz2", 3},    {"vesz3", 3}, {"vesz4", 3},
        {"kkar", 3},   {"vevokod", 2}, {"szallkod", 2}, {"vcs", 2},   {"vir", 2},
        {"szcs", 2},   {"szir", 2},    {"vsor", 5},     {"szsor", 5}};
    // The map above names only the exceptions. Every other one-digit number in this record has to
    // start at 1.
    tbl::WorkArea& merlk = createdRow("merlk");
    for (const tbl::FieldDef& f : merlk.def().fields) {
        if (f.type != FieldType::Number)
            continue;
        // Only a width of 1 marks an option; wider numbers start at 0. So vsor must be 5 and
        // kornyv 3, while a one-digit field not named in the map must be 1.
        const int want = f.width == 1 ? merlkOptions.value(f.name, 1) : 0;
        EXPECT_EQ(merlk.number(f.name), Decimal(want)) << f.name.toStdString();
    }

    tbl::WorkArea& eredmk = createdRow("eredmk");
    for (const tbl::FieldDef& f : eredmk.def().fields) {
        if (f.type != FieldType::Number)
            continue;
        // The same rule as for merlk, with civilj as its one exception, which starts at 3.
        const int want = f.width != 1 ? 0 : f.name == "civilj" ? 3 : 1;
        EXPECT_EQ(eredmk.number(f.name), Decimal(want)) << f.name.toStdString();
    }

    tbl::WorkArea& mutatok = createdRow("mutatok");
    // One sample of each sort: kepl as the exception among the options, lgy as an ordinary option
    // at 2, an amount at zero and an empty memo or text.
    EXPECT_EQ(mutatok.number("kepl"), Decimal(1));
    EXPECT_EQ(mutatok.number("lgy"), Decimal(2));
    EXPECT_TRUE(mutatok.number("tartare").isZero());
    EXPECT_TRUE(mutatok.text("erteksz").isEmpty());

    tbl::WorkArea& jegyzk = createdRow("jegyzk");
    for (const char* one : {"felm", "osztft", "tobbv", "szavtip"})
        EXPECT_EQ(jegyzk.number(one), Decimal(1)) << one;
    // These two have no default in the schema. In the created row they read as an empty date and
    // as false.
    EXPECT_TRUE(jegyzk.date("kelt").isNull());
    EXPECT_FALSE(jegyzk.logical("vankv"));

    // Here the defaults are of three types: a number, two short texts and logicals. The last three
    // logicals have no default and must read as false.
    tbl::WorkArea& megh = createdRow("megh");
    EXPECT_EQ(megh.number("minosit"), Decimal(1));
    EXPECT_EQ(megh.text("targyrag"), "t");
    EXPECT_EQ(megh.text("nevelo"), "a");
    EXPECT_TRUE(megh.logical("csebsz"));
    EXPECT_TRUE(megh.logical("csadozotte"));
    EXPECT_FALSE(megh.logical("cskonyvv"));
    EXPECT_FALSE(megh.logical("cskozhasz"));
    EXPECT_FALSE(megh.logical("cslogo"));

    tbl::WorkArea& uzleti = createdRow("uzleti");
    // The width is no guide in this table: tel2 has two digits and still starts at 1, like the
    // one-digit options.
    for (const char* one :
         {"lenyeges", "tel1", "tel2", "valt", "kut", "korny", "penz", "ert", "kozze"})
        EXPECT_EQ(uzleti.number(one), Decimal(1)) << one;
    EXPECT_TRUE(uzleti.logical("mv"));
    EXPECT_FALSE(uzleti.logical("tag"));
    EXPECT_FALSE(uzleti.logical("efog"));
    EXPECT_FALSE(uzleti.logical("egyeb"));
}

TEST_F(NoteTablesInDatabase, TagsOrderRowsByKindAndKey)
{
    // This table is created without a row, so the three rows below are its whole content. They are
    // appended out of order, so that reading them in key order proves that the tag is used.
    tbl::WorkArea& befmozg = session.use(db, "befmozg");
    befmozg.append({{"tkod", "T001"}, {"mod", "T"}, {"eszkoz", "Gépek"}});
    befmozg.append({{"tkod", "I002"}, {"mod", "I"}, {"eszkoz", "Szoftver"}});
    befmozg.append({{"tkod", "I001"}, {"mod", "I"}, {"eszkoz", "Vagyoni értékű jog"}});
    // The key is mod followed by tkod, which gives TT001, II002 and II001 for the rows above. In
    // key order II001 comes first, although it was appended last.
    befmozg.setOrder("mod");
    befmozg.goTop();
    EXPECT_EQ(befmozg.text("tkod"), "I001");
    // The key to seek is the joined one: T from mod, then T001 from tkod.
    EXPECT_TRUE(befmozg.seek(QStringLiteral("TT001")));
    EXPECT_EQ(befmozg.text("eszkoz"), "Gépek");

    tbl::WorkArea& celtart = session.use(db, "celtart");
    celtart.append({{"tkod", "56002"}, {"jogcim", "Garancia"}});
    celtart.append({{"tkod", "56001"}, {"jogcim", "Végkielégítés"}});
    // Here the key is tkod alone, so the value is sought as it is stored, with nothing in front.
    celtart.setOrder("tkod");
    EXPECT_TRUE(celtart.seek(QStringLiteral("56001")));
    EXPECT_EQ(celtart.text("jogcim"), "Végkielégítés");
    // The append named only two fields; the amount it left out has to come from the default.
    EXPECT_TRUE(celtart.number("osszeg").isZero());
}

} // namespace
