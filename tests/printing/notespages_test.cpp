// The notes' PDF as the reader gets it: the cover's registration number grouped as the
// register shows it, and no heading or table header left alone at the foot of a page, in
// lines of our own and in the chapters the text programs write.

#include "chapterfixture.h"
#include "chapters/textprograms.h"
#include "notespdf.h"
#include "platform/forms/dialogresponder.h"
#include "printing/notesdoc.h"
#include "printing/printorder.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/// A client with a registration number in the register and no chapter text of its own.
class RegisteredClient : public ChapterTest
{
protected:
    void SetUp() override
    {
        ChapterTest::SetUp();
        if (HasFatalFailure())
            return;
        fill(u"ceg"_s, {{u"cegjegy"_s, u"0109123456"_s}});
        fill(u"nyom"_s, std::vector<Row>{});
        fill(u"csopfej"_s, std::vector<Row>{});
    }
};

class NotesPages : public NotesPdfTest<RegisteredClient>
{
protected:
    /// Lines that fit on a page of the notes' lines.
    static int linesPerPage()
    {
        const rpt::Layout l = printing::nyom2(printing::PrintClient{});
        const double top = l.marginTop + l.pageHeader.height;
        const double bottom = l.pageHeight() - l.marginBottom - l.pageFooter.height;
        return int(std::floor((bottom - top + 0.001) / l.detail.height));
    }

    /// A section of print lines, with header lines when `headers` holds any.
    void section(const QString& cskod, const QStringList& lines, const QStringList& headers = {})
    {
        tbl::DataSession s;
        tbl::WorkArea& nyom = s.use(m_db, u"nyom"_s);
        for (int i = 0; i < lines.size(); ++i)
            nyom.append({{u"cskod"_s, cskod}, {u"sor"_s, i + 1}, {u"szov1"_s, lines.at(i)}});
        Row head{{u"cskod"_s, cskod}};
        for (int i = 0; i < headers.size(); ++i)
            head.push_back({u"csf%1"_s.arg(i + 1), headers.at(i)});
        s.use(m_db, u"csopfej"_s).append(head);
    }

    /// The PDF's page (from 1) that holds `text`; 0 when none does.
    static int pageOf(const QStringList& pages, const QString& text)
    {
        for (int i = 0; i < pages.size(); ++i)
            if (pages.at(i).contains(text))
                return i + 1;
        return 0;
    }
};

const QString kHeading = u"Munkavállalók bér és létszámadatai"_s;
const QString kTitle = u"Az átlagos statisztikai létszám állománycsoportonként:"_s;
const QStringList kHeaders = {u"   Állománycsoport          Fizikai   Szellemi"_s,
                              u"  =============================================="_s};
const QStringList kTable = {u"  Átlagos statisztikai létszám     4     2"_s,
                            u"  Bérköltség (e Ft)             1200   900"_s};

TEST_F(NotesPages, TheCoverShowsTheRegistrationNumberAsTheRegisterDoes)
{
    section(u"1110001"_s, {u"Általános rész"_s});
    const QString text = notesPdf(u"m.pdf"_s, u"Proba Kft 2023 kiegeszito melleklet"_s);
    const QStringList cover = squeezedLines(text.section(QLatin1Char('\f'), 0, 0));
    EXPECT_TRUE(cover.contains(u"Cégjegyzékszám: 01-09-123456"_s))
        << cover.join(u'\n').toStdString();
}

// The filler ends one line above the foot of the first page of lines: what follows starts on
// its last line. A heading over its table (a list's heading over the list's title too), and a
// table's header lines, go to the next page with the table's first line; a heading over a
// sentence goes with it. A sentence stays at the foot, and so does a heading that nothing
// follows.
TEST_F(NotesPages, AHeadingOrAHeaderAtThePageFootGoesOverWithWhatItHeads)
{
    struct Case
    {
        const char* name;
        bool heading;          ///< the heading section after the filler
        bool table;            ///< the table after it
        bool title = false;    ///< a second heading, the list's title, between them
        bool closing = true;   ///< the closing sentence after them
        bool sentence = false; ///< a sentence in place of the heading
    };
    const Case cases[] = {
        {"heading and table", true, true},
        {"table header alone", false, true},
        {"a heading over a sentence", true, false},
        {"a heading over the list's title", true, true, true},
        {"a heading that nothing follows stays", true, false, false, false},
        {"a sentence stays", false, false, false, true, true},
    };
    const QString sentence = u"A társaság tevékenysége nem változott."_s;
    const int perPage = linesPerPage();
    ASSERT_GT(perPage, 10);
    DialogResponder r;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(u"nyom"_s, std::vector<Row>{});
        fill(u"csopfej"_s, std::vector<Row>{});
        QStringList filler;
        for (int i = 1; i < perPage; ++i)
            filler << u"Kitöltő sor %1."_s.arg(i);
        section(u"1110001"_s, filler);
        if (c.heading)
            section(u"1110002"_s, {kHeading});
        if (c.sentence)
            section(u"1110002"_s, {sentence});
        if (c.title)
            section(u"1110003"_s, {u""_s, kTitle});
        if (c.table)
            section(u"1110004"_s, kTable, kHeaders);
        if (c.closing)
            section(u"1110005"_s, {u"Záró sor."_s});

        const QStringList pages =
            notesPdf(u"m%1.pdf"_s.arg(++n), u"Proba Kft 2023 kiegeszito melleklet"_s).split(u'\f');
        const int fillerEnd = pageOf(pages, u"Kitöltő sor %1."_s.arg(perPage - 1));
        ASSERT_GT(fillerEnd, 0);
        if (c.title) {
            EXPECT_EQ(pageOf(pages, kTitle), fillerEnd + 1);
        }
        if (c.heading && c.table) {
            EXPECT_EQ(pageOf(pages, kHeading), fillerEnd + 1);
            EXPECT_EQ(pageOf(pages, u"Állománycsoport"_s), fillerEnd + 1);
        } else if (c.table) {
            EXPECT_EQ(pageOf(pages, u"Állománycsoport"_s), fillerEnd + 1);
            EXPECT_EQ(pageOf(pages, u"Átlagos statisztikai létszám"_s), fillerEnd + 1);
        } else if (c.heading && c.closing) {
            EXPECT_EQ(pageOf(pages, kHeading), fillerEnd + 1);
            EXPECT_EQ(pageOf(pages, u"Záró sor."_s), fillerEnd + 1);
        } else if (c.heading) {
            EXPECT_EQ(pageOf(pages, kHeading), fillerEnd);
        } else {
            EXPECT_EQ(pageOf(pages, sentence), fillerEnd);
            EXPECT_EQ(pageOf(pages, u"Záró sor."_s), fillerEnd + 1);
        }
    }
    EXPECT_EQ(r.unexpected(), 0);
}

/// A client whose notes the text programs write: chapter 11 with its accounting policy and
/// the schedule of its tasks, chapter 31 with an intangible asset. A memo of short lines
/// before the accounting policy's title moves everything after it down the pages.
class ChapterPages : public NotesPages
{
protected:
    void SetUp() override
    {
        NotesPages::SetUp();
        if (HasFatalFailure())
            return;
        printing::resetTextPrograms();
        chapters::registerTextPrograms();
        fill(u"bemutat"_s, {{u"kmod"_s, 1},
                            {u"celk"_s, u"Első cél.\r\nMásodik cél.\r\nHarmadik cél."_s},
                            {u"utem"_s, 2}});
        fill(u"utemez"_s,
             std::vector<Row>{{{u"teendo"_s, u"Leltározás"_s}, {u"utemezes"_s, u"december 31."_s}},
                              {{u"teendo"_s, u"Zárlat"_s}, {u"utemezes"_s, u"január 31."_s}}});
        fill(u"befmozg"_s, std::vector<Row>{{{u"tkod"_s, u"I001"_s},
                                             {u"mod"_s, u"I"_s},
                                             {u"eszkoz"_s, u"Szoftver"_s},
                                             {u"bnyit"_s, 100},
                                             {u"bnov"_s, 20},
                                             {u"bcsok"_s, 0},
                                             {u"bat"_s, 0},
                                             {u"bzar"_s, 120}}});
        printing::regenerate(m_session, m_db, u"31"_s, client());
    }
    void TearDown() override
    {
        printing::resetTextPrograms();
        NotesPages::TearDown();
    }

    /// Chapter 11 rebuilt with `lines` short lines before the accounting policy's title.
    void pad(int lines)
    {
        QStringList memo;
        for (int i = 1; i <= lines; ++i)
            memo << u"Kitöltő sor %1."_s.arg(i);
        fill(u"bemutat"_s, {{u"kolthasz"_s, memo.join(u"\r\n"_s)}});
        printing::regenerate(m_session, m_db, u"11"_s, client());
    }

    /// The notes' lines as the pages get them, in print order, their blanks squeezed.
    QStringList printRows()
    {
        tbl::DataSession s;
        tbl::WorkArea& nyom = s.use(m_db, u"nyom"_s);
        nyom.setOrder(u"sorcskod"_s);
        printing::tolnyom(nyom, s.use(m_db, u"nyomsorol"_s), u"A"_s, u"O"_s);
        tbl::Cursor rows =
            printing::printRows(nyom, s.use(m_db, u"csopfej"_s), printing::notesLines());
        QStringList out;
        for (rows.goTop(); !rows.eof(); rows.skip())
            out << rows.value(1).toString().simplified();
        return out;
    }

    /// The PDF's page (from 1) whose lines, blanks squeezed, hold `line`; 0 when none does.
    static int pageOfLine(const QStringList& pages, const QString& line)
    {
        for (int i = 0; i < pages.size(); ++i)
            if (squeezedLines(pages.at(i)).contains(line.simplified()))
                return i + 1;
        return 0;
    }
};

// Each heading is brought to the last line of the first page of lines (the cover is page 1):
// it goes to the next page with the first two lines of what it heads, and the line before it
// stays.
TEST_F(ChapterPages, AChaptersHeadingAtThePageFootGoesOverWithItsFirstLines)
{
    struct Case
    {
        const char* name;
        QString heading;
        QStringList first; ///< the first two lines under it
    };
    const Case cases[] = {
        {"the accounting policy's spaced title",
         u"S z á m v i t e l i   p o l i t i k a"_s,
         {u"Első cél."_s, u"Második cél."_s}},
        {"a table's title",
         u"Az év folyamán előforduló számviteli teendők ütemezése"_s,
         {u"Teendő Ütemezés"_s, u"Leltározás december 31."_s}},
        {"a chapter's spaced title",
         u"M é r l e g h e z   k a p c s o l ó d ó   k i e g é s z í t é s e k"_s,
         {u"I m m a t e r i á l i s j a v a k"_s,
          u"Immateriális javak Nyitó Növ. Csök. Átsorol Záró"_s}},
    };
    const int perPage = linesPerPage();
    DialogResponder r;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pad(1);
        const qsizetype at = printRows().indexOf(c.heading.simplified());
        ASSERT_GE(at, 0);
        ASSERT_LT(at, perPage);
        pad(int(1 + perPage - 1 - at));
        const QStringList rows = printRows();
        ASSERT_EQ(rows.indexOf(c.heading.simplified()), perPage - 1);
        // The last line before it, blank lines aside.
        QString before;
        for (qsizetype k = perPage - 2; k >= 0 && before.isEmpty(); --k)
            before = rows.at(k);
        ASSERT_FALSE(before.isEmpty());

        const QStringList pages =
            notesPdf(u"f%1.pdf"_s.arg(++n), u"Proba Kft 2023 kiegeszito melleklet"_s).split(u'\f');
        EXPECT_EQ(pageOfLine(pages, before), 2) << before.toStdString();
        EXPECT_EQ(pageOfLine(pages, c.heading), 3);
        for (const QString& line : c.first)
            EXPECT_EQ(pageOfLine(pages, line), 3) << line.toStdString();
    }
    EXPECT_EQ(r.unexpected(), 0);
}

} // namespace
