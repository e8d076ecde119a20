/*
 * Writes answers and rows straight into the client's tables, runs the program of chapter 41 and
 * compares the lines it prints with golden files or single phrases. chapter() runs it in the
 * fixture's session, where tables may already be open as the screen has them, while chapterAway()
 * runs it with those tables closed. The order of calls matters: fill() must come before the run,
 * and sectionCodes() and printedLines() read what the last run stored. The later tests set both
 * ways of running side by side and check that a preview leaves the stored chapter alone.
 */
#include "chapters/income/nyeredm1.h"
#include "incometest.h"

using namespace Qt::StringLiterals;

namespace {

class Nyeredm1 : public IncomeChapterTest
{
protected:
    // The base class name is needed: this member hides the inherited chapter() that takes a
    // program, so an unqualified call wouldn't compile.
    QStringList chapter() { return IncomeChapterTest::chapter(chapters::nyeredm1Program()); }
    QStringList chapterAway()
    {
        return IncomeChapterTest::chapterAway(chapters::nyeredm1Program());
    }
};

TEST_F(Nyeredm1, DefaultsGiveTheNegativeSentences)
{
    EXPECT_TRUE(matchesGolden(chapter(), golden("41_alap.txt")));
}

TEST_F(Nyeredm1, EveryPartWithItsTables)
{
    answerChapter41();
    EXPECT_TRUE(matchesGolden(chapter(), golden("41_teljes.txt")));
}

TEST_F(Nyeredm1, SimplifiedReportKeepsTheGrantsTheListsAndTheStaff)
{
    answerChapter41();
    // Set on top of the same answers as the full chapter, so any difference between the two golden
    // files comes from kmod alone.
    fill(u"bemutat"_s, {{u"kmod"_s, 2}});
    EXPECT_TRUE(matchesGolden(chapter(), golden("41_eves.txt")));
}

TEST_F(Nyeredm1, PartsSwitchedOnWithNothingInThem)
{
    // Export and import, regions and stocks with every amount zero write nothing; the
    // subsidy sentences stand without their table, the grant tables with zero totals, the
    // related-company table with zeros although the screen never added its row; a loss on
    // the sale of a business line goes under part 3; the headcount alone has no rule.
    fill(u"eredmk"_s, {{u"deviz"_s, 2},
                       {u"exp"_s, 2},
                       {u"tev"_s, 2},
                       {u"stk"_s, 2},
                       {u"seea"_s, 2},
                       {u"exporttam"_s, 2},
                       {u"allpenz"_s, 2},
                       {u"uzlert"_s, 3},
                       {u"uzlertm"_s, u"Az üzletág eladása 1200 e Ft veszteséggel zárult."_s},
                       {u"kapcs"_s, 2},
                       {u"rendbek"_s, 2}});
    // A region with a name but no amounts: the name alone mustn't bring the table out.
    fill(u"export"_s, Rows{{{u"terulet"_s, u"Németország"_s}}});
    fill(u"tajek"_s, {{u"letszam"_s, 1}});
    fill(u"berlet"_s, Rows{staffRow(u"37001"_s, u"Átlagos statisztikai létszám (fő)"_s, 3, 1)});
    fill(u"berlet2"_s, Rows{contribution(u"38005"_s, u"Nem nyomtatandó"_s, 1)});
    EXPECT_TRUE(matchesGolden(chapter(), golden("41_ures.txt")));
    // The section code shows where the explanation went: uzlert 3 stores it under 4107301 and
    // leaves 4107201 out.
    EXPECT_TRUE(sectionCodes(u"41"_s).contains(u"4107301"_s));
    EXPECT_FALSE(sectionCodes(u"41"_s).contains(u"4107201"_s));
}

TEST_F(Nyeredm1, LeftOutSentencesAndContributionsWithoutStaffRows)
{
    fill(u"eredmk"_s, {{u"deviz"_s, 3},
                       {u"exporttam"_s, 3},
                       {u"allpenz"_s, 3},
                       {u"uzlert"_s, 2},
                       {u"uzlertm"_s, u"  \r\n"_s},
                       {u"kapcs"_s, 3},
                       {u"rendbek"_s, 3}});
    fill(u"tajek"_s, {{u"letszam"_s, 2}});
    fill(u"berlet"_s, Rows{});
    // The contribution has a real amount, 500, but there is no staff row beside it.
    fill(u"berlet2"_s, Rows{contribution(u"38005"_s, u"Szociális hozzájárulási adó"_s, 500)});
    EXPECT_TRUE(matchesGolden(chapter(), golden("41_kihagy.txt")));
}

// The heading and the staff table depend on the rows in berlet, with either answer. Contributions
// alone, as in the first case, print nothing, and with letszam 1 they stay out even beside a staff
// row.
TEST_F(Nyeredm1, StaffHeadingFollowsTheAnswerAndTheRows)
{
    struct Case
    {
        int letszam;
        bool rows, contributions;
        bool heading, table, contributionTable;
    };
    for (const Case c :
         {Case{1, false, true, false, false, false}, Case{1, true, true, true, true, false},
          Case{2, false, false, false, false, false}, Case{2, true, false, true, true, false}}) {
        // All three tables are written again in each pass, with an empty row list where the case
        // has none, so nothing is carried over from the case before.
        fill(u"tajek"_s, {{u"letszam"_s, c.letszam}});
        fill(u"berlet"_s, c.rows ? Rows{staffRow(u"37001"_s, u"Létszám"_s, 2, 2)} : Rows{});
        fill(u"berlet2"_s,
             c.contributions ? Rows{contribution(u"38005"_s, u"Járulék"_s, 9)} : Rows{});
        const QString text = chapter().join(u'\n');
        SCOPED_TRACE(c.letszam);
        EXPECT_EQ(text.contains(u"Munkavállalók"_s), c.heading) << text.toStdString();
        EXPECT_EQ(text.contains(u"Állománycsoport"_s), c.table);
        EXPECT_EQ(text.contains(u"Bérjárulékok"_s), c.contributionTable);
    }
}

TEST_F(Nyeredm1, AwayFromItsScreenTheChapterIsTheSameAndItsTablesAreClosedAgain)
{
    answerChapter41();
    const printing::ChapterProgram p = chapters::nyeredm1Program();
    const QStringList opened = openAsTheScreen(p);
    const QStringList fromScreen = chapter();
    for (const QString& name : opened) {
        EXPECT_TRUE(m_session.isOpen(name)) << name.toStdString();
        // Closed by hand so that chapterAway() has to open the tables itself. The check at the end
        // then shows that it closed them again, including the four named beside the program's own
        // list.
        m_session.close(name);
    }
    EXPECT_EQ(chapterAway().join(u'\n').toStdString(), fromScreen.join(u'\n').toStdString());
    for (const QString& name :
         p.tables + QStringList{u"berlet"_s, u"berlet2"_s, u"tajek"_s, u"ceg"_s})
        EXPECT_FALSE(m_session.isOpen(name)) << name.toStdString();
}

TEST_F(Nyeredm1, ListsFollowTheOrderTheyAreOpenIn)
{
    fill(u"eredmk"_s, {{u"tev"_s, 2}});
    // Entered out of key order.
    fill(u"tevbev"_s, Rows{keyed(u"83002"_s, u"Második"_s, 2), keyed(u"83001"_s, u"Első"_s, 1)});
    // Returns the first line that names either row. simplified() squeezes the column padding, so a
    // line compares as "Első 1" whatever its width.
    const auto firstOf = [](const QStringList& lines) {
        for (const QString& l : lines)
            if (l.contains(u"Első"_s) || l.contains(u"Második"_s))
                return l.simplified();
        return QString();
    };
    // Must run before openAsTheScreen(): with the tables closed the rows come in the order of
    // entry, 83002 first. Once they are open as on the screen, the key order puts 83001 first.
    EXPECT_EQ(firstOf(chapterAway()), u"Második 2"_s);
    openAsTheScreen(chapters::nyeredm1Program());
    EXPECT_EQ(firstOf(chapter()), u"Első 1"_s);
}

TEST_F(Nyeredm1, NamelessRowsAreNoEntries)
{
    fill(u"eredmk"_s, {{u"tev"_s, 2}});
    // A name of one blank counts as no name, so even an amount of 500 doesn't bring out the table.
    // In the next list the row of 99 is kept out of the total, which is 10 and not 109.
    fill(u"tevbev"_s, Rows{keyed(u"83001"_s, u" "_s, 500)});
    fill(u"egybev"_s, Rows{keyed(u"88001"_s, u"Kötbér"_s, 10), keyed(u"88002"_s, u""_s, 99)});
    const QString text = chapter().join(u'\n');
    EXPECT_FALSE(text.contains(u"Árbevétel(e Ft)"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Ö s s z e s e n :                10"_s)) << text.toStdString();
}

TEST_F(Nyeredm1, APreviewChangesNothing)
{
    answerChapter41();
    chapter();
    // Taken before the tables change, so that the preview can show the new answer while the stored
    // lines are still compared with the old ones.
    const QStringList stored = printedLines(m_db, u"41"_s);
    fill(u"egybev"_s,
         Rows{keyed(u"88001"_s, u"Kapott kötbér"_s, 120), keyed(u"88002"_s, u""_s, 7)});
    fill(u"eredmk"_s, {{u"deviz"_s, 1}});
    const std::vector<printing::Section> sections =
        printing::preview(m_session, m_db, chapters::nyeredm1Program(), true);
    const QString shown = printing::printedLines(sections).join(u'\n');
    EXPECT_TRUE(shown.contains(u"Exportértékesítés, importbeszerzés nem volt."_s));
    EXPECT_EQ(printedLines(m_db, u"41"_s), stored);
    // A fresh session reads the table from the database. Both rows are still there, so the preview
    // hasn't deleted the nameless one.
    tbl::DataSession s;
    EXPECT_EQ(s.use(m_db, u"egybev"_s).count(), 2);
}

} // namespace
