#include "chapters/balance/textcols34.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace chapters::cols;

namespace {

/// An amount wider than its column widens the column rather than losing a digit or
/// printing the overflow marker.
TEST(BalanceColumns, AmountsNeverCut)
{
    EXPECT_EQ(plain(tbl::Decimal(-1234), 10), u"     -1234"_s);
    EXPECT_EQ(plain(tbl::Decimal(12345678901LL), 10), u"12345678901"_s);
    EXPECT_EQ(grouped(tbl::Decimal(-1234567), 13), u"   -1.234.567"_s);
    EXPECT_EQ(grouped(tbl::Decimal(99999999999LL), 13), u"99.999.999.999"_s);
    EXPECT_EQ(twoDecimals(*tbl::Decimal::parse(u"-0.5"_s), 8), u"   -0,50"_s);
    EXPECT_EQ(groupedText(tbl::Decimal(150000)), u"150.000"_s);
}

/// A name that fits is one line; a longer one breaks at the last blank within the width,
/// and one without a blank is cut at the width; nothing of it is lost.
TEST(BalanceColumns, NamesBrokenOverLines)
{
    const struct
    {
        QString name;
        int width;
        QStringList lines;
    } cases[] = {
        {u"Rövid név   "_s, 10, {u"Rövid név"_s}},
        {u"Pontosan tíz"_s, 12, {u"Pontosan tíz"_s}},
        {u"Egy kettő három négy"_s, 10, {u"Egy kettő"_s, u"három négy"_s}},
        {u"Egy kettő három négyes"_s, 10, {u"Egy kettő"_s, u"három"_s, u"négyes"_s}},
        {u"Abcdefghijklmnop qr"_s, 8, {u"Abcdefgh"_s, u"ijklmnop"_s, u"qr"_s}},
        {u""_s, 5, {u""_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nameLines(c.name, c.width), c.lines) << c.name.toStdString();
}

TEST(BalanceColumns, Dates)
{
    EXPECT_EQ(dotDate(QDate(2023, 1, 5)), u"2023.01.05."_s);
    EXPECT_EQ(dotDate(QDate()), QString(11, u' '));
    EXPECT_EQ(dotDate10(QDate()), u"    .  .  "_s);
}

} // namespace
