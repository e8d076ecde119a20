#include "generalnotes.h"
#include "notespdf.h"

using namespace Qt::StringLiterals;

namespace {

/// The general part rebuilt through the registry as a run away from the chapter screens does
/// it, then printed by the print dialog as the user prints it.
class NotesPdf : public NotesPdfTest<GeneralNotes>
{
protected:
    QString notesPdf(const QString& file)
    {
        return NotesPdfTest::notesPdf(file, u"Alfa Kereskedelmi Kft 2023 kiegeszito melleklet"_s);
    }
};

TEST_F(NotesPdf, EveryChapterRebuiltThroughTheRegistryPrintsInPrintOrder)
{
    for (const Chapter& chapter : chapterLines())
        printing::regenerate(m_session, m_db, chapter.nykod, client());
    EXPECT_FALSE(m_session.isOpen(u"ceg"_s));

    const QString text = notesPdf(u"melleklet.pdf"_s);
    const QStringList lines = squeezedLines(text);
    ASSERT_TRUE(inPrintOrder(lines, chapterLines()));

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
