/*
 * Checks the fixed-point number type and the value type that wraps it. A Decimal is a whole number
 * of ten-thousandths, so 1 is held as raw 10000, and rounding goes half away from zero. The tests
 * turn text into numbers through dec() and compare either the raw count or the text written back.
 */
#include "platform/table/decimal.h"
#include "platform/table/value.h"

#include <gtest/gtest.h>

using tbl::Decimal;

namespace {

// A text that does not parse fails the test but yields zero, so the remaining checks still run.
Decimal dec(const char* text)
{
    const auto d = Decimal::parse(QString::fromUtf8(text));
    EXPECT_TRUE(d.has_value()) << text;
    return d.value_or(Decimal());
}

TEST(Decimal, ParsesPlainTextWithPointOrComma)
{
    struct Case
    {
        const char* text;
        std::int64_t raw;
    };
    // Four decimals are kept and the fifth rounds: 1.23456 gives 12346, -1.23455 gives -12346, and
    // 0.00004 disappears.
    const Case cases[] = {
        {"0", 0},           {"-1234.5", -12345000}, {"1234,5", 12345000}, {"  12 ", 120000},
        {"+3", 30000},      {".5", 5000},           {"-0.00005", -1},     {"0.00004", 0},
        {"1.23456", 12346}, {"-1.23455", -12346},   {"7.", 70000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dec(c.text).raw(), c.raw) << c.text;
}

TEST(Decimal, RefusesWhatIsNoNumber)
{
    // Blanks around a number are accepted, but not inside it, and so are neither grouping marks,
    // exponents nor a sign or point without digits.
    for (const char* text : {"", " ", "-", "1.234,56", "12a", "1 000", ".", "--1", "1e5"})
        EXPECT_FALSE(Decimal::parse(QString::fromUtf8(text)).has_value()) << text;
}

TEST(Decimal, RoundsHalfAwayFromZero)
{
    struct Case
    {
        const char* value;
        int decimals;
        const char* expected;
    };
    // A carry may lengthen the text, as 99.95 to one decimal gives 100.0. A negative that rounds
    // to zero loses its sign.
    const Case cases[] = {
        {"1.005", 2, "1.01"}, {"-1.005", 2, "-1.01"},    {"1.0049", 2, "1.00"},
        {"2.5", 0, "3"},      {"-2.5", 0, "-3"},         {"-0.4", 0, "0"},
        {"0.125", 2, "0.13"}, {"12.3456", 4, "12.3456"}, {"99.95", 1, "100.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dec(c.value).toString(c.decimals), QString::fromUtf8(c.expected))
            << c.value << " to " << c.decimals;
    EXPECT_EQ(dec("2.5").toInt64(), 3);
    EXPECT_EQ(dec("-2.5").toInt64(), -3);
}

TEST(Decimal, ShortestText)
{
    EXPECT_EQ(dec("1234.50").toString(), "1234.5");
    EXPECT_EQ(Decimal(12).toString(), "12");
    EXPECT_EQ(dec("-0.25").toString(), "-0.25");
    EXPECT_EQ(Decimal().toString(), "0");
    EXPECT_EQ(Decimal::fromRaw(1).toString(), "0.0001");
}

TEST(Decimal, WidthOfAFieldAsStrCountsIt)
{
    struct Case
    {
        const char* value;
        int width;
        int decimals;
        bool fits;
    };
    // The sign and the point take up width: -0.5 with two decimals is "-0.50", five characters for
    // a width of 4. Rounding comes before counting, so 999.995 becomes 1000.00 and no longer fits
    // 6.
    const Case cases[] = {
        {"1234567890", 9, 0, false}, {"123456789", 9, 0, true}, {"-99999999", 9, 0, true},
        {"-100000000", 9, 0, false}, {"0.5", 4, 2, true},       {"-0.5", 4, 2, false},
        {"999.995", 6, 2, false},    {"999.994", 6, 2, true},   {"0", 1, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dec(c.value).fits(c.width, c.decimals), c.fits)
            << c.value << " in " << c.width << "," << c.decimals;
}

// In the last check the raw factors are 1234567890123400 and 1000000. Their product is about
// 1.2e21, beyond the 9.2e18 of a signed 64-bit integer, although the scaled result fits.
TEST(Decimal, ProductAndQuotientAreRoundedAndExact)
{
    EXPECT_EQ((dec("0.1") + dec("0.2")).toString(), "0.3");
    EXPECT_EQ((dec("1.5") * dec("1.5")).toString(), "2.25");
    EXPECT_EQ((dec("0.0001") * dec("0.5")).raw(), 1);   // 0.00005 up
    EXPECT_EQ((dec("-0.0001") * dec("0.5")).raw(), -1); // and away from zero
    EXPECT_EQ((Decimal(2) / Decimal(3)).toString(), "0.6667");
    EXPECT_EQ((Decimal(-2) / Decimal(3)).toString(), "-0.6667");
    // Dividing by zero yields zero instead of an error.
    EXPECT_EQ((Decimal(5) / Decimal()).toString(), "0");
    // Large amounts multiply without passing through double or overflowing.
    EXPECT_EQ((dec("123456789012.34") * Decimal(100)).toString(), "12345678901234");
}

TEST(Value, ConversionsAreLenient)
{
    using tbl::Value;
    EXPECT_EQ(Value().toString(), "");
    // Conversions that cannot succeed give the target type's blank: zero, an invalid date or
    // false.
    EXPECT_EQ(Value().toDecimal(), Decimal());
    EXPECT_FALSE(Value().toDate().isValid());
    EXPECT_FALSE(Value().toBool());
    EXPECT_EQ(Value("12,5").toDecimal(), dec("12.5"));
    EXPECT_EQ(Value("nonsense").toDecimal(), Decimal());
    EXPECT_EQ(Value(QDate(2023, 12, 31)).toString(), "20231231");
    EXPECT_EQ(Value("2023.12.31").toDate(), QDate(2023, 12, 31));
    EXPECT_EQ(Value("20231231").toDate(), QDate(2023, 12, 31));
    EXPECT_TRUE(Value(true).toBool());
    EXPECT_TRUE(Value(1).toBool());
    EXPECT_EQ(Value(dec("1.50")).toString(), "1.5");
    // An empty text is still a text, and so differs from a value that was not set.
    EXPECT_NE(Value(QString()), Value());
}

} // namespace
