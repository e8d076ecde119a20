/*
 * Tests the chapter stored under print code 13, which is built from the answers and memos of
 * bemutat. A test fills in the fields it needs over the empty start, rebuilds the chapter with
 * chapter() and compares the stored lines with an empty list or a golden file. sections() counts
 * what that rebuild left in csopfej, so it has to be called after chapter().
 */
#include "chapterfixture.h"
#include "chapters/general/nyszalt3.h"
#include "goldentext.h"

using namespace Qt::StringLiterals;

namespace {

class Nyszalt3 : public ChapterTest
{
protected:
    /// Every memo of the chapter starts empty, both answers at "no departure, nothing more".
    void SetUp() override
    {
        ChapterTest::SetUp();
        Row empty{{u"telter"_s, 1}, {u"teleg"_s, 1}};
        for (const char* field : {"melter", "meleg", "matter", "mtagol", "mossze", "mhas", "eatter",
                                  "eossze", "ehas", "erfelh"})
            empty.push_back({QString::fromLatin1(field), u""_s});
        fill(u"bemutat"_s, empty);
    }

    QStringList chapter()
    {
        regenerate(chapters::nyszalt3Program());
        return printedLines(m_db, u"13"_s);
    }

    qint64 sections()
    {
        tbl::DataSession s;
        // Section codes begin with the print code, so the prefix 13 leaves out sections of other
        // chapters, such as 2100101 of chapter 21.
        return s.use(m_db, u"csopfej"_s).count([](const tbl::WorkArea& a) {
            return a.text(u"cskod"_s).startsWith(u"13"_s);
        });
    }

    static QString golden(const char* name)
    {
        // No separator is put between the two parts, so GOLDEN_DIR has to end with one.
        return QStringLiteral(GOLDEN_DIR) + QString::fromLatin1(name);
    }
};

TEST_F(Nyszalt3, EmptyMemosWriteNothingAndADepartureIsPrintedOnlyWhenAnswered)
{
    // A departure kept while the answer is "no", and memos of blanks and line ends only.
    fill(u"bemutat"_s, {{u"melter"_s, u"A társaság a lineáris leírástól eltért."_s},
                        {u"meleg"_s, u"Nem nyomtatandó kiegészítés."_s},
                        {u"matter"_s, u"   \r\n  \r\n"_s},
                        {u"erfelh"_s, u"\r\n"_s},
                        {u"ehas"_s, u" \n "_s}});
    // Both answers are still 1 from SetUp(), so the filled melter and meleg must stay out as well.
    EXPECT_EQ(chapter(), QStringList{});
    EXPECT_EQ(sections(), 0);

    // Only the answer changes here: melter still holds the text of the first fill, and teleg stays
    // 1.
    fill(u"bemutat"_s, {{u"telter"_s, 2}});
    EXPECT_TRUE(matchesGolden(chapter(), golden("13_elteres.txt")));
    EXPECT_EQ(sections(), 1);
}

TEST_F(Nyszalt3, EveryTextInItsOrderFramedByEmptyLinesWithTheProposalLast)
{
    // The blank mtagol and the empty eossze stand between filled memos, and melter ends in spare
    // line ends, so the golden file also fixes how gaps are handled.
    fill(u"bemutat"_s,
         {{u"telter"_s, 2},
          {u"melter"_s,
           u"A társaság a készletek értékelésénél a törvény előírásaitól eltért, mert a "
           u"piaci ár tartósan a beszerzési ár alatt maradt.\r\n\r\n"_s},
          {u"teleg"_s, 2},
          {u"meleg"_s, u"A valós kép érdekében a függő kötelezettségeket is bemutatja."_s},
          {u"matter"_s, u"A mérleg \"A\" változatáról a \"B\" változatra tért át."_s},
          {u"mtagol"_s, u"  "_s},
          {u"mossze"_s, u"Az egyéb követeléseket összevontan mutatja ki:\r\n"
                        u"  - adott előlegek,\r\n  - kaució."_s},
          {u"mhas"_s, u"A mérleg adatai összehasonlíthatók."_s},
          {u"eatter"_s, u"Az eredménykimutatás változata nem változott."_s},
          {u"eossze"_s, u""_s},
          {u"ehas"_s, u"Az eredménykimutatás adatai összehasonlíthatók."_s},
          {u"erfelh"_s, u"A tárgyévi adózott eredményből 1500 ezer Ft osztalékként kerül "
                        u"jóváhagyásra, a fennmaradó összeg eredménytartalékba kerül "
                        u"átvezetésre."_s}});
    EXPECT_TRUE(matchesGolden(chapter(), golden("13_minden.txt")));
    // However many memos are printed, they share one section.
    EXPECT_EQ(sections(), 1);
}

TEST_F(Nyszalt3, ProgramEntryNamesTheChapter)
{
    const printing::ChapterProgram p = chapters::nyszalt3Program();
    EXPECT_EQ(p.nykod, u"13"_s);
    EXPECT_EQ(p.name, u"nyszalt3"_s);
    EXPECT_TRUE(p.lists.empty());
}

} // namespace
