/*
 * Checks the business report, document 96, whose text is put together from the memos of the uzleti
 * record. The result is compared with golden files or with a list built alongside the input. The
 * heading of the introduction is printed even without a text, while the other headings depend on
 * their memos.
 */
#include "chapters/documents/nyuzleti.h"
#include "documentstest.h"

using namespace Qt::StringLiterals;

namespace {

class Nyuzleti : public DocumentTest
{
protected:
    QStringList report() { return document(chapters::nyuzletiProgram()); }
};

TEST_F(Nyuzleti, OnlyTheIntroductionsHeadingWhenNothingIsWritten)
{
    // Memos of blanks or line ends count as empty, so altsz brings no heading.
    fill(u"uzleti"_s, {{u"bevsz"_s, u"  \r\n"_s}, {u"altsz"_s, u"\r\n"_s}});
    EXPECT_TRUE(matchesGolden(report(), golden("96_ures.txt")));
    EXPECT_EQ(sectionCodes(u"96"_s), QStringList{u"9601"_s});
    EXPECT_TRUE(previewMatches(chapters::nyuzletiProgram()));
}

TEST_F(Nyuzleti, HeadingsOnlyOverTopicsWithText)
{
    businessReport();
    EXPECT_TRUE(matchesGolden(report(), golden("96_teljes.txt")));
    EXPECT_TRUE(previewMatches(chapters::nyuzletiProgram()));
}

TEST_F(Nyuzleti, EveryTopicUnderItsHeadingInOrder)
{
    const struct
    {
        QString heading;
        QStringList memos;
    } topics[] = {
        {u"Általános rész"_s, {u"altsz"_s, u"lenysz"_s}},
        {u"Telephelyek bemutatása"_s, {u"tel1sz"_s, u"tel2sz"_s}},
        {u"Foglalkoztatáspolitika"_s, {u"foglsz"_s}},
        {u"Kutatás, kísérleti fejlesztés"_s, {u"kutsz"_s}},
        {u"Környezetvédelem"_s, {u"kornysz"_s}},
        {u"Pénzügyi instrumentumok hasznosítása, kockázatkezelés"_s, {u"penzsz"_s, u"ertsz"_s}},
        {u"Várható fejlődés"_s, {u"fejlsz"_s}},
        {u"Közzététel"_s, {u"kozzesz"_s}},
    };
    // Input and expected lines grow together. A topic adds three blank lines and its heading, and
    // a memo adds a blank line and its text, so the first topic with two memos gives 3 + 1 + 4 = 8
    // lines.
    Row all{{u"bevsz"_s, u"Bevezető szöveg."_s}};
    QStringList expected{u""_s, u"Bevezető"_s, u""_s, u"Bevezető szöveg."_s};
    for (const auto& t : topics) {
        expected << u""_s << u""_s << u""_s << t.heading;
        for (const QString& m : t.memos) {
            all.push_back({m, m + u" szövege."_s});
            expected << u""_s << m + u" szövege."_s;
        }
    }
    fill(u"uzleti"_s, all);
    EXPECT_EQ(report(), expected);
}

} // namespace
