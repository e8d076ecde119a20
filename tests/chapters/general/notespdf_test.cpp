#include "generalnotes.h"
#include "pdftext.h"
#include "platform/forms/buttons.h"
#include "printing/nyomtat.h"
#include "shell/state.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using printing::Output;
using statements::PrintButton;

namespace {

/// The general part rebuilt through the registry as a run away from the chapter screens does
/// it, then printed by the print dialog as the user prints it: the client and year open, no
/// chapter screen and no table open.
class NotesPdf : public GeneralNotes
{
protected:
    void SetUp() override
    {
        GeneralNotes::SetUp();
        resetState();
        RunState& s = state();
        s.pakonyv = m_program;
        s.pkonyv = m_folder;
        s.pvkod = u"123"_s;
        s.pev = 2023;
        s.nydat = QDate(2024, 4, 30);
        fill(u"obradat"_s, {{u"exphely"_s, exportFolder()}});
        closeRegister();
    }
    void TearDown() override
    {
        session().closeDatabases();
        resetState();
        GeneralNotes::TearDown();
    }

    QString exportFolder() const { return m_dir.path() + u"export/"_s; }

    /// The notes' PDF written through the print dialog's PDF button, the save dialog answered
    /// with `file` in the export folder; its text as `pdftotext -layout` reads it.
    QString notesPdf(const QString& file)
    {
        nyomtat f;
        EXPECT_TRUE(f.ready());
        if (!f.ready())
            return {};
        QString offered;
        f.logic().askPdfFile = [&](const QString& folder, const QString& name) {
            offered = name;
            return QDir(folder).filePath(file);
        };
        FocusButton* pdf = f.button(Output::Notes, PrintButton::Pdf);
        EXPECT_TRUE(pdf);
        if (!pdf)
            return {};
        QTest::mouseClick(pdf, Qt::LeftButton);
        EXPECT_EQ(offered, u"Alfa Kereskedelmi Kft 2023 kiegeszito melleklet"_s);
        const QString path = exportFolder() + file;
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        return pdfText(path);
    }

    /// The stored print lines of the notes, as "cskod sor: text".
    QStringList storedLines()
    {
        tbl::Cursor c =
            m_session.select(*m_db, u"SELECT cskod, sor, szov1 FROM nyom ORDER BY cskod, sor"_s);
        QStringList out;
        for (c.goTop(); !c.eof(); c.skip())
            out << c.value(0).toString() + u' ' + c.value(1).toString() + u": "_s +
                       c.value(2).toString();
        return out;
    }
};

TEST_F(NotesPdf, EveryChapterRebuiltThroughTheRegistryPrintsInPrintOrder)
{
    for (const Chapter& chapter : chapterLines())
        printing::regenerate(m_session, m_db, chapter.nykod, client());
    EXPECT_FALSE(m_session.isOpen(u"ceg"_s));

    const QString text = notesPdf(u"melleklet.pdf"_s);
    const QStringList lines = squeezedLines(text);
    qsizetype at = 0;
    for (const Chapter& chapter : chapterLines()) {
        for (const QString& expected : chapter.lines) {
            const QString e = expected.simplified();
            const auto it = std::find_if(lines.begin() + at, lines.end(),
                                         [&](const QString& l) { return l.contains(e); });
            ASSERT_NE(it, lines.end()) << "chapter " << chapter.nykod.toStdString()
                                       << ", missing in order: " << e.toStdString() << "\n"
                                       << text.toStdString();
            at = it - lines.begin() + 1;
        }
    }

    // The chapter's justified lines break where its golden text breaks them (the PDF's
    // reader gives the blanks of a line in its own measure).
    const QStringList goldenText = goldenLines(golden("11_egytag.txt"));
    const QStringList justified{
        u"A  vállalkozás  korlátolt  felelősségű  társaságként  működik,  a  törzstőke"_s,
        u"nagysága 3000 ezer Ft."_s};
    const qsizetype g = goldenText.indexOf(justified.at(0));
    ASSERT_GE(g, 0);
    ASSERT_EQ(goldenText.value(g + 1), justified.at(1));
    const qsizetype p = lines.indexOf(justified.at(0).simplified());
    ASSERT_GE(p, 0) << text.toStdString();
    EXPECT_EQ(lines.value(p + 1), justified.at(1));
}

TEST_F(NotesPdf, APreviewChangesNothingTheNotesPrint)
{
    for (const Chapter& chapter : chapterLines())
        printing::regenerate(m_session, m_db, chapter.nykod, client());
    const QStringList stored = storedLines();
    const QString before = notesPdf(u"elotte.pdf"_s);
    ASSERT_TRUE(before.contains(u"A társaság közhasznú tevékenységet is folytat."_s));

    // A changed answer shows in the preview, which is all it changes.
    fill(u"tajek"_s, {{u"sajtev"_s, u"A társaság alapítványi támogatást kapott."_s}});
    fill(u"kozosv"_s, std::vector<Row>{{{u"nev"_s, u""_s}, {u"szek"_s, u"Győr"_s}}});
    for (const Chapter& chapter : chapterLines()) {
        const auto program = printing::chapterProgram(chapter.nykod);
        ASSERT_TRUE(program);
        const QStringList shown =
            printing::printedLines(printing::preview(m_session, m_db, *program, client()));
        if (chapter.nykod == u"21"_s) {
            EXPECT_TRUE(shown.contains(u"A társaság alapítványi támogatást kapott."_s));
        }
    }
    EXPECT_FALSE(m_session.isOpen(u"ceg"_s));
    EXPECT_EQ(storedLines(), stored);
    {
        tbl::DataSession s;
        EXPECT_EQ(s.use(m_db, u"kozosv"_s).count(), 1); // its nameless row is kept
    }

    const QString after = notesPdf(u"utana.pdf"_s);
    EXPECT_EQ(after.toStdString(), before.toStdString());
}

} // namespace
