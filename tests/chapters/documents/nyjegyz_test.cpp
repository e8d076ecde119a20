/*
 * Checks the minutes of the meeting, document 91, as printed lines, as stored sections and as
 * preview text. The tests fill bemutat with the legal form, jegyzk with the texts and votes and
 * kepvis2 with those present; minutes() then runs the program, and sections() reads which codes
 * were stored, so it says something only after a run. A later fill of a record changes just the
 * fields it names, which lets a test vary one value and print again.
 */
#include "chapters/documents/documenttext.h"
#include "chapters/documents/nyjegyz.h"
#include "documentstest.h"

using namespace Qt::StringLiterals;

namespace {

class Nyjegyz : public DocumentTest
{
protected:
    QStringList minutes() { return document(chapters::nyjegyzProgram()); }
    QStringList sections() { return sectionCodes(u"91"_s); }
};

TEST_F(Nyjegyz, TwoMembersWithTheDirectorAndTheAuditorPresent)
{
    minutesOfTwoMembers();
    EXPECT_TRUE(matchesGolden(minutes(), golden("91_tobbtag.txt")));
    EXPECT_EQ(sections(), (QStringList{u"9101"_s, u"9102"_s, u"9103"_s, u"9104"_s}));

    // The nameless attendee is gone once the minutes are stored; a preview of a new one
    // removes nothing and prints nothing of it.
    {
        // The row goes in through a session of its own, which ends with this block, before the
        // preview runs. It has votes but no name, so its 7 in a line or a total would make the
        // preview differ from the stored minutes.
        tbl::DataSession s;
        s.use(m_db, u"kepvis2"_s).append({{u"nev"_s, u""_s}, {u"szarany"_s, 7}});
    }
    EXPECT_TRUE(previewMatches(chapters::nyjegyzProgram()));
}

TEST_F(Nyjegyz, OneShareholderWithNumbersOfVotesAndFractionalVotes)
{
    fill(u"bemutat"_s, {{u"mform"_s, 3}, {u"kvnev"_s, u"Szabó Éva"_s}});
    signatory(QString(), u"Kovács"_s, u"Péter"_s);
    // Raw decimals carry four places, so 505000 stands for 50.5 votes in favour. szavtip 2 prints
    // numbers of votes instead of percentages.
    fill(u"jegyzk"_s, {{u"szavtip"_s, 2},
                       {u"vanugyv"_s, false},
                       {u"vankv"_s, true},
                       {u"igen"_s, tbl::Decimal::fromRaw(505000)},
                       {u"nem"_s, 0},
                       {u"hsz"_s, u"2024/01."_s},
                       {u"sz2"_s, u"A közgyűlés határozatképes."_s},
                       {u"sz4"_s, u"A társaság 2023. évi vesztesége 830 ezer Ft."_s},
                       {u"sz5"_s, u"A veszteséget az eredménytartalékból fedezik."_s},
                       {u"sz7"_s, u"1/2024. A közgyűlés a beszámolót elfogadja."_s}});
    fill(u"kepvis2"_s, Rows{{{u"nev"_s, u"Alfa Holding Zrt."_s}, {u"szarany"_s, 1000}}});
    EXPECT_TRUE(matchesGolden(minutes(), golden("91_egytag.txt")));
    EXPECT_TRUE(previewMatches(chapters::nyjegyzProgram()));
}

TEST_F(Nyjegyz, ThePreviewTextHoldsTheColumnHeadersRightAfterThosePresent)
{
    minutesOfTwoMembers();
    // Only a preview is made in this test, so the check at the end can show that a preview stores
    // no section of document 91.
    const QString text = chapters::documents::previewText(
        printing::preview(m_session, m_db, chapters::nyjegyzProgram(), true));
    const QString crlf = u"\r\n"_s;
    // The first attendee has to follow the line of 75 signs directly; a blank line in between
    // would break the match.
    EXPECT_TRUE(text.contains(
        u"Jelen vannak:"_s + crlf +
        u"            Név                               Szavazat (%)         Aláírás"_s + crlf +
        QString(75, u'=') + crlf + u" Kovács Péter"_s));
    EXPECT_TRUE(text.endsWith(u"jegyzőkönyv-hitelesítő"_s + crlf));
    EXPECT_TRUE(sectionCodes(u"91"_s).isEmpty());
}

TEST_F(Nyjegyz, VotesWiderThanTheirColumnKeepEveryDigit)
{
    fill(u"jegyzk"_s, {{u"szavtip"_s, 2}});
    // With four decimal places 999996000 is 99999.6 votes, which rounds up to 100000 and so gains
    // a digit.
    fill(u"kepvis2"_s, Rows{{{u"nev"_s, u"Alfa Holding Zrt."_s},
                             {u"szarany"_s, tbl::Decimal::fromRaw(999996000)}},
                            {{u"nev"_s, u"Béta Befektető Zrt."_s}, {u"szarany"_s, 50000}}});
    const QStringList text = minutes();
    EXPECT_TRUE(text.contains(u" Alfa Holding Zrt."_s + QString(32, u' ') + u"100000"_s));
    EXPECT_TRUE(text.contains(u" Béta Befektető Zrt."_s + QString(31, u' ') + u"50000"_s));
    // The sum 99999.6 + 50000 = 149999.6 is printed as 150000. All three figures end at column 56:
    // 18 characters of name, 32 blanks and 6 digits, then 20 + 31 + 5, then 27 + 23 + 6.
    EXPECT_TRUE(text.contains(u" Szavazatok száma összesen:"_s + QString(23, u' ') + u"150000"_s));
}

TEST_F(Nyjegyz, NobodyListedForASoleEnterprise)
{
    fill(u"bemutat"_s, {{u"mform"_s, 7}, {u"kvnev"_s, u"Szabó Éva"_s}});
    signatory(QString(), u"Kovács"_s, u"Péter"_s);
    fill(u"jegyzk"_s, {{u"vanugyv"_s, true},
                       {u"vankv"_s, true},
                       {u"etaggy"_s, u"tulajdonos"_s},
                       {u"igen"_s, 1},
                       {u"hsz"_s, u"2024/02"_s},
                       {u"sz1"_s, u"Készült 2024. május 31-én az egyéni cég székhelyén."_s},
                       {u"sz2"_s, u"Az egyéni cég tulajdonosa döntést hoz a beszámolóról."_s},
                       {u"sz7"_s, u"1/2024. A beszámoló elfogadása."_s}});
    EXPECT_TRUE(matchesGolden(minutes(), golden("91_nincs.txt")));
    // Two members give four sections; with nobody to list, 9102 and 9103 are not stored at all.
    EXPECT_EQ(sections(), (QStringList{u"9101"_s, u"9104"_s}));
    EXPECT_TRUE(previewMatches(chapters::nyjegyzProgram()));

    // A record the minutes screen never filled names the members' meeting.
    fill(u"jegyzk"_s, {{u"etaggy"_s, u""_s}});
    const QStringList text = minutes();
    // nem was never filled and prints as 0. The doubled blanks belong to the printed line, so the
    // expected text has to hold them too.
    EXPECT_TRUE(text.contains(
        u"A  taggyűlés  a  határozatot 1 igen szavazattal és 0 nem szavazattal fogadta"_s))
        << text.join(u'\n').toStdString();
}

TEST_F(Nyjegyz, TheMeetingAndTheBookOfResolutionsByLegalForm)
{
    minutesOfTwoMembers();
    // tobbv stays 1 through the loop below, so it is the change of form alone that makes the
    // sentence on the book of resolutions disappear.
    fill(u"jegyzk"_s, {{u"tobbv"_s, 1}});
    QStringList text = minutes();
    EXPECT_TRUE(text.contains(
        u"A  határozatot  az ügyvezető a cég székhelyén található határozatok könyvébe"_s));
    EXPECT_TRUE(text.contains(u"köteles bevezetni."_s));

    // The words differ from those of the extract: form 6 is közgyűlés here, while the extract of
    // the same form is headed taggyűlési határozat. One mapping cannot serve both documents.
    const struct
    {
        int mform;
        QString body;
    } forms[] = {{2, u"közgyűlés"_s}, {4, u"tagok gyűlése"_s}, {5, u"tagok gyűlése"_s},
                 {6, u"közgyűlés"_s}, {8, u"taggyűlés"_s},     {9, u"közgyűlés"_s}};
    for (const auto& f : forms) {
        SCOPED_TRACE(f.mform);
        fill(u"bemutat"_s, {{u"mform"_s, f.mform}});
        text = minutes();
        // The sentence can break across lines and its words can stand two blanks apart, so the
        // lines are joined and the blanks reduced before the search.
        EXPECT_TRUE(text.join(u' ').simplified().contains(
            u"A "_s + f.body + u" a határozatot 100 igen szavazattal"_s));
        EXPECT_FALSE(text.join(u' ').contains(u"határozatok könyvébe"_s));
    }
}

TEST_F(Nyjegyz, TheScreensOpenTablesGiveTheSameText)
{
    minutesOfTwoMembers();
    // With the register closed the program has to open its tables itself, and the check after this
    // run shows that it closes them again.
    closeRegister();
    printing::regenerate(m_session, m_db, chapters::nyjegyzProgram(), client());
    const QStringList away = printedLines(m_db, u"91"_s);
    // Two empty documents would be equal as well, so the first run must have printed something.
    ASSERT_FALSE(away.isEmpty());
    for (const QString& name : chapters::nyjegyzProgram().tables)
        EXPECT_FALSE(m_session.isOpen(name)) << name.toStdString();

    // The minutes screen holds its tables, the attendees' pointer on their last row.
    for (const QString& name : chapters::nyjegyzProgram().tables)
        m_session.use(m_db, name, name, tbl::OpenMode::Shared).goBottom();
    // A program that read on from the current row would miss the earlier attendees here. It also
    // has to leave the tables open, because the screen that opened them still works with them.
    printing::regenerate(m_session, m_db, chapters::nyjegyzProgram(), true);
    // Equal lines also show that the second run replaces the stored document instead of adding to
    // it.
    EXPECT_EQ(printedLines(m_db, u"91"_s), away);
    for (const QString& name : chapters::nyjegyzProgram().tables)
        EXPECT_TRUE(m_session.isOpen(name)) << name.toStdString();
}

} // namespace
