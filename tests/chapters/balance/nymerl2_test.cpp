/*
 * Runs the text program of chapter 32 on filled tables and compares the print with golden files
 * for the defaults, for all branches and for the short report. The last test instead looks for one
 * section code among the stored sections, which chapter() has to write first.
 */
#include "balancetest.h"
#include "chapters/balance/nymerl2.h"

using namespace Qt::StringLiterals;

namespace {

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
    answerChapter32();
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
    // The name means "not to be printed": if this row or the remark above reached the text, the
    // comparison would show it.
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
    // Each case has a nonzero share count, so the company form decides: 1 and 2 give no section
    // 3205101, 3 does.
    for (const Case c : {Case{1, 10, 0, false}, Case{2, 0, 10, false}, Case{3, 10, 0, true}}) {
        fill(u"bemutat"_s, {{u"mform"_s, c.mform}});
        fill(u"merlk"_s, {{u"ndb"_s, c.ndb}, {u"vdb"_s, c.vdb}});
        // Called for what it stores; its lines are not needed, but sections() would otherwise show
        // the previous case.
        chapter();
        EXPECT_EQ(sections().contains(u"3205101"_s), c.written) << c.mform << " " << c.ndb;
    }
}

} // namespace
