#include "chapters/frame/textkit.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace chapters::textkit;

namespace {

/// One meaning of a blank memo for every text: nothing but blanks and line ends (a lone line
/// feed included) holds no text; anything else prints as stored, its end trimmed.
TEST(TextKit, MemoHoldsTextOnlyWithSomethingButBlanksAndLineEnds)
{
    struct Case
    {
        QString stored;
        QString printed;
    };
    const Case cases[] = {
        {u""_s, u""_s},
        {u"   "_s, u""_s},
        {u"\n"_s, u""_s},
        {u"  \n  "_s, u""_s},
        {u"\r\n  \r\n"_s, u""_s},
        {u"Szöveg  \r\n  \r\n"_s, u"Szöveg"_s},
        {u"  Első\r\n\r\nMásodik \n"_s, u"  Első\r\n\r\nMásodik"_s},
        {u"\tx"_s, u"\tx"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(memoText(c.stored), c.printed) << c.stored.toStdString();
}

TEST(TextKit, PlacedTextsStartAtTheirColumns)
{
    EXPECT_EQ(placed({{3, u"ab"_s}, {8, u"c"_s}}), u"  ab   c"_s);
    EXPECT_EQ(placed({{1, u"abc"_s}}), u"abc"_s);
    EXPECT_EQ(placed({{5, u" "_s}}), u""_s);
}

/// A cell continues a long text on as many lines as it needs: nothing typed is lost.
TEST(TextKit, CellContinuesALongTextWholly)
{
    const QString text = u"egy kettő három négy öt hat hét nyolc kilenc tíz"_s;
    const QStringList lines = cell(text, 6);
    EXPECT_GT(lines.size(), 4);
    for (const QString& l : lines)
        EXPECT_EQ(l.size(), 6) << l.toStdString();
    EXPECT_EQ(lines.join(u' ').simplified(), text);
    EXPECT_EQ(cell(u""_s, 4), QStringList{u"    "_s});
}

/// Amounts widen rather than lose a digit; centring leaves a longer text whole.
TEST(TextKit, AmountsAndCentringNeverCut)
{
    EXPECT_EQ(plain(tbl::Decimal(-1234567), 5), u"-1234567"_s);
    EXPECT_EQ(grouped(tbl::Decimal(1234567), 12), u"   1.234.567"_s);
    EXPECT_EQ(twoDecimals(tbl::Decimal(3), 6), u"  3,00"_s);
    EXPECT_EQ(centred(u"Név"_s, 8), u"  Név   "_s);
    EXPECT_EQ(centred(u"Hosszú név"_s, 4), u"Hosszú név"_s);
}

} // namespace
