#include "chapters/textprograms.h"
#include "incometest.h"
#include "notespdf.h"

using namespace Qt::StringLiterals;

namespace {

/// A client with an income statement by nature whose income-statement chapters are
/// answered in every part; the real registration puts the programs in the registry.
class IncomeNotes : public IncomeChapterTest
{
protected:
    void SetUp() override
    {
        IncomeChapterTest::SetUp();
        printing::resetTextPrograms();
        chapters::registerTextPrograms();
        answerChapter41();
        answerChapter42();
        fill(u"ceg"_s, {{u"emod16"_s, u"O"_s}});
    }
    void TearDown() override { printing::resetTextPrograms(); }
};

class IncomeNotesPdf : public NotesPdfTest<IncomeNotes>
{
protected:
    /// Lines of both chapters in the order the notes print them: each section beside the
    /// income-statement line it explains (the key of its code in the print-order table for
    /// an income statement by nature beside it), so that the two chapters interleave.
    static std::vector<ChapterLines> printOrder()
    {
        return {
            {u"41"_s, // 41001: 4000, 41031: 4100, 41011 and 41021: 4102
             {u"E r e d m é n y k i m u t a t á s h o z   k a p c s o l ó d ó"_s,
              u"Termékértékesítés"_s, u"Európai Uniós országba"_s, u"Németország"_s,
              // 41041: 4203, 41051: 4204, 41091: 4300, 41061-41111: 4301
              u"Befejezetlen termelés"_s, u"Saját előállítású gép"_s, u"Kapott kötbér"_s,
              u"Piacra jutási támogatás"_s, u"Munkahelyteremtő támogatás"_s,
              u"A nyomdai üzletágat nyereséggel értékesítettük."_s, u"Anyavállalattól"_s,
              u"Elengedett kötelezettség"_s,
              // 41121-41141: 4405-4407, 41151 and 41201: 4500
              u"Alapanyagok"_s, u"Bérleti díjak"_s, u"Bankköltség"_s, u"Étkezési hozzájárulás"_s,
              u"Bérköltség (ezer Ft)"_s}},
            {u"42"_s, // 42011: 4699, 42021 and 42031: 4700
             {u"Értékesített tárgyi eszközök könyv szerinti értéke"_s, u"Árvízkár helyreállítása"_s,
              u"Városi Sportegyesület"_s}},
            {u"41"_s, // 41101: 4800
             {u"Kapott kamatok"_s}},
            {u"42"_s, // 42061: 4900, 42071: 4E00
             {u"Fizetett kamatok"_s, u"Céltartalék képzése"_s}},
        };
    }
};

TEST_F(IncomeNotesPdf, BothChaptersRebuiltAwayFromTheirScreensPrintInPrintOrder)
{
    for (const char* code : {"41", "42"})
        printing::regenerate(m_session, m_db, QString::fromLatin1(code), client());
    EXPECT_FALSE(m_session.isOpen(u"ceg"_s));
    for (const QString& line : printedLines(m_db, u"4"_s))
        EXPECT_LE(line.size(), 76) << line.toStdString();

    const QString text =
        NotesPdfTest::notesPdf(u"melleklet.pdf"_s, u"Proba Kft 2023 kiegeszito melleklet"_s);
    EXPECT_TRUE(inPrintOrder(squeezedLines(text), printOrder()));
}

} // namespace
