/*
 * Pins the exact bytes that the text escaping, Markup, the memo conversion and RtfWriter put out,
 * mostly by tables of input and expected output. The writer tests hand a lambda to written(),
 * which runs it on a new RtfWriter over a memory buffer and returns the bytes; only the
 * failed-write test sets up its own device. Since each call starts with a new writer, no format or
 * pending keep passes from one case to the next. No word processor takes part, so a change in
 * layout that reads the same to a user still fails here.
 */
#include "rtf/rtfcore.h"
#include "rtf/tablecore.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using rtf::Markup;
using rtf::RtfWriter;

namespace {

// The expected bytes are built from C literals, so they hold no NUL.
struct Case
{
    QString in;
    QByteArray out;
};

// As std::string a mismatch is printed as readable text by the test library.
std::string show(const QByteArray& b)
{
    return b.toStdString();
}

/// What the operations write into a fresh document.
template <typename Write> QByteArray written(Write write)
{
    // The buffer owns its bytes, and data() returns them by value, so the result outlives both the
    // buffer and the writer. Checking ok() here spares each test from doing it.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    RtfWriter w(&buffer);
    write(w);
    EXPECT_TRUE(w.ok());
    return buffer.data();
}

} // namespace

TEST(RtfKarkod, EachHungarianLetterAndTheSectionSignAsItsUnicodeEscape)
{
    // Each escape is the code in decimal, then a byte in hex for readers without Unicode. Á is
    // U+00C1, so 193 and c1. Ő is U+0150, so 336, and its fallback 50 is just the low byte, the
    // letter P.
    const Case cases[] = {
        {u"Á"_s, "\\u193\\'c1"},
        {u"É"_s, "\\u201\\'c9"},
        {u"Í"_s, "\\u205\\'cd"},
        {u"Ó"_s, "\\u211\\'d3"},
        {u"Ö"_s, "\\u214\\'d6"},
        {u"Ő"_s, "\\u336\\'50"},
        {u"Ú"_s, "\\u218\\'da"},
        {u"Ü"_s, "\\u220\\'dc"},
        {u"Ű"_s, "\\u368\\'70"},
        {u"á"_s, "\\u225\\'e1"},
        {u"é"_s, "\\u233\\'e9"},
        {u"í"_s, "\\u237\\'ed"},
        {u"ó"_s, "\\u243\\'f3"},
        {u"ö"_s, "\\u246\\'f6"},
        {u"ő"_s, "\\u337\\'51"},
        {u"ú"_s, "\\u250\\'fa"},
        {u"ü"_s, "\\u252\\'fc"},
        {u"ű"_s, "\\u369\\'71"},
        {u"§"_s, "\\u167\\'a7"},
        {u"Győr"_s, "Gy\\u337\\'51r"},
        {u"ÁRVÍZ"_s, "\\u193\\'c1RV\\u205\\'cdZ"},
        // A decomposed accent is not one of the letters: o and the combining mark.
        {u"o\u0308"_s, "o\\u776?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(show(rtf::rtf_karkod(c.in)), show(c.out)) << c.in.toStdString();
}

TEST(RtfKarkod, PlainTextCannotBreakTheFile)
{
    // CR LF counts as one line end, a lone CR, LF or vertical tab as one each. The blank after
    // \line and \tab ends the control word and is not shown. The literal for "Straße" is split
    // because the hex escape would otherwise swallow the following e.
    const Case cases[] = {
        {u"Minta Kft. 2023, 100% (A+B)"_s, "Minta Kft. 2023, 100% (A+B)"},
        {u""_s, ""},
        // Braces and backslashes typed by the user are text, not markup.
        {u"{\\par}"_s, "\\{\\\\par\\}"},
        {u"C:\\EXP\\"_s, "C:\\\\EXP\\\\"},
        {u"}}}"_s, "\\}\\}\\}"},
        // Control characters never reach the file raw.
        {u"a\u0000b\u0001c\u001fd\u007fe\u0085f"_s, "abcdef"},
        {u"a\tb"_s, "a\\tab b"},
        {u"egy\r\nkettő\nhárom\rnégy"_s,
         "egy\\line kett\\u337\\'51\\line h\\u225\\'e1rom\\line n\\u233\\'e9gy"},
        {u"egy\u000bkettő"_s, "egy\\line kett\\u337\\'51"},
        // Latin-1 letters that code page 1250 holds at the same byte stay single bytes.
        {u"Bär Straße"_s, "B\xe4r Stra\xdf"
                          "e"},
        // Everything else as \u with a question mark for readers that cannot show it.
        {u"€ – „x” Łódź"_s, "\\u8364? \\u8211? \\u8222?x\\u8221? \\u321?\\u243\\'f3d\\u378?"},
        {u"\uffff"_s, "\\u-1?"},
        // Above U+FFFF: both halves; a lone half of a pair as the replacement character.
        {u"\U0001F600"_s, "\\u-10179?\\u-8704?"},
        {QString(QChar(0xd83d)) + u"x"_s, "\\u-3?x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(show(rtf::rtf_karkod(c.in)), show(c.out)) << c.in.toStdString();
}

TEST(RtfKarkod, EveryCharacterGivesPrintableAsciiOrALatin1ByteOf1250)
{
    // These characters are expected raw where the escaping leaves them alone. They all lie below
    // U+0100, so toLatin1() loses none of them.
    const QByteArray same =
        QString(u"\u00a0¤¦§¨©«¬\u00ad®°±´µ¶·¸»ÁÂÄÇÉËÍÎÓÔÖ×ÚÜÝßáâäçéëíîóôö÷úüý"_s).toLatin1();
    QString all;
    // Runs through the codes 0 to 0x7FF in one string. Surrogates start at 0xD800, so each code
    // gives exactly one unit.
    for (char32_t c = 0; c < 0x800; ++c)
        all += QString::fromUcs4(&c, 1);
    for (char c : rtf::rtf_karkod(all)) {
        // Plain char may be signed, and then 0xE4 would be negative and fail the range test for
        // the wrong reason. Raw CR and LF are refused as well, as they lie below 0x20.
        const auto b = static_cast<unsigned char>(c);
        EXPECT_TRUE((b >= 0x20 && b < 0x7f) || same.contains(c)) << int(b);
    }
}

TEST(Markup, ControlWordsOnlyFromWord)
{
    // User text is escaped when a Markup is built from a string, so joining pieces cannot turn a
    // typed brace into a group. Only the middle piece keeps its backslash.
    EXPECT_EQ(show((Markup(u"a"_s) + Markup::word("line") + Markup(u"{b}"_s)).bytes()),
              "a\\line \\{b\\}");
    // word() adds the backslash and the closing blank itself and accepts lower-case letters with
    // an optional signed number.
    EXPECT_EQ(show(Markup::word("fs-2").bytes()), "\\fs-2 ");
    EXPECT_EQ(show(Markup::words("b0\\i0").bytes()), "\\b0\\i0 ");
    // Refused are the empty word, braces, blanks, a backslash at either end, letters after the
    // number and a capital letter: each could end the word early or open other markup.
    for (const char* bad : {"", "}", "par{", "b 0", "\\line", "line\\", "fs2x", "Par"})
        EXPECT_THROW(Markup::word(bad), std::invalid_argument) << bad;
    // words() takes several words joined by backslashes, and one bad part makes it refuse the
    // whole string.
    EXPECT_THROW(Markup::words("b0\\}"), std::invalid_argument);
}

TEST(MemtorRtf, LineEndsBecomeParagraphsTrailingOnesGo)
{
    // Blanks and line ends are cut from the end first, then each remaining line end becomes CR LF
    // and \par. So "a", an empty line and "b" give two \par, while the same empty line after the
    // last text gives none.
    const Case cases[] = {
        {u"one\r\ntwo\r\n\r\n "_s, "one\r\n\\par two"},
        {u" \r\n \n\r  "_s, ""},
        {u""_s, ""},
        // Our editors end lines with LF: each is a paragraph end as well.
        {u"egy\nkettő\n"_s, "egy\r\n\\par kett\\u337\\'51"},
        {u"a\rb"_s, "a\r\n\\par b"},
        {u"a\r\n\r\nb"_s, "a\r\n\\par \r\n\\par b"},
        // Markup in a memo is the user's text.
        {u"{\\b vastag}"_s, "\\{\\\\b vastag\\}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(show(rtf::memtor_rtf(c.in).bytes()), show(c.out)) << c.in.toStdString();
}

TEST(RtfWriter, RunsLinesAndParagraphs)
{
    // An empty string still writes its group, so a run never disappears from the output.
    EXPECT_EQ(show(written([](RtfWriter& w) { w.szovegny(QString()); })), "{}");
    EXPECT_EQ(show(written([](RtfWriter& w) {
                  w.szovegny(u"Győr {1}"_s);
                  w.usor(1);
              })),
              "{Gy\\u337\\'51r \\{1\\}}\\par\r\n");
    // A count of zero or less writes nothing, not even the line end, so callers may pass a
    // computed count.
    EXPECT_EQ(show(written([](RtfWriter& w) {
                  w.usor(0);
                  w.usor(-2);
              })),
              "");
    // The line end comes once after the whole series, not after each \par.
    EXPECT_EQ(show(written([](RtfWriter& w) { w.usor(3); })), "\\par\\par\\par\r\n");
    EXPECT_EQ(show(written([](RtfWriter& w) { w.oldaltores(); })), "\\page \\par \r\n");
    EXPECT_EQ(show(written([](RtfWriter& w) { w.zar(); })), "}\r\n");
}

// A heading (a paragraph that is not justified) keeps with the empty paragraphs after it and
// the first paragraph under it, with orphan control; the keep ends before the second one. A
// justified paragraph right before a table keeps with the table; one before another paragraph
// does not.
TEST(RtfWriter, AHeadingAndATablesTitleKeepWithWhatFollowsThem)
{
    struct Case
    {
        const char* name;
        std::function<void(RtfWriter&)> write;
        // Only the beginning of the output is compared, up to the length of this text, so a case
        // may stop at the point that matters.
        std::string out;
    };
    // The smallest table: one row with one cell, enough for the writer to notice that a row
    // follows.
    const auto table = [](RtfWriter& w) {
        rtf::RtfTable t(w);
        t.tujsor(0, 0, 0, 0, 0);
        t.tszbal(u"x"_s);
        t.tsorveg();
    };
    const Case cases[] = {
        {"a heading over two paragraphs",
         [](RtfWriter& w) {
             // Traced through: the format and the empty paragraph come out without a keep, then
             // \keepn and \widctlpar stand before "Cím" and stay in force over the empty paragraph
             // and "Első". Before "Második" \pard ends the keep. As it resets the paragraph's
             // style and alignment too, \s0\qj are repeated; the font size is a character property
             // and is not.
             w.valtforma({}, u"ql"_s, {}, u"fs12"_s, u"b"_s);
             w.usor(1);
             w.szovegny(u"Cím"_s);
             w.usor(1);
             w.valtforma(u"s0"_s, u"qj"_s, {}, u"fs12"_s, u"b0"_s);
             w.usor(1);
             w.szovegny(u"Első"_s);
             w.usor(1);
             w.szovegny(u"Második"_s);
             w.usor(1);
         },
         "\\ql\\fs24\\b \r\n\\par\r\n\\keepn\\widctlpar {C\\u237\\'edm}\\par\r\n"
         "\\s0\\qj\\fs24\\b0 \r\n\\par\r\n{Els\\u337\\'51}\\par\r\n"
         "\\pard\\s0\\qj {M\\u225\\'e1sodik}\\par\r\n"},
        {"a table's title",
         [&table](RtfWriter& w) {
             // Here \keepn has to stand before a run that was written earlier than the table, so
             // the paragraph's bytes can be settled only once it is known whether a row follows.
             // No format was set, and such a paragraph is handled like a justified one, as the
             // third case shows.
             w.szovegny(u"Lista:"_s);
             w.usor(2);
             table(w);
             w.szovegny(u"Vége"_s);
         },
         "\\keepn {Lista:}\\par\\par\r\n\\trowd"},
        {"sentences",
         [](RtfWriter& w) {
             w.szovegny(u"Egy."_s);
             w.usor(1);
             w.szovegny(u"Kettő."_s);
         },
         "{Egy.}\\par\r\n{Kett\\u337\\'51.}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = show(written(c.write));
        EXPECT_EQ(out.substr(0, c.out.size()), c.out);
        // After the table's row no keep is left in force.
        if (out.find("\\row") != std::string::npos) {
            // The search starts at the row's end, so the title's own keep does not count.
            EXPECT_EQ(out.find("keepn", out.find("\\row")), std::string::npos);
        }
    }
}

TEST(RtfWriter, FormatSwitchWritesOnlyWhatItNames)
{
    struct Switch
    {
        QString stilus, parirany, betutipus, betumeret, betuforma;
        QByteArray line;
    };
    // RTF counts font sizes in half points, hence fs12 gives \fs24 and fs9 gives \fs18. Arguments
    // are trimmed, blank ones are skipped and the rest come out in parameter order, whatever they
    // hold: "qc" passed as betutipus is written as it is. The blank and line end are written even
    // when nothing is named.
    const Switch cases[] = {
        {u"s0"_s, u"qj"_s, u""_s, u"fs12"_s, u"b0"_s, "\\s0\\qj\\fs24\\b0 \r\n"},
        {u""_s, u""_s, u"qc"_s, u"fs26"_s, u""_s, "\\qc\\fs52 \r\n"},
        {u""_s, u"ql"_s, u""_s, u""_s, u"i"_s, "\\ql\\i \r\n"},
        {u""_s, u""_s, u""_s, u"fs9"_s, u""_s, "\\fs18 \r\n"},
        {u""_s, u""_s, u""_s, u""_s, u""_s, " \r\n"},
        {u"  "_s, u" "_s, u"\t"_s, u"  "_s, u" "_s, " \r\n"},
        {u" f2 "_s, u""_s, u" qc"_s, u" fs10 "_s, u"b0\\i0"_s, "\\f2\\qc\\fs20\\b0\\i0 \r\n"},
        // A size that is no number is left out rather than written as 0.
        {u""_s, u""_s, u""_s, u"fsx"_s, u"b"_s, "\\b \r\n"},
    };
    for (const Switch& c : cases)
        EXPECT_EQ(show(written([&](RtfWriter& w) {
                      w.valtforma(c.stilus, c.parirany, c.betutipus, c.betumeret, c.betuforma);
                  })),
                  show(c.line))
            << c.stilus.toStdString() << "|" << c.betuforma.toStdString();
}

TEST(RtfWriter, PrologOfElevenLines)
{
    const QByteArray prolog = written([](RtfWriter& w) { w.beall(); });
    const QList<QByteArray> lines = prolog.split('\n');
    // The ASSERT protects the indexed access below.
    ASSERT_EQ(lines.size(), 12); // eleven lines and nothing after the last CR LF
    EXPECT_TRUE(lines.back().isEmpty());
    for (qsizetype i = 0; i < 11; ++i)
        EXPECT_TRUE(lines[i].endsWith('\r')) << i;
    // This line opens the document's outer group and leaves it open; zar() closes it.
    EXPECT_EQ(show(lines[0]), "{\\rtf1\\ansi\\deff0\r");
    EXPECT_EQ(show(lines[1]), "{\\fonttbl {\\f0 Times New Roman;}{\\f1 Arial;}{\\f2 Courier "
                              "New;}{\\f3 Symbol;}{\\f4 Wingdings;}}\r");
    // The semicolon straight after \colortbl leaves entry 0 as the automatic colour, which the
    // Normal style uses by \cf0.
    EXPECT_EQ(show(lines[2]),
              "{\\colortbl;\\red0\\green0\\blue0;\\red190\\green190\\blue190;\\red255\\green255"
              "\\blue255;\\red255\\green0\\blue0;\\red235\\green235\\blue235;\\red128\\green128"
              "\\blue128;}\r");
    // This group stays open over the four styles and is closed by the second brace after the last
    // one.
    EXPECT_EQ(show(lines[3]), "{\\stylesheet\r");
    EXPECT_EQ(show(lines[4]), "{\\s0\\snext0\\nowidctlpar\\cf0\\dbch\\qj\\f0\\fs24\\lang1038 "
                              "Normal;}\r");
    EXPECT_EQ(show(lines[5]), "{\\s1\\sbasedon0\\snext0\\sa0\\sb0\\keep\\dbch\\f0\\fs30\\qc\\b "
                              "Cimsor;}\r");
    EXPECT_EQ(show(lines[6]), "{\\s2\\sbasedon0\\ql\\b\\i\\f0\\fs24\\widctlpar\\tqc\\tx4536\\tqr"
                              "\\tx9072\\lang1038\\snext0\\li100\\ri100 Fejlec;}\r");
    EXPECT_EQ(show(lines[7]), "{\\s3\\sbasedon0\\snext0\\sb0\\sa120 Szovegtorzs;}}\r");
    // Lengths are in twips, 1440 to the inch: 11906 by 16838 is A4, and a side margin of 1134 is
    // 20 mm. The next line repeats the same figures for the section, so both must change together.
    EXPECT_EQ(show(lines[8]),
              "\\paperh16838\\paperw11906\\margl1134\\margr1134\\margt1693\\margb1693\r");
    EXPECT_EQ(show(lines[9]), "\\pgwsxn11906\\pghsxn16838\\marglsxn1134\\margrsxn1134"
                              "\\margtsxn1693\\margbsxn1693\r");
    EXPECT_EQ(show(lines[10]),
              "\\ltrpar\\headery708\\footery708\\titlepg\\sectlinegrid360\\sectdefaultcl\r");
}

TEST(RtfWriter, AFailedWriteIsNotHidden)
{
    // Writing to a device opened for reading fails, and the writer must remember it. written()
    // cannot be used, as it expects ok() to hold.
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    RtfWriter w(&readOnly);
    w.beall();
    w.zar();
    EXPECT_FALSE(w.ok());
}

TEST(RtfWriter, RunningHeaderAndFooterOfFourteenLines)
{
    const QByteArray written_ = written([](RtfWriter& w) {
        w.fejlab(u" Kiegészítő melléklet "_s, u"Győr {Bt}"_s, u"Iroda Kft., Pécs"_s);
    });
    const QList<QByteArray> lines = written_.split('\n');
    // Seven lines for the header, seven for the footer and the empty rest after the last line end.
    ASSERT_EQ(lines.size(), 15);
    // Two groups are opened here; both are closed by the braces after \row, and the footer is
    // built the same way.
    EXPECT_EQ(show(lines[0]), "{\\headerr\\pard\\plain\\s2{\r");
    EXPECT_EQ(show(lines[4]),
              "\\intbl\\sa50{Kieg\\u233\\'e9sz\\u237\\'edt\\u337\\'51 mell\\u233\\'e9klet}\r");
    // A brace of the company name is text, not a group.
    EXPECT_EQ(show(lines[5]), "\\cell\\intbl\\qr\\sa50{Gy\\u337\\'51r \\{Bt\\}}\r");
    EXPECT_EQ(show(lines[6]), "\\cell\\row }}\r");
    EXPECT_EQ(show(lines[7]), "{\\footerr\\pard\\plain\\s2{\r");
    EXPECT_EQ(show(lines[11]), "\\intbl\\sb100{K\\u233\\'e9sz\\u237\\'edtette: Iroda Kft., P"
                               "\\u233\\'e9cs}\r");
    // The page number is a field with an empty result: the word processor works it out.
    EXPECT_EQ(show(lines[12]),
              "\\cell\\intbl\\qr\\sb100 {\\field{\\*\\fldinst { PAGE  }}{\\fldrslt}}\r");
    EXPECT_EQ(show(lines[13]), "\\cell\\row }}\r");
}
