// Chapter 4 of the notes as RTF, read back by LibreOffice: the income-statement notes'
// first part in every branch, and its amounts beside the printed chapter's.
#include "chapters/income/nyeredm1.h"
#include "incometest.h"
#include "rtfdocs.h"

using namespace Qt::StringLiterals;
using rtf::Document;

namespace {

class RtfIncome : public RtfDocTestOn<IncomeChapterTest>
{
protected:
    QString chapter4(const QString& name) { return write(Document::Notes, name, u"41"_s); }
};

/// Every section of the first part filled (answerChapter41: both trade tables, the markets,
/// the stock change, subsidy with costs and kinds, grants, the business line sold, related
/// companies, every list and the detailed staff); then the simplified report's mode, which
/// keeps the grants, the business line, the lists and the staff, with the "none" sentences of
/// the switches that have them.
TEST_F(RtfIncome, FirstPartInEveryBranch)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    answerChapter41();
    const QString full = chapter4(u"eredmeny"_s);
    fill(u"bemutat"_s, {{u"kmod"_s, 2}});
    fill(u"eredmk"_s, {{u"allpenz"_s, 1}, {u"rendbek"_s, 1}, {u"uzlert"_s, 3}});
    fill(u"tajek"_s, {{u"letszam"_s, 1}});
    const QString simplified = chapter4(u"eredmeny_egyszerusitett"_s);
    fill(u"bemutat"_s, {{u"kmod"_s, 1}});
    fill(u"eredmk"_s, {{u"deviz"_s, 1}, {u"exporttam"_s, 1}, {u"kapcs"_s, 1}, {u"stk"_s, 1}});
    const QString none = chapter4(u"eredmeny_nincs"_s);
    const auto texts = readBack({full, simplified, none});
    EXPECT_TRUE(matches(texts, full, u"income1_full"_s));
    EXPECT_TRUE(matches(texts, simplified, u"income1_simplified"_s));
    EXPECT_TRUE(matches(texts, none, u"income1_none"_s));
}

/// The first part's tables and sentences carry the printed chapter 41's amounts, the widest
/// ones whole.
TEST_F(RtfIncome, FirstPartAmountsEqualThePrintedChapter)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    answerChapter41();
    const QStringList printed = chapter(chapters::nyeredm1Program());
    const QString file = chapter4(u"eredmeny_osszeg"_s);
    const auto texts = readBack({file});
    const auto it = texts.find(file);
    ASSERT_NE(it, texts.end());
    EXPECT_EQ(joined(amountsIn(it->second)), joined(amountsIn(printed)));
    EXPECT_TRUE(it->second.join(u'\n').contains(u"1234567890"_s));
}

} // namespace
