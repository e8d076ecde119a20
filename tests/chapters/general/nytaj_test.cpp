/*
 * Tests the chapter stored under print code 21, whose text depends on the company's organs, the
 * answers in tajek, several list tables and the figures of advances. A test sets these through
 * organs(), fill() and advances(), then chapter() rebuilds the chapter and reads its lines back.
 * Whole chapters are compared with golden files, single sentences with texts built in the test and
 * broken into lines by printing::sorkizar. sections() reads the codes the last rebuild stored, so
 * it follows a call of chapter().
 */
#include "chapterfixture.h"
#include "chapters/general/nytaj.h"
#include "goldentext.h"
#include "informativetest.h"

using namespace Qt::StringLiterals;

namespace {

class Nytaj : public InformativeChapterTestOn<ChapterTest>
{
protected:
    QStringList chapter()
    {
        regenerate(chapters::nytajProgram());
        return printedLines(m_db, u"21"_s);
    }

    // Returns the codes themselves and not their number, so a test also sees how the sections are
    // numbered.
    QStringList sections() { return sectionCodes(u"21"_s); }

    static QString golden(const char* name)
    {
        return QStringLiteral(GOLDEN_DIR) + QString::fromLatin1(name);
    }
};

TEST_F(Nytaj, DefaultAnswersGiveTheTitleAndTheAdvancesSentence)
{
    EXPECT_TRUE(matchesGolden(chapter(), golden("21_alap.txt")));
    // The codes after the title's two are given out in printing order and not tied to a topic:
    // 2101101 is the advances sentence here, but the transactions when those are printed.
    EXPECT_EQ(sections(), (QStringList{u"2100101"_s, u"2100102"_s, u"2101101"_s}));
}

TEST_F(Nytaj, FullReportOfABoardWithSupervisoryBoard)
{
    answerChapter21();
    EXPECT_TRUE(matchesGolden(chapter(), golden("21_teljes.txt")));
}

TEST_F(Nytaj, ManagementWithoutSupervisoryBoard)
{
    // The arguments stand for the board, the management and the supervisory board, in that order.
    organs(false, true, false);
    // The answers do not share one meaning: for leany 1 means there is nothing to list, while for
    // kugylet 1 means yes. The 999s belong to the supervisory board, which this company lacks, so
    // they would stand out if they were printed or added in.
    fill(u"tajek"_s, {{u"leany"_s, 1},
                      {u"kozos"_s, 2},
                      {u"tobb1"_s, 1},
                      {u"kugylet"_s, 2},
                      {u"jaran"_s, 2},
                      {u"igjar"_s, 8500},
                      {u"ugyvjar"_s, 999},
                      {u"nyugdij"_s, 2},
                      {u"igny"_s, 1200000},
                      {u"ugyvny"_s, 999},
                      {u"elkolcs"_s, 2},
                      {u"elkgar"_s, u"  \r\n \r\n"_s},
                      {u"sajtev"_s, u"A társaság közhasznú tevékenységet is folytat."_s},
                      {u"rendel"_s, u"\r\n"_s}});
    // Lists whose answer says "none" print nothing, nor does a list of nameless rows.
    fill(u"leanyv"_s, std::vector<Row>{{{u"nev"_s, u"Nem nyomtatandó Kft."_s}}});
    // The seat is filled in, so the empty nev alone makes the row count as nameless.
    fill(u"kozosv"_s, std::vector<Row>{{{u"nev"_s, u""_s}, {u"szek"_s, u"Győr"_s}}});
    fill(u"tobbef1"_s, std::vector<Row>{{{u"nev"_s, u"Nem nyomtatandó tag"_s}}});
    advances({1000, 250, 0, 0, 30, 30, 777, 777, 777, 777, 777, 777});
    EXPECT_TRUE(matchesGolden(chapter(), golden("21_ugyvezetes.txt")));
}

TEST_F(Nytaj, ManagementWithSupervisoryBoardAndPaymentsAsText)
{
    organs(false, true, true);
    fill(u"bemutat"_s, {{u"kmod"_s, 3}});
    // With mkugylet blank, the transactions section rests on the kapcsugy row below alone. The
    // answer 3 in elkolcs asks for the text in elkolcsm in place of the tables.
    fill(u"tajek"_s,
         {{u"kugylet"_s, 1},
          {u"mkugylet"_s, u" \r\n"_s},
          {u"jaran"_s, 2},
          {u"igjar"_s, 6000},
          {u"ugyvjar"_s, 1200},
          {u"nyugdij"_s, 1},
          {u"igny"_s, 50},
          {u"elkolcs"_s, 3},
          {u"elkolcsm"_s, u"Az ügyvezető 2023. március 1-jén 800 ezer Ft kölcsönt kapott, amelyből "
                          u"300 ezer Ft-ot visszafizetett.\r\n"_s},
          {u"elkgar"_s, u"A kölcsönt a tag kezessége biztosítja."_s}});
    fill(u"kapcsugy"_s, std::vector<Row>{{{u"nev"_s, u"Omega Kft."_s},
                                          {u"jelleg"_s, u"közös tulajdonos"_s},
                                          {u"ertek"_s, 999}}});
    // The figures are stored although the payments are given as text, and they all differ, so a
    // stray one can be traced to its place.
    advances({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_TRUE(matchesGolden(chapter(), golden("21_ugyv_fb.txt")));
    // The title's two sections, the transactions, the officers, the payments' text and the
    // guarantees; both closing memos are empty, so there is no last section.
    EXPECT_EQ(sections(), (QStringList{u"2100101"_s, u"2100102"_s, u"2101101"_s, u"2101102"_s,
                                       u"2101103"_s, u"2101104"_s}));
}

TEST_F(Nytaj, SimplifiedReportLeavesOutHoldingsInfluenceAndPay)
{
    organs(true, false, true);
    fill(u"bemutat"_s, {{u"kmod"_s, 2}});
    // The holdings and influence questions are answered yes and their lists below have named rows,
    // so only the kind of report set by kmod can keep them out.
    fill(u"tajek"_s, {{u"leany"_s, 2},
                      {u"egyeb"_s, 2},
                      {u"tobb1"_s, 2},
                      {u"tobb2"_s, 2},
                      {u"kugylet"_s, 2},
                      {u"jaran"_s, 2},
                      {u"igjar"_s, 100},
                      {u"nyugdij"_s, 1},
                      {u"elkolcs"_s, 2},
                      {u"elkgar"_s, u"A kölcsön kamata a jegybanki alapkamat."_s},
                      {u"sajtev"_s, u"A társaság sajátos tevékenységet nem végez."_s}});
    fill(u"leanyv"_s, std::vector<Row>{{{u"nev"_s, u"Nem nyomtatandó Kft."_s}}});
    fill(u"egyebv"_s, std::vector<Row>{{{u"nev"_s, u"Nem nyomtatandó Bt."_s}}});
    fill(u"tobbef1"_s, std::vector<Row>{{{u"nev"_s, u"Nem nyomtatandó tag"_s}}});
    fill(u"tobbef2"_s, std::vector<Row>{{{u"nev"_s, u"Nem nyomtatandó Zrt."_s}}});
    advances({0, 0, 2000, 500, 120, 60, 100, 100, 0, 0, 0, 0});
    EXPECT_TRUE(matchesGolden(chapter(), golden("21_egyszerusitett.txt")));
}

TEST_F(Nytaj, OfficersSentencesByOrgansAndAnswers)
{
    // This local name hides the advances() helper, which therefore cannot be called by its plain
    // name inside this test.
    const QString advances = u"A társaság a vezető tisztségviselők részére sem előleget, sem "
                             u"kölcsönt nem folyósított."_s;
    const QString pension = u"A társaság korábbi "_s;
    const QString owed = u" szemben fennálló nyugdíjfizetési kötelezettség"_s;
    // Amounts are set to the right in 13 characters after the colon, and the total is 750 + 25 =
    // 775.
    const QString breakdownBoard = u"\r\n"_s
                                   u"     Igazgatóság         :          750 ezer Ft\r\n"
                                   u"     Felügyelő bizottság :           25 ezer Ft\r\n"
                                   u"     ------------------------------------------\r\n"
                                   u"                Összesen :          775 ezer Ft"_s;
    struct Case
    {
        // Passed to organs() in this order; the expected texts call them igazgatóság, ügyvezetés
        // and felügyelő bizottság.
        bool ig, ugyv, fb;
        // For both answers 1 gives the sentence saying there is none, 2 gives the amounts, and 3
        // leaves the sentence out.
        int jaran, nyugdij;
        QString raw; ///< the officers' section before justification
    };
    // The amount stands inside the sentence when there is no supervisory board, and becomes a
    // breakdown with a total when there is one. The pension breakdown follows an empty line, but
    // the pay breakdown does not, hence the mid(2) in the last case, which cuts off the leading
    // line end.
    const Case cases[] = {
        {true, false, true, 1, 1,
         u"\r\nAz igazgatóság és a felügyelő bizottság tagjai tevékenységükért járandóságot nem "
         u"vettek fel.\r\n"_s +
             pension + u"igazgatósági és felügyelő bizottsági tagjaival"_s + owed + u" nincs."_s},
        {true, false, false, 1, 1,
         u"\r\nAz igazgatóság tagjai tevékenységükért járandóságot nem vettek fel.\r\n"_s +
             pension + u"igazgatósági tagjaival"_s + owed + u" nincs."_s},
        {false, true, true, 1, 1,
         u"\r\nAz ügyvezetés és a felügyelő bizottság tagjai tevékenységükért járandóságot nem "
         u"vettek fel.\r\n"_s +
             pension + u"ügyvezetőivel és felügyelő bizottsági tagjaival"_s + owed + u" nincs."_s},
        {false, true, false, 1, 1,
         u"\r\nAz ügyvezetés tagjai tevékenységükért járandóságot nem vettek fel.\r\n"_s + pension +
             u"ügyvezetőivel"_s + owed + u" nincs."_s},
        {true, false, false, 2, 2,
         u"\r\nAz igazgatóság tagjai tevékenységükért 750 ezer Ft járandóságot vettek fel.\r\n"_s +
             pension + u"igazgatósági tagjaival"_s + owed + u" 750 ezer Ft."_s},
        {true, false, true, 3, 2,
         pension + u"igazgatósági és felügyelő bizottsági tagjaival"_s + owed + u":\r\n"_s +
             breakdownBoard},
        // Without an organ there is no pay or pension sentence.
        {false, false, true, 2, 2, u""_s},
        // A board with a management as well: the sentences and the breakdown follow the board.
        {true, true, true, 2, 3,
         u"\r\nAz igazgatóság és a felügyelő bizottság tagjai tevékenységükért az alábbi "
         u"járandóságot vették fel:\r\n"_s +
             breakdownBoard.mid(2)},
    };
    for (const Case& c : cases) {
        organs(c.ig, c.ugyv, c.fb);
        // Every field the cases depend on is set again in each round, so nothing carries over from
        // the case before. Pay and pension get the same amounts, which lets one breakdown text
        // serve both.
        fill(u"tajek"_s, {{u"jaran"_s, c.jaran},
                          {u"igjar"_s, 750},
                          {u"ugyvjar"_s, 25},
                          {u"nyugdij"_s, c.nyugdij},
                          {u"igny"_s, 750},
                          {u"ugyvny"_s, 25}});
        // Four heading lines come first, then the officers' section and the advances sentence
        // justified as one text. With an empty section no line end is added, so the sentence
        // follows the heading directly.
        const QStringList expected =
            QStringList{u""_s, u""_s, QString(21, u' ') + u"T á j é k o z t a t ó    r é s z"_s,
                        u""_s} +
            printing::sorkizar(c.raw + (c.raw.isEmpty() ? u""_s : u"\r\n"_s) + advances);
        EXPECT_EQ(chapter(), expected) << "ig " << c.ig << ", ugyv " << c.ugyv << ", fb " << c.fb
                                       << ", jaran " << c.jaran << ", nyugdij " << c.nyugdij;
    }
}

TEST_F(Nytaj, TablesOfABoardWithManagementAreLabelledByTheManagement)
{
    // With both organs present the tables name the management, whereas the sentences in the test
    // above name the board.
    organs(true, true, true);
    fill(u"tajek"_s, {{u"elkolcs"_s, 2}});
    // The first figure opens the management's row in the first table, which has four columns, and
    // the fifth opens its row in the second, which has two.
    advances({1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0});
    const QStringList lines = chapter();
    EXPECT_TRUE(lines.contains(
        u"    Ügyvezetés                 1             0             0             0"_s));
    EXPECT_TRUE(lines.contains(u"    Ügyvezetés                2                 0"_s));
}

TEST_F(Nytaj, TransactionsAnsweredYesWithoutAnyEntryWriteNothing)
{
    // The answer 4 in elkolcs drops the advances sentence too, so nothing but the heading can
    // remain.
    fill(u"tajek"_s, {{u"kugylet"_s, 1}, {u"mkugylet"_s, u"  \r\n"_s}, {u"elkolcs"_s, 4}});
    // A name of blanks counts as no name, even with jelleg filled in.
    fill(u"kapcsugy"_s, std::vector<Row>{{{u"nev"_s, u" "_s}, {u"jelleg"_s, u"tag"_s}}});
    EXPECT_EQ(chapter(),
              (QStringList{u""_s, u""_s, QString(21, u' ') + u"T á j é k o z t a t ó    r é s z"_s,
                           u""_s}));
    // Only the title's two sections.
    EXPECT_EQ(sections(), (QStringList{u"2100101"_s, u"2100102"_s}));
    // Further information alone is printed under the heading.
    fill(u"tajek"_s, {{u"mkugylet"_s, u"Egyéb információ."_s}});
    // Skips the four heading lines checked above.
    EXPECT_EQ(chapter().mid(4),
              printing::sorkizar(u"\r\nA kapcsolt felekkel lebonyolított lényeges és nem szokásos "
                                 u"piaci feltételek között megvalósult ügyletekre vonatkozó "
                                 u"információk:\r\n\r\nEgyéb információ."_s));
}

TEST_F(Nytaj, PayTotalBeyondItsColumnPrintsWhole)
{
    organs(true, false, true);
    // Both amounts are beyond the 32-bit range, and so is their sum, 19999999998.
    fill(u"tajek"_s, {{u"jaran"_s, 2}, {u"igjar"_s, 9999999999LL}, {u"ugyvjar"_s, 9999999999LL}});
    const QStringList lines = chapter();
    // With its separators this amount takes exactly the 13 characters of the column.
    EXPECT_TRUE(lines.contains(u"     Igazgatóság         :9.999.999.999 ezer Ft"_s));
    // The total needs 14 characters and must push the rest of the line to the right, not lose a
    // digit.
    EXPECT_TRUE(lines.contains(u"                Összesen :19.999.999.998 ezer Ft"_s));
}

TEST_F(Nytaj, PreviewPassesOverNamelessRowsWithoutRemovingThem)
{
    fill(u"tajek"_s, {{u"egyeb"_s, 2}});
    fill(u"egyebv"_s, std::vector<Row>{{{u"nev"_s, u""_s}, {u"szek"_s, u"Sehol"_s}},
                                       {{u"nev"_s, u"Delta Bt."_s}, {u"szek"_s, u"Szeged"_s}}});
    // The lines come from the preview itself and not from the stored chapter.
    const QStringList lines =
        printing::printedLines(printing::preview(m_session, m_db, chapters::nytajProgram(), true));
    // One entry: the singular heading and the entry numbered 1.
    EXPECT_TRUE(lines.contains(u"A társasággal egyéb részesedési viszonyban levő vállalkozás:"_s));
    // The name is padded to 34 characters, 9 of its own and 25 blanks, before the seat. Its number
    // is 1 although it is the second row of the table.
    EXPECT_TRUE(lines.contains(u"    1  Delta Bt."_s + QString(25, u' ') + u"Szeged"_s));
    EXPECT_FALSE(lines.join(u'\n').contains(u"Sehol"_s));
    tbl::DataSession s;
    // Both rows, the nameless one included, are still in the table after the preview.
    EXPECT_EQ(s.use(m_db, u"egyebv"_s).count(), 2);
}

TEST_F(Nytaj, ProgramEntryNamesTheChapterItsListsAndTables)
{
    const printing::ChapterProgram p = chapters::nytajProgram();
    EXPECT_EQ(p.nykod, u"21"_s);
    EXPECT_EQ(p.name, u"nytaj"_s);
    QStringList lists;
    for (const printing::BlankRows& l : p.lists)
        lists << l.table + u'.' + l.keyField;
    // The order of the lists is checked too, since the two string lists are compared element by
    // element.
    EXPECT_EQ(lists, (QStringList{u"leanyv.nev"_s, u"kozosv.nev"_s, u"tarsultv.nev"_s,
                                  u"egyebv.nev"_s, u"tobbef1.nev"_s, u"kozbef1.nev"_s,
                                  u"tobbef2.nev"_s, u"kozbef2.nev"_s, u"kapcsugy.nev"_s}));
    // Only these two tables are required, the figures of advances and the client register; others
    // may be named beside them.
    EXPECT_TRUE(p.tables.contains(u"elkolcs"_s));
    EXPECT_TRUE(p.tables.contains(u"ceg"_s));
}

} // namespace
