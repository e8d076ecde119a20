// Chapter 5 as RTF, read back by LibreOffice.
#include "rtfdocs.h"

using namespace Qt::StringLiterals;
using rtf::Document;

namespace {

// Both fixtures share this filler, so a figure changed in it moves the golden files of the
// by-nature and the by-function test alike.
class RtfRatios : public RtfDocTest
{
protected:
    // The parse result is dereferenced at once, so v must be a literal that parses as a decimal,
    // written with a point, such as "40.5".
    static tbl::Decimal d(const char* v) { return *tbl::Decimal::parse(QString::fromLatin1(v)); }

    /// Both-years options, formula lines, and values with their signs.
    void fillRatios(int kepl)
    {
        // Only kepl varies between calls. The other fields mix zero-free pairs for two years,
        // negative values (nyt -5, ebitt -2500) and a seven-digit one (cf2t 1234567), and erteksz
        // ends in a line feed.
        fill(u"mutatok"_s,
             Row{{u"kepl"_s, kepl},
                 {u"vh"_s, 1},
                 {u"tartare"_s, d("40.5")},
                 {u"tartart"_s, d("42.25")},
                 {u"forgare"_s, d("59.5")},
                 {u"forgart"_s, d("57.75")},
                 {u"vhszov"_s, u"A befektetett eszközök aránya nőtt."_s},
                 {u"st"_s, 3},
                 {u"start"_s, d("33.333")},
                 {u"elad"_s, 1},
                 {u"eladart"_s, d("12.6")},
                 {u"eladare"_s, d("12.4")},
                 {u"lgy"_s, 1},
                 {u"lgyt"_s, d("1.3")},
                 {u"lgye"_s, d("1.1")},
                 {u"lgy1szov"_s,
                  u"A fizetőképesség még elfogadható, az előző évihez képest javult."_s},
                 {u"tl"_s, 4},
                 {u"tlt"_s, d("1.5")},
                 {u"tle"_s, d("1.2")},
                 {u"tlszov"_s, u"Nem kerül a szövegbe."_s},
                 {u"szall"_s, 1},
                 {u"szallfiz"_s, d("45")},
                 {u"vf"_s, 3},
                 {u"vft"_s, d("0.8")},
                 {u"vevszov"_s,
                  u"A vevő állományt a szállítók finanszírozzák, ami fizetési gondot jelez."_s},
                 {u"ny"_s, 1},
                 {u"nyt"_s, d("-5")},
                 {u"nyar"_s, d("10")},
                 {u"ot"_s, 1},
                 {u"otszov"_s, u"Az összes tőke jövedelmezősége 7,50% volt."_s},
                 {u"cf"_s, 3},
                 {u"cf2t"_s, 1234567},
                 {u"cf3t"_s, d("3.5")},
                 {u"cf4t"_s, d("4.25")},
                 {u"ebit"_s, 3},
                 {u"ebitt"_s, -2500},
                 {u"ebitda"_s, 1},
                 {u"ebitdat"_s, 3000},
                 {u"ebitdae"_s, 2800},
                 {u"erteksz"_s, u"Összességében a gazdálkodás stabil.\n"_s}});
    }
};

class RtfRatiosByFunction : public RtfRatios
{
protected:
    // The version letters are the only thing this fixture changes; the rows and the helpers stay
    // those of RtfRatios.
    ClientVersions versions() const override { return {u"2"_s, u"F"_s, u"B"_s}; }
};

} // namespace

TEST_F(RtfRatios, ChapterFiveByNatureWithFormulas)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    // The rows must be stored before write(), which opens the client's tables afresh and reads
    // them. The two files need different names, because both must still exist when one readBack()
    // call converts them together.
    fillRatios(2);
    // With a chapter code given, write() goes to writeChapter() and the Document argument is not
    // used.
    const QString formulas = write(Document::Notes, u"mutatok"_s, u"51"_s);
    fillRatios(1);
    const QString plain = write(Document::Notes, u"mutatok_plain"_s, u"52"_s);
    const auto texts = readBack({formulas, plain});
    EXPECT_TRUE(matches(texts, formulas, u"ratios_nature_formulas"_s));
    EXPECT_TRUE(matches(texts, plain, u"ratios_nature"_s));
}

TEST_F(RtfRatiosByFunction, ByFunctionLeavesOutTheByNatureBlocks)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    fillRatios(2);
    // These three fields are filled only for the by-function client; fillRatios() does not set
    // them.
    fill(u"mutatok"_s, Row{{u"fh"_s, 1}, {u"fht"_s, d("22.5")}, {u"fhe"_s, d("20")}});
    const QString path = write(Document::Notes, u"mutatok_f"_s, u"51"_s);
    const auto texts = readBack({path});
    EXPECT_TRUE(matches(texts, path, u"ratios_function"_s));
}

/// A group heading stands on the options chosen, also over a block that is not written: a
/// long-term indebtedness of 0, and the cash income of an income statement by function.
TEST_F(RtfRatiosByFunction, AGroupHeadingStandsOnTheOptionsChosen)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    // The current year's eladart is 0 while the previous year's is 12.4, and elad is still chosen:
    // that is the case where the heading stays and its block does not.
    fill(u"mutatok"_s, Row{{u"elad"_s, 1},
                           {u"eladart"_s, 0},
                           {u"eladare"_s, d("12.4")},
                           {u"cf"_s, 1},
                           {u"erteksz"_s, u"A mutatók megfelelőek."_s}});
    const QString file = write(Document::Notes, u"fejcim"_s, u"51"_s);
    const auto texts = readBack({file});
    // Stops here if the file gave no lines, since at() would throw on a missing key.
    ASSERT_TRUE(texts.count(file));
    const QStringList& lines = texts.at(file);
    // This sentence comes from erteksz. Finding it shows that the chapter's text was read back, so
    // the two negative checks below cannot pass on an empty result.
    EXPECT_TRUE(lines.contains(u"A mutatók megfelelőek."_s)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(u"Vagyoni helyzet mutatószámai"_s));
    EXPECT_TRUE(lines.contains(u"A jövedelmezőség mutatói"_s));
    // The list's own contains() compares whole lines; joining them first lets the search find the
    // word inside a longer sentence.
    EXPECT_FALSE(lines.join(u' ').contains(u"eladósodottság"_s));
    EXPECT_FALSE(lines.join(u' ').contains(u"pénzjövedelem"_s));
}
