// The map from the tables the screens store into to the chapters printed from them: every
// table a registered program reads leads to it, read on a fresh client and on one whose every
// table holds something, in each statement version; and the rebuild away from the screens
// that the map drives.

#include "chapterfixture.h"
#include "chapters/textprograms.h"
#include "commits.h"
#include "database/elavult.h"
#include "database/schema.h"
#include "fullclient.h"
#include "printing/sections.h"

#include <QDate>
#include <QSet>

#include <algorithm>
#include <sqlite3.h>
#include <stdexcept>

using namespace Qt::StringLiterals;
using printing::ChapterProgram;

namespace {

class Readers : public ChapterTest
{
protected:
    void SetUp() override
    {
        ChapterTest::SetUp();
        printing::resetTextPrograms();
        chapters::registerTextPrograms();
    }
    void TearDown() override
    {
        printing::resetTextPrograms();
        ChapterTest::TearDown();
    }

    /// The report kind and statement versions of the client's register row.
    void setVersions(const QString& beszmod, const QString& emod16, const QString& mmod16)
    {
        closeRegister();
        tbl::DataSession s;
        tbl::WorkArea& ceg = s.use(m_programDb, u"ceg"_s);
        ceg.setOrder(u"vkod"_s);
        ASSERT_TRUE(ceg.seek(u"123"_s));
        ceg.replace({{u"beszmod"_s, beszmod}, {u"emod16"_s, emod16}, {u"mmod16"_s, mmod16}});
    }

    /// The tables a program reads when it runs away from its screen, as the print dialog and
    /// the rebuilds away from the screens run it: whatever its run opened. Nothing it writes
    /// stays.
    QStringList tablesRead(const ChapterProgram& program)
    {
        tbl::DataSession s;
        printing::SectionWriter out;
        tbl::Transaction tx(*m_db);
        printing::TextRun run(s, m_db, out, false, printing::TextMode::Store, client());
        printing::runTextProgram(run, program);
        QStringList read;
        for (const tbl::TableDef& def : clientSchema().tables())
            if (s.isOpen(def.name))
                read << def.name;
        if (s.isOpen(u"ceg"_s))
            read << u"ceg"_s;
        return read;
    }

    /// The stored print lines of chapter `nykod`.
    QStringList linesOf(const QString& nykod)
    {
        tbl::DataSession s;
        tbl::Cursor c =
            s.select(*m_db, u"SELECT szov1 FROM nyom WHERE cskod LIKE ? ORDER BY cskod, sor"_s,
                     {nykod + u'%'});
        QStringList out;
        for (c.goTop(); !c.eof(); c.skip())
            out << c.value(0).toString();
        return out;
    }

    static QStringList codes(const std::vector<ChapterProgram>& programs)
    {
        QStringList out;
        for (const ChapterProgram& p : programs)
            out << p.nykod;
        return out;
    }
};

TEST_F(Readers, EveryTableAProgramReadsLeadsToItsChapter)
{
    struct Client
    {
        const char* name;
        bool full;
        QString beszmod, emod16, mmod16;
    };
    const Client clients[] = {
        {"a fresh client, annual report, A and by nature", false, u"2"_s, u"O"_s, u"A"_s},
        {"every table filled, annual report, A and by nature", true, u"2"_s, u"O"_s, u"A"_s},
        {"every table filled, simplified, B and by function", true, u"1"_s, u"F"_s, u"B"_s},
        {"every table filled, micro", true, u"1"_s, u"M"_s, u"M"_s},
    };
    ASSERT_FALSE(printing::chapterPrograms().empty());
    QSet<QString> seen;
    for (const Client& c : clients) {
        SCOPED_TRACE(c.name);
        if (c.full && !seen.contains(u"full"_s)) {
            fullclient::Size size;
            size.invoices = 5;
            size.accounts = 20;
            size.members = 3;
            fullclient::fill(m_db, size, 2023);
            seen << u"full"_s;
        }
        setVersions(c.beszmod, c.emod16, c.mmod16);
        for (const ChapterProgram& p : printing::chapterPrograms()) {
            SCOPED_TRACE(p.nykod.toStdString());
            for (const QString& table : tablesRead(p)) {
                seen << table;
                EXPECT_TRUE(p.tables.contains(table))
                    << p.name.toStdString() << " reads " << table.toStdString()
                    << ", which its entry does not name";
                EXPECT_TRUE(codes(printing::readersOf({table})).contains(p.nykod))
                    << "a screen storing into " << table.toStdString() << " would leave "
                    << p.name.toStdString() << " as it was";
            }
        }
    }
    // The runs reached the tables that only some answers and versions read.
    for (const char* t : {"merlega", "merlegb", "merlegm", "vevbel", "szallkul", "mutatok"})
        EXPECT_TRUE(seen.contains(QString::fromLatin1(t))) << t;

    // What an entry names is a table: a misspelt name would lead nowhere without a word.
    for (const ChapterProgram& p : printing::chapterPrograms()) {
        for (const QString& table : p.tables)
            EXPECT_TRUE(table == u"ceg"_s || clientSchema().find(table))
                << p.name.toStdString() << ": " << table.toStdString();
        for (const printing::BlankRows& list : p.lists)
            EXPECT_TRUE(p.tables.contains(list.table))
                << p.name.toStdString() << ": " << list.table.toStdString();
    }
}

/// A chapter of its own reading the customers' list, which fails from its second run on.
ChapterProgram failingSecondTime(int& runs)
{
    ChapterProgram p;
    p.nykod = u"39"_s;
    p.name = u"proba39"_s;
    p.tables = {u"vevbel"_s};
    p.program = [&runs](printing::TextRun& run) {
        run.table(u"vevbel"_s);
        if (++runs > 1)
            throw std::runtime_error("the program failed");
        run.out().page(u"3901"_s, u"1"_s);
        run.out().kim = u"Az első szöveg."_s;
        run.out().szakaszir();
    };
    return p;
}

TEST_F(Readers, AwayFromTheScreensOnlyChaptersWithATextAreRebuiltAndAFailingOneKeepsIt)
{
    int runs = 0;
    printing::registerTextProgram(failingSecondTime(runs));
    closeRegister();
    // Chapter 34 and the failing one have their text; 31 to 33 and 35 (which read `merlk`
    // too) were never made.
    fill(u"merlk"_s, Row{{u"vevokod"_s, 1}});
    printing::regenerate(m_session, m_db, u"34"_s, client());
    printing::regenerate(m_session, m_db, u"39"_s, client());
    const QStringList own = sectionCodes(u"39"_s);
    ASSERT_EQ(own, QStringList{u"3901101"_s});
    const QStringList before = linesOf(u"34"_s);
    ASSERT_FALSE(before.contains(u"Vevői követelések"_s));
    // The customers are now listed, and an invoice is in their list.
    fill(u"merlk"_s, Row{{u"vevokod"_s, 2}});
    fill(u"vevbel"_s, Row{{u"vsznev"_s, u"Alfa Kft"_s},
                          {u"szamla"_s, u"V-1"_s},
                          {u"kibdat"_s, QDate(2023, 11, 2)},
                          {u"teljdat"_s, QDate(2023, 11, 3)},
                          {u"esedat"_s, QDate(2023, 12, 3)},
                          {u"vegossz"_s, 125000},
                          {u"fizossz"_s, 0}});

    const std::vector<printing::FailedChapter> failed =
        printing::rebuildReaders(m_session, m_db, {u"vevbel"_s, u"merlk"_s}, client());
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].nykod, u"39"_s);
    EXPECT_EQ(sectionCodes(u"39"_s), own);
    EXPECT_TRUE(linesOf(u"34"_s).contains(u"Vevői követelések"_s));
    for (const char* never : {"31", "32", "33", "35"})
        EXPECT_TRUE(sectionCodes(QString::fromLatin1(never)).isEmpty()) << never;
    for (const char* t : {"csopfej", "nyom", "vevbel", "merlk", "ceg"})
        EXPECT_FALSE(m_session.isOpen(QString::fromLatin1(t))) << t;

    // Tables no program reads rebuild nothing.
    runs = 0;
    EXPECT_TRUE(printing::rebuildReaders(m_session, m_db, {u"foksz"_s}, client()).empty());
    EXPECT_EQ(runs, 0);

    // What the user is told of a chapter and of a document that kept its old text.
    EXPECT_EQ(printing::textFailedMessage(u"34"_s),
              u"A 34. fejezet nyomtatási szövegét nem sikerült elkészíteni!"_s);
    EXPECT_EQ(printing::textFailedMessage(u"51"_s),
              u"Az 51. fejezet nyomtatási szövegét nem sikerült elkészíteni!"_s);
    EXPECT_EQ(printing::textFailedMessage(u"91"_s),
              u"A nyjegyz dokumentum nyomtatási szövegét nem sikerült elkészíteni!"_s);
}

// What stores marked is rebuilt as the print dialog's opening rebuilds it: the texts and the
// marks go in one write; a table one of whose chapters keeps its old text stays marked, and
// the next rebuild tries that chapter again; with nothing marked nothing is written.
TEST_F(Readers, MarkedTablesGetTheirChaptersRebuiltAndLoseTheirMarksInOneWrite)
{
    int runs = 0;
    printing::registerTextProgram(failingSecondTime(runs));
    closeRegister();
    fill(u"merlk"_s, Row{{u"vevokod"_s, 2}});
    printing::regenerate(m_session, m_db, u"34"_s, client());
    printing::regenerate(m_session, m_db, u"39"_s, client());
    // The heading prints on its answer; the invoice's amount, aged, shows whether the list
    // is the new one.
    const auto listsInvoice = [this] {
        const QStringList lines = linesOf(u"34"_s);
        return std::any_of(lines.begin(), lines.end(),
                           [](const QString& l) { return l.contains(u"125000"_s); });
    };
    ASSERT_TRUE(linesOf(u"34"_s).contains(u"Vevői követelések"_s));
    ASSERT_FALSE(listsInvoice());
    // The store's write, with its mark, as an import leaves it when it is killed before its
    // own rebuild.
    {
        tbl::Transaction tx(*m_db);
        fill(u"vevbel"_s, Row{{u"vsznev"_s, u"Alfa Kft"_s},
                              {u"szamla"_s, u"V-1"_s},
                              {u"teljdat"_s, QDate(2023, 11, 3)},
                              {u"esedat"_s, QDate(2023, 12, 3)},
                              {u"vegossz"_s, 125000}});
        markStale(*m_db, {u"vevbel"_s, u"merlk"_s});
        tx.commit();
    }
    std::vector<printing::FailedChapter> failed;
    {
        const Commits commits(*m_db);
        failed = printing::rebuildStale(m_session, m_db, client());
        EXPECT_EQ(commits.count, 1);
    }
    EXPECT_TRUE(listsInvoice());
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].nykod, u"39"_s);
    EXPECT_EQ(staleTables(*m_db), QStringList{u"vevbel"_s}); // chapter 39 reads it
    EXPECT_EQ(runs, 2);

    failed = printing::rebuildStale(m_session, m_db, client());
    EXPECT_EQ(failed.size(), 1u);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(staleTables(*m_db), QStringList{u"vevbel"_s});

    // A rebuild on closing lets the marks of its tables go, as the rebuild of the marks does.
    printing::resetTextPrograms();
    chapters::registerTextPrograms();
    markStale(*m_db, {u"merlk"_s, u"foksz"_s});
    EXPECT_TRUE(
        printing::rebuildReaders(m_session, m_db, {u"vevbel"_s, u"merlk"_s}, client()).empty());
    EXPECT_EQ(staleTables(*m_db), QStringList{u"foksz"_s});
    // One that no program reads opens nothing and only loses its mark.
    EXPECT_TRUE(printing::rebuildReaders(m_session, m_db, {u"foksz"_s}, client()).empty());
    EXPECT_TRUE(staleTables(*m_db).isEmpty());

    {
        const Commits commits(*m_db);
        EXPECT_TRUE(printing::rebuildStale(m_session, m_db, client()).empty());
        EXPECT_EQ(commits.count, 0);
    }
    for (const char* t : {"csopfej", "nyom", "vevbel", "merlk"})
        EXPECT_FALSE(m_session.isOpen(QString::fromLatin1(t))) << t;
}

} // namespace
