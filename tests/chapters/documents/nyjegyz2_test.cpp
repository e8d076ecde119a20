/*
 * Fills a client's tables and checks the lines that two programs print from them: the sole
 * member's or shareholder's resolution, document 92, and the extract of a meeting's resolution,
 * document 93. A test sets the legal form in bemutat and the texts in jegyzk, runs a program
 * through the fixture's helpers and compares the result with a golden file or with expected lines.
 * The filling has to come first, because the text is built from what the tables hold at that
 * moment, and section codes are read after the run.
 */
#include "chapters/documents/nyjegyz2.h"
#include "documentstest.h"
#include "shell/state.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

class Resolutions : public DocumentTest
{
protected:
    QStringList soleMember() { return document(chapters::nyjegyz2Program()); }
    QStringList extract() { return document(chapters::nyjegyz3Program()); }
};

TEST_F(Resolutions, SoleShareholderSignsAloneWithoutTheClause)
{
    fill(u"bemutat"_s, {{u"mform"_s, 3}});
    // sz9 is filled although form 3 prints no clause, so a clause let through would show up in the
    // comparison.
    fill(u"jegyzk"_s,
         {{u"sz8"_s, u"Az egyedüli részvényes a társaság 2023. évi beszámolóját 52.300 ezer Ft "
                     "mérlegfőösszeggel és 1.250 ezer Ft adózott eredménnyel elfogadja, "
                     "osztalék fizetéséről nem rendelkezik."_s},
          {u"sz9"_s, u"Ez a záradék nem nyomtatandó."_s}});
    EXPECT_TRUE(matchesGolden(soleMember(), golden("92_zrt.txt")));
    EXPECT_EQ(sectionCodes(u"92"_s), QStringList{u"9201"_s});
    EXPECT_TRUE(previewMatches(chapters::nyjegyz2Program()));
}

/// The resolution names the year of the run's client, whatever year the program has open.
TEST_F(Resolutions, TitleNamesTheRunsYear)
{
    soleMemberOf(1);
    // The two years differ only while the document is made; a title built from pev would read 1999
    // and miss the expected 2023.
    state().pev = 1999;
    const QStringList text = soleMember();
    state().pev = 2023;
    const QString title = u"a 2023. évi osztalék megállapításról és a beszámoló elfogadásáról"_s;
    EXPECT_TRUE(std::any_of(text.begin(), text.end(), [&](const QString& l) {
        return l.trimmed() == title;
    })) << text.join(u'\n').toStdString();
}

TEST_F(Resolutions, SoleMemberOfALimitedCompanyWithTheDirectorsClause)
{
    soleMemberOf(1);
    EXPECT_TRUE(matchesGolden(soleMember(), golden("92_kft.txt")));
    EXPECT_TRUE(previewMatches(chapters::nyjegyz2Program()));

    // Without a clause the blank lines and the director's signature still follow.
    fill(u"jegyzk"_s, {{u"sz9"_s, u" \r\n"_s}});
    // A memo of one blank and a line end counts as no clause. The six lines expected at the end
    // are four blank ones, the dotted line and the title.
    const QStringList text = soleMember();
    const QStringList tail{u""_s,
                           u""_s,
                           u""_s,
                           u""_s,
                           QString(41, u' ') + QString(26, u'.'),
                           QString(50, u' ') + u"ügyvezető"_s};
    // The start passed to mid() would be negative for a text shorter than the tail, so such a text
    // stops the test here.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.mid(text.size() - tail.size()), tail);
    // One dotted line is in the tail; the other is the member's, who signs above the director.
    EXPECT_EQ(text.count(QString(41, u' ') + QString(26, u'.')), 2);
}

TEST_F(Resolutions, EveryOtherFormSignsAsSoleMember)
{
    for (const int mform : {4, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(mform);
        soleMemberOf(mform);
        const QStringList text = soleMember();
        // The member's title is the last line, so no director's block follows it as it does for
        // the limited company.
        EXPECT_EQ(text.last(), QString(48, u' ') + u"egyedüli tag"_s);
        EXPECT_FALSE(text.contains(u"Z á r a d é k :"_s));
    }
}

TEST_F(Resolutions, ExtractOfALimitedCompanysMeeting)
{
    extractOfALimitedCompany();
    EXPECT_TRUE(matchesGolden(extract(), golden("93_kft.txt")));
    EXPECT_EQ(sectionCodes(u"93"_s), QStringList{u"9301"_s});
    EXPECT_TRUE(previewMatches(chapters::nyjegyz3Program()));
}

TEST_F(Resolutions, ExtractOfAPartnershipWithALongNameAndNoDate)
{
    fill(u"ceg"_s,
         {{u"vnev"_s, u"Hosszúnevű Építőipari, Kereskedelmi és Szolgáltató Betéti Társaság "_s}});
    fill(u"bemutat"_s, {{u"mform"_s, 4}});
    fill(u"jegyzk"_s,
         {{u"hsz"_s, u"2024/03."_s}, {u"kiv"_s, u"A tagok gyűlése a beszámolót elfogadja."_s}});
    EXPECT_TRUE(matchesGolden(extract(), golden("93_bt.txt")));
    EXPECT_TRUE(previewMatches(chapters::nyjegyz3Program()));
}

TEST_F(Resolutions, WhoSignsTheExtract)
{
    fill(u"ceg"_s, {{u"vnev"_s, u"Próba"_s}});
    const QString dots = QString(41, u' ') + QString(26, u'.');
    // Each row pairs a form and a vezetoseg with the signer and heading expected. In the second
    // row of form 6 the text already ends in its own dotted line and title, so the program must
    // add no block.
    const struct
    {
        int mform;
        int vezetoseg;
        QString kiv;
        QString signer; ///< empty: no signature block
        QString heading;
    } cases[] = {
        {2, 1, u"Szöveg."_s, u"igazgató"_s, u"közgyűlési határozat:"_s},
        {5, 1, u"Szöveg."_s, u"ügyvezető"_s, u"tagok gyűlésének határozata:"_s},
        {6, 1, u"Szöveg."_s, u"elnök"_s, u"taggyűlési határozat:"_s},
        {6, 1, u"Szöveg.\r\n"_s + dots + u"\r\n"_s + QString(52, u' ') + u"elnök"_s, QString(),
         u"taggyűlési határozat:"_s},
        {7, 1, u"Szöveg."_s, u"egyedüli tag"_s, u"taggyűlési határozat:"_s},
        {8, 4, u"Szöveg."_s, u"irodavezető"_s, u"taggyűlési határozat:"_s},
        {9, 3, u"Szöveg."_s, u"elnök"_s, u"közgyűlési határozat:"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mform);
        fill(u"bemutat"_s, {{u"mform"_s, c.mform}, {u"vezetoseg"_s, c.vezetoseg}});
        fill(u"jegyzk"_s, {{u"hsz"_s, u"2024/01"_s}, {u"kiv"_s, c.kiv}});
        const QStringList text = extract();
        // hsz is stored as 2024/01 and printed as 2024/01. with the full stop added.
        EXPECT_TRUE(text.contains(u"2024/01. számú "_s + c.heading));
        // A dotted line inside the text counts as the one allowed; a block printed under it as
        // well would make two.
        EXPECT_EQ(text.count(dots), c.kiv.contains(dots) ? 1 : (c.signer.isEmpty() ? 0 : 1));
        if (!c.signer.isEmpty()) {
            EXPECT_EQ(text.last().trimmed(), c.signer);
        }
    }
}

} // namespace
