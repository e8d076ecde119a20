/*
 * Fills the answer tables, regenerates chapter 11 through its program entry and compares the lines
 * read back from the database with golden files or with lines written out in the cases. Each
 * database case goes the same way: the fixture sets a quiet starting state, the case overwrites
 * the answers it is about, and chapter() rebuilds and reads the result. Four complete clients run
 * as parameters of one golden test, while the smaller cases check single sentences, sections and
 * the fee table. The address, seat and name texts are checked directly, without a database.
 * Answers have to be filled before chapter() is called, because the stored lines change only when
 * the chapter is regenerated.
 */
#include "chapterfixture.h"
#include "chapters/general/nyszalt1.h"
#include "goldentext.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

using Row = tbl::Fields;

// Plain fixture for the cases that write their own answers, and the base of the golden one. A case
// states just the fields that matter to it; what it leaves out keeps the value this set-up or
// ChapterTest gave it, so a change to either can move the result of cases that never name the
// field.
class Nyszalt1 : public ChapterTest
{
protected:
    /// The answers every case starts from: the memos that creation fills with standard
    /// sentences are given short texts of the test's own, so that each golden text shows
    /// only what its case is about.
    void SetUp() override
    {
        // Has to run before the fills below: they overwrite texts that creation puts into these
        // memos, and would have nothing to overwrite if they came first.
        ChapterTest::SetUp();
        fill(u"bemutat"_s, {{u"tevkor"_s, u""_s},
                            {u"kolthasz"_s, u""_s},
                            {u"kedijsz"_s, u""_s},
                            {u"celk"_s, u""_s},
                            {u"beszamol"_s, u""_s},
                            {u"kszoveg"_s, u""_s},
                            {u"kkonyv"_s, u""_s}});
        // The explicit vector type selects the fill() for lists, which leaves the table with no
        // rows. A Row in its place would select the one for the fields of a single record.
        fill(u"utemez"_s, std::vector<Row>{});
    }

    // Returns the lines as they were stored, not as the program hands them over, so storing is
    // tested too. The code "11" covers the whole chapter, while longer codes such as "1105102"
    // read a single section. Cases that need just a section still call this first and drop its
    // result.
    QStringList chapter()
    {
        regenerate(chapters::nyszalt1Program());
        return printedLines(m_db, u"11"_s);
    }

    // The two parts are joined without a separator, so GOLDEN_DIR has to end with its own. It must
    // also be a string literal, because QStringLiteral is applied to it at compile time.
    static QString golden(const char* name)
    {
        return QStringLiteral(GOLDEN_DIR) + QString::fromLatin1(name);
    }
};

/// A client's answers and the chapter they print: the one-record tables get their fields,
/// the lists their rows.
struct Client
{
    // Becomes the last part of the test's name, so it must be unique among the clients and hold
    // nothing but letters, digits and underscores.
    const char* name;
    // File name without its directory, which golden() puts in front.
    const char* golden;
    // Fields of tables with one record. A field that is not listed is not reset: it keeps its
    // starting value.
    std::vector<std::pair<QString, Row>> records;
    // Complete contents of the list tables. A table that is not named keeps its starting rows,
    // whereas one named with an empty vector is emptied, as the third client does with telhely.
    std::vector<std::pair<QString, std::vector<Row>>> lists;
};

// The clients answer the same questions differently, so that the branches of the chapter are
// spread over four golden texts. Values reading "Nem nyomtatandó" (not to be printed) are filled
// in although another answer rules them out: szervm has such a text under szervn 1 in the first
// client and a real one under szervn 2 in the second. If one turns up in the output, a condition
// has been lost. Amounts such as 9999999999 exceed a 32-bit int and are therefore built as Decimal
// from a long long; shares such as 39.5 are parsed from text to stay exact.
const Client kClients[] = {
    {"OneMemberOneSignatoryOwnBookkeepingNoAudit",
     "11_egytag.txt",
     {{u"ceg"_s,
       {{u"vnev"_s, u"Alfa Kereskedelmi Kft."_s},
        {u"irszam"_s, u"1111"_s},
        {u"varos"_s, u"Budapest"_s},
        {u"cim"_s, u""_s}}},
      {u"bemutat"_s,
       {{u"alakdat"_s, u"2005"_s},
        {u"tevkor"_s, u"Élelmiszer-kiskereskedelem.\r\n"_s},
        {u"mform"_s, 1},
        {u"leanyv"_s, 2},
        {u"toke"_s, u"3000 ezer Ft"_s},
        {u"internet"_s, u""_s},
        {u"kulfth"_s, 1},
        {u"tulaj"_s, 1},
        {u"tag"_s, 2},
        {u"aranykell"_s, 2},
        {u"kepvis"_s, 2},
        {u"szervn"_s, 1},
        {u"szervm"_s, u"Nem nyomtatandó változás."_s},
        {u"konyvn"_s, 1},
        {u"konyvval"_s, 1},
        {u"konyvnev"_s, u"Nagy Éva"_s},
        {u"beszell"_s, 2},
        {u"kedij2"_s, 1},
        {u"kdij"_s, 500000},
        {u"kedij"_s, 2},
        {u"penznem"_s, u"Ft"_s},
        {u"merldat"_s, QDate(2024, 2, 28)},
        {u"kolthasz"_s, u"A beszámoló a közzététel szempontjából lényeges adatokat tartalmazza."_s},
        {u"celk"_s, u"A számviteli politika célja a valós kép."_s},
        {u"utem"_s, 2},
        {u"eva"_s, 1}}},
      {u"obradat"_s,
       {{u"a37216"_s, u"123456"_s},
        {u"l1401"_s, 1},
        {u"l140200"_s, 1},
        {u"a140201"_s, u"Dr."_s},
        {u"a140202"_s, u"Kiss"_s},
        {u"a140203"_s, u"Péter"_s},
        {u"a140204"_s, u""_s},
        {u"a140205"_s, u"Magyarország"_s},
        {u"a140206"_s, u"1111"_s},
        {u"a140207"_s, u"Budapest"_s},
        {u"a140208"_s, u"Fő"_s},
        {u"a140209"_s, u"utca"_s},
        {u"a140210"_s, u"1"_s},
        {u"a140213"_s, u"fsz"_s},
        {u"a140214"_s, u"3."_s}}}},
     {{u"tagok"_s, std::vector<Row>{{{u"nev"_s, u"Kiss Péter"_s},
                                     {u"hol"_s, u"1111 Budapest, Fő utca 1."_s},
                                     {u"arany"_s, 100}}}},
      {u"konyvdij"_s, std::vector<Row>{{{u"nev"_s, u"Adótanácsadás"_s}, {u"dij"_s, 100000}}}}}},
    {"SubsidiaryWithSitesMembersWithSharesSeveralSignatoriesAuditAndFeesInForints",
     "11_tobbtag_arany.txt",
     {{u"ceg"_s,
       {{u"vnev"_s, u"Északi Gépgyártó Zrt."_s},
        {u"irszam"_s, u"9021"_s},
        {u"varos"_s, u"Győr"_s},
        {u"cim"_s, u"Ipari park 5."_s}}},
      {u"bemutat"_s,
       {{u"alakdat"_s, u"1998"_s},
        {u"tevkor"_s, u"Gépek gyártása"_s},
        {u"mform"_s, 3},
        {u"leanyv"_s, 1},
        {u"toke"_s, u"120000 ezer Ft"_s},
        {u"internet"_s, u"www.eszakigep.hu"_s},
        {u"lnagynev"_s, u"Nemzetközi Gépipari Holding AG"_s},
        {u"lnagyhely"_s, u"Wien, Ringstrasse 1."_s},
        {u"lnagynez"_s, u"Handelsgericht Wien"_s},
        {u"lkisnev"_s, u"Magyar Gépipari Holding Zrt."_s},
        {u"lkishely"_s, u"1051 Budapest, Nádor utca 2"_s},
        {u"lkisnez"_s, u""_s},
        {u"kulfth"_s, 2},
        {u"tulaj"_s, 2},
        {u"tag"_s, 2},
        {u"aranykell"_s, 1},
        {u"kepvis"_s, 2},
        {u"szervn"_s, 2},
        {u"szervm"_s,
         u"A társaság 2023. július 1-jén beolvadással átvette a Gépész Kft. vagyonát.\r\n"_s},
        {u"konyvn"_s, 2},
        {u"kulso"_s, u"9022 Győr, Baross út 3."_s},
        {u"konyvval"_s, 1},
        {u"konyvnev"_s, u"Tóth Gábor"_s},
        {u"beszell"_s, 1},
        // the screen's copy of the auditor's name is cut to its field
        {u"kvnev"_s, u"Dr. Kovácsné Szabó-Horváth Erz"_s},
        {u"kvcszekh"_s, u"1052 Budapest, Váci utca 1."_s},
        {u"kvcnyilvsz"_s, u"000123"_s},
        {u"kedij2"_s, 1},
        {u"kdij"_s, 1250000},
        {u"kedij"_s, 1},
        {u"penznem"_s, u"ezer Ft"_s},
        {u"merldat"_s, QDate(2024, 3, 15)},
        {u"celk"_s, u"Cél a valós és megbízható kép."_s},
        {u"utem"_s, 2},
        {u"eva"_s, 3},
        {u"evasz"_s, u""_s},
        {u"beszamol"_s, u"A társaság éves beszámolót készít."_s},
        {u"kszoveg"_s, u"Kettős könyvvitelt vezet."_s},
        {u"imjava"_s, true},
        {u"imjavb"_s, true},
        {u"targyia"_s, true},
        {u"targyir"_s, u"Az ingatlanokat évente felülvizsgálja."_s}}},
      {u"obradat"_s,
       {{u"l37101"_s, 2},
        {u"a37102"_s, u"Mérleg Könyvelőiroda Kft."_s},
        {u"a37216"_s, u""_s},
        {u"a383202"_s, u"Dr."_s},
        {u"a383203"_s, u"Kovácsné Szabó-Horváth"_s},
        {u"a383204"_s, u"Erzsébet"_s},
        {u"a383205"_s, u"Katalin"_s},
        {u"a383207"_s, u"9024"_s},
        {u"a383208"_s, u"Győr"_s},
        {u"a383209"_s, u"Szent István"_s},
        {u"a383210"_s, u"út"_s},
        {u"a383211"_s, u"10"_s},
        {u"a383213"_s, u"2"_s},
        {u"a383214"_s, u"3"_s},
        {u"a383215"_s, u"12"_s},
        {u"a384"_s, u"001234"_s},
        {u"a383102"_s, u"Audit Partner Kft."_s},
        {u"l1401"_s, 2},
        {u"l140200"_s, 1},
        {u"a140201"_s, u""_s},
        {u"a140202"_s, u"Szabó"_s},
        {u"a140203"_s, u"Anna"_s},
        {u"a140204"_s, u"Mária"_s},
        {u"a140206"_s, u"9021"_s},
        {u"a140207"_s, u"Győr"_s},
        {u"a140208"_s, u"Liszt Ferenc"_s},
        {u"a140209"_s, u"utca"_s},
        {u"a140210"_s, u"8"_s}}},
      {u"obradat2"_s,
       {{u"l140300"_s, 2},
        {u"a140302"_s, u"Müller"_s},
        {u"a140303"_s, u"Hans"_s},
        {u"a140305"_s, u"Ausztria"_s},
        {u"a140306"_s, u"1010"_s},
        {u"a140307"_s, u"Wien"_s},
        {u"a140308"_s, u"Kärntner"_s},
        {u"a140309"_s, u"Strasse"_s},
        {u"a140310"_s, u"10"_s},
        {u"a140311"_s, u"B"_s},
        {u"a140313"_s, u"2."_s}}}},
     {{u"telhely"_s,
       std::vector<Row>{
           {{u"nev"_s, u"Bécsi fióktelep"_s},
            {u"orszag"_s, u"Ausztria"_s},
            {u"hol"_s, u"1010 Wien, Kärntner Strasse 10."_s}},
           {{u"nev"_s, u"Pozsonyi raktár"_s},
            {u"orszag"_s, u"Szlovákia"_s},
            {u"hol"_s, u"811 01 Bratislava, Obchodná ulica 123/A, hátsó raktárépület"_s}}}},
      {u"tagok"_s, std::vector<Row>{{{u"nev"_s, u"Nemzetközi Gépipari Holding AG"_s},
                                     {u"hol"_s, u"Wien, Ringstrasse 1."_s},
                                     {u"arany"_s, 60}},
                                    {{u"nev"_s, u"Magyar Gépipari Holding Zártkörűen Működő Rt."_s},
                                     {u"hol"_s, u"1051 Budapest, Nádor utca 2."_s},
                                     {u"arany"_s, tbl::Decimal::parse(u"39.5"_s).value()}},
                                    {{u"nev"_s, u"Szabó Anna"_s},
                                     {u"hol"_s, u"9021 Győr, Liszt Ferenc utca 8."_s},
                                     {u"arany"_s, tbl::Decimal::parse(u"0.5"_s).value()}}}},
      {u"konyvdij"_s, std::vector<Row>{{{u"nev"_s, u"Adótanácsadás"_s}, {u"dij"_s, 600000}},
                                       {{u"nev"_s, u"Egyéb bizonyosságot nyújtó szolgáltatás"_s},
                                        {u"dij"_s, 500000}},
                                       {{u"nev"_s, u"Átvilágítás"_s}, {u"dij"_s, 250000}}}},
      {u"utemez"_s,
       std::vector<Row>{{{u"teendo"_s, u"Leltározás"_s}, {u"utemezes"_s, u"december 31."_s}},
                        {{u"teendo"_s, u"Beszámoló elkészítése"_s},
                         {u"utemezes"_s, u"a tárgyévet követő május 31-ig"_s}}}}}},
    {"OtherFormMembersWithoutSharesThreeSignatoriesProviderWithoutNameOneFee",
     "11_tobbtag_kulso.txt",
     {{u"ceg"_s,
       {{u"vnev"_s, u"Ősi Egyesülés"_s},
        {u"irszam"_s, u"6720"_s},
        {u"varos"_s, u"Szeged"_s},
        {u"cim"_s, u"Kárász utca 5."_s}}},
      {u"bemutat"_s,
       {{u"alakdat"_s, u"2010"_s},
        {u"tevkor"_s, u"Mezőgazdasági szolgáltatás"_s},
        {u"mform"_s, 6},
        {u"mforme"_s, u"  Egyesülés "_s},
        {u"leanyv"_s, 2},
        {u"toke"_s, u"500 ezer Ft"_s},
        {u"internet"_s, u"https://www.osi-egyesules-pelda.hu/bemutatkozas/cegadatok/2023"_s},
        {u"kulfth"_s, 2},
        {u"tulaj"_s, 5},
        {u"tulaje"_s, u"Egy belföldi magánszemély és egy belföldi jogi személy.\r\n"_s},
        {u"tag"_s, 2},
        {u"aranykell"_s, 2},
        {u"kepvis"_s, 2},
        {u"szervn"_s, 1},
        {u"konyvn"_s, 2},
        {u"kulso"_s, u""_s},
        {u"konyvval"_s, 2},
        {u"konyvnev"_s, u"Nem nyomtatandó"_s},
        {u"konyvegy"_s, u"A könyvelést a társaság ügyvezetője, okleveles könyvelő végzi.\r\n"_s},
        {u"beszell"_s, 3},
        {u"kvnev"_s, u"Fehér Gyula"_s},
        {u"kedij2"_s, 1},
        {u"kdij"_s, tbl::Decimal(9999999999LL)},
        {u"kedij"_s, 1},
        {u"penznem"_s, u"Ft"_s},
        {u"merldat"_s, QDate(2024, 5, 31)},
        {u"kolthasz"_s, u"Lényegesség."_s},
        {u"utem"_s, 1},
        {u"eva"_s, 4},
        {u"evasz"_s, u"A társaság 2024-től KIVA alanya."_s},
        {u"kkonyv"_s, u"Költségeit az 5. számlaosztályban könyveli."_s},
        {u"imjavb"_s, true},
        {u"imjavr"_s, u"A vagyoni értékű jogok között szoftverlicencek szerepelnek."_s},
        {u"targyib"_s, true}}},
      {u"obradat"_s,
       {{u"l37101"_s, 1},
        {u"a37102"_s, u"Régi Iroda Kft."_s},
        {u"a383203"_s, u"Fehér"_s},
        {u"a383204"_s, u"Gyula"_s},
        {u"l1401"_s, 3},
        {u"l140200"_s, 1},
        {u"a140202"_s, u"Ősz"_s},
        {u"a140203"_s, u"Bence"_s},
        {u"a140206"_s, u"6720"_s},
        {u"a140207"_s, u"Szeged"_s},
        {u"a140208"_s, u"Kárász"_s},
        {u"a140209"_s, u"utca"_s},
        {u"a140210"_s, u"5"_s}}},
      {u"obradat2"_s,
       {{u"l140300"_s, 1},
        {u"a140301"_s, u"ifj."_s},
        {u"a140302"_s, u"Ősz"_s},
        {u"a140303"_s, u"Bence"_s},
        {u"a140304"_s, u"Péter"_s},
        {u"l140400"_s, 1},
        {u"a140402"_s, u"Kelemen"_s},
        {u"a140403"_s, u"Rita"_s},
        {u"a140406"_s, u"6720"_s},
        {u"a140407"_s, u"Szeged"_s},
        {u"a140408"_s, u"Dóm"_s},
        {u"a140409"_s, u"tér"_s},
        {u"a140410"_s, u"1"_s},
        {u"a140412"_s, u"II."_s},
        {u"a140413"_s, u"földszint"_s}}}},
     {{u"telhely"_s, std::vector<Row>{}},
      {u"tagok"_s,
       std::vector<Row>{
           {{u"nev"_s, u"Kovács János"_s}, {u"hol"_s, u"6720 Szeged, Kárász utca 5."_s}},
           {{u"nev"_s, u"Kovács Építő Korlátolt Felelősségű Társaság"_s},
            {u"hol"_s, u"6722 Szeged, Petőfi Sándor sugárút 100. II. emelet 4. "
                       u"ajtó, bejárat az udvarról"_s}},
           // a row without a name is no member
           {{u"nev"_s, u""_s}, {u"hol"_s, u"Elhagyott cím"_s}}}},
      {u"konyvdij"_s,
       std::vector<Row>{{{u"nev"_s, u"Könyvvizsgálói záradék angol nyelvű fordítása"_s},
                         {u"dij"_s, tbl::Decimal(9999999999LL)}}}}}},
    {"NoSeatSubsidiaryWithoutGroupsNoMembersFeesInPercent",
     "11_szazalek.txt",
     {{u"ceg"_s,
       {{u"vnev"_s, u"123 Szerviz Bt."_s},
        {u"irszam"_s, u""_s},
        {u"varos"_s, u""_s},
        {u"cim"_s, u""_s}}},
      {u"bemutat"_s,
       {{u"alakdat"_s, u"2015"_s},
        {u"tevkor"_s, u"Gépjárműjavítás"_s},
        {u"mform"_s, 4},
        {u"leanyv"_s, 1},
        {u"toke"_s, u"3000 ezer Ft"_s},
        {u"internet"_s, u"www.123szerviz.hu"_s},
        {u"kulfth"_s, 1},
        {u"tulaj"_s, 3},
        {u"tag"_s, 1},
        {u"kepvis"_s, 1},
        {u"szervn"_s, 2},
        {u"szervm"_s, u"A társaság székhelye 2023. március 1-jén megváltozott."_s},
        {u"konyvn"_s, 1},
        {u"konyvval"_s, 1},
        {u"konyvnev"_s, u""_s},
        {u"beszell"_s, 1},
        {u"kvnev"_s, u""_s},
        {u"kedij2"_s, 2},
        {u"kdij"_s, 400000},
        {u"kedij"_s, 1},
        {u"kedijsz"_s, u"E jogcímeken felszámított díjak összegéről a társaság a könyvvizsgálói "
                       u"közfelügyeleti hatóság kérésére részletes tájékoztatást ad."_s},
        {u"penznem"_s, u"Ft"_s},
        {u"merldat"_s, QDate(2024, 2, 28)},
        {u"celk"_s, u"Célkitűzés."_s},
        {u"utem"_s, 1},
        {u"eva"_s, 5},
        {u"evasz"_s, u"Megjegyzés."_s},
        {u"beszamol"_s, u"Egyszerűsített éves beszámolót készít."_s},
        {u"targyir"_s, u"Részletek."_s}}}},
     {{u"tagok"_s, std::vector<Row>{{{u"nev"_s, u"Nem nyomtatandó tag"_s}}}},
      {u"konyvdij"_s, std::vector<Row>{{{u"nev"_s, u"Könyvvizsgálat"_s}, {u"dij"_s, 80}},
                                       {{u"nev"_s, u"Adótanácsadás"_s}, {u"dij"_s, 20}}}},
      {u"utemez"_s, std::vector<Row>{{{u"teendo"_s, u"Nem nyomtatandó"_s}}}}}}};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Client.
// Without it a failing case would be described by a dump of the object's bytes instead of the
// client's name.
void PrintTo(const Client& c, std::ostream* os)
{
    *os << c.name;
}

// Adds the parameter to the existing fixture. WithParamInterface is used because Nyszalt1 already
// derives from the test base class; TestWithParam would bring in that base a second time. Keeping
// the parameter in a class of its own lets the TEST_F cases go on using Nyszalt1 without one.
class Nyszalt1Golden : public Nyszalt1, public testing::WithParamInterface<Client>
{
};

// Runs once for each client, on a fixture set up anew, so no answers carry over from one client to
// the next.
TEST_P(Nyszalt1Golden, PrintsItsGoldenChapter)
{
    const Client& c = GetParam();
    // The static type of the second member chooses the overload: a Row here writes fields into a
    // record, and a vector of rows in the next loop fills a list.
    for (const auto& [table, fields] : c.records)
        fill(table, fields);
    for (const auto& [table, rows] : c.lists)
        fill(table, rows);
    // The chapter is generated while the arguments are evaluated, which is after both loops have
    // written the client's answers.
    EXPECT_TRUE(matchesGolden(chapter(), golden(c.golden)));
}

// ValuesIn takes its count from the array, so a client added to kClients is run without a change
// here.
INSTANTIATE_TEST_SUITE_P(Clients, Nyszalt1Golden, testing::ValuesIn(kClients),
                         [](const testing::TestParamInfo<Client>& info) {
                             // Without this generator the cases would be called by their index,
                             // and inserting a client would rename those after it.
                             return std::string(info.param.name);
                         });

// Uses TEST and not the fixture, since these functions work on their arguments alone. Together the
// cases fix which separators belong to which part, and that a separator disappears with the part
// it belongs to.
TEST(Nyszalt1Texts, AddressesUseOnlyTheirFilledParts)
{
    using chapters::AddressParts;
    struct Case
    {
        // Filled by position, in this order: country, postcode, town, street, kind of street,
        // house number, building, staircase, floor, door. Exchanging two members of AddressParts
        // would still compile here but would give wrong texts.
        AddressParts parts;
        QString text;
    };
    // A full stop is added only where it is missing, so "12" and "12." both print "12.". A floor
    // given as a number gets the word "emelet", as "2" becomes "2. emelet", while "fsz",
    // "Földszint" and "tetőtér" stand as typed. The comma belongs to the street: without one, the
    // town is closed with a full stop before the floor, as in "Budapest. Földszint". The last case
    // shows that a part made of blanks counts as empty.
    const Case cases[] = {
        {{{}, u"1111"_s, u"Budapest"_s, u"Fő"_s, u"utca"_s, u"12"_s, u"A"_s, {}, u"fsz"_s, u"3"_s},
         u"1111 Budapest, Fő utca 12. A. épület fsz 3."_s},
        {{{},
          u"1111"_s,
          u"Budapest"_s,
          u"Fő"_s,
          u"utca"_s,
          u"12."_s,
          u"A."_s,
          u"II"_s,
          u"2"_s,
          u"3."_s},
         u"1111 Budapest, Fő utca 12. A. épület II. lépcsőház 2. emelet 3."_s},
        {{{}, u"1111"_s, u"Budapest"_s, u"Fő"_s, {}, u"1"_s, {}, {}, u"2."_s, {}},
         u"1111 Budapest, Fő 1. 2. emelet"_s},
        {{{}, {}, u"Budapest"_s, {}, {}, {}, {}, {}, u"Földszint"_s, {}}, u"Budapest. Földszint"_s},
        {{{}, {}, {}, {}, {}, {}, {}, {}, u"tetőtér"_s, u"1"_s}, u"tetőtér 1."_s},
        {{u"Ausztria"_s, u"1010"_s, u"Wien"_s, u"Ring"_s, {}, u"1"_s, {}, {}, {}, {}},
         u"Ausztria 1010 Wien, Ring 1."_s},
        {{u" "_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s}, u""_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chapters::addressText(c.parts), c.text);

    // The comma stands between town and street and needs both sides: with either side empty the
    // other is printed alone. Blanks around the parts are trimmed before they are joined, and
    // parts holding nothing but blanks give an empty text.
    EXPECT_EQ(chapters::seatText(u"1111"_s, u"Budapest"_s, u""_s), u"1111 Budapest"_s);
    EXPECT_EQ(chapters::seatText(u""_s, u""_s, u"Fő utca 1."_s), u"Fő utca 1."_s);
    EXPECT_EQ(chapters::seatText(u" 1111 "_s, u"Budapest "_s, u" Fő u. 1."_s),
              u"1111 Budapest, Fő u. 1."_s);
    EXPECT_EQ(chapters::seatText(u""_s, u" "_s, u""_s), u""_s);

    // Empty parts at either end leave no blank behind, so the missing first and last parts here
    // give just the two names. Only a gap in the middle shows.
    EXPECT_EQ(chapters::personName(u""_s, u"Kiss"_s, u"Péter"_s, u""_s), u"Kiss Péter"_s);
    // an empty middle part leaves its two blanks side by side
    EXPECT_EQ(chapters::personName(u" Dr. "_s, u"Kiss"_s, u""_s, u"Anna"_s), u"Dr. Kiss  Anna"_s);
}

// Pins down the entry through which the chapter is registered. The lists are compared in order, so
// adding, dropping or rearranging one fails here.
TEST_F(Nyszalt1, ProgramEntryNamesTheChapterAndItsLists)
{
    const printing::ChapterProgram p = chapters::nyszalt1Program();
    EXPECT_EQ(p.nykod, u"11"_s);
    EXPECT_EQ(p.name, u"nyszalt1"_s);
    QStringList lists;
    // Joining table and key field into one string lets a single comparison check both and shows
    // readable pairs when it fails.
    for (const printing::BlankRows& l : p.lists)
        lists << l.table + u'.' + l.keyField;
    // The parentheses around the list are needed: the preprocessor does not treat braces as
    // grouping and would split the macro's arguments at the commas.
    EXPECT_EQ(lists, (QStringList{u"telhely.nev"_s, u"tagok.nev"_s, u"konyvdij.nev"_s,
                                  u"utemez.teendo"_s}));
}

// The choice between "A" and "Az" looks at one character of the name as it was typed. An accented
// capital vowel takes "Az", but a small "a", a digit and a consonant take "A". A leading blank
// also gives "A", although the "Egyes" after it starts with a capital vowel and the blank itself
// is not printed.
TEST_F(Nyszalt1, ArticleFollowsTheNamesFirstCharacter)
{
    const std::pair<QString, QString> cases[] = {
        {u"Élet Kft."_s, u"Az Élet Kft. tevékenységét"_s},
        {u"Őrség Bt."_s, u"Az Őrség Bt. tevékenységét"_s},
        {u"Ügyes Kft."_s, u"Az Ügyes Kft. tevékenységét"_s},
        {u"alma kft."_s, u"A alma kft. tevékenységét"_s},
        {u"1. Kft."_s, u"A 1. Kft. tevékenységét"_s},
        {u" Egyes Kft."_s, u"A Egyes Kft. tevékenységét"_s},
        {u"Béta Kft."_s, u"A Béta Kft. tevékenységét"_s},
    };
    for (const auto& [name, start] : cases) {
        // Rewrites the name alone; the other answers stay the same through the loop, so the
        // article is the only thing that varies.
        fill(u"ceg"_s, {{u"vnev"_s, name}});
        const QStringList lines = chapter();
        // Guards the access below, since at() with an index past the end is not allowed. ASSERT
        // leaves the test at once, where EXPECT would carry on into it.
        ASSERT_GT(lines.size(), 4);
        // The sentence about the activity begins on the fifth line. Only its start is compared,
        // because what follows does not depend on the article.
        EXPECT_TRUE(lines.at(4).startsWith(start)) << lines.at(4).toStdString();
    }
}

// Each answer here lacks something that normally brings punctuation or a further line with it. The
// checks look for complete lines, so a leftover comma, blank or colon makes them fail.
TEST_F(Nyszalt1, NothingStrayWhenPartsAreMissing)
{
    // With neither postcode nor town the seat has to start directly with the street, without a
    // comma in front.
    fill(u"ceg"_s, {{u"irszam"_s, u""_s}, {u"varos"_s, u""_s}, {u"cim"_s, u"Fő utca 1."_s}});
    // The activity ends in a line break and a line of blanks, both of which have to go while its
    // own full stop stays. An empty tulaje under tulaj 5 leaves just the heading of the owners.
    fill(u"bemutat"_s, {{u"tevkor"_s, u"Szolgáltatás.\r\n  \r\n"_s},
                        {u"tulaj"_s, 5},
                        {u"tulaje"_s, u""_s},
                        {u"tag"_s, 2},
                        {u"kepvis"_s, 2}});
    // A member without an address is printed by name alone, with no comma after it.
    fill(u"tagok"_s, std::vector<Row>{{{u"nev"_s, u"Kiss Péter"_s}, {u"hol"_s, u""_s}}});
    // With l1401 at 0 the heading for the signatories is still expected, even though no way of
    // signing has been chosen.
    fill(u"obradat"_s, {{u"l1401"_s, 0}});
    const QStringList lines = chapter();
    EXPECT_TRUE(lines.contains(u"A társaság alaptevékenysége: Szolgáltatás."_s));
    EXPECT_TRUE(lines.contains(u"Székhelye: Fő utca 1."_s));
    EXPECT_TRUE(lines.contains(u"A társaság tulajdonosai"_s));
    EXPECT_TRUE(lines.contains(u"A társaság tagja: Kiss Péter"_s));
    EXPECT_TRUE(lines.contains(u"Képviseletre jogosultak:"_s));
}

TEST_F(Nyszalt1, FeeTotalBeyondTheColumnPrintsWhole)
{
    // beszell 1 together with kedij 1 gives the fee table, and kdij 0 takes away the sentence on
    // the audit fee.
    fill(u"bemutat"_s, {{u"beszell"_s, 1}, {u"kedij2"_s, 1}, {u"kedij"_s, 1}, {u"kdij"_s, 0}});
    fill(u"konyvdij"_s,
         std::vector<Row>{{{u"nev"_s, u"Első"_s}, {u"dij"_s, tbl::Decimal(9999999999LL)}},
                          {{u"nev"_s, u"Második"_s}, {u"dij"_s, tbl::Decimal(9999999999LL)}}});
    // Called for its effect only: the sections are read one by one below.
    chapter();
    const QStringList table = printedLines(m_db, u"1105102"_s);
    // Seven lines are required before any is accessed by index; on failure the whole table is
    // shown.
    ASSERT_EQ(table.size(), 7) << table.join(u'\n').toStdString();
    // Fees, rule and total share a right edge at column 76: here 6 characters of name, 57 blanks
    // and 13 of amount, then 1 + 75 for the rule and 62 + 14 for the total.
    EXPECT_EQ(table.at(3), u"  Első"_s + QString(57, u' ') + u"9.999.999.999"_s);
    EXPECT_EQ(table.at(5), u' ' + QString(75, u'='));
    EXPECT_EQ(table.at(6), QString(62, u' ') + u"19.999.999.998"_s);
    // no audit fee: no fee sentence, but the other fees are introduced
    const QStringList a = printedLines(m_db, u"1105101"_s);
    // The lines are joined with blanks because a sentence may be broken anywhere between two
    // words.
    EXPECT_FALSE(a.join(u' ').contains(u"könyvvizsgálatáért"_s));
    EXPECT_TRUE(a.join(u' ').contains(u"alábbi díjakat számította fel:"_s));
}

// kedij2 at 2 asks for the statement, and kedij decides its place: at 1 it moves out of section
// 1105101, at 2 or 3 it stays there. The table needs both beszell 1 and kedij 1, so the answers 2,
// 2, 1 print the statement outside that section with no table before it.
TEST_F(Nyszalt1, FeeStatementStandsWhereTheAnswersPutIt)
{
    // Short enough to fit on one line, so it is neither broken nor stretched and can be looked up
    // as a whole line.
    const QString statement = u"A díjról a hatóságot kérésére tájékoztatja."_s;
    struct Case
    {
        int beszell, kedij2, kedij;
        // inA stands for section 1105101. afterTable means that the statement is in the chapter
        // but outside that section; its position relative to the table is not compared.
        bool inA, afterTable, table;
    };
    const Case cases[] = {
        {1, 2, 3, true, false, false},  {1, 2, 2, true, false, false},
        {1, 2, 1, false, true, true},   {2, 2, 1, false, true, false},
        {1, 1, 3, false, false, false}, {1, 1, 1, false, false, true},
        {2, 1, 1, false, false, false},
    };
    // Written once and left in place for all cases, so whether the table appears depends on the
    // answers and not on missing rows.
    fill(u"konyvdij"_s, std::vector<Row>{{{u"nev"_s, u"Adótanácsadás"_s}, {u"dij"_s, 10}}});
    for (const Case& c : cases) {
        // Names the failing case by its three answers, as "121" for the third one.
        SCOPED_TRACE(testing::Message() << c.beszell << c.kedij2 << c.kedij);
        // All the answers that vary are written again in each round, otherwise those of the
        // previous case would still hold. kdij stays 0 to keep the audit fee sentence out.
        fill(u"bemutat"_s, {{u"beszell"_s, c.beszell},
                            {u"kedij2"_s, c.kedij2},
                            {u"kedij"_s, c.kedij},
                            {u"kdij"_s, 0},
                            {u"kedijsz"_s, statement}});
        chapter();
        EXPECT_EQ(printedLines(m_db, u"1105101"_s).contains(statement), c.inA);
        const QStringList all = printedLines(m_db, u"11"_s);
        // The fee's line is rebuilt in full: 15 characters of name with its indent, 59 blanks and
        // 2 digits make the width of 76.
        const bool hasTable = all.contains(u"  Adótanácsadás"_s + QString(59, u' ') + u"10"_s);
        EXPECT_EQ(hasTable, c.table);
        const qsizetype at = all.indexOf(statement);
        // indexOf() gives -1 for a missing line, so the first condition is false when the
        // statement is printed nowhere.
        EXPECT_EQ(at >= 0 && !c.inA, c.afterTable);
    }
}

// Every text that could be added to the two sentences is filled in, but the answers beside it rule
// it out. The bookkeeper's text is allowed by konyvval 2 but is just a line break, which must not
// leave an empty line.
TEST_F(Nyszalt1, UnauditedOwnBookkeepingWithoutBookkeeperTextSaysOnlyThat)
{
    fill(u"bemutat"_s, {{u"szervn"_s, 1},
                        {u"szervm"_s, u"Nem nyomtatandó."_s},
                        {u"konyvn"_s, 1},
                        {u"konyvval"_s, 2},
                        {u"konyvnev"_s, u"Nem nyomtatandó"_s},
                        {u"konyvegy"_s, u"\r\n"_s},
                        {u"beszell"_s, 2},
                        {u"kvnev"_s, u"Nem nyomtatandó"_s},
                        {u"kedij2"_s, 1},
                        {u"kdij"_s, 100},
                        {u"kedij"_s, 1}});
    // A fee row exists and kedij is 1, so beszell 2 is what has to hold back the table.
    fill(u"konyvdij"_s, std::vector<Row>{{{u"nev"_s, u"Adótanácsadás"_s}, {u"dij"_s, 10}}});
    // Sections are numbered in the order they are written: without a table, 1105102 is the section
    // with the currency and the date, whereas in the fee cases it holds the table.
    chapter();
    // The wide gaps come from justification to 76 characters, with the extra blanks dealt out from
    // the left. The first full line has 68 characters with single blanks and 7 gaps, so its 8
    // extra blanks widen each gap by one and the first by one more. The last line of a paragraph
    // is not stretched.
    EXPECT_EQ(
        printedLines(m_db, u"1105101"_s),
        (QStringList{u""_s,
                     u"A   számviteli  információs  rendszer  kialakítását  és  működtetését  "
                     u"saját"_s,
                     u"könyvelési részleg végzi."_s,
                     u"A  vállalkozásnál  a  könyvvizsgálat  nem  kötelező, a beszámolót "
                     u"bejegyzett"_s,
                     u"könyvvizsgáló nem ellenőrizte."_s}));
    // the next section is the currency and date: no fee table
    EXPECT_EQ(printedLines(m_db, u"1105102"_s).value(1),
              u"A mérlegkészítés pénzneme Ft. A mérlegkészítés időpontja 2024.02.28."_s);
}

} // namespace
