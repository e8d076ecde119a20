#include "platform/text/codepage.h"

#include "printers.h"

#include <gtest/gtest.h>
#include <optional>

using text::CodePage;

namespace {

struct Letter
{
    const char16_t* letter;
    unsigned char cp852;
    unsigned char cp1250;
};

// The Hungarian letters as each page stores them.
constexpr Letter kLetters[] = {
    {u"á", 0xA0, 0xE1}, {u"é", 0x82, 0xE9}, {u"í", 0xA1, 0xED}, {u"ó", 0xA2, 0xF3},
    {u"ö", 0x94, 0xF6}, {u"ő", 0x8B, 0xF5}, {u"ú", 0xA3, 0xFA}, {u"ü", 0x81, 0xFC},
    {u"ű", 0xFB, 0xFB}, {u"Á", 0xB5, 0xC1}, {u"É", 0x90, 0xC9}, {u"Í", 0xD6, 0xCD},
    {u"Ó", 0xE0, 0xD3}, {u"Ö", 0x99, 0xD6}, {u"Ő", 0x8A, 0xD5}, {u"Ú", 0xE9, 0xDA},
    {u"Ü", 0x9A, 0xDC}, {u"Ű", 0xEB, 0xDB},
};

QByteArray bytes(std::initializer_list<unsigned char> list)
{
    QByteArray b;
    for (unsigned char c : list)
        b += char(c);
    return b;
}

} // namespace

TEST(CodePage, BothPagesAreAvailable)
{
    EXPECT_TRUE(text::isCodePageAvailable(CodePage::Cp852));
    EXPECT_TRUE(text::isCodePageAvailable(CodePage::Cp1250));
}

TEST(CodePage, HungarianLettersBothWaysInBothPages)
{
    for (const Letter& l : kLetters) {
        const QString letter = QString::fromUtf16(l.letter);
        SCOPED_TRACE(letter.toStdString());
        for (auto [page, byte] :
             {std::pair{CodePage::Cp852, l.cp852}, std::pair{CodePage::Cp1250, l.cp1250}}) {
            int replaced = -1;
            EXPECT_EQ(text::toCodePage(letter, page, &replaced), bytes({byte}));
            EXPECT_EQ(replaced, 0);
            EXPECT_EQ(text::fromCodePage(bytes({byte}), page), letter);
        }
    }
}

TEST(CodePage, SentenceRoundTripsThroughEachPage)
{
    const QString s = QStringLiteral("Árvíztűrő tükörfúrógép: ŐSZI ÜGYFÉL, 12,5 Ft.");
    for (CodePage page : {CodePage::Cp852, CodePage::Cp1250}) {
        int replaced = -1;
        const QByteArray b = text::toCodePage(s, page, &replaced);
        EXPECT_EQ(b.size(), s.size());
        EXPECT_EQ(replaced, 0);
        EXPECT_EQ(text::fromCodePage(b, page), s);
    }
}

TEST(CodePage, EveryDefinedByteRoundTrips)
{
    for (CodePage page : {CodePage::Cp852, CodePage::Cp1250}) {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all += char(b);
        const QString decoded = text::fromCodePage(all, page);
        ASSERT_EQ(decoded.size(), 256);
        int holes = 0;
        for (int b = 0; b < 256; ++b) {
            if (decoded[b] == QChar(0xFFFD)) {
                ++holes;
                continue;
            }
            EXPECT_EQ(text::toCodePage(QString(decoded[b]), page), QByteArray(1, char(b)))
                << "byte " << b;
        }
        // 852 defines every byte; 1250 leaves 0x81, 0x83, 0x88, 0x90 and 0x98 open.
        EXPECT_EQ(holes, page == CodePage::Cp852 ? 0 : 5);
    }
}

TEST(CodePage, UndefinedByteDecodesAsReplacementAndKeepsTheRest)
{
    EXPECT_EQ(text::fromCodePage(bytes({'a', 0x81, 'b', 0xE9}), CodePage::Cp1250),
              QStringLiteral("a\uFFFDbé"));
    EXPECT_EQ(text::fromCodePage(bytes({0x97}), CodePage::Cp1250), QStringLiteral("\u2014"));
    EXPECT_EQ(text::fromCodePage(QByteArray("x\0y", 3), CodePage::Cp852).size(), 3);
}

TEST(CodePage, UnmappableCharactersHaveADefinedReplacement)
{
    struct Case
    {
        const char16_t* input;
        CodePage page;
        const char* expected;
        int replaced;
    };
    const Case cases[] = {
        {u"a€b", CodePage::Cp852, "a?b", 1}, // no euro sign in 852
        {u"a€b", CodePage::Cp1250,
         "a\x80"
         "b",
         0},                                      // but 1250 has one
        {u"Señor", CodePage::Cp1250, "Senor", 1}, // accented letter -> its base
        {u"Señor", CodePage::Cp852, "Senor", 1},
        {u"Tõnu", CodePage::Cp1250, "Tonu", 1},
        {u"x中y", CodePage::Cp1250, "x?y", 1},
        {u"😀!", CodePage::Cp1250, "?!", 1},        // one mark for a surrogate pair
        {u"\xD800z", CodePage::Cp852, "?z", 1},    // a lone surrogate
        {u"o\u030B", CodePage::Cp1250, "\xF5", 0}, // decomposed ő is composed first
        {u"\uFFFD", CodePage::Cp1250, "?", 1},
        {u"", CodePage::Cp852, "", 0},
    };
    for (const Case& c : cases) {
        const QString input = QString::fromUtf16(c.input);
        SCOPED_TRACE(input.toStdString());
        int replaced = -1;
        EXPECT_EQ(text::toCodePage(input, c.page, &replaced), QByteArray(c.expected));
        EXPECT_EQ(replaced, c.replaced);
    }
}

// Which page unmarked text is in, told by its letters: one letter against the other page's
// look-alike decides, a letter of both pages tells nothing, the better page must still read
// more letters than look-alikes, and the bookkeeping program's own Á (199, Ă in 852) counts for
// 852.
TEST(CodePageGuess, OneClearLetterDecidesAndLettersOfBothPagesTellNothing)
{
    const struct
    {
        const char* what;
        QByteArray text;
        std::optional<CodePage> better;
    } cases[] = {
        {"plain text", "Kovacs es tarsa", std::nullopt},
        {"one letter of 852 (á, a blank in 1250)", bytes({'N', 0xA0, 'n'}), CodePage::Cp852},
        {"one letter of 1250 (á, ß in 852)", bytes({'N', 0xE1, 'n'}), CodePage::Cp1250},
        {"a letter of both pages (Ö of 1250, Í of 852)", bytes({0xD6, 'r', 's'}), std::nullopt},
        {"one letter of each", bytes({0xA0, ' ', 0xE1}), std::nullopt},
        {"the bookkeeping program's Á", bytes({0xC7, 'g', 'i'}), CodePage::Cp852},
        // 852 reads as many letters as look-alikes, 1250 none: neither reads well.
        {"one letter of 852 beside a sign of both", bytes({0xA0, 0xB0}), std::nullopt},
        {"two letters of 852 beside a sign of both", bytes({0xA0, 0xB0, 0x82}), CodePage::Cp852},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        text::CodePageGuess guess;
        guess.add(c.text);
        EXPECT_EQ(guess.better(), c.better);
    }
    // What is added in parts counts as a whole.
    text::CodePageGuess parts;
    parts.add(bytes({0xA0}));
    parts.add(bytes({0xB0}));
    EXPECT_EQ(parts.better(), std::nullopt);
    parts.add(bytes({0x82}));
    EXPECT_EQ(parts.better(), CodePage::Cp852);
}
