#include "chapters/ratios/nymut2.h"
#include "platform/text/numberformat.h"
#include "ratiotest.h"

using namespace Qt::StringLiterals;

namespace {

const QString heading = u"A   j ö v e d e l m e z ő s é g   m u t a t ó i"_s;

class Nymut2 : public RatioChapterTest
{
protected:
    QStringList chapter() { return RatioChapterTest::chapter(chapters::nymut2Program()); }

    /// The chapter as running text, blanks squeezed, for sentences that justification widens.
    QString squeezed() { return chapter().join(u' ').simplified(); }
};

TEST_F(Nymut2, EveryBlockLeftOutAndNoEvaluationPrintsNothing)
{
    values52();
    ratios({{u"erteksz"_s, u"  \r\n"_s}});
    EXPECT_TRUE(matchesGolden(chapter(), golden("52_alap.txt")));
    // The section of two line ends is still written, so the chapter's old text is gone.
    EXPECT_EQ(sectionCodes(u"52"_s), QStringList{u"5201101"_s});
}

TEST_F(Nymut2, ByNatureWithoutProductionValuesTheHeadingOpensThisChapter)
{
    values52();
    options(blocks52(), 1);
    EXPECT_TRUE(matchesGolden(chapter(), golden("52_termeszetes.txt")));
}

TEST_F(Nymut2, ByNatureWithProductionValuesChapter51HasTheHeading)
{
    values52();
    options(blocks52(), 1);
    ratios({{u"kepl"_s, 2}, {u"nt"_s, 1}, {u"nyt"_s, 5}, {u"nyar"_s, -10}});
    EXPECT_TRUE(matchesGolden(chapter(), golden("52_keplet_a.txt")));
    ratios({{u"nt"_s, 3}});
    EXPECT_FALSE(chapter().contains(heading));
}

TEST_F(Nymut2, ByFunctionTheCoverageAndOverheadBlocksInTheLettersOfVersionB)
{
    values52();
    options(blocks52(), 1);
    ratios({{u"kepl"_s, 2},
            {u"nt"_s, 1},
            {u"ny"_s, 3},
            {u"ir"_s, 3},
            {u"roe"_s, 3},
            {u"ebit"_s, 3},
            {u"stjszov"_s, u""_s},
            {u"nyt"_s, 8}});
    versions("B", "F");
    EXPECT_TRUE(matchesGolden(chapter(), golden("52_funkcio_b.txt")));
}

TEST_F(Nymut2, CurrentYearOnlyWithFormulas)
{
    values52();
    options(blocks52(), 3);
    options({"eszk", "keszl", "toke", "ot", "stj", "aj", "bj", "ebit"}, 2);
    ratios({{u"kepl"_s, 2}, {u"erteksz"_s, u""_s}});
    EXPECT_TRUE(matchesGolden(chapter(), golden("52_targyev.txt")));
}

TEST_F(Nymut2, MicroIncomeStatementKeepsTheHeadingThatChapter51CannotWrite)
{
    // A production-value option left at 1 from an income statement by nature: chapter 51
    // writes no heading for a micro income statement, so this chapter does.
    values52();
    ratios({{u"nt"_s, 1}, {u"ebit"_s, 3}, {u"cf"_s, 1}, {u"fh"_s, 1}, {u"bj"_s, 1}});
    versions("M", "M");
    EXPECT_TRUE(matchesGolden(chapter(), golden("52_mikro.txt")));
}

/// The heading goes with the blocks chosen: the cash income and the return on investments
/// count with any income statement, though only one by nature prints them; the EBITDA and
/// the coverage blocks count only with the version that prints them.
TEST_F(Nymut2, TheHeadingComesWithAChosenBlock)
{
    struct Case
    {
        const char* emod16;
        Row answers;
        bool heading;
    };
    const Case cases[] = {
        {"O", {{u"toke"_s, 1}}, true},
        {"O", {{u"ebitda"_s, 3}}, true},
        {"O", {{u"cf"_s, 3}}, true},
        {"O", {{u"bj"_s, 1}}, true},
        {"O", {{u"bj"_s, 1}, {u"bjszov"_s, u" "_s}}, false},
        {"O", {{u"ot"_s, 1}, {u"otszov"_s, u"\r\n"_s}}, false},
        {"O", {{u"fh"_s, 1}, {u"ir"_s, 3}}, false},
        {"O", {{u"keszl"_s, 3}}, false}, // one current-year figure: 1 or 2 only
        {"F", {{u"fh"_s, 3}}, true},
        {"F", {{u"ebitda"_s, 1}}, false},
        {"F", {{u"cf"_s, 1}}, true},
        {"F", {{u"bj"_s, 1}}, true},
        {"M", {{u"fh"_s, 1}, {u"ir"_s, 3}, {u"ebitda"_s, 3}}, false},
        {"M", {{u"cf"_s, 3}}, true},
        {"M", {{u"roa"_s, 3}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.emod16) + " " + c.answers.front().first.toStdString());
        values52();
        options(blocks52(), 2);
        ratios(c.answers);
        versions("A", c.emod16);
        EXPECT_EQ(chapter().contains(heading), c.heading);
    }
}

TEST_F(Nymut2, ReturnOnSalesComparedWithThePreviousYear)
{
    struct Case
    {
        const char* nyt;
        const char* nyar;
        QString comparison; // empty: none
    };
    const QString change = u"A mutató értéke az előző évihez képest "_s;
    const Case cases[] = {
        {"12", "10", change + u"20,00%-kal növekedett."_s},
        {"5", "-10", change + u"150,00%-kal növekedett."_s},
        {"8", "10", change + u"20,00%-kal csökkent."_s},
        {"-3.5", "-2", change + u"75,00%-kal csökkent."_s},
        {"1", "3", change + u"66,67%-kal csökkent."_s},
        {"10.01", "10.01", change + u"nem változott."_s},
        {"12", "0", {}},
        {"0", "10", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nyt) + " / " + c.nyar);
        values52();
        ratios({{u"ny"_s, 1}, {u"nyt"_s, dec(c.nyt)}, {u"nyar"_s, dec(c.nyar)}});
        const QString text = squeezed();
        const QString sentence = u"az előző évben "_s +
                                 text::formatNumber(dec(c.nyar), 2, text::Grouping::None) +
                                 u"% volt. "_s + c.comparison;
        EXPECT_TRUE(text.contains(sentence.trimmed() + u" A társaság"_s)) << text.toStdString();
    }
}

TEST_F(Nymut2, AReturnSentenceLeftEmptyPrintsNotEvenItsFormula)
{
    values52();
    ratios({{u"kepl"_s, 2}, {u"ot"_s, 1}, {u"otszov"_s, u"  "_s}, {u"erteksz"_s, u""_s}});
    EXPECT_TRUE(chapter().isEmpty());
}

TEST(RelativeChange, RoundsTheExactQuotientToTwoDecimals)
{
    using tbl::Decimal;
    const auto d = [](const char* v) { return *Decimal::parse(QString::fromLatin1(v)); };
    EXPECT_EQ(chapters::relativeChange(d("12"), d("10")), d("20"));
    EXPECT_EQ(chapters::relativeChange(d("5"), d("-10")), d("150"));
    EXPECT_EQ(chapters::relativeChange(d("0.01"), d("0.03")), d("66.67"));
    EXPECT_EQ(chapters::relativeChange(d("3.01"), d("6.02")), d("50"));
    // 1/8 is 0,125 exactly: no rounding on the way.
    EXPECT_EQ(chapters::relativeChange(d("9"), d("8")), d("12.5"));
    // 49,504950...: a quotient first rounded to four places (49,5050) would end in 51.
    EXPECT_EQ(chapters::relativeChange(d("0.51"), d("1.01")), d("49.5"));
    EXPECT_EQ(chapters::relativeChange(d("7"), d("0")), Decimal());
    EXPECT_EQ(chapters::relativeChange(d("9999999.99"), d("0.01")), d("99999999800"));
}

} // namespace
