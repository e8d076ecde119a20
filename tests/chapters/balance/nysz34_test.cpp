#include "balancetest.h"
#include "chapters/balance/nymerl4.h"

using namespace Qt::StringLiterals;

namespace {

class Nysz34 : public BalanceChapterTest
{
protected:
    void SetUp() override
    {
        BalanceChapterTest::SetUp();
        fill(u"bemutat"_s, {{u"vdat"_s, QDate(2023, 12, 31)}, {u"kmod"_s, 1}});
        fill(u"merlk"_s, {{u"vevokod"_s, 3}, {u"szallkod"_s, 3}});
    }

    QStringList chapter()
    {
        regenerate(chapters::nymerl4Program());
        return printedLines(m_db, u"34"_s);
    }

    static QString golden(const QString& name) { return QStringLiteral(GOLDEN_DIR) + name; }

    void everything() { answerChapter34(); }
};

TEST_F(Nysz34, EveryPartOfTheChapter)
{
    everything();
    EXPECT_TRUE(matchesGolden(chapter(), golden(u"34_minden.txt"_s)));
}

/// The simplified annual report leaves out the tax-base items and the accruals and nothing
/// else; a tied-up reserve line of 0 leaves out the reserve's list.
TEST_F(Nysz34, SimplifiedReportWithoutReserve)
{
    everything();
    fill(u"bemutat"_s, {{u"kmod"_s, 2}});
    tiedUpReserve(0);
    const QStringList all = goldenLines(golden(u"34_minden.txt"_s));
    QStringList expected =
        all.mid(0, all.indexOf(u""_s, all.indexOf(u"L e k ö t ö t t    t a r t a l  é k :"_s) - 2));
    expected += all.mid(
        all.indexOf(
            u"A  halasztott  bevételt  a  vállalkozás öt évnél hosszabb idő alatt szünteti"_s) -
        1);
    EXPECT_EQ(chapter(), expected);
}

/// Capital without holder rows prints the heading and its sentence alone; the other equity
/// elements without rows print their sentence without a table; "leave out" of the tax base
/// and an ebsz of blanks print nothing.
TEST_F(Nysz34, HeadingsWithoutRows)
{
    fill(u"merlk"_s, {{u"jt"_s, 2}, {u"st"_s, 2}, {u"adomod"_s, 3}, {u"ebsz"_s, u"   "_s}});
    for (const char* t : {"anyajt", "leanyjt", "kozosjt", "tarsuljt", "sajatt"})
        fill(QString::fromLatin1(t), std::vector<Row>{});
    EXPECT_EQ(chapter(),
              (QStringList{u""_s, u"S a j á t   t ő k e"_s, u""_s,
                           u"A jegyzett tőke megoszlása és üzleti éven belüli változása."_s, u""_s,
                           u"Jegyzett tőkén kívüli egyéb tőkeelemek változása:"_s}));
}

} // namespace
