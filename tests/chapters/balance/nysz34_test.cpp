#include "chapterfixture.h"
#include "chapters/balance/nymerl4.h"
#include "goldentext.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

class Nysz34 : public ChapterTest
{
protected:
    void SetUp() override
    {
        ChapterTest::SetUp();
        fill(u"bemutat"_s, {{u"vdat"_s, QDate(2023, 12, 31)}, {u"kmod"_s, 1}});
        fill(u"merlk"_s, {{u"vevokod"_s, 3}, {u"szallkod"_s, 3}});
    }

    QStringList chapter()
    {
        regenerate(chapters::nymerl4Program());
        return printedLines(m_db, u"34"_s);
    }

    static QString golden(const QString& name) { return QStringLiteral(GOLDEN_DIR) + name; }

    /// The current-year amount of the balance sheet's tied-up reserve line.
    void tiedUpReserve(int amount)
    {
        tbl::DataSession s;
        tbl::WorkArea& merleg = s.use(m_db, u"merlega"_s);
        for (merleg.goTop(); !merleg.eof(); merleg.skip())
            if (merleg.text(u"kod"_s).trimmed() == u"59"_s)
                merleg.replace(u"targyev"_s, tbl::Decimal(amount));
    }

    static Row item(const QString& nev, int nyit, int no, int csok, int zar)
    {
        return {
            {u"nev"_s, nev}, {u"nyit"_s, nyit}, {u"no"_s, no}, {u"csok"_s, csok}, {u"zar"_s, zar}};
    }

    static Row keyed(const QString& tkod, const QString& nev, int osszeg)
    {
        return {{u"tkod"_s, tkod}, {u"nev"_s, nev}, {u"osszeg"_s, osszeg}};
    }

    /// Every answer that prints something, and rows in all but three of the lists: the
    /// holders by subsidiaries and jointly managed companies and the active accruals of
    /// costs stay empty, so they are left out.
    void everything()
    {
        fill(u"merlk"_s, {{u"jt"_s, 2},
                          {u"st"_s, 2},
                          {u"lekott"_s, 2},
                          {u"adomod"_s, 2},
                          {u"elhat"_s, 2},
                          {u"elhat2"_s, 2},
                          {u"halbev"_s, u"A támogatást tíz év alatt számoljuk el.\r\n"_s},
                          {u"ebsz"_s, u"Egyéb kiegészítés."_s}});
        tiedUpReserve(5000);
        fill(u"anyajt"_s,
             std::vector<Row>{item(u"Anyavállalat Zrt. törzsbetét"_s, 3000, 0, 0, 3000)});
        fill(u"leanyjt"_s, std::vector<Row>{});
        fill(u"kozosjt"_s, std::vector<Row>{});
        fill(u"tarsuljt"_s, std::vector<Row>{item(u"Társult A"_s, 500, 100, 0, 600),
                                             item(u"Társult B"_s, 200, 0, 50, 150)});
        fill(u"sajatt"_s, std::vector<Row>{{{u"nev"_s, u"Tőketartalék"_s},
                                            {u"no"_s, 1000},
                                            {u"csok"_s, 200},
                                            {u"ok"_s, u"Apportértékelésikülönbözetmiat"_s}}});
        fill(u"lekot"_s, std::vector<Row>{keyed(u"00001"_s, u"Fejlesztési tartalék"_s, 5000)});
        // Entered out of key order: the list follows the keys.
        fill(u"adocsok"_s,
             std::vector<Row>{keyed(u"00002"_s, u"Céltartalék felhasználása"_s, -500),
                              keyed(u"00001"_s, u"Értékvesztés visszaírása"_s, 1234567)});
        fill(u"adonov"_s,
             std::vector<Row>{keyed(u"00001"_s, u"Terven felüli értékcsökkenés"_s, 800)});
        fill(u"atmenet"_s,
             std::vector<Row>{{{u"tkod"_s, u"00001"_s},
                               {u"nev"_s, u"Céltartalék"_s},
                               {u"osszeg"_s, 300},
                               {u"hatas"_s, u"Későbbi években csökkenti az adóalapot"_s}}});
        fill(u"ebea"_s, std::vector<Row>{item(u"Kamatbevétel"_s, 0, 120, 0, 120)});
        for (const char* t : {"eraf", "ekoa", "ekop", "ebep"})
            fill(QString::fromLatin1(t), std::vector<Row>{});
        fill(u"ebev"_s, std::vector<Row>{item(u"Támogatás"_s, 1000, 0, 100, 900),
                                         item(u"Pályázati támogatás"_s, 500, 0, 50, 450)});
    }
};

TEST_F(Nysz34, EveryPartOfTheChapter)
{
    everything();
    EXPECT_TRUE(matchesGolden(chapter(), golden(u"34_minden.txt"_s)));
}

/// The simplified annual report leaves out the tax-base items and the accruals and nothing
/// else; a tied-up reserve line of 0 leaves out the reserve's list.
TEST_F(Nysz34, SimplifiedReportWithoutReserve)
{
    everything();
    fill(u"bemutat"_s, {{u"kmod"_s, 2}});
    tiedUpReserve(0);
    const QStringList all = goldenLines(golden(u"34_minden.txt"_s));
    QStringList expected =
        all.mid(0, all.indexOf(u""_s, all.indexOf(u"L e k ö t ö t t    t a r t a l  é k :"_s) - 2));
    expected += all.mid(
        all.indexOf(
            u"A  halasztott  bevételt  a  vállalkozás öt évnél hosszabb idő alatt szünteti"_s) -
        1);
    EXPECT_EQ(chapter(), expected);
}

/// Capital without holder rows prints the heading and its sentence alone; the other equity
/// elements without rows print their sentence without a table; "leave out" of the tax base
/// and an ebsz of blanks print nothing.
TEST_F(Nysz34, HeadingsWithoutRows)
{
    fill(u"merlk"_s, {{u"jt"_s, 2}, {u"st"_s, 2}, {u"adomod"_s, 3}, {u"ebsz"_s, u"   "_s}});
    for (const char* t : {"anyajt", "leanyjt", "kozosjt", "tarsuljt", "sajatt"})
        fill(QString::fromLatin1(t), std::vector<Row>{});
    EXPECT_EQ(chapter(),
              (QStringList{u""_s, u"S a j á t   t ő k e"_s, u""_s,
                           u"A jegyzett tőke megoszlása és üzleti éven belüli változása."_s, u""_s,
                           u"Jegyzett tőkén kívüli egyéb tőkeelemek változása:"_s}));
}

} // namespace
