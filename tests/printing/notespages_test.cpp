// The notes' PDF as the reader gets it: the cover's registration number grouped as the
// register shows it, and no heading or table header left alone at the foot of a page.

#include "chapterfixture.h"
#include "notespdf.h"
#include "platform/forms/dialogresponder.h"
#include "printing/notesdoc.h"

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
// table's header lines, go to the next page with the table's first line; a line that heads
// nothing stays.
TEST_F(NotesPages, AHeadingOrAHeaderAtThePageFootGoesOverWithItsTable)
{
    struct Case
    {
        const char* name;
        bool heading;       ///< the heading section before the table
        bool table;         ///< the table after it
        bool title = false; ///< a second heading, the list's title, between them
    };
    const Case cases[] = {
        {"heading and table", true, true},
        {"table header alone", false, true},
        {"a heading of nothing stays", true, false},
        {"a heading over the list's title", true, true, true},
    };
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
        if (c.title)
            section(u"1110003"_s, {u""_s, kTitle});
        if (c.table)
            section(u"1110004"_s, kTable, kHeaders);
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
        } else {
            EXPECT_EQ(pageOf(pages, kHeading), fillerEnd);
        }
    }
    EXPECT_EQ(r.unexpected(), 0);
}

} // namespace
