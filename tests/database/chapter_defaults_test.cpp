// What a new client/year database holds in its chapter tables: the default
// rows, the one-record defaults and the values computed from the year, the
// register row and the standard sentences.

#include "database/createab.h"
#include "database/nyomsorol.h"
#include "database/schema.h"
#include "database/tolbemut.h"
#include "database/tolobrad.h"
#include "platform/table/workarea.h"
#include "shell/state.h"
#include "tempfolder.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>

using namespace tbl;
using namespace Qt::StringLiterals;

// Stays in the global namespace, outside the anonymous one below, because GoogleTest finds PrintTo
// by argument-dependent lookup on QString. Without it a failed comparison would show the string as
// a container of single characters instead of readable text.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Closing sentence of beszamol when mmod16 is "A". Any other value the tests use, including "M"
// and an empty one, gives the "B" sentence. The expectations always put one blank before it, even
// when no text precedes it.
const QString kSentenceA = u"Mérlegét \"A\" változatban készíti."_s;
const QString kSentenceB = u"Mérlegét \"B\" változatban készíti."_s;

/// A database created completely for one year, shared by the tests of a suite
/// (they only read it).
struct Created
{
    // Members are destroyed in reverse order, so db lets go of its handle before the folder that
    // holds its file is destroyed.
    TempFolder dir;
    QString program;
    QString folder;
    std::shared_ptr<Database> db;

    Created(int year, const ClientVersions& ceg)
    {
        // Must come before the assignments below, which it would otherwise undo; it also drops
        // what an earlier test left in the shared state.
        resetState();
        program = dir.path();
        state().pakonyv = program;
        state().pvkod = u"001"_s;
        state().pev = year;
        // Client code followed by the year's last two digits, padded with a zero: 2023 gives
        // 00123, 2012 gives 00112, and 2005 would give 00105.
        folder = dir.mkdir(u"001%1"_s.arg(year % 100, 2, 10, QLatin1Char('0')));
        // pcver is whatever resetState left there, since the constructor sets no value of its own
        // for it. The database can be opened on the next line only because this call has created
        // its container.
        createab(ClientYear{folder, u"001"_s, year, state().pcver, program}, ceg);
        db = Database::open(containerPath(folder));
    }
};

/// The standard sentences of a year, by code: variants a … d.
std::map<QString, QStringList> sentencesOf(int year)
{
    // The position in this array is the variant index used throughout the tests: 0 is a, 1 is b, 2
    // is c and 3 is d.
    static const char* const fields[] = {"avalt", "bvalt", "cvalt", "dvalt"};
    std::map<QString, QStringList> out;
    for (const Fields& row : mszovRows(year)) {
        QString code;
        // Starts with four empty strings, so a row that lacks a variant still has an entry at each
        // index from 0 to 3.
        QStringList variants(4);
        for (const auto& [name, value] : row) {
            if (name == u"standkod")
                code = value.toString();
            for (int v = 0; v < 4; ++v)
                if (name == QLatin1String(fields[v]))
                    variants[v] = value.toString();
        }
        // A code that occurred twice would keep its last row. Callers look codes up with at(),
        // which throws for an absent code instead of quietly supplying an empty list.
        out[code] = variants;
    }
    return out;
}

// Collects one field from each row in the area's current order. The record pointer is left at the
// end of the table, so a caller must position it again before reading a field.
QStringList column(WorkArea& a, const QString& field)
{
    QStringList out;
    for (a.goTop(); !a.eof(); a.skip())
        out << a.text(field);
    return out;
}

// --- the one-record defaults ---

/// Expected value of every field of a one-record table that has an expected
/// value: the fields named, then a rule for the option fields (number 1) and
/// one for every other number field.
struct RecordCase
{
    const char* table;
    // These values take precedence: a field listed here is skipped when the general rules are
    // applied.
    std::map<QString, Value> named;
    int option; ///< the value of every other option field (number 1)
    int amount; ///< the value of every other number field
    // False for bemutat, whose memo fields receive standard sentences at creation;
    // ChapterOneRecord compares those texts one by one.
    bool memoEmpty = true;
};

// GoogleTest prints the parameter with this when a case fails; the table name is enough to
// identify the case.
std::ostream& operator<<(std::ostream& os, const RecordCase& c)
{
    return os << c.table;
}

// In the tajek entry, for example, kugylet must hold 3 and letszam 2, while a number field that is
// not named must hold 1 if it is one character wide and 0 if it is wider. The entries fit the year
// 2023 alone, because hsz in jegyzk is derived from it: 2023 + 1 gives "2024/01".
const RecordCase kRecordCases[] = {
    {"bemutat",
     {{"leanyv", 2},
      {"tag", 2},
      {"aranykell", 2},
      {"kepvis", 2},
      {"kedij", 2},
      {"kertek", 2},
      {"erfelhtip", 6},
      {"min", 2},
      {"onkszab", 3},
      {"kedij2", 1},
      {"penznem", "Ft"},
      {"imjava", false},
      {"targyib", false},
      {"alakdat", ""}},
     1,
     0,
     false},
    {"tajek", {{"kugylet", 3}, {"jaran", 3}, {"nyugdij", 3}, {"letszam", 2}}, 1, 0},
    {"merlk",
     {{"kornyv", 3},
      {"vesz1", 3},
      {"vesz2", 3},
      {"vesz3", 3},
      {"vesz4", 3},
      {"kkar", 3},
      {"vevokod", 2},
      {"szallkod", 2},
      {"vcs", 2},
      {"vir", 2},
      {"szcs", 2},
      {"szir", 2},
      {"vsor", 5},
      {"szsor", 5}},
     1,
     0},
    {"eredmk", {{"civilj", 3}}, 1, 0},
    {"mutatok", {{"kepl", 1}}, 2, 0},
    {"jegyzk",
     {{"felm", 1},
      {"osztft", 1},
      {"tobbv", 1},
      {"szavtip", 1},
      {"vankv", false},
      {"vanugyv", false},
      {"kelt", QDate()},
      {"hsz", "2024/01"},
      {"tagnev", ""}},
     0,
     0},
    {"megh",
     {{"minosit", 1},
      {"targyrag", "t"},
      {"nevelo", "a"},
      {"csebsz", true},
      {"csadozotte", true},
      {"cskonyvv", false},
      {"cskozhasz", false},
      {"cslogo", false},
      {"kelt", QDate()},
      {"kelthely", ""}},
     0,
     0},
    {"uzleti",
     {{"lenyeges", 1},
      {"tel1", 1},
      {"tel2", 1},
      {"valt", 1},
      {"kut", 1},
      {"korny", 1},
      {"penz", 1},
      {"ert", 1},
      {"kozze", 1},
      {"mv", true},
      {"tag", false},
      {"efog", false},
      {"egyeb", false},
      {"web", ""}},
     1,
     0},
};

// Building a complete database once per suite keeps the tests quick, but it obliges them to leave
// the tables unchanged: a test that wrote to one would alter what later tests find.
class Creation2023 : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_created = std::make_unique<Created>(2023, kClient); }
    static void TearDownTestSuite() { s_created.reset(); }

    // Opens the table in the caller's own session, so record position and order are not carried
    // from one test to the next, although the database behind them is shared.
    static WorkArea& use(DataSession& s, const char* table)
    {
        return s.use(s_created->db, QString::fromLatin1(table));
    }

    // The values are beszmod, emod16 and mmod16, in that order. "2" with "F" selects variant index
    // 3 of sentence 0002, "A" selects the "A" sentence, and "2" also makes kedij2 equal to 1.
    static inline const ClientVersions kClient{u"2"_s, u"F"_s, u"A"_s};
    // RecordDefaults inherits this pointer and the suite set-up. GoogleTest runs the suites one
    // after another, so each fills the pointer with a database of its own and clears it before the
    // next suite starts.
    static inline std::unique_ptr<Created> s_created;
};

// Adds the parameter through WithParamInterface instead of TestWithParam, because Creation2023
// already derives from Test and a second Test base would make the fixture ambiguous.
class RecordDefaults : public Creation2023, public ::testing::WithParamInterface<RecordCase>
{
};

// Works in two passes: the named fields are compared first, then the table definition is walked
// and the remaining fields are judged by type and width. A field added to the schema is therefore
// covered by the rules without an entry in the list, if its type has a rule.
TEST_P(RecordDefaults, EveryFieldAsCreationWritesIt)
{
    const RecordCase& c = GetParam();
    DataSession s;
    WorkArea& a = use(s, c.table);
    ASSERT_EQ(a.count(), 1);
    a.goTop();
    for (const auto& [field, expected] : c.named) {
        SCOPED_TRACE(field.toStdString());
        // Stops at a name the table does not have, so that a misspelt entry in the case list is
        // reported as such and not as a wrong value.
        ASSERT_NE(a.def().field(field), nullptr);
        if (expected.isText())
            EXPECT_EQ(a.text(field), expected.toString());
        else
            EXPECT_EQ(a.value(field), expected);
    }
    for (const FieldDef& f : a.def().fields) {
        if (c.named.count(f.name))
            continue;
        SCOPED_TRACE(f.name.toStdString());
        // These three dates are computed from the year, so the rule that dates are empty cannot
        // apply to them; ChapterOneRecord checks their values.
        const bool dated = f.name == u"kdat" || f.name == u"vdat" || f.name == u"merldat";
        if (f.type == FieldType::Number) {
            // Width decides between the two rules. In mutatok, a one-character number other than
            // kepl must be 2, and a wider number must be 0.
            EXPECT_EQ(a.number(f.name), Decimal(f.width == 1 ? c.option : c.amount));
        } else if (f.type == FieldType::Memo && c.memoEmpty) {
            EXPECT_EQ(a.text(f.name), "");
        } else if (f.type == FieldType::Logical) {
            EXPECT_FALSE(a.logical(f.name));
        } else if (f.type == FieldType::Date && !dated) {
            // A field whose type matches none of these branches is not compared here, so it is
            // checked only when the case names it.
            EXPECT_TRUE(a.date(f.name).isNull());
        }
    }
}

// The table name becomes part of the test name. GoogleTest requires these names to be unique, so a
// table can have only one entry in the list.
INSTANTIATE_TEST_SUITE_P(Chapters, RecordDefaults, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.table); });

TEST_F(Creation2023, ChapterOneRecord)
{
    DataSession s;
    WorkArea& b = use(s, "bemutat");
    b.goTop();
    EXPECT_EQ(b.date("kdat"), QDate(2023, 1, 1));
    EXPECT_EQ(b.date("vdat"), QDate(2023, 12, 31));
    EXPECT_EQ(b.date("merldat"), QDate(2024, 2, 28));

    // Annual report by function, balance sheet "A": variant d and the "A" sentence.
    const auto sentences = sentencesOf(2023);
    // Takes the sentence from the source rows, not from the mszov table of the database, so the
    // expected text does not depend on that table having been filled correctly.
    const auto sentence = [&](const char* code, int v) {
        return sentences.at(QString::fromLatin1(code))[v];
    };
    // Index 3 follows from beszmod "2" and emod16 "F" of the shared client.
    EXPECT_EQ(b.text("beszamol"), sentence("0002", 3) + u' ' + kSentenceA);
    EXPECT_EQ(b.number("kedij2"), Decimal(1));
    EXPECT_EQ(b.text("kedijsz"), auditFeeOnlyText());

    const std::pair<const char*, const char*> fromVariantA[] = {
        {"kolthasz", "0014"}, {"kszoveg", "0003"},  {"rendk1", "0005"},  {"ertcs", "0015"},
        {"maradv", "0016"},   {"ertcsok", "0006"},  {"tervfel", "0008"}, {"ertekel", "0009"},
        {"annyilv", "0011"},  {"aktpassz", "0012"}, {"lenyhiba", "0017"}};
    // Pairs a field of bemutat with the code of the sentence whose variant a it must hold.
    for (const auto& [field, code] : fromVariantA) {
        SCOPED_TRACE(field);
        // Two empty strings would also be equal, so the comparison below proves a copy only once
        // the source is known to have text.
        EXPECT_FALSE(sentence(code, 0).isEmpty());
        EXPECT_EQ(b.value(QString::fromLatin1(field)).toString(), sentence(code, 0));
    }
    // Variant b of 0005 is a single blank, and stays one.
    EXPECT_EQ(b.value("rendk2").toString(), " ");
    // From 2013 the two sentences on repeated publication are empty.
    EXPECT_EQ(b.value("ismkoz").toString(), "");
    // The same two fields do hold text for 2012, which the test of the other year checks; together
    // they pin the change to 2013.
    EXPECT_EQ(b.value("jelkul").toString(), "");
    // Sentences the screens offer as samples only are not copied.
    for (const char* field : {"celk", "kkonyv", "imjteszk", "piaci_hely", "onkszov"})
        EXPECT_EQ(b.text(QString::fromLatin1(field)), "") << field;
}

TEST_F(Creation2023, AuditFeeTexts)
{
    // Fixes the opening words only, while the next check ties the longer text to the whole
    // sentence, whatever follows its comma.
    EXPECT_TRUE(auditFeeSentence().startsWith(
        u"A könyvvizsgáló a beszámoló könyvvizsgálatáért könyvvizsgálati díjat számított fel,"_s));
    EXPECT_EQ(auditFeeOnlyText(),
              auditFeeSentence() +
                  u" A könyvvizsgáló számára kizárólag a könyvvizsgálatért történt díjfizetés."_s);
}

// The two lists are compared row by row in table order, so entries at the same position belong
// together: the first task is due "negyedévente", the third "minden leltározásnál". Moving a row
// means moving it in both lists.
TEST_F(Creation2023, AccountingTaskSchedule)
{
    DataSession s;
    WorkArea& u = use(s, "utemez");
    EXPECT_EQ(u.reccount(), 12);
    EXPECT_EQ(
        column(u, u"teendo"_s),
        (QStringList{
            u"Analitika-főkönyv egyeztetés"_s, u"Főkönyvi kivonat készítés"_s,
            u"Leltár-analitika egyeztetés"_s, u"Terv szerinti értékcsökkenés elszámolása"_s,
            u"Terven felüli értékcsökkenés elszámolása"_s, u"Értékvesztések elszámolása"_s,
            u"Céltartalék képzés és megszüntetése"_s, u"Időbeli elhatárolások elszámolása"_s,
            u"Értékelési különbözetek elszámolása"_s, u"Kerekítési különbözetek elszámolása"_s,
            u"Értékhelyesbítések elszámolása"_s, u"Éves elszámolású adók előírása"_s}));
    EXPECT_EQ(
        column(u, u"utemezes"_s),
        (QStringList{u"negyedévente"_s, u"negyedévente vagy adatszolg.kor"_s,
                     u"minden leltározásnál"_s, u"évente vagy kivezetéskor"_s,
                     u"értékeléskor vagy az eseménykor"_s, u"értékeléskor vagy az eseménykor"_s,
                     u"évente"_s, u"évente vagy azonnal"_s, u"évente"_s, u"évente"_s, u"évente"_s,
                     u"évente"_s}));
}

// --- the derivative and fair-valuation tables ---

const QStringList kOpen{u"Le nem zárt származékos ügyletek"_s};
// Expected in the five tables leszallf, fedezetf, nfedezf, tozsdef and ktozsdef. elszf is the
// exception among the names ending in f: it has the single row of kOpen.
const QStringList kContingent{
    u"Kezességvállalási kötelezettség"_s,
    u"Garanciavállalási kötelezettség"_s,
    u"Váltókezesi kötelezettség"_s,
    u"Opciós ügyletekkel kapcsolatban várható kötelezettség"_s,
    u"Nem valódi penziós ügyletekkel kapcsolatban várható kötelezettség"_s,
    u"Le nem zárt peres ügyekkel kapcsolatban várható kötelezettség"_s,
    u"Vagyontárgyak átadására vonatkozó kötelezettségek"_s,
    u"Opciós ügylet miatti egyéb eszköz átadására vonatkozó kötelezettségek"_s};
const QStringList kClosed{u"Elszámolási ügylet"_s,   u"Leszállítási ügylet"_s,
                          u"Fedezeti célú ügylet"_s, u"Nem fedezeti célú ügylet"_s,
                          u"Tőzsdei ügylet"_s,       u"Tőzsdén kívüli ügylet"_s};

// Checks names and their order first, then that nothing but the names is filled in. The table
// fedezet must have no rows at all, so for it the count and the empty list are the whole check.
TEST_F(Creation2023, DerivativeAndFairValueRows)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"elszf", kOpen},
        {"elszb", kOpen},
        {"leszallf", kContingent},
        {"leszallb", kOpen},
        {"fedezetf", kContingent},
        {"fedezetb", kOpen},
        {"nfedezf", kContingent},
        {"nfedezb", kOpen},
        {"tozsdef", kContingent},
        {"tozsdeb", kOpen},
        {"ktozsdef", kContingent},
        {"ktozsdeb", kOpen},
        {"hugy", kClosed},
        {"opcugy", kClosed},
        {"swap", kClosed},
        {"ertkul",
         {u"Követelések értékelési különbözete"_s,
          u"Származékos ügyletek pozitív értékelési különbözet"_s, // cut to its 50 characters
          u"Értékpapírok értékelési különbözete"_s, u"Kötelezettségek értékelési különbözete"_s,
          u"Származékos ügyletek negatív értékelési különbözet"_s}},
        {"instrum",
         {u"Szerződéses megállapodáson alapuló követelések"_s, u"Pénzeszközök"_s, u"Értékpapírok"_s,
          u"Származékos ügyletek"_s, u"Szerződéses megállapodáson alapuló kötelezettségek"_s}},
        {"szarm", {u"Határidős ügyletek"_s, u"Opciós ügyletek"_s, u"Swap ügyletek"_s}},
        {"fedezet", {}},
    };
    DataSession s;
    for (const auto& [table, names] : cases) {
        SCOPED_TRACE(table);
        WorkArea& a = use(s, table);
        EXPECT_EQ(a.reccount(), names.size());
        // Leaves the record pointer at the end, which is why the loop below goes back to the top.
        EXPECT_EQ(column(a, u"nev"_s), names);
        // Every amount zero, every date empty.
        for (a.goTop(); !a.eof(); a.skip())
            for (const FieldDef& f : a.def().fields) {
                if (f.type == FieldType::Number) {
                    EXPECT_TRUE(a.number(f.name).isZero()) << f.name.toStdString();
                } else if (f.type == FieldType::Date) {
                    EXPECT_TRUE(a.date(f.name).isNull()) << f.name.toStdString();
                }
            }
        // Each table is closed before the next one is opened, so the session does not gather
        // nineteen open areas.
        s.close(QString::fromLatin1(table));
    }
}

TEST_F(Creation2023, CoverSheetRecordAndFolders)
{
    DataSession s;
    WorkArea& o = use(s, "obradat");
    ASSERT_EQ(o.count(), 1);
    o.goTop();
    // The stored paths are compared with this function's result, and the result with literal
    // endings. The first comparison alone would accept any path on which creation and obrFolders
    // agree. Only endings can be literal, as the front part is a temporary folder.
    const ObrFolders f = obrFolders(s_created->program, u"001"_s, 2023);
    EXPECT_EQ(o.text("e3301"), f.e3301);
    EXPECT_EQ(o.text("e3302"), f.e3302);
    EXPECT_EQ(o.text("exphely"), f.exphely);
    EXPECT_TRUE(f.e3301.endsWith(u"OBR_FELTOLT/SEGED/00123/CEGINFO_EB/"_s));
    EXPECT_TRUE(f.e3302.endsWith(u"OBR_FELTOLT/OBR_FAJLOK_2023/"_s));
    EXPECT_TRUE(f.exphely.endsWith(u"BESZAMOLO/00123/"_s));
    // Creation has to leave the directories on disk, not merely record their paths.
    for (const QString& folder : {f.e3301, f.e3302, f.exphely})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    // The schema's defaults of the record are all there besides.
    EXPECT_EQ(o.text("a070"), "Magyarország");
    EXPECT_EQ(o.number("l19"), Decimal(1));
    EXPECT_EQ(o.text("a370"), "kettős könyvvitelt vezető");
    EXPECT_TRUE(o.logical("celtartn"));
    EXPECT_TRUE(o.date("a28").isNull());
    WorkArea& o2 = use(s, "obradat2");
    ASSERT_EQ(o2.count(), 1);
    // The catalogue carries the micro-entity form of the year.
    WorkArea& obr = use(s, "obr");
    // The order must be set before the seek, because it decides which key is searched. The seek is
    // asserted since xmlnev would otherwise be read from some other record.
    obr.setOrder(u"kod"_s);
    ASSERT_TRUE(obr.seek(u"A9901"_s));
    EXPECT_EQ(obr.text("xmlnev"), "M_57_Msor_k108_1_2_0");
}

TEST_F(Creation2023, StandardSentencesAreTheYears)
{
    DataSession s;
    WorkArea& m = use(s, "mszov");
    EXPECT_EQ(m.reccount(), 20);
    EXPECT_EQ(standardSentence(m, u"0018"_s), "");
    // The last argument is the variant index, so 1 is variant b. Its single blank must survive
    // being stored and read back, and must not be confused with an empty sentence.
    EXPECT_EQ(standardSentence(m, u"0005"_s, 1), " ");
    EXPECT_EQ(standardSentence(m, u"0019"_s), "");
}

// --- another year ---

TEST(CreationOtherYear, DatedDefaultsFollowTheYear)
{
    // 2012: the last year with the sentences on repeated publication and the
    // micro-entity form of before 2020; a micro-entity client.
    Created c(2012, {u"1"_s, u"M"_s, u"M"_s});
    // Declared after the database holder so that it is destroyed first and its areas are closed
    // while the database still exists.
    DataSession s;
    WorkArea& b = s.use(c.db, u"bemutat"_s);
    b.goTop();
    EXPECT_EQ(b.date("kdat"), QDate(2012, 1, 1));
    EXPECT_EQ(b.date("vdat"), QDate(2012, 12, 31));
    EXPECT_EQ(b.date("merldat"), QDate(2013, 2, 28));
    // emod16 "M" selects no variant of 0002, so the text begins with the joining blank; mmod16 "M"
    // is not "A", so the "B" sentence follows.
    EXPECT_EQ(b.value("beszamol").toString(), u' ' + kSentenceB);
    EXPECT_EQ(b.number("kedij2"), Decimal(2));
    const auto sentences = sentencesOf(2012);
    // Makes sure the 2012 source really has this sentence, without which the comparison of ismkoz
    // could pass on two empty strings.
    EXPECT_FALSE(sentences.at(u"0019"_s)[0].isEmpty());
    EXPECT_EQ(b.value("ismkoz").toString(), sentences.at(u"0019"_s)[0]);
    EXPECT_EQ(b.value("jelkul").toString(), sentences.at(u"0020"_s)[0]);

    WorkArea& j = s.use(c.db, u"jegyzk"_s);
    j.goTop();
    // The year after the business year, then "/01": 2012 gives "2013/01".
    EXPECT_EQ(j.text("hsz"), "2013/01");
    EXPECT_EQ(j.value("hsz").toString(), "2013/01"); // stored padded, read trimmed

    WorkArea& o = s.use(c.db, u"obradat"_s);
    o.goTop();
    EXPECT_EQ(o.text("e3302"), obrFolders(c.program, u"001"_s, 2012).e3302);
    // 00112 is client 001 with the last two digits of 2012.
    EXPECT_TRUE(o.text("exphely").endsWith(u"BESZAMOLO/00112/"_s));
    WorkArea& obr = s.use(c.db, u"obr"_s);
    obr.setOrder(u"kod"_s);
    ASSERT_TRUE(obr.seek(u"A9901"_s));
    EXPECT_EQ(obr.text("xmlnev"), "M_48_Msor_k055_1_2_0");
    EXPECT_EQ(s.use(c.db, u"utemez"_s).reccount(), 12);
}

// --- the wording chosen by the register, on a small database ---

/// A container with the standard sentences of a year and an empty chapter-1
/// record, as creation has them at the step that fills the record.
class ChapterOne : public ::testing::Test
{
protected:
    // Creates just the two tables that tolbemut works with, so the wording can be tested for many
    // clients without a complete creation.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_db = Database::create(m_dir.file(u"dbEbsz.db"_s));
        for (const char* table : {"mszov", "bemutat"}) {
            // A copy, so that changing the kind below does not touch the shared client schema.
            TableDef def = *clientSchema().find(QString::fromLatin1(table));
            // Replaces the kind given by the schema so that the table starts without rows; the
            // tests then show that tolbemut supplies the one record itself.
            def.kind = TableKind::Empty;
            m_db->createTable(def);
        }
    }

    /// bemutat after tolbemut for `ceg` and `year`.
    WorkArea& filled(const ClientVersions& ceg, int year)
    {
        // Reuses the area if it is already open, which lets a test call this function repeatedly,
        // as the one on dates does for four years.
        WorkArea& m = m_session.useIfNeeded(m_db, u"mszov"_s);
        // Must run before tolbemut, which takes the sentences from this table. With the table
        // empty, beszamol would shrink to a blank and the closing sentence.
        tolmszov(m, year);
        WorkArea& b = m_session.useIfNeeded(m_db, u"bemutat"_s);
        // Callers read the fields of the returned area without moving first, so they rely on this
        // call leaving the filled record current.
        tolbemut(b, m, ceg, year);
        return b;
    }

    TempFolder m_dir;
    std::shared_ptr<Database> m_db;
    DataSession m_session;
};

// One combination of register values with the text and number it must lead to. For valid values
// the variant is 2 when beszmod is "2", plus 1 when emod16 is "F": "2" and "F" give 3, "1" and "O"
// give 0.
struct WordingCase
{
    const char* beszmod;
    const char* emod16;
    const char* mmod16;
    int variant; ///< of 0002, -1 none
    // Depends on mmod16 alone, and stays meaningful when no variant is chosen.
    bool versionA;
    // 2 when beszmod is "1" and 1 for every other value in the list, including the empty one and
    // "3".
    int kedij2;
};

std::ostream& operator<<(std::ostream& os, const WordingCase& c)
{
    return os << c.beszmod << c.emod16 << c.mmod16;
}

const WordingCase kWordingCases[] = {
    {"1", "O", "A", 0, true, 2},
    {"1", "O", "B", 0, false, 2},
    {"1", "F", "A", 1, true, 2},
    {"1", "F", "B", 1, false, 2},
    {"2", "O", "A", 2, true, 1},
    {"2", "O", "B", 2, false, 1},
    {"2", "F", "A", 3, true, 1},
    {"2", "F", "B", 3, false, 1},
    // The micro-entity income statement has no sentence of its own.
    {"1", "M", "M", -1, false, 2},
    {"1", "M", "A", -1, true, 2},
    {"2", "M", "B", -1, false, 1},
    // Values the register should not hold choose nothing.
    {"", "O", "A", -1, true, 1},
    {"3", "F", "B", -1, false, 1},
    {"2", "", "", -1, false, 1},
};

class Wording : public ChapterOne, public ::testing::WithParamInterface<WordingCase>
{
};

// Tests the choice twice: directly through beszamolVariant, then through the text that tolbemut
// stores. A failure of the second check alone points to the filling and not to the choice.
TEST_P(Wording, ReportKindAndVersionsChooseTheText)
{
    const WordingCase& c = GetParam();
    const ClientVersions ceg{QString::fromLatin1(c.beszmod), QString::fromLatin1(c.emod16),
                             QString::fromLatin1(c.mmod16)};
    EXPECT_EQ(beszamolVariant(ceg), c.variant);
    WorkArea& b = filled(ceg, 2023);
    // The index -1 must not reach the list, so it becomes an empty string here and the expected
    // text starts with the joining blank.
    const QString variant = c.variant < 0 ? QString() : sentencesOf(2023).at(u"0002"_s)[c.variant];
    EXPECT_EQ(b.value("beszamol").toString(),
              variant + u' ' + (c.versionA ? kSentenceA : kSentenceB));
    EXPECT_EQ(b.number("kedij2"), Decimal(c.kedij2));
    EXPECT_EQ(b.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Register, Wording, ::testing::ValuesIn(kWordingCases),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and they must differ, so an empty value is written as an
                             // underscore. "1", "F", "A" gives kind1_FA; "2" with two empty values
                             // gives kind2___.
                             const WordingCase& c = info.param;
                             return "kind" + std::string(*c.beszmod ? c.beszmod : "_") + "_" +
                                    std::string(*c.emod16 ? c.emod16 : "_") +
                                    std::string(*c.mmod16 ? c.mmod16 : "_");
                         });

TEST_F(ChapterOne, DatesOfTheBusinessYear)
{
    struct Case
    {
        int year;
        QDate kdat, vdat, merldat;
    };
    // A leap year's February does not move the preparation date.
    const Case cases[] = {{2023, {2023, 1, 1}, {2023, 12, 31}, {2024, 2, 28}},
                          {2022, {2022, 1, 1}, {2022, 12, 31}, {2023, 2, 28}},
                          {2024, {2024, 1, 1}, {2024, 12, 31}, {2025, 2, 28}},
                          {2027, {2027, 1, 1}, {2027, 12, 31}, {2028, 2, 28}}};
    // All years go through the same table, so each round also shows that the dates of the previous
    // year are overwritten.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        WorkArea& b = filled({u"2"_s, u"O"_s, u"A"_s}, c.year);
        EXPECT_EQ(b.count(), 1); // the one row is rewritten, never a second
        EXPECT_EQ(b.date("kdat"), c.kdat);
        EXPECT_EQ(b.date("vdat"), c.vdat);
        EXPECT_EQ(b.date("merldat"), c.merldat);
        EXPECT_EQ(resolutionNumber(c.year), QString::number(c.year + 1) + u"/01"_s);
    }
    // Covers zero, a three-digit year, a negative one and 9999, whose following year, where
    // merldat would fall, has five digits.
    for (int bad : {0, 999, 9999, -2023})
        EXPECT_THROW(businessYear(bad), Error) << bad;
}

TEST_F(ChapterOne, MissingSentencesLeaveTheirFieldsEmpty)
{
    // An empty sentence table: the fixed texts and dates are still written.
    WorkArea& m = m_session.use(m_db, u"mszov"_s);
    // tolmszov is deliberately not called here, so no code can be found in mszov. "2" and "O"
    // would otherwise put variant index 2 in front of the "B" sentence.
    WorkArea& b = m_session.use(m_db, u"bemutat"_s);
    tolbemut(b, m, {u"2"_s, u"O"_s, u"B"_s}, 2023);
    ASSERT_EQ(b.count(), 1);
    b.goTop();
    EXPECT_EQ(b.value("beszamol").toString(), u' ' + kSentenceB);
    EXPECT_EQ(b.text("kolthasz"), "");
    EXPECT_EQ(b.text("kedijsz"), auditFeeOnlyText());
    EXPECT_EQ(b.date("vdat"), QDate(2023, 12, 31));
}

// --- the derivative deal tables' reset ---

class DealReset : public ::testing::Test
{
protected:
    // elszb stands for the deal tables here. It is created without its default row, so the first
    // reset has to start from a table with no rows.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_db = Database::create(m_dir.file(u"dbEbsz.db"_s));
        TableDef def = *clientSchema().find(u"elszb"_s);
        def.kind = TableKind::Empty;
        m_db->createTable(def);
    }
    // Returns the same open area on each call and does not move it, so a call can act on the
    // record that the previous one left current.
    WorkArea& deal() { return m_session.useIfNeeded(m_db, u"elszb"_s); }

    TempFolder m_dir;
    std::shared_ptr<Database> m_db;
    DataSession m_session;
};

// ugytolb2 returns true when it has replaced the contents with the default row. The three stages
// build on each other: each starts from the single row the previous reset left behind.
TEST_F(DealReset, BlankTablesGetTheDefaultRow)
{
    // Empty.
    EXPECT_TRUE(ugytolb2(deal()));
    EXPECT_EQ(column(deal(), u"nev"_s), kOpen);

    // Names and maturities but no amount: the rows go, for good.
    deal().append({{u"nev"_s, u"Devizás határidős"_s}, {u"lejar"_s, QDate(2024, 3, 31)}});
    deal().append({{u"nev"_s, u"Kamatcsere"_s}});
    EXPECT_TRUE(ugytolb2(deal()));
    EXPECT_EQ(deal().reccount(), 1);
    EXPECT_EQ(column(deal(), u"nev"_s), kOpen);
    deal().goTop();
    EXPECT_TRUE(deal().date(u"lejar"_s).isNull());
    // Number 1 shows that the old rows were really removed: had they merely been marked as
    // deleted, the new row would come after them.
    EXPECT_EQ(deal().recno(), 1);

    // A deleted row's amount does not count.
    deal().append({{u"nev"_s, u"Törölt"_s}, {u"szertek"_s, 100}});
    // Acts on the row just appended, which append leaves as the current one.
    deal().deleteRecord();
    EXPECT_TRUE(ugytolb2(deal()));
    EXPECT_EQ(deal().reccount(), 1);
}

// One non-zero amount in any of the six fields is enough to protect the whole table, including its
// rows without amounts. The value is negative so that a test for amounts above zero would not do,
// and it sits in the middle row so that looking at the first or last row alone would miss it.
TEST_F(DealReset, AnyAmountKeepsEveryRow)
{
    for (const char* amount : {"szertek", "vertek", "ehat", "cfhat", "eehat", "ecfhat"}) {
        SCOPED_TRACE(amount);
        // The previous round kept its rows, so they have to be cleared before the next field is
        // tried.
        deal().zap();
        deal().append({{u"nev"_s, u"Üres"_s}});
        deal().append({{u"nev"_s, u"Ügylet"_s}, {QString::fromLatin1(amount), -5}});
        deal().append({{u"nev"_s, u"Másik üres"_s}});
        EXPECT_FALSE(ugytolb2(deal()));
        EXPECT_EQ(column(deal(), u"nev"_s), (QStringList{u"Üres"_s, u"Ügylet"_s, u"Másik üres"_s}));
    }
}

// The row has no amount, so the table qualifies for a reset and would lose it. The file must
// therefore be rejected before anything is removed; a failure after that would leave the user with
// an empty table.
TEST_F(DealReset, ABadFileLeavesTheTableAlone)
{
    deal().append({{u"nev"_s, u"Régi"_s}});
    const QString bad = m_dir.file(u"bad.tsv"_s);
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nincs\nmezo\n");
    // Closing flushes the buffered text to disk, so that ugytolb2 reads the complete file.
    f.close();
    EXPECT_THROW(ugytolb2(deal(), bad), Error);
    EXPECT_EQ(column(deal(), u"nev"_s), QStringList{u"Régi"_s});
}

// Tables with the same default rows share one name, which matches the row lists above: the first
// group gets kOpen, the second kContingent and the third kClosed. elszf belongs to the first group
// in spite of its ending, and a table outside the groups, such as utemez, uses its own name.
TEST(DefaultRowsName, DerivativeTablesShareTheirPrograms)
{
    for (const char* t :
         {"elszf", "elszb", "leszallb", "fedezetb", "nfedezb", "tozsdeb", "ktozsdeb"})
        EXPECT_EQ(defaultRowsName(QString::fromLatin1(t)), "ugytoltb") << t;
    for (const char* t : {"leszallf", "fedezetf", "nfedezf", "tozsdef", "ktozsdef"})
        EXPECT_EQ(defaultRowsName(QString::fromLatin1(t)), "ugytoltf") << t;
    for (const char* t : {"hugy", "opcugy", "swap"})
        EXPECT_EQ(defaultRowsName(QString::fromLatin1(t)), "ugytoltc") << t;
    EXPECT_EQ(defaultRowsName(u"utemez"_s), "utemez");
    EXPECT_EQ(defaultRowsName(u"ertkul"_s), "ertkul");
}

} // namespace
