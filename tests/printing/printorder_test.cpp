#include "chapterfixture.h"
#include "printing/printorder.h"
#include "printing_fixture.h"

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

using PrintOrder = PrintingClient;

class PrintOrderLines : public PrintingClient
{
protected:
    void SetUp() override
    {
        PrintingClient::SetUp();
        tbl::WorkArea& nyom = m_session.use(m_db, u"nyom"_s);
        // Written in chapter order, as the text programs leave them.
        for (const char* code :
             {"1100101", "2101101", "3100101", "3101101", "3103101", "3114101", "3203101",
              "3304101", "340921", "3102901", "4100101", "4101101", "4103101", "4204101", "4208101",
              "4206101", "5101101", "9101", "9301"})
            nyom.append({{u"cskod"_s, QString::fromLatin1(code)},
                         {u"sor"_s, 1},
                         {u"szov1"_s, QString::fromLatin1(code)}});
        m_session.close(u"nyom"_s);
    }

    /// The codes in print order after tolnyom for these versions (documents left out).
    QStringList printed(const QString& mmod16, const QString& emod16)
    {
        tbl::WorkArea& nyom = m_session.use(m_db, u"nyom"_s, u"nyom"_s, tbl::OpenMode::Exclusive);
        tbl::WorkArea& nyomsorol = m_session.use(m_db, u"nyomsorol"_s);
        nyom.setOrder(u"sorcskod"_s);
        printing::tolnyom(nyom, nyomsorol, mmod16, emod16);
        QStringList out;
        for (nyom.goTop(); !nyom.eof(); nyom.skip())
            if (!nyom.text(u"cskod"_s).startsWith(u'9'))
                out << nyom.text(u"cskod"_s) + u"="_s + nyom.text(u"sorrend"_s);
        m_session.close(u"nyom"_s);
        m_session.close(u"nyomsorol"_s);
        return out;
    }
};

TEST_F(PrintOrderLines, TheVersionsChooseTheColumnsOfTheKeys)
{
    const QStringList general{u"1100101=11"_s, u"2101101=21"_s};
    const QStringList tail{u"5101101=51"_s};
    // Balance sheet A: 33041 under 3F2; B (and micro): under 3H1. A code without a row
    // keeps its chapter's key.
    const QStringList balanceA{u"3100101=3000"_s, u"3102901=31"_s,   u"3101101=3A10"_s,
                               u"3103101=3A10"_s, u"3203101=3A15"_s, u"340921=3B21"_s,
                               u"3114101=3B5"_s,  u"3304101=3F2"_s};
    const QStringList balanceB{u"3100101=3000"_s, u"3102901=31"_s,   u"3101101=3A10"_s,
                               u"3103101=3A10"_s, u"3203101=3A15"_s, u"340921=3B21"_s,
                               u"3114101=3B5"_s,  u"3304101=3H1"_s};
    // Income by nature: 42 page 08 (no row) sorts under 42, before the keys 4205...
    const QStringList incomeO{u"4100101=4000"_s, u"4103101=4100"_s, u"4101101=4102"_s,
                              u"4208101=42"_s,   u"4204101=4205"_s, u"4206101=4900"_s};
    const QStringList incomeF{u"4100101=4000"_s, u"4101101=4012"_s, u"4103101=4100"_s,
                              u"4208101=42"_s,   u"4206101=4800"_s, u"4204101=4D00"_s};
    EXPECT_EQ(printed(u"A"_s, u"O"_s), general + balanceA + incomeO + tail);
    EXPECT_EQ(printed(u"B"_s, u"F"_s), general + balanceB + incomeF + tail);
    EXPECT_EQ(printed(u"M"_s, u"M"_s), general + balanceB + incomeF + tail);
    // Twice gives the same keys.
    EXPECT_EQ(printed(u"M"_s, u"M"_s), general + balanceB + incomeF + tail);
}

// The print order is set at every opening of the print dialog: only the lines whose key
// changes are written, the lines of the chapters regenerated since and those of another
// version, so that a print after another costs nothing of the notes' lines.
TEST_F(PrintOrderLines, OnlyTheKeysThatChangeAreWritten)
{
    const auto rowsWritten = [&](const QString& mmod16, const QString& emod16) {
        const int before = sqlite3_total_changes(m_db->handle());
        printed(mmod16, emod16);
        return sqlite3_total_changes(m_db->handle()) - before;
    };
    EXPECT_EQ(rowsWritten(u"A"_s, u"O"_s), 19); // every line was written blank
    EXPECT_EQ(rowsWritten(u"A"_s, u"O"_s), 0);
    // Another balance-sheet version moves the one line whose key it has of its own.
    EXPECT_EQ(rowsWritten(u"B"_s, u"O"_s), 1);
    EXPECT_EQ(rowsWritten(u"B"_s, u"O"_s), 0);
    // A chapter regenerated since: its new lines alone.
    printing::regenerate(m_session, m_db, sectionsOf(u"21"_s, {u"Új."_s, u"Újabb."_s}));
    EXPECT_EQ(rowsWritten(u"B"_s, u"O"_s), 2);
}

TEST_F(PrintOrder, RowsOfNyomsorolDecideOnlyWhereTheirColumnIsFilled)
{
    tbl::WorkArea& nyomsorol = m_session.use(m_db, u"nyomsorol"_s);
    nyomsorol.zap();
    nyomsorol.append({{u"cskod"_s, u"31011"_s}, {u"merla"_s, u"3A10"_s}}); // merlb blank
    nyomsorol.append({{u"cskod"_s, u"41011"_s}, {u"merlb"_s, u"3Z"_s}, {u"eredmf"_s, u"4D01"_s}});
    tbl::WorkArea& nyom = m_session.use(m_db, u"nyom"_s, u"nyom"_s, tbl::OpenMode::Exclusive);
    printing::tolnyom(nyom, nyomsorol, u"B"_s, u"O"_s); // an empty nyom stays empty
    EXPECT_EQ(nyom.reccount(), 0);
    for (const char* code : {"3101101", "4101101", "5201101"})
        nyom.append({{u"cskod"_s, QString::fromLatin1(code)}, {u"sor"_s, 1}});
    const auto keysFor = [&](const QString& m, const QString& e) {
        printing::tolnyom(nyom, nyomsorol, m, e);
        QStringList out;
        nyom.setOrder(QString());
        for (nyom.goTop(); !nyom.eof(); nyom.skip())
            out << nyom.text(u"sorrend"_s);
        return out;
    };
    EXPECT_EQ(keysFor(u"B"_s, u"O"_s), (QStringList{u"31"_s, u"3Z"_s, u"52"_s}));
    EXPECT_EQ(keysFor(u"A"_s, u"F"_s), (QStringList{u"3A10"_s, u"4D01"_s, u"52"_s}));
}

/// A client with its register row, as the chapter screens and the print dialog's round have it.
class KeysOfARun : public ChapterTest
{
protected:
    /// A chapter or document whose one section is `cskod`.
    static printing::ChapterProgram oneSection(const QString& cskod)
    {
        printing::ChapterProgram p;
        p.nykod = cskod.left(2);
        p.name = u"proba"_s + p.nykod;
        p.program = [cskod](printing::TextRun& run) {
            run.out().kim = u"Szöveg."_s;
            run.out().szakaszirAs(cskod);
        };
        return p;
    }
    /// Every line's code and print-order key, in code order.
    QStringList keys()
    {
        tbl::Cursor c =
            m_session.select(*m_db, u"SELECT cskod, sorrend FROM nyom ORDER BY cskod"_s);
        QStringList out;
        for (c.goTop(); !c.eof(); c.skip())
            out << c.value(0).toString().trimmed() + u'=' + c.value(1).toString().trimmed();
        return out;
    }
    /// The rows tolnyom writes for these versions.
    int keysWritten(const QString& mmod16, const QString& emod16)
    {
        tbl::DataSession s;
        tbl::WorkArea& nyom = s.use(m_db, u"nyom"_s, u"nyom"_s, tbl::OpenMode::Exclusive);
        tbl::WorkArea& nyomsorol = s.use(m_db, u"nyomsorol"_s);
        const int before = sqlite3_total_changes(m_db->handle());
        printing::tolnyom(nyom, nyomsorol, mmod16, emod16);
        return sqlite3_total_changes(m_db->handle()) - before;
    }
};

// The lines come out of a regeneration with the keys the print dialog gives them for the
// client's versions (taken from the register row the run has): the print then writes none of
// them, and a change of versions only the lines it moves.
TEST_F(KeysOfARun, TheRegeneratedLinesCarryTheirKeys)
{
    closeRegister(); // the print dialog's round: the row is read from the register
    std::vector<printing::ChapterRun> round;
    for (const QString& cskod : {u"1101101"_s, u"3304101"_s, u"4101101"_s, u"9101"_s})
        round.push_back({oneSection(cskod), false});
    ASSERT_TRUE(printing::regenerate(m_session, m_db, round, client()).empty());
    const QStringList underAO{u"1101101=11"_s, u"3304101=3F2"_s, u"4101101=4102"_s, u"9101=91"_s};
    EXPECT_EQ(keys(), underAO);
    EXPECT_EQ(keysWritten(u"A"_s, u"O"_s), 0);
    EXPECT_EQ(keysWritten(u"B"_s, u"F"_s), 2);
    EXPECT_EQ(keys(),
              (QStringList{u"1101101=11"_s, u"3304101=3H1"_s, u"4101101=4012"_s, u"9101=91"_s}));

    // A chapter screen's rebuild, the register row held as the screen holds it.
    tbl::WorkArea& ceg = m_session.use(m_programDb, u"ceg"_s);
    ceg.setOrder(u"vkod"_s);
    ASSERT_TRUE(ceg.seek(u"123"_s));
    ceg.replace({{u"mmod16"_s, u"B"_s}, {u"emod16"_s, u"F"_s}});
    printing::regenerate(m_session, m_db, oneSection(u"3304102"_s), client(), true);
    EXPECT_TRUE(keys().contains(u"3304102=3H1"_s));
    EXPECT_EQ(keysWritten(u"B"_s, u"F"_s), 0);
}

} // namespace
