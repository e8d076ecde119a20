// The cell conversion of the spreadsheet imports.

#include "statements/import/adatkonv.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using statements::adatkonv;
using statements::ImportCell;
using tbl::Decimal;

namespace {

struct NumberCase
{
    ImportCell cell;
    // Decimal places kept after rounding: with 2, 1234.567 becomes 1234.57.
    int decimals;
    Decimal value;
    bool bad;
};

TEST(Adatkonv, NumbersAreReadFromTheirStartAndGroupedTextsAreFlagged)
{
    // Decimal::fromRaw counts ten-thousandths, so 125000 is 12.5. Halves are rounded away from
    // zero, 12.5 to 13 and -12.5 to -13. The comma is the decimal mark; a point between digits
    // makes the text suspect, so -1.5 gives 0 with bad set, unless the whole is a valid year-first
    // date.
    const NumberCase cases[] = {
        {u"12,5"_s, 0, 13, false},
        {u"12,5"_s, 2, Decimal::fromRaw(125000), false},
        {u"-7"_s, 0, -7, false},
        {u"  -12,5"_s, 0, -13, false},
        {u"42 Ft"_s, 0, 42, false},
        {u"12."_s, 0, 12, false},
        {u"abc"_s, 0, 0, false},
        {u""_s, 0, 0, false},
        {ImportCell{}, 0, 0, false},
        {12.5, 0, 13, false},
        {-12.5, 0, -13, false},
        {1234.567, 2, Decimal::fromRaw(12345700), false},
        // Digits beyond every field stay beyond it.
        {u"12345678901234"_s, 0, Decimal(12345678901234LL), false},
        {u"999999999999999"_s, 0, Decimal(10000000000000LL), false},
        {u"-99999999999999999999"_s, 0, Decimal(-10000000000000LL), false},
        // A grouped number is never read as its first group.
        {u"1.234.567"_s, 0, 0, true},
        {u"1.234"_s, 0, 0, true},
        {u"-1.5"_s, 2, 0, true},
        // A year-first date text is its day number.
        {u"2023.12.31"_s, 0, 45291, false},
        {u"2023.13.45"_s, 0, 0, true},
        {u"31.12.2023"_s, 0, 0, true},
    };
    for (const NumberCase& c : cases) {
        const auto got = adatkonv(c.cell, u'N', c.decimals);
        // Used just for the failure message; an empty cell appears as 0.
        const QString shown =
            std::holds_alternative<QString>(c.cell)
                ? std::get<QString>(c.cell)
                : QString::number(std::get_if<double>(&c.cell) ? *std::get_if<double>(&c.cell) : 0);
        EXPECT_EQ(got.value.toDecimal(), c.value) << shown.toStdString();
        EXPECT_EQ(got.bad, c.bad) << shown.toStdString();
    }
}

TEST(Adatkonv, DatesCountDaysFromTheLastDaysOf1899)
{
    // Day 0 is 30 December 1899. A fraction is rounded to the nearest day, so 45291.49 stays on 31
    // December 2023 and 45291.5 moves on to the next day.
    const struct
    {
        ImportCell cell;
        QDate date;
    } cases[] = {
        {1.0, QDate(1899, 12, 31)},
        {0.0, QDate(1899, 12, 30)},
        {45291.5, QDate(2024, 1, 1)},
        {45291.49, QDate(2023, 12, 31)},
        {u"2023.12.31"_s, QDate(2023, 12, 31)},
        {u"2023.12.31 10:00"_s, QDate(2023, 12, 31)},
        {u"45291"_s, QDate(2023, 12, 31)},
        {u"2050.01.01"_s, QDate(1899, 12, 30).addDays(2050)},
        {u"31.12.2023"_s, QDate()},
        {u""_s, QDate()},
    };
    for (const auto& c : cases) {
        const auto got = adatkonv(c.cell, u'D');
        // A text that gives no date yields an invalid QDate with bad still false, so for a date
        // column the caller has to look at the date itself.
        EXPECT_EQ(got.value.toDate(), c.date);
        EXPECT_FALSE(got.bad);
    }
}

TEST(Adatkonv, TextsAreTrimmedAndNumbersWrittenWhole)
{
    EXPECT_EQ(adatkonv(12.0, u'C').value.toString(), u"12"_s);
    EXPECT_EQ(adatkonv(12.6, u'C').value.toString(), u"13"_s);
    EXPECT_EQ(adatkonv(-3.5, u'C').value.toString(), u"-4"_s);
    EXPECT_EQ(adatkonv(u"  AI1. "_s, u'C').value.toString(), u"AI1."_s);
    // The grouping that is refused for a number column is ordinary text here.
    EXPECT_FALSE(adatkonv(u"1.234.567"_s, u'C').bad);
    EXPECT_EQ(adatkonv(ImportCell{}, u'C').value.toString(), QString());
}

} // namespace
