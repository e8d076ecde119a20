#include "balancetest.h"
#include "chapters/textprograms.h"
#include "database/openercore.h"
#include "notespdf.h"

using namespace Qt::StringLiterals;

namespace {

/// A client whose balance-sheet chapters are answered in every part (chapter 34 with its
/// customer and supplier invoices listed), and chapter 13 of the general part with one
/// departure. The real registration puts the chapters' programs in the registry.
class BalanceNotes : public BalanceChapterTest
{
protected:
    void SetUp() override
    {
        BalanceChapterTest::SetUp();
        printing::resetTextPrograms();
        chapters::registerTextPrograms();
        fill(u"bemutat"_s, {{u"vdat"_s, QDate(2023, 12, 31)},
                            {u"kmod"_s, 1},
                            {u"telter"_s, 2},
                            {u"melter"_s, u"A társaság a lineáris leírástól eltért."_s}});
        answerBalanceChapters();
    }
    void TearDown() override { printing::resetTextPrograms(); }

    /// The registered programs of the general and the balance-sheet parts.
    static std::vector<printing::ChapterProgram> notesPrograms()
    {
        std::vector<printing::ChapterProgram> out;
        for (const printing::ChapterProgram& p : printing::chapterPrograms())
            if (p.nykod < u"40"_s)
                out.push_back(p);
        return out;
    }

    static std::vector<printing::ChapterProgram> balancePrograms()
    {
        std::vector<printing::ChapterProgram> out;
        for (const printing::ChapterProgram& p : notesPrograms())
            if (p.nykod.startsWith(u'3'))
                out.push_back(p);
        return out;
    }

    /// Every chapter rebuilt as a run away from the chapter screens does it.
    void rebuildAway()
    {
        for (const printing::ChapterProgram& p : notesPrograms())
            printing::regenerate(m_session, m_db, p, client());
    }

    /// The tables of a chapter's program opened as its screen holds them: shared, a list in
    /// its `tag`-th order (the stored order when it has fewer) with the pointer left on its
    /// last row, the register row positioned on the client and the balance sheet of its
    /// version open under its alias. Returns the aliases opened.
    QStringList openAsTheScreen(const printing::ChapterProgram& program, int tag)
    {
        QStringList opened;
        for (const QString& name : program.tables) {
            if (m_session.isOpen(name))
                continue;
            if (name == u"ceg"_s) {
                tbl::WorkArea& ceg = m_session.use(m_programDb, u"ceg"_s);
                ceg.setOrder(u"vkod"_s);
                EXPECT_TRUE(ceg.seek(u"123"_s));
            } else {
                tbl::WorkArea& a = m_session.use(m_db, name, name, tbl::OpenMode::Shared);
                if (tag < a.def().tags.size())
                    a.setOrder(a.def().tags.at(tag).name);
                a.goBottom();
            }
            opened << name;
        }
        if (!m_session.isOpen(statements::kMerlegAlias)) {
            statements::openByKod(m_session, m_db, u"merlega"_s, statements::kMerlegAlias)
                .goBottom();
            opened << statements::kMerlegAlias;
        }
        return opened;
    }
};

/// The same client printed by the print dialog.
class BalanceNotesPdf : public NotesPdfTest<BalanceNotes>
{
protected:
    QString notesPdf(const QString& file)
    {
        return NotesPdfTest::notesPdf(file, u"Proba Kft 2023 kiegeszito melleklet"_s);
    }

    /// Lines of every chapter in the order the notes print them (from the chapters'
    /// golden texts). The general part prints by chapter; the balance-sheet chapters print
    /// their sections among the balance-sheet lines they explain, under the key each
    /// section's code has in the print-order table (beside the line): the receivables list
    /// of chapter 34 comes before the receivables of chapter 33, its equity before the
    /// liabilities of 33, its payables list among them.
    static std::vector<ChapterLines> printOrder()
    {
        return {
            {u"13"_s, {u"A társaság a lineáris leírástól eltért."_s}},
            {u"31"_s, // 31001: 3000, 31011: 3A10
             {u"M é r l e g h e z   k a p c s o l ó d ó   k i e g é s z í t é s e k"_s,
              u"I m m a t e r i á l i s   j a v a k"_s}},
            {u"32"_s, // 32011: 3A20
             {u"Gyártósor                                    1000         800         200"_s}},
            {u"34"_s, // 34091: 3B21
             {u"Belföldi vevők összes nyitott számlája 2023.12.31-én:"_s}},
            {u"33"_s, // 33121: 3B29
             {u"Vevők                              5500      300      250       50      500"_s}},
            {u"34"_s, // 34011: 3D1
             {u"S a j á t   t ő k e"_s}},
            {u"33"_s, // 33021: 3F3
             {u"Tagi kölcsön törlesztőrésze                                         1.500"_s}},
            {u"34"_s, // 34102: 3F34
             {u"Belföldi   szállítók   határidőn   túli  nyitott  számlái  a  mérlegkészítés"_s}},
            {u"33"_s, // 33011: 3F39
             {u"     Munkavállalókkal szembeni kötelezettség                   1.200"_s}},
            {u"35"_s, // 35011: 3L
             {u"        Határidős devizaügylet             1.500.000       -20.000"_s}},
        };
    }
};

TEST_F(BalanceNotesPdf, EveryChapterRebuiltAwayFromItsScreenPrintsInPrintOrder)
{
    rebuildAway();
    EXPECT_FALSE(m_session.isOpen(u"ceg"_s));
    for (const printing::ChapterProgram& p : notesPrograms())
        for (const QString& table : p.tables)
            EXPECT_FALSE(m_session.isOpen(table))
                << p.nykod.toStdString() << " " << table.toStdString();

    // Every line as stored fits the page's 76 columns, headers included.
    for (const QString& line : printedLines(m_db, QString()))
        EXPECT_LE(line.size(), 76) << line.toStdString();

    const QString text = notesPdf(u"melleklet.pdf"_s);
    EXPECT_TRUE(inPrintOrder(squeezedLines(text), printOrder()));

    // Rebuilt once more, the notes print the same.
    const QStringList stored = storedLines();
    rebuildAway();
    EXPECT_EQ(storedLines(), stored);
    EXPECT_EQ(notesPdf(u"ujra.pdf"_s).toStdString(), text.toStdString());
}

TEST_F(BalanceNotes, TablesTheScreenHoldsGiveTheTextOfARunThatOpensThem)
{
    ASSERT_EQ(balancePrograms().size(), 5u);
    for (const printing::ChapterProgram& p : balancePrograms()) {
        SCOPED_TRACE(p.nykod.toStdString());
        closeRegister();
        printing::regenerate(m_session, m_db, p, client());
        const QStringList away = printedLines(m_db, p.nykod);
        ASSERT_FALSE(away.isEmpty());

        // The lists in each of their orders: the text follows the lists' keys, not the
        // order a screen holds.
        for (int tag = 0; tag < 4; ++tag) {
            SCOPED_TRACE(tag);
            const QStringList opened = openAsTheScreen(p, tag);
            printing::regenerate(m_session, m_db, p, client(), true);
            EXPECT_EQ(printedLines(m_db, p.nykod).join(u'\n').toStdString(),
                      away.join(u'\n').toStdString());
            // A screen's tables stay open for it (where their pointers and orders are
            // left is the program's business).
            for (const QString& name : opened) {
                EXPECT_TRUE(m_session.isOpen(name)) << name.toStdString();
                m_session.close(name);
            }
        }
    }
}

} // namespace
