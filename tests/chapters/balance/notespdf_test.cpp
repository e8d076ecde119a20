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

/// Is `text` one of the squeezed lines of a PDF (its blanks squeezed too)?
bool printsLine(const QStringList& lines, const QString& text)
{
    return lines.contains(text.simplified());
}

/// The line after `text` in the squeezed lines of a PDF.
QString lineAfter(const QStringList& lines, const QString& text)
{
    return lines.value(lines.indexOf(text.simplified()) + 1);
}

/// The receivable and payable headings are followed by their lists' titles, with no mark
/// line between them: the notes never print a line holding only "#".
TEST_F(BalanceNotesPdf, TheListsFollowTheirHeadingsWithoutAMarkLine)
{
    rebuildAway();
    const QStringList lines = squeezedLines(notesPdf(u"melleklet.pdf"_s));
    EXPECT_FALSE(lines.contains(u"#"_s)) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lineAfter(lines, u"Vevői követelések"_s),
              u"Belföldi vevők összes nyitott számlája 2023.12.31-én:"_s);
    EXPECT_TRUE(lineAfter(lines, u"Szállítói kötelezettségek"_s)
                    .startsWith(u"Belföldi szállítók határidőn túli nyitott számlái"_s));
}

/// A heading prints on its answer, whatever stands under it. Each heading answered "there
/// are" with nothing under it still prints, the depreciation heading on both sides; with only
/// its text under it (the remark, the memo) it prints over the text.
TEST_F(BalanceNotesPdf, AHeadingPrintsOnItsAnswerWithOrWithoutWhatItHeads)
{
    const QString depreciation = u"T á r g y é v i   é r t é k c s ö k k e n é s   l e í r á s a"_s;
    const QStringList headings{u"Vevői követelések"_s,
                               u"Szállítói kötelezettségek"_s,
                               depreciation,
                               u"Értékhelyesbítés"_s,
                               u"S a j á t   t ő k e"_s,
                               u"A jegyzett tőke megoszlása és üzleti éven belüli változása."_s,
                               u"Jegyzett tőkén kívüli egyéb tőkeelemek változása:"_s,
                               u"Valós értéken történő értékelés"_s};
    // Every one answered "there are", none with a row or a text.
    fill(u"merlk"_s, {{u"vevokod"_s, 2},
                      {u"vcs"_s, 2},
                      {u"vevok"_s, u" \r\n"_s},
                      {u"szallkod"_s, 2},
                      {u"szcs"_s, 1},
                      {u"szall"_s, u""_s},
                      {u"lin"_s, 2},
                      {u"tervfel"_s, 2},
                      {u"egyeb"_s, 2},
                      {u"tervfok"_s, u""_s},
                      {u"eh"_s, 2},
                      {u"ehelv"_s, u""_s},
                      {u"jt"_s, 2},
                      {u"st"_s, 2},
                      {u"valos"_s, 2},
                      {u"ertkulv"_s, 1},
                      {u"instv"_s, 1},
                      {u"szarmv"_s, 1},
                      {u"fedhat"_s, 1},
                      {u"feltetsz"_s, u""_s},
                      {u"tenyezosz"_s, u""_s},
                      {u"erttartsz"_s, u""_s},
                      {u"attersz"_s, u""_s}});
    for (const char* t :
         {"vevbel", "vevkul", "szallbel", "szallkul", "befmozgl", "befmozlt", "tervfi", "tervft",
          "egyi", "egyt", "erth", "anyajt", "leanyjt", "kozosjt", "tarsuljt", "sajatt"})
        fill(QString::fromLatin1(t), Rows{});
    rebuildAway();
    QStringList lines = squeezedLines(notesPdf(u"ures.pdf"_s));
    for (const QString& heading : headings)
        EXPECT_TRUE(printsLine(lines, heading)) << heading.toStdString();
    EXPECT_EQ(lines.count(depreciation.simplified()), 2);
    EXPECT_FALSE(lines.contains(u"#"_s));

    // Only the texts under the headings, and one side's linear schedule.
    fill(u"merlk"_s, {{u"vcs"_s, 1},
                      {u"vevok"_s, u"A vevők listáját mellékletben csatoljuk."_s},
                      {u"ehelv"_s, u"A telket piaci értéken mutatjuk ki."_s},
                      {u"attersz"_s, u"Az előző évet nem kellett módosítani."_s}});
    fill(u"befmozlt"_s, Rows{movement(u"M001"_s, u"Ingatlanok"_s, 2400, 240, 0, 0)});
    rebuildAway();
    lines = squeezedLines(notesPdf(u"szoveg.pdf"_s));
    EXPECT_EQ(lineAfter(lines, u"Vevői követelések"_s),
              u"A vevők listáját mellékletben csatoljuk."_s);
    EXPECT_EQ(lineAfter(lines, u"Értékhelyesbítés"_s), u"A telket piaci értéken mutatjuk ki."_s);
    EXPECT_EQ(lineAfter(lines, u"Valós értéken történő értékelés"_s),
              u"Az előző évet nem kellett módosítani."_s);
    EXPECT_EQ(lines.count(depreciation.simplified()), 2);
    EXPECT_TRUE(printsLine(lines, u"Terv szerinti leírás lineárisan"_s));
    EXPECT_TRUE(printsLine(lines, u"Szállítói kötelezettségek"_s));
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
