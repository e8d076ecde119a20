#include "printing/justify.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using printing::lapsz;

namespace {

QString word(int length, QChar c = u'x')
{
    return QString(length, c);
}

/// The widths of the runs of blanks between the words of a line.
QList<int> gapWidths(const QString& line)
{
    QList<int> gaps;
    int run = 0;
    for (QChar c : line) {
        if (c == u' ') {
            ++run;
        } else if (run > 0) {
            gaps << run;
            run = 0;
        }
    }
    return gaps;
}

std::string show(const QStringList& lines)
{
    return ("[" + lines.join(u"|"_s) + "]").toStdString();
}

TEST(Sorkizar, LinesOfShortTexts)
{
    const QString line76 = word(30, u'a') + u' ' + word(45, u'b');
    const QString line75 = word(30, u'a') + u' ' + word(44, u'b');
    struct Case
    {
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {u""_s, {}},
        {u"    "_s, {}},
        {u"\r\n"_s, {}},
        {u"szó \r\n \r\n  "_s, {u"szó"_s}},
        {u"\n"_s, {u""_s}}, // the section of one empty line
        {u"\n   "_s, {u""_s}},
        {u"szó"_s, {u"szó"_s}},
        {u"Első.\r\n\r\nMásodik."_s, {u"Első."_s, u""_s, u"Második."_s}},
        {u"\r\nszó"_s, {u""_s, u"szó"_s}},
        {u"egy\r\n\r\n\r\nkettő"_s, {u"egy"_s, u""_s, u""_s, u"kettő"_s}},
        // Headings and fixed columns keep their blanks when they fit.
        {u"   egy   kettő"_s, {u"   egy   kettő"_s}},
        {line76, {line76}},
        {line75, {line75}},
        // A word longer than the line is cut after its 76th character.
        {word(100), {word(76), word(24)}},
        // Text typed in our editors ends its lines with LF alone.
        {u"egy\nkettő\rhárom"_s, {u"egy"_s, u"kettő"_s, u"három"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printing::sorkizar(c.text), c.lines) << show(c.lines);
}

TEST(Sorkizar, GapsTakeTheMissingBlanksFromTheLeft)
{
    struct Case
    {
        QList<int> words; ///< lengths of the words of the first line
        QList<int> gaps;  ///< blanks between them once justified
    };
    const Case cases[] = {
        {{16, 16, 17, 17}, {4, 3, 3}},               // 3 gaps, 7 missing
        {{11, 11, 11, 12, 12, 12}, {2, 2, 1, 1, 1}}, // 5 gaps, 2 missing
        {{37, 38}, {1}},                             // nothing missing
        {{5, 5}, {66}},                              // one gap takes all
    };
    for (const Case& c : cases) {
        QString text;
        for (int n : c.words)
            text += word(n, QChar(u'a' + int(text.size() % 20))) + u" "_s;
        text += word(lapsz); // cannot join the first line
        const QStringList lines = printing::sorkizar(text);
        ASSERT_EQ(lines.size(), 2) << show(lines);
        EXPECT_EQ(lines.at(0).size(), lapsz);
        EXPECT_EQ(gapWidths(lines.at(0)), c.gaps) << lines.at(0).toStdString();
        EXPECT_EQ(lines.at(1), word(lapsz));
    }
}

TEST(Sorkizar, LongParagraphsAreBlockJustifiedButTheirLastLine)
{
    QString text = u"  "_s; // the paragraph's own indent
    for (int i = 0; text.size() < 120; ++i)
        text += u"szöveg%1 "_s.arg(i);
    text += u"\r\nKövetkező   bekezdés."_s;
    const QStringList lines = printing::sorkizar(text);
    ASSERT_EQ(lines.size(), 3) << show(lines);
    EXPECT_EQ(lines.at(0).size(), lapsz);
    EXPECT_NE(lines.at(0).front(), u' '); // a justified line is trimmed
    EXPECT_NE(lines.at(0).back(), u' ');
    EXPECT_LT(lines.at(1).size(), lapsz); // the last line is taken as wrapped
    EXPECT_FALSE(lines.at(1).contains(u"  "_s));
    EXPECT_EQ(lines.at(2), u"Következő   bekezdés."_s);
    // Every word arrives, in order.
    EXPECT_EQ(lines.mid(0, 2).join(u' ').simplified(), text.section(u'\r', 0, 0).simplified());

    // A non-final line of one word is not widened.
    const QStringList one = printing::sorkizar(word(90) + u" vége"_s);
    EXPECT_EQ(one, (QStringList{word(76), word(14) + u" vége"_s}));
}

TEST(Sorkizar, TextFormEndsEveryLineWithCrLf)
{
    EXPECT_EQ(printing::sorkizarText(u"egy\r\n\r\nkettő  \r\n"_s), u"egy\r\n\r\nkettő\r\n"_s);
    EXPECT_EQ(printing::sorkizarText(u"  \r\n"_s), u""_s);
}

TEST(Memtor, TrailingLineEndsAndBlanksGo)
{
    const std::pair<QString, QString> cases[] = {
        {u"szó\r\n  \r\n"_s, u"szó"_s},
        {u"\n   "_s, u"\n   "_s}, // one empty line is kept
        {u" \n"_s, u""_s},
        {u"  egy  "_s, u"  egy"_s},
        {u"\r\negy \r\n\r\n"_s, u"\r\negy"_s},
        {u""_s, u""_s},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(printing::memtor(in), out) << in.toStdString();
}

TEST(Deci, AmountsFitTheirColumnOrShowTheOverflowMarker)
{
    const struct
    {
        const char* value;
        int width;
        QString text;
    } cases[] = {
        {"-1234567", 13, u"   -1.234.567"_s},
        {"999", 5, u"  999"_s},
        {"1000", 5, u"1.000"_s},
        {"0", 4, u"   0"_s},
        {"1234.6", 8, u"   1.235"_s},
        // Digits are never dropped.
        {"-1234567", 9, u"*********"_s},
        {"9999999999", printing::deciWidth(10), u"9.999.999.999"_s},
        {"-999999999", printing::deciWidth(10), u" -999.999.999"_s},
    };
    for (const auto& c : cases) {
        const QString got =
            printing::deci(*tbl::Decimal::parse(QString::fromLatin1(c.value)), c.width);
        EXPECT_EQ(got, c.text) << c.value;
        EXPECT_EQ(got.size(), c.width);
    }
    EXPECT_EQ(printing::deciWidth(10), 13); // the audit fee's column
    EXPECT_EQ(printing::deciWidth(14), 18);
    EXPECT_EQ(printing::deciWidth(3), 3);
}

TEST(Kozep, CentresOnTheLineWithLeftBlanksOnly)
{
    EXPECT_EQ(printing::kozep(word(70)), u"   "_s + word(70));
    EXPECT_EQ(printing::kozep(word(75)), word(75));
    EXPECT_EQ(printing::kozep(u"  HATÁROZAT  "_s), QString(33, u' ') + u"HATÁROZAT"_s);
    EXPECT_EQ(printing::kozep(word(80)), word(80));
}

TEST(Sortores, CellsSplitAtBlanksIntoAtMostFourLines)
{
    QString fifty;
    for (int i = 0; i < 50; ++i)
        fifty += u"szó%1 "_s.arg(i % 10);
    struct Case
    {
        QString text;
        int width;
        QStringList lines;
    };
    const Case cases[] = {
        {u"abc def ghi"_s, 7, {u"abc def"_s, u"ghi"_s}},
        {u"abc def ghi"_s, 5, {u"abc"_s, u"def"_s, u"ghi"_s}},
        {word(30), 10, {word(10), word(10), word(10)}},
        {fifty, 10, {u"szó0 szó1"_s, u"szó2 szó3"_s, u"szó4 szó5"_s, u"szó6 szó7"_s}},
        {u"  "_s, 10, {u""_s}},
        {u" abc  def "_s, 8, {u"abc  def"_s}},
        {u"abcdefg hi"_s, 7, {u"abcdefg"_s, u"hi"_s}}, // a blank right after the width
    };
    for (const Case& c : cases)
        EXPECT_EQ(printing::sortores(c.text, c.width), c.lines) << c.text.toStdString();
}

} // namespace
