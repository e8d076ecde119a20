/*
 * Pins the text form of dates in both directions: formatDate writes year, month and day with
 * points between them, and parseDate returns an optional, so that a blank entry (a null QDate
 * inside the optional) stays distinct from refused text (no value). Tables of typed strings drive
 * the reading, and the last test feeds the writer's output back to the reader.
 */
#include "platform/text/dateformat.h"

#include "printers.h"

#include <gtest/gtest.h>

TEST(DateFormat, WritesYearMonthDayWithTheCentury)
{
    EXPECT_EQ(text::formatDate(QDate(2023, 12, 31)), QStringLiteral("2023.12.31"));
    EXPECT_EQ(text::formatDate(QDate(2024, 1, 5)), QStringLiteral("2024.01.05"));
    EXPECT_EQ(text::formatDate(QDate(812, 3, 4)), QStringLiteral("0812.03.04"));
    EXPECT_EQ(text::formatDate(QDate()), QString());
    // February has no 30th, so this QDate is invalid and is written as empty text, just as the
    // null date is.
    EXPECT_EQ(text::formatDate(QDate(2023, 2, 30)), QString());
}

TEST(DateFormat, ReadsDatesAndTheEmptyDate)
{
    struct Case
    {
        const char* typed;
        QDate expected;
    };
    const Case cases[] = {
        {"2023.12.31", QDate(2023, 12, 31)},
        {"2023.12.31.", QDate(2023, 12, 31)}, // as a sentence writes it
        {" 2024.1.5 ", QDate(2024, 1, 5)},
        {"2024.02.29", QDate(2024, 2, 29)},
        {"1899.12.30", QDate(1899, 12, 30)},
        {"20240701", QDate(2024, 7, 1)}, // the digits alone, as typed into a date box
        {"", QDate()},
        {"   ", QDate()},
        {"    .  .  ", QDate()}, // the blank mask of a date box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto parsed = text::parseDate(QString::fromLatin1(c.typed));
        // A failed assertion ends the test here, so the lines below do not dereference an empty
        // optional.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.expected);
        EXPECT_EQ(parsed->isNull(), c.expected.isNull());
    }
}

TEST(DateFormat, RefusesWhatIsNoDate)
{
    // The form without points needs exactly eight digits, so seven and nine are refused, and
    // 20230230 is still checked against the calendar. One closing point is accepted above, two are
    // not.
    for (const char* typed :
         {"2023.02.30", "2023.02.29", "2023.13.01",  "2023.00.10",   "2023.12.00",   "31.12.2023",
          "23.12.31",   "2023-12-31", "2023.12",     "2023.12.31.5", "2023.12.31..", "2023.123.1",
          "0000.01.01", "abcd.ef.gh", "2023. 12.31", "2023..31",     "20230230",     "2023123",
          "202312311",  "2023 1231",  "00000101"}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(text::parseDate(QString::fromLatin1(typed)).has_value());
    }
}

TEST(DateFormat, WrittenDatesReadBack)
{
    for (const QDate& d : {QDate(2023, 12, 31), QDate(2000, 2, 29), QDate(1999, 1, 1)}) {
        EXPECT_EQ(text::parseDate(text::formatDate(d)), d);
    }
}
