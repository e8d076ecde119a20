/*
 * Checks the printed text of chapter 51 by storing ratios, options and statement versions for a
 * client, running the chapter's program and comparing the lines that come out. Tests of the whole
 * chapter compare with golden texts, while those on single blocks spell out the expected lines and
 * go through body(), which strips the title. Stored answers have to be in place before chapter()
 * or body() is called, since that call produces the text. Where helpers set the same option twice,
 * the later call decides.
 */
#include "chapters/ratios/nymut1.h"
#include "ratiotest.h"

using namespace Qt::StringLiterals;

namespace {

// Binds the shared ratio fixture to this chapter's program, so the tests state only data and
// expected lines.
class Nymut1 : public RatioChapterTest
{
protected:
    QStringList chapter() { return RatioChapterTest::chapter(chapters::nymut1Program()); }

    /// The lines the chapter prints after its title and its two empty lines.
    QStringList body()
    {
        // The chapter runs once and its lines are reused. The expectations don't stop the test,
        // but value(2) and mid(3) yield an empty string and an empty list when fewer lines come
        // back, so short output fails without an invalid access.
        const QStringList lines = chapter();
        EXPECT_GE(lines.size(), 3);
        EXPECT_EQ(lines.value(2), QString(26, u' ') + u"M u t a t ó s z á m o k"_s);
        return lines.mid(3);
    }
};

TEST_F(Nymut1, EveryBlockLeftOutPrintsTheTitleAlone)
{
    values51();
    EXPECT_TRUE(matchesGolden(chapter(), golden("51_alap.txt")));
    // Comparing the whole list also fails on an additional section, which the printed text alone
    // might not reveal.
    EXPECT_EQ(sectionCodes(u"51"_s), QStringList{u"5101101"_s});
}

TEST_F(Nymut1, EveryBlockOfBothYearsWithItsEvaluation)
{
    values51();
    options(blocks51(), 1);
    EXPECT_TRUE(matchesGolden(chapter(), golden("51_teljes.txt")));
}

// Same values and options as the full chapter; only kepl changes, to 2, which brings in the
// formula labels.
TEST_F(Nymut1, FormulaLabelsInTheLettersOfVersionA)
{
    values51();
    options(blocks51(), 1);
    ratios({{u"kepl"_s, 2}});
    EXPECT_TRUE(matchesGolden(chapter(), golden("51_keplet_a.txt")));
}

TEST_F(Nymut1, ByFunctionWithVersionBNeitherDebtRepaymentNorProductionValues)
{
    values51();
    options(blocks51(), 1);
    ratios({{u"kepl"_s, 2}});
    versions("B", "F");
    EXPECT_TRUE(matchesGolden(chapter(), golden("51_keplet_b_funkcio.txt")));
}

TEST_F(Nymut1, MicroVersionsTakeTheOtherLettersAndNoSupplierDaysLabel)
{
    values51();
    options(blocks51(), 1);
    ratios({{u"kepl"_s, 2}});
    versions("M", "M");
    EXPECT_TRUE(matchesGolden(chapter(), golden("51_keplet_mikro.txt")));
}

TEST_F(Nymut1, CurrentYearOnlyKeepsTheQuickRatioLiquidityAndCustomerSentences)
{
    values51();
    // The order matters: 3 goes to the whole chapter first, then the next call puts itm, vev and
    // szall at 2.
    options(blocks51(), 3);
    options({"itm", "vev", "szall"}, 2);
    ratios({{u"lgyt"_s, dec("1.2")},
            {u"lgy1szov"_s, u"A fizetőképesség még elfogadható. "_s},
            {u"tlt"_s, dec("0.95")},
            {u"tlszov"_s, u"A fenti mutatók alapján elmondható, hogy társaságunk likviditása "
                          u"nem megfelelő, mert fizetési kötelezettségeinek hosszabb távon sem "
                          u"tud eleget tenni."_s}});
    EXPECT_TRUE(matchesGolden(chapter(), golden("51_targyev.txt")));
}

TEST_F(Nymut1, BothYearsWithoutTheEvaluationSentences)
{
    values51();
    // Option 4 prints both years but keeps the evaluation sentence out.
    options({"vh", "lgy", "tl", "vf"}, 4);
    EXPECT_TRUE(matchesGolden(chapter(), golden("51_magyarazat_nelkul.txt")));
}

TEST_F(Nymut1, LongTermIndebtednessComparedOnTheStoredValues)
{
    const QString heading = u"V a g y o n i   h e l y z e t   m u t a t ó s z á m a i"_s;
    struct Case
    {
        const char* eladart;
        const char* eladare;
        int option;
        QStringList printed; // after the title
    };
    // Percentages print as whole numbers with halves rounded away from zero: 12.35 gives 12%, 9.6
    // gives 10% and -12.5 gives -13%. The double blanks come from justification: a sentence that
    // wraps has its first line widened to 76 characters, while its last line, or a sentence
    // fitting on one line, keeps single blanks.
    const Case cases[] = {
        {"12.35",
         "12.35",
         1,
         {u""_s, u""_s, heading, u""_s,
          u"A  hosszú  távú  eladósodottság  12%.  Tárgyévben az előző évihez képest nem"_s,
          u"változott."_s}},
        {"9.6",
         "12.35",
         1,
         {u""_s, u""_s, heading, u""_s,
          u"A  hosszú  távú  eladósodottság  10%.  Tárgyévben  az  előző  évihez  képest"_s,
          u"csökkent."_s}},
        // Without a previous value there is nothing to compare with.
        {"-12.5", "0", 1, {u""_s, u""_s, heading, u""_s, u"A hosszú távú eladósodottság -13%."_s}},
        {"12.4",
         "12.35",
         3,
         {u""_s, u""_s, heading, u""_s, u"A hosszú távú eladósodottság 12%."_s}},
        // Without a current value the block is left out, the heading is still written.
        {"0", "12.35", 1, {u""_s, u""_s, heading}},
        {"0", "0", 3, {u""_s, u""_s, heading}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.eladart) + " / " + c.eladare + " option " +
                     std::to_string(c.option));
        // Each case writes all three fields, so no result depends on the case before it.
        ratios({{u"elad"_s, c.option},
                {u"eladart"_s, dec(c.eladart)},
                {u"eladare"_s, dec(c.eladare)}});
        EXPECT_EQ(body().join(u'\n').toStdString(), c.printed.join(u'\n').toStdString());
    }
}

TEST_F(Nymut1, QuickRatioOfTheCurrentYearWithoutItsSentenceEndsWithOneLineEnd)
{
    values51();
    // A sentence of only blanks and a line end counts as empty. The cash ratio's line must then
    // follow directly, with no blank line between.
    ratios({{u"lgy"_s, 3}, {u"klr"_s, 1}, {u"lgy1szov"_s, u" \r\n"_s}});
    const QStringList expected{
        u""_s,
        u""_s,
        u"P é n z ü g y i   h e l y z e t    m u t a t ó s z á m a i"_s,
        u""_s,
        u"A likviditási gyorsráta értéke 1,65."_s,
        u"A készpénz likviditási ráta tárgyévben 0,45, előző évben 0,30 volt."_s};
    EXPECT_EQ(body().join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST_F(Nymut1, ADebtRepaymentOptionLeftFromAnotherVersionStillOpensTheFinancialHeading)
{
    // The heading looks at the options alone; the block itself exists only by nature.
    values51();
    // The second argument selects the income statement by function, under which neither block
    // chosen below prints a line, so the heading stands alone.
    versions("A", "F");
    ratios({{u"avk"_s, 1}, {u"nt"_s, 1}});
    const QStringList expected{u""_s, u""_s,
                               u"P é n z ü g y i   h e l y z e t    m u t a t ó s z á m a i"_s};
    EXPECT_EQ(body().join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST_F(Nymut1, AValueNotComputedIsNeverPrinted)
{
    struct Case
    {
        const char* block;
        int option;
        // Field names separated by blanks, stored in nemszamolt; "lrt lre" marks both the current
        // and the previous year of lr.
        const char* notComputed;
        QStringList printed; // the lines of the block after the financial heading
    };
    const Case cases[] = {
        // Without a previous value the current year alone; option 4 keeps its sentence out.
        {"lgy", 4, "lgye", {u"A likviditási gyorsráta értéke 1,65."_s}},
        {"tl", 4, "tle", {u"A teljes likviditási mutató értéke 1,30."_s}},
        {"lr", 1, "lre", {u"A likviditási ráta értéke 1,85."_s}},
        // Without a current value nothing, whatever the option.
        {"lr", 1, "lrt lre", {}},
        {"vf", 3, "vft", {}},
    };
    const QString heading = u"P é n z ü g y i   h e l y z e t    m u t a t ó s z á m a i"_s;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.block) + " " + c.notComputed);
        values51();
        // This has to precede the call below: it sets the blocks to 2, leaving them out, and then
        // only the case's own block is switched on.
        options(blocks51(), 2);
        ratios({{QString::fromLatin1(c.block), c.option},
                {u"nemszamolt"_s, QString::fromLatin1(c.notComputed)}});
        // The heading is expected even when the block prints nothing; the blank line after it
        // belongs to the block. For lr with option 1 and lre not computed, the heading, a blank
        // line and the current year's 1,85 remain.
        QStringList expected{u""_s, u""_s, heading};
        if (!c.printed.isEmpty())
            expected += QStringList{u""_s} + c.printed;
        // Empty lines at the end are dropped before comparing, so this test doesn't pin how many
        // line ends a block leaves behind.
        QStringList printed = body();
        while (!printed.isEmpty() && printed.last().isEmpty())
            printed.removeLast();
        EXPECT_EQ(printed.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
    }
}

} // namespace
