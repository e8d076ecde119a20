// Which print lines the pages keep together, by the kinds of lines the chapters write.

#include "printing/pagekeep.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using printing::PageLine;

/// A line of section `cskod`; "H:" before the text makes it a header line.
PageLine line(const QString& cskod, const QString& text)
{
    // The two marker characters are cut off and the rest passes through untouched, so a header's
    // leading blanks reach the function as the chapters write them. The true marks the line as a
    // header; no kind of line is guessed from its text here.
    if (text.startsWith(u"H:"_s))
        return {cskod, text.mid(2), true};
    return {cskod, text, false};
}

/// A paragraph of two lines that the justifier widened: the first fills the width.
const QString kWide =
    u"Belföldi   szállítók   határidőn   túli  nyitott  számlái  a  mérlegkészítés"_s;

// Runs keptWithNext over small invented pages and compares the whole vector, one count for each
// input line. A count says how many of the lines right below must stay on the same page, blank
// lines included; 0 leaves the line free.
TEST(PageKeep, EachKindOfLineKeepsWhatItHeads)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, QString>> lines; ///< section, text
        std::vector<int> keep;
    };
    const Case cases[] = {
        {"a title over a sentence, blank lines between",
         {{"1", u"Vevői követelések"_s},
          {"1", u""_s},
          {"2", u"A vevők listáját csatoljuk."_s},
          {"2", u"Egyeztettük."_s},
          {"2", u"Harmadik sor."_s}},
         {3, 0, 0, 0, 0}},
        {"sentences keep nothing",
         {{"1", u"Vevői követelés nincs."_s}, {"1", u""_s}, {"1", u"Szállítói nincs."_s}},
         {0, 0, 0}},
        {"a title that nothing follows keeps nothing", {{"1", u"Valós értéken"_s}}, {0}},
        {"a spaced title over a memo in the same section",
         {{"1", u"   S z á m v i t e l i   p o l i t i k a"_s},
          {"1", u""_s},
          {"1", u""_s},
          {"2", u"Első cél."_s},
          {"2", u"Második cél."_s}},
         {4, 0, 0, 0, 0}},
        {"a title of two lines wrapped by the justifier",
         {{"1", kWide}, {"1", u"időpontjában:"_s}, {"2", u"Első."_s}, {"2", u"Második."_s}},
         {3, 2, 0, 0}},
        {"a line ending in a colon inside a paragraph",
         {{"1", u"A társaság 8 év alatt írja le."_s},
          {"1", u"Ennek indoka:"_s},
          {"1", u"a gép élettartama."_s},
          {"1", u"Vége."_s}},
         {0, 2, 0, 0}},
        {"a widened line ending in a colon goes on in its paragraph",
         {{"1", QString(74, u'x') + u" :"_s}, {"1", u"folytatás."_s}, {"1", u"vége."_s}},
         {0, 0, 0}},
        {"a table's header lines go with its first row",
         {{"1", u"H:   Megnevezés"_s}, {"1", u"H:==========="_s}, {"1", u"Gép   100"_s}},
         {2, 1, 0}},
        {"a sentence right above a table is its title",
         {{"1", u"A jegyzett tőke változása."_s},
          {"1", u""_s},
          {"2", u"H:   Jogcím"_s},
          {"2", u"H:======"_s},
          {"2", u"Alaptőke  100"_s}},
         {4, 0, 2, 1, 0}},
        {"a heading over a list's title over its table",
         {{"1", u"Vevői követelések"_s},
          {"2", u"Belföldi vevők számlái:"_s},
          {"3", u"H:   Vevő"_s},
          {"3", u"H:====="_s},
          {"3", u"Alfa  10"_s}},
         {4, 3, 2, 1, 0}},
        {"a total line of single digits is no spaced title",
         {{"1", u"H:  Név   Összeg"_s},
          {"1", u"Gép   0"_s},
          {"1", u"======"_s},
          {"1", u"Ö s s z e s e n   0"_s},
          {"1", u""_s},
          {"2", u"Második."_s},
          {"2", u"Harmadik."_s}},
         {1, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PageLine> lines;
        for (const auto& [cskod, text] : c.lines)
            lines.push_back(line(QString::fromLatin1(cskod), text));
        // Comparing whole vectors also fails when the result has more or fewer counts than there
        // are lines.
        EXPECT_EQ(printing::keptWithNext(lines), c.keep);
    }
}

} // namespace
