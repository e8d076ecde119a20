#include "balancetest.h"
#include "chapters/balance/nymerl3.h"
#include "database/openercore.h"

#include <map>

using namespace Qt::StringLiterals;

namespace {

tbl::Fields named(const QString& nev, int osszeg)
{
    return {{u"nev"_s, nev}, {u"osszeg"_s, osszeg}};
}

tbl::Fields keyed(const QString& tkod, const QString& nev, int osszeg)
{
    return {{u"tkod"_s, tkod}, {u"nev"_s, nev}, {u"osszeg"_s, osszeg}};
}

class Nymerl3 : public BalanceChapterTest
{
protected:
    QStringList chapter() { return BalanceChapterTest::chapter(chapters::nymerl3Program()); }

    /// Sets the current-year amounts of balance-sheet rows (version A, as the client is made)
    /// by their stable key.
    void balance(const std::map<QString, int>& amounts)
    {
        tbl::DataSession s;
        tbl::WorkArea& merlega = s.use(m_db, u"merlega"_s);
        merlega.replaceAll(u"targyev"_s, [&](const tbl::WorkArea& a) {
            const auto it = amounts.find(a.text(u"kod"_s).trimmed());
            return tbl::Value(it == amounts.end() ? tbl::Decimal() : tbl::Decimal(it->second));
        });
    }

    void fillEverything()
    {
        balance({{u"34"_s, 5000}, {u"67"_s, 1000}, {u"71"_s, 20000}, {u"80"_s, 3000}});
        fill(u"bemutat"_s, {{u"kulfth"_s, 2}});
        fill(u"merlk"_s,
             {{u"egyebk"_s, 2},    {u"kh"_s, 3},         {u"kolcs"_s, 1500},   {u"hit"_s, 2500000},
              {u"kotvissza"_s, 2}, {u"kul"_s, 120},      {u"visszaf"_s, 1234}, {u"vkimutat"_s, 3},
              {u"futido"_s, 2},    {u"futossz"_s, 8000}, {u"reszlet"_s, 2},    {u"zkot"_s, 2},
              {u"ekot"_s, 1},      {u"hatra"_s, 2},      {u"penz"_s, 2},       {u"kivul"_s, 2},
              {u"kapcs1"_s, 2},    {u"k11"_s, 700},      {u"kapcs2"_s, 2},     {u"k21"_s, 100},
              {u"k22"_s, 200},     {u"k23"_s, 1000000},  {u"k24"_s, 0},        {u"egykov"_s, 2},
              {u"kov"_s, 2}});
        // Entered out of order: these lists print by their key.
        fill(u"kotel"_s,
             Rows{{{u"tkod"_s, u"33012"_s}, {u"kotnev"_s, u"Óvadék"_s}, {u"kotossz"_s, 300}},
                  {{u"tkod"_s, u"33011"_s},
                   {u"kotnev"_s, u"Munkavállalókkal szembeni kötelezettség"_s},
                   {u"kotossz"_s, 1200}}});
        fill(u"kolcsr"_s, Rows{named(u"Tagi kölcsön törlesztőrésze"_s, 1500)});
        fill(u"hitr"_s,
             Rows{named(u"Beruházási hitel"_s, 2000000), named(u"Forgóeszközhitel"_s, 500000)});
        fill(u"futkot"_s, Rows{named(u"Beruházási hitel"_s, 8000)});
        fill(u"zalogkot"_s, Rows{{{u"nev"_s, u"Beruházási hitel a gyártócsarnok építésére"_s},
                                  {u"fajta"_s, u"jelzálog a telephelyen"_s},
                                  {u"osszeg"_s, 2000000}}});
        fill(u"kotel2"_s, Rows{{{u"tkod"_s, u"33061"_s},
                                {u"kotnev"_s, u"Kapcsolt vállalkozással szemben"_s},
                                {u"kotossz"_s, 1000}}});
        fill(u"penzkot"_s, Rows{});
        fill(u"mkivul"_s, Rows{named(u"Bérelt eszközök"_s, 450)});
        fill(u"egykov"_s, Rows{keyed(u"33112"_s, u"Adott előlegek"_s, 40),
                               keyed(u"33111"_s, u"Munkavállalókkal szembeni követelés"_s, 60)});
        fill(u"kovet"_s, Rows{{{u"tkod"_s, u"33121"_s},
                               {u"nev"_s, u"Vevők"_s},
                               {u"ossz1"_s, 5500},
                               {u"ossz2"_s, 300},
                               {u"ossz3"_s, 250},
                               {u"ossz4"_s, 50},
                               {u"ossz5"_s, 500}}});
        fill(u"telhely"_s, Rows{{{u"nev"_s, u"Bécsi fióktelep a Mariahilfer Strasse mentén"_s},
                                 {u"eszk"_s, u" 1.200 "_s},
                                 {u"kov"_s, u"300"_s},
                                 {u"kot"_s, u"150"_s},
                                 {u"eredm"_s, u"-20"_s},
                                 {u"ado"_s, u"nincs"_s}}});
    }
};

TEST_F(Nymerl3, WithoutLiabilitiesTheNegativeSentences)
{
    EXPECT_TRUE(matchesGolden(chapter(), golden("33_nincs.txt")));
}

TEST_F(Nymerl3, EveryBranchWithItsTables)
{
    fillEverything();
    EXPECT_TRUE(matchesGolden(chapter(), golden("33_teljes.txt")));
}

TEST_F(Nymerl3, ShortReportWithoutLongTermLiabilities)
{
    balance({{u"34"_s, 100}, {u"80"_s, 3000}});
    fill(u"bemutat"_s, {{u"kmod"_s, 2}});
    fill(u"merlk"_s, {{u"kh"_s, 2},
                      {u"hit"_s, 10},
                      {u"futido"_s, 2},
                      {u"kotvissza"_s, 3},
                      {u"zkot"_s, 2},
                      {u"ekot"_s, 2},
                      {u"penz"_s, 1},
                      {u"kapcs1"_s, 2},
                      {u"k15"_s, 10},
                      {u"kov"_s, 2},
                      {u"kivul"_s, 1}});
    fill(u"zalogkot"_s, Rows{});
    fill(u"egykot"_s, Rows{{{u"nev"_s, u"Lízingkötelezettség"_s},
                            {u"fajta"_s, u"óvadék"_s},
                            {u"osszeg"_s, 700}}});
    fill(u"kovet"_s, Rows{{{u"nev"_s, u"Nem nyomtatandó"_s}, {u"ossz1"_s, 1}}});
    EXPECT_TRUE(matchesGolden(chapter(), golden("33_eves.txt")));
}

TEST_F(Nymerl3, SecuredLiabilitySentencesByTheTwoAnswers)
{
    balance({{u"80"_s, 3000}});
    const QString none =
        u"A cégnek nincs sem zálogjoggal, sem egyéb joggal biztosított kötelezettsége."_s;
    const QString noPledge = u"A cégnek nincs zálogjoggal biztosított kötelezettsége."_s;
    const QString noOther = u"A cégnek nincs egyéb joggal biztosított kötelezettsége."_s;
    struct Case
    {
        int zkot, ekot;
        QStringList printed;
    };
    for (const Case& c :
         {Case{1, 1, {none}}, Case{3, 1, {noOther}}, Case{1, 3, {noPledge}}, Case{3, 3, {}}}) {
        fill(u"merlk"_s, {{u"zkot"_s, c.zkot}, {u"ekot"_s, c.ekot}});
        const QStringList lines = chapter();
        QStringList found;
        for (const QString& s : {none, noPledge, noOther})
            if (lines.contains(s))
                found << s;
        EXPECT_EQ(found, c.printed) << c.zkot << " " << c.ekot;
    }
}

TEST_F(Nymerl3, ReadsTheBalanceSheetTheScreenHasOpen)
{
    fillEverything();
    // The screen's balance sheet is the one that counts, whatever the register says.
    fill(u"ceg"_s, {{u"mmod16"_s, u"X"_s}});
    statements::openByKod(m_session, m_db, u"merlega"_s, statements::kMerlegAlias);
    EXPECT_TRUE(matchesGolden(chapter(), golden("33_teljes.txt")));
    EXPECT_TRUE(m_session.isOpen(statements::kMerlegAlias));
}

TEST_F(Nymerl3, WithoutABalanceSheetToReadTheOldTextStays)
{
    fillEverything();
    chapter();
    const QStringList before = printedLines(m_db, u"33"_s);
    fill(u"ceg"_s, {{u"mmod16"_s, u"X"_s}});
    EXPECT_THROW(regenerate(chapters::nymerl3Program()), std::runtime_error);
    EXPECT_EQ(printedLines(m_db, u"33"_s), before);
}

} // namespace
