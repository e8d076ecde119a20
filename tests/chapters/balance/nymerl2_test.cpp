#include "balancetest.h"
#include "chapters/balance/nymerl2.h"

using namespace Qt::StringLiterals;

namespace {

tbl::Fields provision(const QString& tkod, const QString& jogcim, int osszeg, int felh)
{
    return {{u"tkod"_s, tkod}, {u"jogcim"_s, jogcim}, {u"osszeg"_s, osszeg}, {u"felh"_s, felh}};
}

class Nymerl2 : public BalanceChapterTest
{
protected:
    QStringList chapter() { return BalanceChapterTest::chapter(chapters::nymerl2Program()); }
    QStringList sections() { return BalanceChapterTest::sections(u"32"_s); }
};

TEST_F(Nymerl2, DefaultsGiveTheNegativeSentences)
{
    EXPECT_TRUE(matchesGolden(chapter(), golden("32_alap.txt")));
}

TEST_F(Nymerl2, EveryBranchWithItsTables)
{
    fill(u"bemutat"_s, {{u"mform"_s, 2}, {u"uzceg"_s, 4}, {u"uzcege"_s, u"Tíz év alatt.\r\n"_s}});
    fill(u"merlk"_s, {{u"tertcsok"_s, 2},
                      {u"tertcsoksz"_s, u"Az üzemidőt meghosszabbítottuk."_s},
                      {u"tertmar"_s, 2},
                      {u"ucertek"_s, 3},
                      {u"ucev"_s, 8},
                      {u"ucok"_s, u"  "_s},
                      {u"edb"_s, 100},
                      {u"eertek"_s, 10000},
                      {u"bdb"_s, 0},
                      {u"bertek"_s, 0},
                      {u"tbdb"_s, 20},
                      {u"tbertek"_s, 2000},
                      {u"vdb"_s, 5},
                      {u"vertek"_s, 500},
                      {u"v4ertek"_s, 70},
                      {u"sreszv"_s, 2},
                      {u"sreszvm"_s, u"A társaság 10 saját részvényt vásárolt."_s},
                      {u"celtart"_s, 2},
                      {u"celert"_s, 1234567},
                      {u"celertok"_s, u"A garanciális javításokra képeztünk céltartalékot."_s},
                      {u"kornycel"_s, 2},
                      {u"ckapcs"_s, 2},
                      {u"vhull"_s, 2},
                      {u"vhart"_s, u"Az olajos hulladékot elkülönítve tároljuk."_s},
                      {u"vhsz"_s, 2},
                      {u"kkar"_s, 2},
                      {u"kkarossz"_s, 1234567},
                      {u"kkarleir"_s, u"A talajszennyezés kármentesítése várható."_s}});
    fill(u"ertcsval"_s,
         Rows{{{u"nev"_s, u"Gyártósor"_s}, {u"ered"_s, 1000}, {u"megv"_s, 800}, {u"elter"_s, 200}},
              {{u"nev"_s, u"Raktárépület a telephelyen, felújítás után"_s},
               {u"ered"_s, 500},
               {u"megv"_s, 650},
               {u"elter"_s, -150}}});
    fill(u"ertcsva2"_s, Rows{});
    // Entered out of order: provisions print by their key.
    fill(u"celtart"_s,
         Rows{provision(u"32072"_s,
                        u"Jövőbeni kötelezettségekre a garanciális javítások várható költségeire"_s,
                        300, 100),
              provision(u"32071"_s, u"Garanciális kötelezettségekre"_s, 1000, 0),
              // split into three lines: nothing of it is lost
              provision(u"32073"_s,
                        u"Per: szerződésszegés-kötbér-kártérítés-perköltség-díj miatt, vevőkkel"_s,
                        5, 0)});
    fill(u"kornygar"_s, Rows{{{u"tkod"_s, u"32091"_s},
                              {u"nev"_s, u"Rekultiváció"_s},
                              {u"ek"_s, 1500},
                              {u"ee"_s, 0},
                              {u"tk"_s, 2500},
                              {u"te"_s, 1200}}});
    fill(u"kapcscg"_s,
         Rows{provision(u"32101"_s, u"Anyavállalattal szemben vállalt garancia hitel fedezetére"_s,
                        800, 200)});
    fill(u"kapcscel"_s, Rows{});
    fill(u"veszhull"_s, Rows{{{u"voszt"_s, u"Fáradt olaj"_s},
                              {u"nym"_s, 120},
                              {u"nm"_s, 300},
                              {u"csm"_s, 350},
                              {u"zm"_s, 70},
                              {u"nye"_s, 12},
                              {u"ne"_s, 30},
                              {u"cse"_s, 35},
                              {u"ze"_s, 7}},
                             {{u"voszt"_s, u"Akkumulátor"_s}, {u"nm"_s, 40}, {u"ne"_s, 8}}});
    fill(u"vhszall"_s, Rows{{{u"sznev"_s, u"Hulladék Kft."_s},
                             {u"szcim"_s, u"1111 Budapest, Fő utca 1."_s},
                             {u"ido"_s, u"2023. március 10., június 5."_s},
                             {u"anyag"_s, u"fáradt olaj"_s}}});
    EXPECT_TRUE(matchesGolden(chapter(), golden("32_teljes.txt")));
}

TEST_F(Nymerl2, ShortReportKeepsTheGuaranteeProvisionsAndLeavesOutTheGeneralOnes)
{
    fill(u"bemutat"_s, {{u"kmod"_s, 2}, {u"mform"_s, 1}, {u"uzceg"_s, 2}});
    fill(u"merlk"_s, {{u"tertcsok"_s, 2},
                      {u"tertmar"_s, 3},
                      {u"ucertek"_s, 2},
                      {u"ndb"_s, 10},
                      {u"celtart"_s, 2},
                      {u"celert"_s, 1000},
                      {u"celertok"_s, u"Nem nyomtatandó."_s},
                      {u"kornycel"_s, 1},
                      {u"ckapcs"_s, 1},
                      {u"vhull"_s, 2},
                      {u"vhsz"_s, 1},
                      {u"kkar"_s, 1}});
    fill(u"celtart"_s, Rows{provision(u"32071"_s, u"Nem nyomtatandó"_s, 1, 1)});
    EXPECT_TRUE(matchesGolden(chapter(), golden("32_eves.txt")));
}

TEST_F(Nymerl2, SharesOnlyForCompaniesLimitedBySharesThatHaveShareCounts)
{
    struct Case
    {
        int mform;
        int ndb, vdb;
        bool written;
    };
    for (const Case c : {Case{1, 10, 0, false}, Case{2, 0, 10, false}, Case{3, 10, 0, true}}) {
        fill(u"bemutat"_s, {{u"mform"_s, c.mform}});
        fill(u"merlk"_s, {{u"ndb"_s, c.ndb}, {u"vdb"_s, c.vdb}});
        chapter();
        EXPECT_EQ(sections().contains(u"3205101"_s), c.written) << c.mform << " " << c.ndb;
    }
}

} // namespace
