#include "balancetest.h"
#include "chapters/balance/nymerl5.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

class Nysz35 : public BalanceChapterTest
{
protected:
    QStringList chapter()
    {
        regenerate(chapters::nymerl5Program());
        return printedLines(m_db, u"35"_s);
    }

    static QString golden(const QString& name) { return QStringLiteral(GOLDEN_DIR) + name; }
};

/// The default answers give no section, and a rebuild leaves nothing of an earlier text.
TEST_F(Nysz35, DefaultAnswersGiveNoSection)
{
    fill(u"merlk"_s, {{u"valos"_s, 2}});
    ASSERT_FALSE(chapter().isEmpty());
    fill(u"merlk"_s, {{u"valos"_s, 1}});
    fill(u"bemutat"_s, {{u"merlegki"_s, 1}});
    EXPECT_TRUE(chapter().isEmpty());
}

/// Two deal families: the settlement family with value and effect rows in both tables (a
/// name of 80 characters broken over lines, a row with only a fair value, a row with only a
/// maturity that is listed nowhere, an empty maturity), the delivery family whose contingent
/// table has only effect rows; a family switched on with effect amounts only writes nothing;
/// then the book-value sentence and its memo, the forward and swap deals closed in the year
/// and the fair-valuation opening.
TEST_F(Nysz35, DealFamiliesClosedDealsAndOpening)
{
    answerChapter35();
    EXPECT_TRUE(matchesGolden(chapter(), golden(u"35_ugyletek.txt"_s)));
}

/// The fair-valuation block alone: one memo of two, every table with a row left out by its
/// filter, a derivative with only a result effect, a hedge name broken after 40 characters
/// and one closing memo.
TEST_F(Nysz35, FairValuation)
{
    fill(u"merlk"_s, {{u"valos"_s, 2},
                      {u"feltetsz"_s, u"  \r\n"_s},
                      {u"tenyezosz"_s, u"A piaci kamatlábat vettük figyelembe.\r\n\r\n"_s},
                      {u"ertkulv"_s, 2},
                      {u"instv"_s, 2},
                      {u"szarmv"_s, 2},
                      {u"fedhat"_s, 2},
                      {u"erttartsz"_s, u"Az értékelési tartalék 300 ezer Ft-tal nőtt."_s},
                      {u"attersz"_s, u""_s}});
    fill(u"ertkul"_s,
         std::vector<Row>{{{u"nev"_s, u"Részvények"_s},
                           {u"ossz"_s, 1000},
                           {u"valt"_s, 200},
                           {u"ered"_s, 0},
                           {u"stoke"_s, 200}},
                          {{u"nev"_s, u"Kötvények"_s}},
                          {{u"nev"_s, u"Származékos ügyletek értékelési különbözete"_s},
                           {u"ossz"_s, -50},
                           {u"valt"_s, -50},
                           {u"ered"_s, -50}}});
    fill(u"instrum"_s,
         std::vector<Row>{{{u"nev"_s, u"Kereskedési célú értékpapírok"_s}, {u"veertek"_s, 5000}},
                          {{u"nev"_s, u"Üres csoport"_s}}});
    fill(u"szarm"_s,
         std::vector<Row>{{{u"nev"_s, u"Kamatcsere"_s},
                           {u"szertek"_s, 20000},
                           {u"lejar"_s, QDate(2026, 1, 31)},
                           {u"erhat"_s, 100},
                           {u"cfhat"_s, 150}},
                          {{u"nev"_s, u"Csak lejárat"_s}, {u"lejar"_s, QDate(2025, 1, 1)}},
                          {{u"nev"_s, u"Csak eredményhatás"_s},
                           {u"lejar"_s, QDate(2024, 12, 31)},
                           {u"cfhat"_s, 70}}});
    fill(u"fedezet"_s,
         std::vector<Row>{{{u"nev"_s, u"Devizakockázat fedezése határidős eladással 2023"_s},
                           {u"eredm"_s, 400},
                           {u"erhat"_s, 300},
                           {u"sthat"_s, 100}}});
    EXPECT_TRUE(matchesGolden(chapter(), golden(u"35_valos.txt"_s)));
}

/// The fair-valuation sections follow the numbering of the off-balance-sheet block, and
/// start at 01 when that block wrote nothing.
TEST_F(Nysz35, SectionNumbersRunThroughTheChapter)
{
    fill(u"bemutat"_s, {{u"merlegki"_s, 2}});
    fill(u"merlk"_s, {{u"valos"_s, 2}, {u"nkul"_s, 2}, {u"attersz"_s, u"Áttérés."_s}});
    regenerate(chapters::nymerl5Program());
    const auto codes = [&] {
        tbl::DataSession s;
        tbl::WorkArea& csopfej = s.use(m_db, u"csopfej"_s);
        QStringList c;
        for (csopfej.goTop(); !csopfej.eof(); csopfej.skip())
            if (csopfej.text(u"cskod"_s).startsWith(u"35"_s))
                c << csopfej.text(u"cskod"_s).trimmed();
        c.sort();
        return c;
    };
    EXPECT_EQ(codes(), (QStringList{u"3501101"_s, u"3501102"_s, u"3501103"_s}));
    fill(u"merlk"_s, {{u"nkul"_s, 1}});
    regenerate(chapters::nymerl5Program());
    EXPECT_EQ(codes(), (QStringList{u"3501101"_s, u"3501102"_s}));
}

} // namespace
