/*
 * Checks the text conversions with tables of input and expected output: making file names safe,
 * folding accents, reading DOS bytes, recoding line ends, and taking apart or completing file
 * paths. Most tests loop over such a table and put the input into the failure trace. The file name
 * routines are also run against each other on a shared list of hostile names, because their
 * results must agree in either order and stay unchanged on a second pass.
 */
#include "platform/text/conversions.h"

#include "printers.h"

#include <gtest/gtest.h>

namespace {

struct TextCase
{
    const char16_t* input;
    const char16_t* expected;
};

// Reads up to the terminating null, so a case in these tables can hold other control characters
// but not U+0000.
QString q(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// Takes unsigned char so that values above 127, such as 0xE1, can stand in braces. Where char is
// signed, a list of char would reject them as narrowing.
QByteArray bytes(std::initializer_list<unsigned char> list)
{
    QByteArray b;
    for (unsigned char c : list)
        b += char(c);
    return b;
}

// Names that the safe-file-name routines must never let point elsewhere.
const char16_t* const kHostileNames[] = {
    u"A/B Kft.",
    u"../x",
    u"..\\..\\x",
    u"C:\\Windows\\x",
    u" .. /etc/passwd",
    u"a\u0001b\u007Fc",
    u"e\u0001\u0301",
    u"\t.\nx",
    u"x*y?z|w",
    u"\"<a>\"",
    u"-(#+%&§)",
    u"Őrség & Társa",
    u".",
    u"..",
    u"",
};

} // namespace

// Three treatments are mixed here. Quotes, angle brackets and control characters vanish,
// separators and other forbidden characters become one underscore each, and a leading run of
// blanks and dots is cut. So "../x" loses its dots and keeps "_x", while "C:\temp\x" becomes
// "C__temp_x", with two underscores for the colon and the backslash after it.
TEST(Torol, DropsQuotesAndAngleBracketsKeepingTheRest)
{
    const TextCase cases[] = {
        {u"\"Minta\" <Kft> 2023", u"Minta Kft 2023"},
        {u"  Sok   blank  ", u"Sok   blank  "}, // leading blanks go, inner and trailing stay
        {u"Árvíztűrő (Bt) 2023 merleg", u"Árvíztűrő (Bt) 2023 merleg"},
        {u"a\"\"b<<>>c", u"abc"},
        // safe file names: no separator, no leading dot, no control character
        {u"A/B Kft.", u"A_B Kft."},
        {u"../x", u"_x"},
        {u"..\\x", u"_x"},
        {u"C:\\temp\\x", u"C__temp_x"},
        {u"x*y?z|w", u"x_y_z_w"},
        {u"a\u0001b\tc\nd\u007Fe\u0085f", u"abcdef"},
        {u"\u0001 . .hidden", u"hidden"},
        {u"..", u""},
        {u"", u""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(q(c.input).toStdString());
        EXPECT_EQ(text::torol(q(c.input)), q(c.expected));
    }
}

// Each special character gives its own underscore, so eight in a row give eight. Characters that
// torol drops are dropped here too, not replaced: the quotes and brackets of "Q" <x>: disappear
// while the colon turns into an underscore. A letter followed by a combining accent must fold like
// the single accented letter.
TEST(EkKarcs, FoldsAccentsAndSpecialCharacters)
{
    const TextCase cases[] = {
        {u"Ügyfél", u"Ugyfel"},
        {u"Árvíztűrő (Tükör) & Fúrógép Kft.", u"Arvizturo _Tukor_ _ Furogep Kft."},
        {u"áÁéÉíÍóÓöÖőŐúÚüÜűŰäÄ", u"aAeEiIoOoOoOuUuUuUaA"},
        {u"%&§-()#+", u"________"},
        {u"cash-flow 2023.pdf", u"cash_flow 2023.pdf"},
        {u"Plain name_1 2023.x", u"Plain name_1 2023.x"},
        {u"Čaj ß ô", u"Čaj ß ô"}, // letters outside the table stay
        // the same safety as torol
        {u"A/B Kft.", u"A_B Kft."},
        {u"../Őr", u"_Or"},
        {u"\"Q\" <x>: a|b", u"Q x_ a_b"},
        {u"\u0002-x", u"_x"},
        {u"U\u0308gyfe\u0301l", u"Ugyfel"}, // decomposed, as some file systems keep names
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(q(c.input).toStdString());
        EXPECT_EQ(text::ek_karcs(q(c.input)), q(c.expected));
    }
}

TEST(SafeFileNames, OrderOfTorolAndEkKarcsDoesNotMatterAndNothingEscapes)
{
    for (const char16_t* n : kHostileNames) {
        const QString name = q(n);
        SCOPED_TRACE(name.toStdString());
        // Callers may apply the two routines in either order, so both orders must give the same
        // name. A character that one routine replaces and the other drops would break this.
        const QString a = text::torol(text::ek_karcs(name));
        EXPECT_EQ(a, text::ek_karcs(text::torol(name)));
        // Each routine must also be enough by itself, so its single result is held to the same
        // rules as the combined one.
        for (const QString& s : {a, text::torol(name), text::ek_karcs(name)}) {
            EXPECT_FALSE(s.contains(u'/'));
            EXPECT_FALSE(s.contains(u'\\'));
            EXPECT_FALSE(s.startsWith(u'.'));
            EXPECT_FALSE(s.startsWith(u' '));
            for (QChar c : s)
                EXPECT_NE(c.category(), QChar::Other_Control);
            // safe names are stable: a second pass changes nothing
            EXPECT_EQ(text::torol(s), s);
        }
        // Ties the test for folding to the folding itself: once a name has been through both
        // routines, ek_kark must find nothing left to change. Otherwise a caller that asks first
        // would find the same name wanting again and again.
        EXPECT_FALSE(text::ek_kark(a));
    }
}

// True covers more than accents: a separator, a forbidden character, a leading dot or a control
// character also counts. A dot inside the name does not, and the empty name needs nothing.
TEST(EkKark, TellsWhetherANameNeedsFolding)
{
    struct Case
    {
        const char16_t* name;
        bool expected;
    };
    const Case cases[] = {
        {u"Minta Kft 2023_merleg.pdf", false},
        {u"abc XYZ 0123456789 ._", false},
        {u"", false},
        {u"merlegé.pdf", true},
        {u"a-b.pdf", true},
        {u"Ő", true},
        {u"ä", true},
        {u"§", true},
        {u"a+b", true},
        {u"a/b", true}, // a separator
        {u"a:b", true}, // not allowed in a file name
        {u".rejtett", true},
        {u"a\u0007", true},
        {u"fe\u0301l", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(q(c.name).toStdString());
        EXPECT_EQ(text::ek_kark(q(c.name)), c.expected);
    }
}

TEST(Doskodol, TurnsDosLettersIntoOurs)
{
    // Plain ASCII has the same codes in the DOS page and in Unicode, so it passes unchanged; empty
    // input gives an empty string.
    EXPECT_EQ(text::doskodol(QByteArray("Plain ASCII 123 ~!@#")),
              QStringLiteral("Plain ASCII 123 ~!@#"));
    EXPECT_EQ(text::doskodol(QByteArray()), QString());

    struct Case
    {
        unsigned char byte;
        const char16_t* letter;
    };
    // Both 181 and 199 give Á, so the conversion cannot be reversed byte for byte. Code page 852
    // itself has Ă at 199; this routine departs from the page there.
    const Case table[] = {
        {160, u"á"}, {181, u"Á"}, {199, u"Á"}, {130, u"é"}, {144, u"É"}, {161, u"í"}, {214, u"Í"},
        {162, u"ó"}, {224, u"Ó"}, {148, u"ö"}, {153, u"Ö"}, {139, u"ő"}, {138, u"Ő"}, {163, u"ú"},
        {233, u"Ú"}, {129, u"ü"}, {154, u"Ü"}, {251, u"ű"}, {235, u"Ű"}, {132, u"ä"}, {142, u"Ä"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(int(c.byte));
        // The neighbours x and y show that one byte becomes exactly one letter and that nothing
        // beside it is swallowed or shifted.
        EXPECT_EQ(text::doskodol(bytes({'x', c.byte, 'y'})),
                  QStringLiteral("x") + q(c.letter) + u'y');
    }

    // "ÁRVÍZTŰRŐ tükör" as the DOS file stores it
    EXPECT_EQ(text::doskodol(bytes(
                  {181, 'R', 'V', 214, 'Z', 'T', 235, 'R', 138, ' ', 't', 129, 'k', 148, 'r'})),
              QStringLiteral("ÁRVÍZTŰRŐ tükör"));
    // Other DOS letters are read as the DOS page means them.
    EXPECT_EQ(text::doskodol(bytes({0xE1, 0x80, 0x87})), QStringLiteral("ßÇç"));
    // Windows-layout text must not come here: its é (233) reads as Ú.
    EXPECT_EQ(text::doskodol(bytes({'k', 233, 'k'})), QStringLiteral("kÚk"));
}

// CR LF, a lone LF and a lone CR each become one U+000B. The pair has to be taken as a unit, or
// "a\r\nb" would gain an empty line. Blanks and line ends at the very end are removed, so a text
// made only of these becomes empty, while those at the start stay.
TEST(Memtor2, RecodesLineEndsForTheRtfWriter)
{
    const TextCase cases[] = {
        {u"Szöveg\r\n\r\n  \r\n ", u"Szöveg"},
        {u"első\r\nmásodik", u"első\u000Bmásodik"},
        {u"első\nmásodik", u"első\u000Bmásodik"}, // our editors' line end
        {u"első\rmásodik", u"első\u000Bmásodik"},
        {u"a\r\n\r\nb", u"a\u000B\u000Bb"},
        {u"a\n\nb", u"a\u000B\u000Bb"},         // an empty line stays, as with CR LF
        {u"\r\n  behúzva", u"\u000B  behúzva"}, // leading characters are never touched
        {u"a  b \n  ", u"a  b"},
        {u" \r\n \n\r  ", u""},
        {u"", u""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(q(c.input).toStdString());
        EXPECT_EQ(text::memtor2(q(c.input)), q(c.expected));
    }
}

// Both kinds of slash separate folders, whatever the platform. Only the last extension goes, so
// "a.b.xls" gives "a.b", and a dot in a folder name is not taken for one. Outer blanks are trimmed
// first, and a path that ends in a separator has no base name.
TEST(Nevkeres, TakesTheBaseNameOfAPath)
{
    const TextCase cases[] = {
        {u"C:\\adat\\fokimp.xls", u"fokimp"},
        {u"fokimp", u"fokimp"},
        {u"C:\\adat\\", u""},
        {u"a.b.xls", u"a.b"},
        {u"  C:\\adat\\fokimp.xls  ", u"fokimp"},
        {u"", u""},
        {u"   ", u""},
        {u"/home/iroda/Letöltések/főkönyv.xls", u"főkönyv"},
        {u"/home/iroda/", u""},
        {u"C:\\a.b\\nincs_kiterjesztes", u"nincs_kiterjesztes"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(q(c.input).toStdString());
        EXPECT_EQ(text::nevkeres(q(c.input)), q(c.expected));
    }
}

// Only a final .pdf, in either case, counts as the suffix. Other dots are part of the name: after
// "Tsa." comes more of the name, not an extension, so nothing may be cut there, and "jelentes.txt"
// grows to "jelentes.txt.pdf". An empty path stays empty instead of becoming a file called ".pdf".
TEST(PdfSuffix, IsAddedUnlessTheNameEndsInPdf)
{
    const TextCase cases[] = {
        {u"/x/Kovacs es Tsa. Kft 2023 merleg", u"/x/Kovacs es Tsa. Kft 2023 merleg.pdf"},
        {u"/x/Minta Kft 2023 merleg", u"/x/Minta Kft 2023 merleg.pdf"},
        {u"/x/Minta Kft 2023 merleg.pdf", u"/x/Minta Kft 2023 merleg.pdf"},
        {u"/x/Minta Kft 2023 merleg.PDF", u"/x/Minta Kft 2023 merleg.PDF"},
        {u"/x/v1.2/jelentes", u"/x/v1.2/jelentes.pdf"},
        {u"/x/jelentes.txt", u"/x/jelentes.txt.pdf"},
        {u"", u""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(q(c.input).toStdString());
        EXPECT_EQ(text::withPdfSuffix(q(c.input)), q(c.expected));
    }
}

TEST(Paragraphs, LfAndCrLfReadAlike)
{
    // The empty second entry is the blank line between two line ends; it must be kept, or
    // paragraphs would move up.
    const QStringList expected = {"egy", "", "kettő", "három"};
    EXPECT_EQ(text::splitParagraphs(QStringLiteral("egy\n\nkettő\nhárom")), expected);
    EXPECT_EQ(text::splitParagraphs(QStringLiteral("egy\r\n\r\nkettő\r\nhárom")), expected);
    // Two lone CRs are two line ends, but the CR LF later in the same text is one, so mixed styles
    // still give four paragraphs.
    EXPECT_EQ(text::splitParagraphs(QStringLiteral("egy\r\rkettő\r\nhárom")), expected);
    // Even a null string gives one empty paragraph, so the list has a first entry here too. In the
    // same way, a line end at the close of the text opens a last, empty paragraph.
    EXPECT_EQ(text::splitParagraphs(QString()), QStringList{QString()});
    EXPECT_EQ(text::splitParagraphs(QStringLiteral("a\n")), (QStringList{"a", ""}));
    EXPECT_EQ(text::normalizeLineEnds(QStringLiteral("a\r\nb\rc\nd")),
              QStringLiteral("a\nb\nc\nd"));
    // Pins the shared memo width, so that changing the constant is noticed here.
    EXPECT_EQ(text::kMemoWidth, 76);
}
