/*
 * Checks the conversion between Decimal amounts and their text, with a point between groups of
 * three digits and a comma before the decimals. The numbers in the tables go through dec(), which
 * reads plain text with a decimal point, so they do not depend on the formatter and parser under
 * test. formatNumber gives text of free length, formatAmount and deci fit it to a column, and
 * parseAmount goes the other way; the last test joins both directions.
 */
#include "platform/text/numberformat.h"

#include "printers.h"

#include <gtest/gtest.h>

using tbl::Decimal;
using text::Grouping;

namespace {

// Text that does not parse records a failure naming it and yields a default Decimal, so the
// calling test runs on but still fails.
Decimal dec(const char* plain)
{
    const auto d = Decimal::parse(QString::fromLatin1(plain));
    EXPECT_TRUE(d.has_value()) << plain;
    return d.value_or(Decimal());
}

} // namespace

TEST(NumberFormat, GroupedAndPlainText)
{
    struct Case
    {
        const char* value;
        int decimals;
        Grouping grouping;
        const char* expected;
    };
    // The sign takes no part in the grouping: -123456 has six digits and becomes -123.456, with no
    // point straight after the minus. The decimals asked for are always written out, so 12.5 with
    // four of them is padded to 12,5000.
    const Case cases[] = {
        {"1234567.89", 2, Grouping::Thousands, "1.234.567,89"},
        {"-0.5", 2, Grouping::Thousands, "-0,50"},
        {"0", 0, Grouping::Thousands, "0"},
        {"0", 2, Grouping::Thousands, "0,00"},
        {"999", 0, Grouping::Thousands, "999"},
        {"1000", 0, Grouping::Thousands, "1.000"},
        {"100000", 0, Grouping::Thousands, "100.000"},
        {"-123456", 0, Grouping::Thousands, "-123.456"},
        {"-1234567", 0, Grouping::Thousands, "-1.234.567"},
        {"1234567.89", 2, Grouping::None, "1234567,89"},
        {"-1234567", 0, Grouping::None, "-1234567"},
        {"12.5", 4, Grouping::None, "12,5000"},
        {"922337203685477.5807", 4, Grouping::Thousands, "922.337.203.685.477,5807"},
        // halves go away from zero, on both sides of it
        {"1234.6", 0, Grouping::Thousands, "1.235"},
        {"2.5", 0, Grouping::Thousands, "3"},
        {"-2.5", 0, Grouping::Thousands, "-3"},
        {"2.4999", 0, Grouping::Thousands, "2"},
        {"0.125", 2, Grouping::Thousands, "0,13"},
        {"-0.125", 2, Grouping::Thousands, "-0,13"},
        {"999.5", 0, Grouping::Thousands, "1.000"},
        {"-0.5", 0, Grouping::Thousands, "-1"},
        // what rounds to zero carries no sign
        {"-0.4", 0, Grouping::Thousands, "0"},
        {"-0.004", 2, Grouping::Thousands, "0,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(text::formatNumber(dec(c.value), c.decimals, c.grouping),
                  QString::fromLatin1(c.expected));
    }
}

TEST(NumberFormat, RightAlignedToWidthWithAsterisksOnOverflow)
{
    struct Case
    {
        const char* value;
        int width;
        int decimals;
        const char* expected;
    };
    // The width counts the sign, the points and the comma too: -1.234.567 is ten characters, so 13
    // leaves three blanks and 9 is too narrow. 99999.5 rounds to 100.000, which is seven
    // characters and no longer fits in 6.
    const Case cases[] = {
        {"-1234567", 13, 0, "   -1.234.567"},
        {"999", 5, 0, "  999"},
        {"1000", 5, 0, "1.000"},
        {"0", 4, 0, "   0"},
        {"1234.6", 8, 0, "   1.235"},
        {"999999999", 11, 0, "999.999.999"},
        {"-0.5", 6, 2, " -0,50"},
        {"1234567.89", 12, 2, "1.234.567,89"},
        // too wide: the whole width of asterisks, never a number with digits cut off
        {"-1234567", 9, 0, "*********"},
        {"1000000000", 11, 0, "***********"},
        {"1234567.89", 11, 2, "***********"},
        {"99999.5", 6, 0, "******"}, // the rounding makes it one digit wider
        {"5", 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " in " + std::to_string(c.width));
        const QString s = text::formatAmount(dec(c.value), c.width, c.decimals);
        EXPECT_EQ(s, QString::fromLatin1(c.expected));
        // The column is filled exactly in each case, overflow and zero width included, so whatever
        // is printed after it keeps its place.
        EXPECT_EQ(s.size(), c.width);
    }
}

TEST(NumberFormat, DeciIsTheWholeGroupedColumnForm)
{
    EXPECT_EQ(text::deci(dec("-1234567"), 13), QStringLiteral("   -1.234.567"));
    EXPECT_EQ(text::deci(dec("1234.6"), 8), QStringLiteral("   1.235"));
    // Rounded away from zero first and padded afterwards: -1.235 is six characters, which leaves
    // four blanks in ten.
    EXPECT_EQ(text::deci(dec("-1234.5"), 10), QStringLiteral("    -1.235"));
    EXPECT_EQ(text::deci(dec("0"), 4), QStringLiteral("   0"));
    EXPECT_EQ(text::deci(dec("-1234567"), 9), QStringLiteral("*********"));
    // Without a length, fromUtf16 reads up to a terminating null, so the constant has to end with
    // one. The leading blank is part of the suffix.
    EXPECT_EQ(QString::fromUtf16(text::kCurrencySuffix), QStringLiteral(" Ft"));
}

TEST(NumberFormat, ParsesTypedAmounts)
{
    struct Case
    {
        // UTF-16, because some rows hold characters outside Latin-1, such as U+2212 and U+202F.
        const char16_t* typed;
        const char* expected;
    };
    // Plain, non-breaking and narrow blanks separate groups as the point does, and U+2212 counts
    // as a minus. Blank text is zero and not a refusal. A fifth decimal is rounded away from zero
    // at the half: 0,12345 gives 0.1235 and -0,00005 gives -0.0001.
    const Case cases[] = {
        {u"1.234.567", "1234567"},
        {u"-12", "-12"},
        {u"1 234,5", "1234.5"},
        {u"1.234.567,89", "1234567.89"},
        {u"-0,50", "-0.5"},
        {u"0", "0"},
        {u"", "0"},
        {u"   ", "0"},
        {u"  42  ", "42"},
        {u"+7", "7"},
        {u"- 7", "-7"},
        {u"\u22127", "-7"},
        {u"1\u00A0234\u00A0567", "1234567"},
        {u"1\u202F234", "1234"},
        {u"1234567", "1234567"},
        {u"1.000", "1000"},
        {u",5", "0.5"},
        {u"-,5", "-0.5"},
        {u"5,", "5"},
        {u"0,12345", "0.1235"},
        {u"-0,00005", "-0.0001"},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        const auto parsed = text::parseAmount(typed);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, dec(c.expected));
    }
}

TEST(NumberFormat, RefusesWhatIsNoAmount)
{
    // Once a separator is used, each group after the first needs exactly three digits, which rules
    // out 1.23 as well as 1 2, and no point may follow the comma. The twenty nines are well formed
    // and are refused for their size.
    const char16_t* refused[] = {
        u"12.5", // a point is a group separator, never a decimal point
        u"1.23", u"1.2345", u"1234.567", u"1..234",  u".123", u"1.",
        u"1 2",  u"12,3,4", u"1,2.3",    u"1,234.5", u"abc",  u"12a",
        u"-",    u",",      u"--1",      u"1-",      u"1e5",  u"99999999999999999999",
        u"١٢", // digits of another script
    };
    for (const char16_t* r : refused) {
        const QString typed = QString::fromUtf16(r);
        SCOPED_TRACE(typed.toStdString());
        EXPECT_FALSE(text::parseAmount(typed).has_value());
    }
}

TEST(NumberFormat, FormattedAmountsReadBack)
{
    for (const char* v : {"0", "-0.5", "1234567.89", "-999999999", "1000.01", "0.0001"}) {
        SCOPED_TRACE(v);
        // Four decimals carry 0.0001 without loss; with two it would be written as 0,00 and read
        // back as zero.
        EXPECT_EQ(text::parseAmount(text::formatNumber(dec(v), 4)), dec(v));
        EXPECT_EQ(text::parseAmount(text::formatAmount(dec(v), 20, 4)), dec(v));
    }
}
