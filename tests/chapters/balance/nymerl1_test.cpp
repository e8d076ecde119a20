/*
 * Fills the tables behind chapter 31, runs its text program and checks the result. Most tests
 * compare the printed lines with a golden file; others look at the codes of the stored sections,
 * at work areas that were open beforehand, or at the figures of one printed table. The order is
 * fill, chapter(), then sections(), because the sections are there to read once the program has
 * run.
 */
#include "balancetest.h"
#include "chapters/balance/nymerl1.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

class Nymerl1 : public BalanceChapterTest
{
protected:
    QStringList chapter() { return BalanceChapterTest::chapter(chapters::nymerl1Program()); }
    QStringList sections() { return BalanceChapterTest::sections(u"31"_s); }

    void fillEverything() { answerChapter31(); }

    void fillRevaluation()
    {
        // The row adds up: 1000 opening plus 250 increase less 0 decrease gives the closing 1250.
        fill(u"erth"_s, Rows{{{u"nev"_s, u"Ingatlan"_s},
                              {u"nyit"_s, 1000},
                              {u"nov"_s, 250},
                              {u"csok"_s, 0},
                              {u"zar"_s, 1250}}});
    }
};

TEST_F(Nymerl1, DefaultsGiveOnlyTheChapterTitle)
{
    EXPECT_TRUE(matchesGolden(chapter(), golden("31_alap.txt")));
    // Even the bare title is stored as two sections, so an almost empty chapter does not mean an
    // empty list.
    EXPECT_EQ(sections(), (QStringList{u"3100101"_s, u"3100102"_s}));
}

TEST_F(Nymerl1, EveryScheduleWithZeroRowsSkippedOrPrinted)
{
    // In a code such as 3103201 the digits are chapter 31, page 03, part 2 and running number 01;
    // it follows 3103105, the last of part 1.
    fillEverything();
    EXPECT_TRUE(matchesGolden(chapter(), golden("31_teljes.txt")));
    // The running numbers start again under every page and part.
    EXPECT_EQ(sections(),
              (QStringList{u"3100101"_s, u"3100102"_s, u"3101101"_s, u"3101102"_s, u"3101103"_s,
                           u"3102101"_s, u"3102102"_s, u"3102103"_s, u"3103101"_s, u"3103102"_s,
                           u"3103103"_s, u"3103104"_s, u"3103105"_s, u"3103201"_s, u"3103202"_s,
                           u"3103203"_s, u"3103204"_s, u"3103205"_s, u"3106201"_s, u"3106202"_s,
                           u"3106203"_s, u"3106204"_s, u"3107201"_s, u"3107202"_s, u"3107203"_s,
                           u"3108101"_s, u"3108102"_s, u"3108103"_s, u"3108201"_s, u"3108202"_s,
                           u"3108203"_s, u"3109101"_s, u"3109102"_s, u"3109103"_s, u"3111101"_s,
                           u"3111102"_s, u"3111103"_s, u"3112101"_s, u"3112102"_s, u"3112103"_s,
                           u"3112201"_s, u"3112202"_s, u"3114101"_s, u"3114102"_s, u"3114103"_s,
                           u"3114104"_s, u"3115101"_s, u"3115102"_s, u"3115103"_s}));
}

TEST_F(Nymerl1, ShortReportModeKeepsOnlyRevaluationAndSubordinatedAssets)
{
    fillEverything();
    // These values come after fillEverything() so that they are the last ones written; the full
    // set of answers stays behind them, which shows that the mode is what drops the other
    // schedules.
    fill(u"bemutat"_s, {{u"kmod"_s, 2}});
    fill(u"merlk"_s, {{u"ehelv"_s, u"Az ingatlant piaci értékre helyesbítettük."_s}});
    fillRevaluation();
    EXPECT_TRUE(matchesGolden(chapter(), golden("31_eves.txt")));
}

TEST_F(Nymerl1, NegativeSentencesEmptyMethodTablesAndSumsWiderThanTheirColumns)
{
    fill(u"merlk"_s, {{u"lin"_s, 2},
                      {u"teosz"_s, 2},
                      {u"kornyv"_s, 1},
                      {u"vesz1"_s, 1},
                      {u"vesz2"_s, 1},
                      {u"vesz3"_s, 1},
                      {u"vesz4"_s, 1},
                      {u"eh"_s, 2}});
    // The figures are chosen for width and do not balance. Each opening has nine digits, but their
    // sum, 1999999998, has ten, so the total needs more room than the rows above it.
    fill(u"teo"_s, Rows{{{u"eszkoz"_s, u"Gépek"_s},
                         {u"bnyit"_s, 999999999},
                         {u"bnov"_s, 123456789},
                         {u"bcsok"_s, 0},
                         {u"bat"_s, 0},
                         {u"bzar"_s, 999999999}},
                        {{u"eszkoz"_s, u"Járművek"_s},
                         {u"bnyit"_s, 999999999},
                         {u"bnov"_s, 5},
                         {u"bcsok"_s, 0},
                         {u"bat"_s, 0},
                         {u"bzar"_s, 999999999}}});
    fillRevaluation();
    EXPECT_TRUE(matchesGolden(chapter(), golden("31_nincs.txt")));
}

TEST_F(Nymerl1, TablesOpenOnTheScreenGiveTheSameTextAndKeepTheirPlace)
{
    fillEverything();
    // As the screen has them: the schedules in their letter order, a pointer on a row.
    tbl::WorkArea& befmozg = m_session.use(m_db, u"befmozg"_s, u"befmozg"_s, tbl::OpenMode::Shared);
    befmozg.setOrder(u"mod"_s);
    befmozg.goTop();
    // Two steps from the top put the pointer on the third row in mod order, a place that a program
    // working through the same area would lose unless it restored it.
    befmozg.skip(2);
    const qint64 here = befmozg.recno();
    m_session.use(m_db, u"merlk"_s, u"merlk"_s, tbl::OpenMode::Shared);
    m_session.use(m_db, u"heszkoz"_s, u"heszkoz"_s, tbl::OpenMode::Shared).setOrder(u"tkod"_s);
    // The same golden file as with no tables open: neither the order nor the pointer of the
    // screen's areas may show in the text.
    EXPECT_TRUE(matchesGolden(chapter(), golden("31_teljes.txt")));
    // ASSERT, because befmozg is a reference into the session: had the chapter closed the area,
    // the lines below would use an object that is gone.
    ASSERT_TRUE(m_session.isOpen(u"befmozg"_s));
    EXPECT_EQ(befmozg.recno(), here);
    EXPECT_EQ(befmozg.order(), u"mod"_s);
    EXPECT_EQ(befmozg.count(), 9);
}

/// The financial investments list every row that moves, one moved only by a reclassification
/// (in or out) too, though the table has no column for it, and leave out the row that does
/// not move; the closing total is the sum of the closings printed.
TEST_F(Nymerl1, FinancialInvestmentsCloseOnTheSumOfTheirRows)
{
    // The closings expected are 2000 - 500 = 1500, then 40 and -15 from reclassification alone,
    // together 1525; the fourth row has nothing but zeros.
    fill(u"befmozg"_s, Rows{movement(u"B001"_s, u"Tartós részesedés"_s, 2000, 0, 500, 0),
                            movement(u"B002"_s, u"Átsorolt kölcsön"_s, 0, 0, 0, 40),
                            movement(u"B003"_s, u"Kivezetett kötvény"_s, 0, 0, 0, -15),
                            movement(u"B004"_s, u"Mozgás nélkül"_s, 0, 0, 0, 0)});
    const QStringList lines = chapter();
    const auto from =
        std::find(lines.begin(), lines.end(), u"Befektetett pénzügyi eszközök mozgása"_s);
    ASSERT_NE(from, lines.end()) << lines.join(u'\n').toStdString();
    QStringList names;
    qint64 closings = 0, total = 0;
    for (auto it = from; it != lines.end(); ++it) {
        const QStringList words = it->split(u' ', Qt::SkipEmptyParts);
        // Tested before the row check, since the total line also ends in numbers and would
        // otherwise be added as a row. If it is never found, total stays 0 and the last check
        // fails.
        if (it->startsWith(u"Befektetett pénzügyi eszk. össz."_s)) {
            total = words.last().toLongLong();
            break;
        }
        bool isNumber = false;
        // last() must not be called on an empty list; for a blank line isNumber stays false and
        // the line is passed over.
        const qint64 closing = words.isEmpty() ? 0 : words.last().toLongLong(&isNumber);
        // A row is a name followed by four amounts, the closing last. "Tartós részesedés" with its
        // amounts makes six words, and cutting off four leaves the name. Lines that start with a
        // blank are not rows.
        if (words.size() > 4 && isNumber && !it->startsWith(u' ')) {
            names << words.mid(0, words.size() - 4).join(u' ');
            closings += closing;
        }
    }
    EXPECT_EQ(names, (QStringList{u"Tartós részesedés"_s, u"Átsorolt kölcsön"_s,
                                  u"Kivezetett kötvény"_s}));
    // Both are checked against the fixed figure, so a row missing from the list and from the total
    // alike still fails.
    EXPECT_EQ(closings, 1525);
    EXPECT_EQ(total, 1525);
}

} // namespace
