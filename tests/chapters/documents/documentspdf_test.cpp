/*
 * Fills the records of five documents, rebuilds their stored print lines and prints them through
 * the print dialog's PDF button, to see that a PDF carries its own golden text and no other
 * document's opening line. SetUp fills the records and closes the register; the tests then call
 * printing::regenerate, and outputPdf clicks the button and reads the file back as text.
 * Regenerating has to come before printing, since the stored lines are what is compared and
 * printed.
 */
#include "chapters/textprograms.h"
#include "documentstest.h"
#include "notespdf.h"

using namespace Qt::StringLiterals;
using printing::Output;

namespace {

/// A client with every document written, each rebuilt through the real registry as a run away
/// from the document screens does it, then printed by the print dialog.
class DocumentsPdf : public NotesPdfTest<DocumentTest>
{
protected:
    void SetUp() override
    {
        NotesPdfTest::SetUp();
        // The program registry outlives a single test, so it is emptied before the real programs
        // go in and again in TearDown.
        printing::resetTextPrograms();
        chapters::registerTextPrograms();
        minutesOfTwoMembers();
        soleMemberOf(1);
        extractOfALimitedCompany();
        attorneyBody();
        witnesses(u"9021 Győr,"_s);
        fill(u"obradat"_s, {{u"l1401"_s, 1}});
        businessReport();
        // Comes after the fill calls: the tests go on with the register closed, and the first one
        // checks that regenerating has not left ceg open in m_session.
        closeRegister();
    }
    void TearDown() override
    {
        printing::resetTextPrograms();
        NotesPdfTest::TearDown();
    }

    struct Document
    {
        Output output;
        QString nykod;
        const char* golden;
        QString offered;
    };

    // The minutes have to stay first, since the preview test takes documents()[0].offered for
    // them, and nykod must differ between entries because it is the key by which a document skips
    // itself.
    static std::vector<Document> documents()
    {
        return {
            {Output::Minutes, u"91"_s, "91_tobbtag.txt", u"Proba Kft 2023 jegyzokonyv"_s},
            {Output::SoleMember, u"92"_s, "92_kft.txt",
             u"Proba Kft 2023 egyszemelyes cegek hatarozata"_s},
            {Output::ProfitUse, u"93"_s, "93_kft.txt",
             u"Proba Kft 2023 adozott eredmenyfelhasznalas hatarozat"_s},
            {Output::Attorney, u"95"_s, "95_tanuk.txt", u"Proba Kft 2023 meghatalmazas"_s},
            {Output::Business, u"96"_s, "96_teljes.txt", u"Proba Kft 2023 uzleti jelentes"_s},
        };
    }

    /// An output's PDF written through the print dialog's PDF button, read back as text.
    QString outputPdf(Output output, const QString& file, const QString& offeredName)
    {
        nyomtat f;
        EXPECT_TRUE(f.ready());
        // A function that returns a value cannot use ASSERT_, so the failure is recorded above and
        // an empty text is returned before the dialog is used.
        if (!f.ready())
            return {};
        QString offered;
        // Answers the file question: the offered name is kept for the check below, while the file
        // goes under the caller's own name.
        f.logic().askPdfFile = [&](const QString& folder, const QString& name) {
            offered = name;
            return QDir(folder).filePath(file);
        };
        FocusButton* pdf = f.button(output, statements::PrintButton::Pdf);
        EXPECT_TRUE(pdf);
        if (!pdf)
            return {};
        QTest::mouseClick(pdf, Qt::LeftButton);
        EXPECT_EQ(offered, offeredName);
        const QString path = exportFolder() + file;
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        return pdfText(path);
    }
};

TEST_F(DocumentsPdf, EveryDocumentPrintsItsLinesByItself)
{
    // All are rebuilt before the first is printed, so that the other documents' lines exist and
    // could slip in.
    for (const Document& d : documents())
        printing::regenerate(m_session, m_db, d.nykod, client());
    EXPECT_FALSE(m_session.isOpen(u"ceg"_s));

    for (const Document& d : documents()) {
        SCOPED_TRACE(d.golden);
        // What the document prints is its golden text.
        ASSERT_TRUE(matchesGolden(printedLines(m_db, d.nykod), golden(d.golden)));

        const QString text = outputPdf(d.output, d.nykod + u".pdf"_s, d.offered);
        QStringList expected;
        for (const QString& line : goldenLines(golden(d.golden)))
            if (!line.trimmed().isEmpty())
                expected << line;
        const QStringList lines = squeezedLines(text);
        EXPECT_TRUE(inPrintOrder(lines, {{d.nykod, expected}}));
        // No other document's lines come with it.
        for (const Document& other : documents()) {
            if (other.nykod == d.nykod)
                continue;
            // The first non-blank line stands for the whole other document; simplified() collapses
            // its spacing so that it can equal a squeezed line.
            const QString first = goldenLines(golden(other.golden))
                                      .filter(QRegularExpression(u"\\S"_s))
                                      .value(0)
                                      .simplified();
            EXPECT_FALSE(lines.contains(first)) << other.golden;
        }
    }
    EXPECT_TRUE(outputPdf(Output::Business, u"uzleti.pdf"_s, u"Proba Kft 2023 uzleti jelentes"_s)
                    .contains(u"ÜZLETI JELENTÉS"_s));

    // The notes print none of the documents.
    const QStringList notes =
        squeezedLines(notesPdf(u"melleklet.pdf"_s, u"Proba Kft 2023 kiegeszito melleklet"_s));
    for (const QString& heading :
         {u"J E G Y Z Ő K Ö N Y V"_s, u"H A T Á R O Z A T"_s, u"K I V O N A T"_s,
          u"M E G H A T A L M A Z Á S"_s, u"A társaság az üzleti jelentését nem teszi közzé."_s})
        EXPECT_FALSE(notes.contains(heading)) << heading.toStdString();
}

TEST_F(DocumentsPdf, APreviewChangesNothingADocumentPrints)
{
    for (const Document& d : documents())
        printing::regenerate(m_session, m_db, d.nykod, client());
    // Taken before sz6 is changed and compared after the preview: the record then holds the new
    // paragraph, but neither the stored lines nor the PDF may.
    const QStringList stored = storedLines();
    const QString before = outputPdf(Output::Minutes, u"elotte.pdf"_s, documents()[0].offered);

    // A changed paragraph shows in the preview, which is all it changes.
    fill(u"jegyzk"_s, {{u"sz6"_s, u"A jelenlévők hosszan vitatkoztak."_s}});
    const auto program = printing::chapterProgram(u"91"_s);
    ASSERT_TRUE(program);
    const QStringList shown =
        printing::printedLines(printing::preview(m_session, m_db, *program, client()));
    EXPECT_TRUE(shown.contains(u"A jelenlévők hosszan vitatkoztak."_s));
    EXPECT_EQ(storedLines(), stored);
    EXPECT_EQ(outputPdf(Output::Minutes, u"utana.pdf"_s, documents()[0].offered).toStdString(),
              before.toStdString());
}

} // namespace
