// Chapter 4 of the notes as RTF, read back by LibreOffice: the income-statement notes' two
// parts in every branch, and their amounts beside the printed chapters'.
#include "chapters/income/nyeredm1.h"
#include "chapters/income/nyeredm2.h"
#include "incometest.h"
#include "rtfdocs.h"

using namespace Qt::StringLiterals;
using rtf::Document;

namespace {

class RtfIncome : public RtfDocTestOn<IncomeChapterTest>
{
protected:
    QString chapter4(const QString& name) { return write(Document::Notes, name, u"41"_s); }
};

/// Every section of the first part filled (answerChapter41: both trade tables, the markets,
/// the stock change, subsidy with costs and kinds, grants, the business line sold, related
/// companies, every list and the detailed staff); then the simplified report's mode, which
/// keeps the grants, the business line, the lists and the staff, with the "none" sentences of
/// the switches that have them.
TEST_F(RtfIncome, FirstPartInEveryBranch)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    answerChapter41();
    const QString full = chapter4(u"eredmeny"_s);
    fill(u"bemutat"_s, {{u"kmod"_s, 2}});
    fill(u"eredmk"_s, {{u"allpenz"_s, 1}, {u"rendbek"_s, 1}, {u"uzlert"_s, 3}});
    fill(u"tajek"_s, {{u"letszam"_s, 1}});
    const QString simplified = chapter4(u"eredmeny_egyszerusitett"_s);
    fill(u"bemutat"_s, {{u"kmod"_s, 1}});
    fill(u"eredmk"_s, {{u"deviz"_s, 1}, {u"exporttam"_s, 1}, {u"kapcs"_s, 1}, {u"stk"_s, 1}});
    const QString none = chapter4(u"eredmeny_nincs"_s);
    const auto texts = readBack({full, simplified, none});
    EXPECT_TRUE(matches(texts, full, u"income1_full"_s));
    EXPECT_TRUE(matches(texts, simplified, u"income1_simplified"_s));
    EXPECT_TRUE(matches(texts, none, u"income1_none"_s));
}

/// The first part's tables and sentences carry the printed chapter 41's amounts, the widest
/// ones whole.
TEST_F(RtfIncome, FirstPartAmountsEqualThePrintedChapter)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    answerChapter41();
    const QStringList printed = chapter(chapters::nyeredm1Program());
    const QString file = chapter4(u"eredmeny_osszeg"_s);
    const auto texts = readBack({file});
    const auto it = texts.find(file);
    ASSERT_NE(it, texts.end());
    EXPECT_EQ(joined(amountsIn(it->second)), joined(amountsIn(printed)));
    EXPECT_TRUE(it->second.join(u'\n').contains(u"1234567890"_s));
}

/// Every section of the second part for a cost-of-sales client (answerChapter42: every list,
/// a grant in forints wider than its column, a cost type at the top of its field, both
/// research amounts with their text, the tax-base items and the remarks); then, by nature,
/// the "none" sentences, no cost types whatever `forg` holds and no remarks of blanks and
/// line ends; then, for a micro-entity, the switches asking for lists that are empty, only
/// the development cost (its text only blank lines), a negative and a zero expense, and
/// exceptional costs left out.
TEST_F(RtfIncome, SecondPartInEveryBranch)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    answerChapter42();
    const QString full = chapter4(u"raforditas"_s);
    fill(u"ceg"_s, {{u"emod16"_s, u"O"_s}});
    fill(u"eredmk"_s, {{u"rendkik"_s, 1},
                       {u"civilj"_s, 1},
                       {u"kutkis"_s, 1},
                       {u"tamodl"_s, 1},
                       {u"valt"_s, u"  \r\n\r\n "_s}});
    const QString none = chapter4(u"raforditas_nincs"_s);
    fill(u"ceg"_s, {{u"emod16"_s, u"M"_s}});
    fill(u"eredmk"_s, {{u"rendkik"_s, 3},
                       {u"civilj"_s, 2},
                       {u"kutkis"_s, 2},
                       {u"kut"_s, 0},
                       {u"kis"_s, 750},
                       {u"kutkissz"_s, u" \r\n \r\n"_s},
                       {u"tamodl"_s, 2}});
    for (const char* t : {"egyebk", "civilsz", "tamod"})
        fill(QString::fromLatin1(t), Rows{});
    fill(u"puraf"_s, Rows{keyed(u"96001"_s, u"Árfolyamveszteség"_s, -250),
                          keyed(u"96002"_s, u"Nem realizált veszteség"_s, 0)});
    const QString empty = chapter4(u"raforditas_ures"_s);
    const auto texts = readBack({full, none, empty});
    EXPECT_TRUE(matches(texts, full, u"income2_full"_s));
    EXPECT_TRUE(matches(texts, none, u"income2_none"_s));
    EXPECT_TRUE(matches(texts, empty, u"income2_empty"_s));
}

/// The second part's tables and research rows carry the printed chapter 42's amounts, the
/// grant in forints and the cost type at the top of its field whole.
TEST_F(RtfIncome, SecondPartAmountsEqualThePrintedChapter)
{
    if (!officeAvailable())
        GTEST_SKIP() << "no LibreOffice (soffice) on PATH";
    answerChapter42();
    const QStringList printed = chapter(chapters::nyeredm2Program());
    const QString file = chapter4(u"raforditas_osszeg"_s);
    const auto texts = readBack({file});
    const auto it = texts.find(file);
    ASSERT_NE(it, texts.end());
    EXPECT_EQ(joined(amountsIn(it->second)), joined(amountsIn(printed)));
    const QString written = it->second.join(u'\n');
    for (const QString& widest : {u"123456789012"_s, u"123457039012"_s, u"9999999999"_s})
        EXPECT_TRUE(written.contains(widest)) << widest.toStdString();
}

} // namespace
