/*
 * Runs the text program of chapter 33, which needs a balance sheet as well as the answers in
 * merlk. Golden files cover the case without liabilities, the full one and the short report, and a
 * table of cases covers the sentences on secured liabilities. The last two tests break the
 * register entry in ceg: with the sheet already open in the session the chapter is still written,
 * without it the program throws and the stored text must survive.
 */
#include "balancetest.h"
#include "chapters/balance/nymerl3.h"
#include "database/openercore.h"

using namespace Qt::StringLiterals;

namespace {

class Nymerl3 : public BalanceChapterTest
{
protected:
    QStringList chapter() { return BalanceChapterTest::chapter(chapters::nymerl3Program()); }

    void fillEverything() { answerChapter33(); }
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
    // An empty list of rows leaves the table without any, while egykot below gets one, so the two
    // kinds of security are told apart.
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
    // Answer 1 asks for the negative sentence and 3 for none. Two 1s are merged into the one
    // combined sentence, so neither single sentence may stand beside it; two 3s print nothing.
    for (const Case& c :
         {Case{1, 1, {none}}, Case{3, 1, {noOther}}, Case{1, 3, {noPledge}}, Case{3, 3, {}}}) {
        fill(u"merlk"_s, {{u"zkot"_s, c.zkot}, {u"ekot"_s, c.ekot}});
        const QStringList lines = chapter();
        QStringList found;
        // Found sentences are gathered in this fixed order and compared as a whole list, so an
        // extra sentence fails as surely as a missing one.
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
    // Opened under the alias the chapter looks for, before it runs; with the register pointing to
    // X, this area is its one source for the figures.
    statements::openByKod(m_session, m_db, u"merlega"_s, statements::kMerlegAlias);
    EXPECT_TRUE(matchesGolden(chapter(), golden("33_teljes.txt")));
    // The program must leave open an area that it did not open itself.
    EXPECT_TRUE(m_session.isOpen(statements::kMerlegAlias));
}

TEST_F(Nymerl3, WithoutABalanceSheetToReadTheOldTextStays)
{
    fillEverything();
    // The first run, with the register still intact, stores the text that has to survive.
    chapter();
    const QStringList before = printedLines(m_db, u"33"_s);
    fill(u"ceg"_s, {{u"mmod16"_s, u"X"_s}});
    EXPECT_THROW(regenerate(chapters::nymerl3Program()), std::runtime_error);
    // Read straight from the database, since chapter() would run the program and throw again.
    EXPECT_EQ(printedLines(m_db, u"33"_s), before);
}

} // namespace
