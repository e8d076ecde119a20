/*
 * Runs the program of chapter 42 on answers written directly into the tables and checks the
 * printed lines, the stored section codes and the state of the session afterwards. As fill() only
 * changes the tables, a run has to follow it before sectionCodes() or printedLines() can show its
 * effect. The same answers are run with the tables open and closed and must give the same text,
 * and a preview must show new answers without storing them.
 */
#include "chapters/income/nyeredm2.h"
#include "incometest.h"

using namespace Qt::StringLiterals;

namespace {

class Nyeredm2 : public IncomeChapterTest
{
protected:
    // Qualified because this member hides the inherited one of the same name that takes the
    // program.
    QStringList chapter() { return IncomeChapterTest::chapter(chapters::nyeredm2Program()); }
    QStringList chapterAway()
    {
        return IncomeChapterTest::chapterAway(chapters::nyeredm2Program());
    }
};

TEST_F(Nyeredm2, DefaultsGiveTwoSentences)
{
    EXPECT_TRUE(matchesGolden(chapter(), golden("42_alap.txt")));
    // With nothing filled in, exactly two sections are stored, in this order.
    EXPECT_EQ(sectionCodes(u"42"_s), (QStringList{u"4202101"_s, u"4204101"_s}));
}

TEST_F(Nyeredm2, EveryPartOfACostOfSalesClient)
{
    answerChapter42();
    EXPECT_TRUE(matchesGolden(chapter(), golden("42_teljes.txt")));
}

TEST_F(Nyeredm2, CostOfSalesHeadingWithoutRowsAndOnlyTheDevelopmentCost)
{
    fill(u"ceg"_s, {{u"emod16"_s, u"F"_s}});
    fill(u"eredmk"_s, {{u"rendkik"_s, 2},
                       {u"civilj"_s, 1},
                       {u"kutkis"_s, 2},
                       {u"kis"_s, 750},
                       {u"kutkissz"_s, u"A kísérleti fejlesztés a csomagológépre irányult."_s},
                       {u"tamodl"_s, 2}});
    // Emptied on purpose: F asks for the breakdown by cost type, and here no row stands behind it.
    fill(u"forg"_s, Rows{});
    EXPECT_TRUE(matchesGolden(chapter(), golden("42_forgalmi.txt")));
}

TEST_F(Nyeredm2, SwitchedOnWithNothingToShowWritesNothing)
{
    // Research switched on with both amounts zero keeps its explanation out too; an
    // income statement by nature has no cost-type breakdown whatever `forg` holds.
    fill(u"eredmk"_s, {{u"rendkik"_s, 3},
                       {u"civilj"_s, 2},
                       {u"kutkis"_s, 2},
                       {u"kutkissz"_s, u"Nem nyomtatandó."_s},
                       {u"tamodl"_s, 2}});
    fill(u"forg"_s, Rows{keyed(u"93003"_s, u"Anyagköltség"_s, 1)});
    // Run for what it stores; the lines it returns aren't needed, because sectionCodes() reads the
    // stored sections.
    chapter();
    EXPECT_TRUE(sectionCodes(u"42"_s).isEmpty()) << sectionCodes(u"42"_s).join(u' ').toStdString();
}

TEST_F(Nyeredm2, AwayFromItsScreenTheChapterIsTheSameAndItsTablesAreClosedAgain)
{
    answerChapter42();
    const printing::ChapterProgram p = chapters::nyeredm2Program();
    const QStringList opened = openAsTheScreen(p);
    const QStringList fromScreen = chapter();
    for (const QString& name : opened) {
        EXPECT_TRUE(m_session.isOpen(name)) << name.toStdString();
        // Without this the second run would find the tables already open, and the closing check
        // below would say nothing about chapterAway().
        m_session.close(name);
    }
    EXPECT_EQ(chapterAway().join(u'\n').toStdString(), fromScreen.join(u'\n').toStdString());
    for (const QString& name : p.tables + QStringList{u"ceg"_s})
        EXPECT_FALSE(m_session.isOpen(name)) << name.toStdString();
}

TEST_F(Nyeredm2, APreviewChangesNothing)
{
    answerChapter42();
    chapter();
    // The reference copy comes from the run before valt and puraf change, so a preview that stored
    // its result would differ from it.
    const QStringList stored = printedLines(m_db, u"42"_s);
    fill(u"eredmk"_s, {{u"valt"_s, u"Új kiegészítés."_s}});
    fill(u"puraf"_s,
         Rows{keyed(u"96001"_s, u"Fizetett kamatok"_s, 640), keyed(u"96002"_s, u""_s, 1)});
    const QString shown = printing::printedLines(
                              printing::preview(m_session, m_db, chapters::nyeredm2Program(), true))
                              .join(u'\n');
    EXPECT_TRUE(shown.contains(u"Új kiegészítés."_s)) << shown.toStdString();
    EXPECT_EQ(printedLines(m_db, u"42"_s), stored);
    tbl::DataSession s;
    // Counts the nameless row 96002 too: the preview may skip it in print but must leave it in the
    // table.
    EXPECT_EQ(s.use(m_db, u"puraf"_s).count(), 2);
}

} // namespace
