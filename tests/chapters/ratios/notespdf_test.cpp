#include "chapters/textprograms.h"
#include "notespdf.h"
#include "ratiotest.h"

using namespace Qt::StringLiterals;

namespace {

/// A client whose two ratio chapters are answered (every block of chapter 51 for both years,
/// chapter 52 by nature without the production values, so that it opens with the
/// profitability heading), and chapter 13 of the general part with one departure. The real
/// registration puts the chapters' programs in the registry.
class RatioNotes : public RatioChapterTest
{
protected:
    void SetUp() override
    {
        RatioChapterTest::SetUp();
        printing::resetTextPrograms();
        chapters::registerTextPrograms();
        fill(u"bemutat"_s,
             {{u"telter"_s, 2}, {u"melter"_s, u"A társaság a lineáris leírástól eltért."_s}});
        values51();
        values52();
        options(blocks51(), 1);
        options(blocks52(), 1);
        ratios({{u"nt"_s, 2}});
    }
    void TearDown() override { printing::resetTextPrograms(); }

    static const printing::ChapterProgram& program(const QString& nykod)
    {
        static std::map<QString, printing::ChapterProgram> found;
        if (!found.count(nykod))
            found.emplace(nykod, *printing::chapterProgram(nykod));
        return found.at(nykod);
    }

    /// Lines of each chapter in the order the notes print them (from the golden texts):
    /// the general part first, then the ratio chapters by chapter.
    static std::vector<ChapterLines> printOrder()
    {
        return {
            {u"13"_s, {u"A társaság a lineáris leírástól eltért."_s}},
            {u"51"_s,
             {u"M u t a t ó s z á m o k"_s,
              u"V a g y o n i   h e l y z e t   m u t a t ó s z á m a i"_s,
              u"A tőkefeszültségi mutató tárgyévben 136,20%, előző évben 150,75% volt."_s,
              u"P é n z ü g y i   h e l y z e t    m u t a t ó s z á m a i"_s,
              u"A vevő állományt a szállítók finanszírozzák, ami fizetési gondot jelez."_s,
              u"Az adósság visszafizető képesség tárgyévben 0,32, előző évben 0,28 volt."_s}},
            {u"52"_s,
             {u"A   j ö v e d e l m e z ő s é g   m u t a t ó i"_s,
              u"Az eszközök megtérülése tárgyévben 1,42."_s,
              u"Az EBITDA tárgyévben 26700 ezer Ft, előző évben 6300 ezer Ft volt."_s,
              u"előző évihez képest összességében javultak, a likviditás megfelelő."_s}},
        };
    }
};

TEST_F(RatioNotes, TablesTheScreenHoldsGiveTheTextOfARunThatOpensThem)
{
    for (const char* nykod : {"51", "52"}) {
        SCOPED_TRACE(nykod);
        const QString code = QString::fromLatin1(nykod);
        // Away from the screen: the record and the register row opened for the run.
        closeRegister();
        printing::regenerate(m_session, m_db, program(code), client());
        const QStringList away = printedLines(m_db, code);
        ASSERT_GT(away.size(), 10);
        EXPECT_FALSE(m_session.isOpen(u"ceg"_s));
        EXPECT_FALSE(m_session.isOpen(u"mutatok"_s));

        // As the ratio screen holds them: the record open shared with its pointer past its
        // row, the register row positioned on the client.
        tbl::WorkArea& mutatok =
            m_session.use(m_db, u"mutatok"_s, u"mutatok"_s, tbl::OpenMode::Shared);
        mutatok.goBottom();
        mutatok.skip();
        tbl::WorkArea& ceg = m_session.use(m_programDb, u"ceg"_s);
        ceg.setOrder(u"vkod"_s);
        ASSERT_TRUE(ceg.seek(u"123"_s));
        printing::regenerate(m_session, m_db, program(code), true);
        EXPECT_EQ(printedLines(m_db, code).join(u'\n').toStdString(),
                  away.join(u'\n').toStdString());
        EXPECT_TRUE(m_session.isOpen(u"mutatok"_s));
        m_session.close(u"mutatok"_s);
    }
    EXPECT_TRUE(matchesGolden(printedLines(m_db, u"52"_s), golden("52_termeszetes.txt")));
}

/// The same client printed by the print dialog.
class RatioNotesPdf : public NotesPdfTest<RatioNotes>
{
protected:
    QString notesPdf(const QString& file)
    {
        return NotesPdfTest::notesPdf(file, u"Proba Kft 2023 kiegeszito melleklet"_s);
    }

    void rebuildAway()
    {
        for (const char* nykod : {"13", "51", "52"})
            printing::regenerate(m_session, m_db, program(QString::fromLatin1(nykod)), client());
    }
};

TEST_F(RatioNotesPdf, TheRatioChaptersPrintAfterTheGeneralPartInChapterOrder)
{
    rebuildAway();
    for (const QString& line : printedLines(m_db, QString()))
        EXPECT_LE(line.size(), 76) << line.toStdString();
    const QString text = notesPdf(u"melleklet.pdf"_s);
    EXPECT_TRUE(inPrintOrder(squeezedLines(text), printOrder()));
}

/// A ratio heading prints on the options chosen, also over a block that then prints nothing:
/// a long-term indebtedness of 0, a liquidity ratio and production values the screen could
/// not compute. The production value chosen by nature closes chapter 51 with the
/// profitability heading, so chapter 52 opens without it.
TEST_F(RatioNotesPdf, ARatioHeadingPrintsOnTheOptionsChosen)
{
    const QString asset = u"V a g y o n i   h e l y z e t   m u t a t ó s z á m a i"_s;
    const QString financial = u"P é n z ü g y i   h e l y z e t    m u t a t ó s z á m a i"_s;
    const QString profitability = u"A   j ö v e d e l m e z ő s é g   m u t a t ó i"_s;
    options(blocks51(), 2);
    options(blocks52(), 2);
    ratios({{u"elad"_s, 1},
            {u"eladart"_s, 0},
            {u"lr"_s, 1},
            {u"nt"_s, 1},
            {u"nemszamolt"_s, u"lrt lre ntt amt ntar amar"_s},
            {u"erteksz"_s, u"A mutatók megfelelőek."_s}});
    rebuildAway();
    QStringList lines = squeezedLines(notesPdf(u"fejcimek.pdf"_s));
    for (const QString& heading : {asset, financial, profitability})
        EXPECT_EQ(lines.count(heading.simplified()), 1) << heading.toStdString();
    EXPECT_FALSE(lines.join(u' ').contains(u"hosszú távú eladósodottság"_s));
    EXPECT_TRUE(lines.contains(u"A mutatók megfelelőek."_s));

    ratios({{u"eszk"_s, 1}});
    rebuildAway();
    lines = squeezedLines(notesPdf(u"jovedelmezoseg.pdf"_s));
    EXPECT_EQ(lines.count(profitability.simplified()), 1);
    EXPECT_EQ(lines.value(lines.indexOf(profitability.simplified()) + 1),
              u"Az eszközök megtérülése tárgyévben 1,42."_s);
}

TEST_F(RatioNotesPdf, APreviewChangesNothingTheNotesPrint)
{
    rebuildAway();
    const QStringList stored = storedLines();
    const QString before = notesPdf(u"elotte.pdf"_s);

    // A changed choice and evaluation show in the preview, which is all they change.
    ratios({{u"ebitda"_s, 2}, {u"erteksz"_s, u"Új értékelés."_s}});
    const QStringList shown =
        printing::printedLines(printing::preview(m_session, m_db, program(u"52"_s), client()));
    EXPECT_TRUE(shown.contains(u"Új értékelés."_s));
    EXPECT_FALSE(shown.join(u' ').contains(u"EBITDA"_s));
    EXPECT_FALSE(m_session.isOpen(u"ceg"_s));
    EXPECT_EQ(storedLines(), stored);
    {
        tbl::DataSession s;
        tbl::WorkArea& mutatok = s.use(m_db, u"mutatok"_s);
        mutatok.goTop();
        EXPECT_EQ(mutatok.count(), 1);
        EXPECT_EQ(mutatok.number(u"ebitda"_s), tbl::Decimal(2));
    }
    EXPECT_EQ(notesPdf(u"utana.pdf"_s).toStdString(), before.toStdString());
}

} // namespace
