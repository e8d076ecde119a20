#include "commits.h"
#include "printing/chapters.h"
#include "printing/justify.h"
#include "printing/notesdoc.h"
#include "printing/printorder.h"
#include "printing_fixture.h"

#include <QMap>

#include <csignal>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using printing::ChapterProgram;
using printing::TextRun;

namespace {

using Sections = PrintingClient;

/// A section of a document, written under its own code, with its first header line.
struct DocumentSection
{
    QString cskod, text, header;
};

/// The program of document `nykod` that writes these sections in this order.
ChapterProgram documentOf(const QString& nykod, std::vector<DocumentSection> sections)
{
    ChapterProgram p;
    p.nykod = nykod;
    p.name = u"proba"_s + nykod;
    p.program = [sections = std::move(sections)](TextRun& run) {
        for (const DocumentSection& s : sections) {
            run.out().vcs1 = s.header;
            run.out().kim = s.text;
            run.out().szakaszirAs(s.cskod);
        }
    };
    return p;
}

TEST_F(Sections, WritersNumberTheSectionsOfEveryPageAndPart)
{
    tbl::WorkArea& csopfej = m_session.use(m_db, u"csopfej"_s);
    printing::SectionWriter w(csopfej);
    w.page(u"3101"_s, u"1"_s);
    w.szakaszir(); // nothing built: no row, the number stays
    w.kim = u"   "_s;
    w.szakaszir();
    EXPECT_EQ(w.oldal_szakasz, 0);
    w.add(u"Első bekezdés."_s);
    w.szakaszir();
    w.uressor();
    w.vcs1 = u"Megnevezés"_s + QString(80, u'.');
    w.vcs2 = QString(76, u'=');
    w.szakaszir(); // headers only
    EXPECT_TRUE(w.vcs1.isEmpty());
    w.page(u"3102"_s, u"2"_s);
    w.kim = u"\r\n"_s; // line ends only: a row, but no line
    w.szakaszir();
    w.uressor(u"3100"_s, u"1"_s); // explicit codes use the running number too
    EXPECT_EQ(sections(),
              (QStringList{u"3100102"_s, u"3101101"_s, u"3101102"_s, u"3101103"_s, u"3102201"_s}));

    csopfej.setOrder(u"cskod"_s);
    ASSERT_TRUE(csopfej.seek(u"3101102"_s));
    EXPECT_EQ(csopfej.text(u"nylist"_s), u"\n"_s);
    ASSERT_TRUE(csopfej.seek(u"3101103"_s));
    EXPECT_EQ(csopfej.text(u"nylist"_s), u""_s);
    EXPECT_TRUE(printing::sorkizar(csopfej.text(u"nylist"_s)).isEmpty()); // prints nothing
    EXPECT_EQ(csopfej.text(u"csf1"_s), u"Megnevezés"_s + QString(66, u'.'));
    EXPECT_EQ(csopfej.text(u"csf2"_s), QString(76, u'='));
}

TEST_F(Sections, RegenerationJustifiesOneChapterAndLeavesTheOthers)
{
    printing::regenerate(m_session, m_db, sectionsOf(u"21"_s, {u"Tájékoztató rész."_s}));
    printing::regenerate(m_session, m_db, sectionsOf(u"31"_s, {u"Régi szöveg."_s}));
    {
        // A document writes its own codes.
        tbl::WorkArea& csopfej = m_session.use(m_db, u"csopfej"_s);
        csopfej.append({{u"cskod"_s, u"9101"_s}, {u"nylist"_s, u"JEGYZŐKÖNYV"_s}});
        m_session.close(u"csopfej"_s);
        ChapterProgram doc = sectionsOf(u"91"_s, {});
        doc.program = [](TextRun& run) {
            run.table(u"csopfej"_s)
                .append({{u"cskod"_s, u"9101"_s}, {u"nylist"_s, u"JEGYZŐKÖNYV"_s}});
        };
        printing::regenerate(m_session, m_db, doc);
    }
    const QString longText = QString(u"szó "_s).repeated(30);
    printing::regenerate(m_session, m_db,
                         sectionsOf(u"31"_s, {u"Új szöveg."_s, u"\n"_s, longText, u""_s}));
    EXPECT_EQ(lines(u"21"_s), QStringList{u"2101101 1: Tájékoztató rész."_s});
    EXPECT_EQ(lines(u"91"_s), QStringList{u"9101 1: JEGYZŐKÖNYV"_s});
    const QStringList l31 = lines(u"31"_s);
    ASSERT_EQ(l31.size(), 4) << l31.join(u'\n').toStdString();
    EXPECT_EQ(l31.at(0), u"3101101 1: Új szöveg."_s);
    EXPECT_EQ(l31.at(1), u"3101102 1: "_s);
    EXPECT_TRUE(l31.at(2).startsWith(u"3101103 1: szó"_s));
    EXPECT_EQ(l31.at(2).size(), 11 + 76);
    EXPECT_TRUE(l31.at(3).startsWith(u"3101103 2: szó"_s));
    EXPECT_EQ(sections(u"31"_s).size(), 3); // the empty fourth text wrote nothing
    // Nothing of the old text is left behind, not even marked deleted.
    tbl::Cursor stored = m_session.select(*m_db, u"SELECT count(*) FROM nyom"_s);
    stored.goTop();
    EXPECT_EQ(stored.value(0).toDecimal().toInt64(), 6);
    tbl::Cursor kept =
        m_session.select(*m_db, u"SELECT count(*) FROM _deleted WHERE tbl = 'nyom'"_s);
    kept.goTop();
    EXPECT_EQ(kept.value(0).toDecimal().toInt64(), 0);
}

/// A rebuild touches its own chapter's rows only: the other chapters' lines and sections keep
/// their row numbers, and the replaced rows are gone at once, also where a screen holds the
/// print tables shared (nothing is left for a pack to remove).
TEST_F(Sections, ARebuildTouchesOnlyItsOwnChaptersRows)
{
    const auto recnos = [&](const QString& table, const QString& prefix) {
        tbl::Cursor c = m_session.select(
            *m_db, u"SELECT _r FROM %1 WHERE substr(cskod, 1, 2) = ?1 ORDER BY _r"_s.arg(table),
            {prefix});
        QList<qint64> out;
        for (c.goTop(); !c.eof(); c.skip())
            out << c.value(0).toDecimal().toInt64();
        return out;
    };
    const auto keptForRecall = [&](const QString& table) {
        tbl::Cursor c =
            m_session.select(*m_db, u"SELECT count(*) FROM _deleted WHERE tbl = ?1"_s, {table});
        c.goTop();
        return c.value(0).toDecimal().toInt64();
    };
    printing::regenerate(m_session, m_db, sectionsOf(u"31"_s, {u"Első."_s, u"Második."_s}));
    printing::regenerate(m_session, m_db, sectionsOf(u"21"_s, {u"Marad."_s, u"Ez is."_s}));
    const QList<qint64> lines21 = recnos(u"nyom"_s, u"21"_s);
    const QList<qint64> sections21 = recnos(u"csopfej"_s, u"21"_s);
    ASSERT_EQ(lines21.size(), 2);

    printing::regenerate(m_session, m_db, sectionsOf(u"31"_s, {u"Új."_s}));
    EXPECT_EQ(recnos(u"nyom"_s, u"21"_s), lines21);
    EXPECT_EQ(recnos(u"csopfej"_s, u"21"_s), sections21);
    EXPECT_EQ(lines(u"31"_s), QStringList{u"3101101 1: Új."_s});

    // A screen has the print tables open shared: the rebuild works on them as they are.
    m_session.use(m_db, u"nyom"_s, u"nyom"_s, tbl::OpenMode::Shared);
    m_session.use(m_db, u"csopfej"_s, u"csopfej"_s, tbl::OpenMode::Shared);
    printing::regenerate(m_session, m_db, sectionsOf(u"31"_s, {u"Újabb."_s, u"Még."_s}));
    EXPECT_EQ(lines(u"31"_s), (QStringList{u"3101101 1: Újabb."_s, u"3101102 1: Még."_s}));
    EXPECT_EQ(recnos(u"nyom"_s, u"21"_s), lines21);
    EXPECT_EQ(keptForRecall(u"nyom"_s), 0);
    EXPECT_EQ(keptForRecall(u"csopfej"_s), 0);
    EXPECT_EQ(m_session.area(u"nyom"_s).count(), 4);
}

/// A text dated by the report year takes it from the run's client; a run that names no
/// client has no year to guess, and the chapter keeps its old text.
TEST_F(Sections, TheRunsClientGivesTheReportYear)
{
    ChapterProgram dated{u"92"_s,
                         u"dated"_s,
                         [](TextRun& run) {
                             run.out().page(u"9201"_s, u"1"_s);
                             run.out().kim = u"A %1. évi beszámoló."_s.arg(run.year());
                             run.out().szakaszir();
                         },
                         {},
                         {}};
    const ClientYear client{m_folder, u"123"_s, 2024, u"838"_s, m_folder};
    printing::regenerate(m_session, m_db, dated, client, true);
    EXPECT_EQ(lines(u"92"_s), QStringList{u"9201101 1: A 2024. évi beszámoló."_s});
    EXPECT_THROW(printing::regenerate(m_session, m_db, dated), std::logic_error);
    EXPECT_EQ(lines(u"92"_s), QStringList{u"9201101 1: A 2024. évi beszámoló."_s});
    EXPECT_EQ(printing::printedLines(printing::preview(m_session, m_db, dated, client, true)),
              QStringList{u"A 2024. évi beszámoló."_s});
}

TEST_F(Sections, AFailedProgramKeepsTheChaptersOldText)
{
    printing::regenerate(m_session, m_db, sectionsOf(u"41"_s, {u"Megmarad."_s}));
    ChapterProgram failing = sectionsOf(u"41"_s, {u"Félkész."_s});
    const auto write = failing.program;
    failing.program = [write](TextRun& run) {
        write(run);
        throw std::runtime_error("no data");
    };
    EXPECT_THROW(printing::regenerate(m_session, m_db, failing), std::runtime_error);
    EXPECT_EQ(lines(u"41"_s), QStringList{u"4101101 1: Megmarad."_s});
    EXPECT_EQ(sections(u"41"_s), QStringList{u"4101101"_s});
    EXPECT_FALSE(m_session.isOpen(u"nyom"_s)); // what it opened for itself is closed again
}

/// The text of the first line of a chapter as another user reads the file: what is committed.
QString committedLine(const QString& file, const QString& nykod)
{
    sqlite3* db = nullptr;
    QString text = u"cannot read"_s;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT szov1 FROM nyom WHERE substr(cskod, 1, 2) = ?1 ORDER BY _r",
                           -1, &st, nullptr);
        const QByteArray code = nykod.toUtf8();
        sqlite3_bind_text(st, 1, code.constData(), int(code.size()), SQLITE_STATIC);
        text = st && sqlite3_step(st) == SQLITE_ROW
                   ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))
                   : QString();
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return text;
}

// Several chapters, as the print dialog's round or a screen's closing rebuilds them: one
// write for them all (each chapter's commit waits for the disk several times), while a
// chapter that fails keeps its old text and is named, and the others get their new one.
TEST_F(Sections, SeveralChaptersRegenerateInOneWriteEachFailureApart)
{
    for (const char* code : {"21", "31", "41"})
        printing::regenerate(m_session, m_db, sectionsOf(QString::fromLatin1(code), {u"Régi."_s}));
    const QString file = containerPath(m_folder);
    ChapterProgram failing = sectionsOf(u"31"_s, {u"Félkész."_s});
    const auto write = failing.program;
    failing.program = [write](TextRun& run) {
        write(run);
        throw std::runtime_error("no data");
    };
    ChapterProgram last = sectionsOf(u"41"_s, {u"Új 41."_s});
    const auto writeLast = last.program;
    QString seenMeanwhile;
    last.program = [&](TextRun& run) {
        // Nothing of the round is on the file yet: chapter 21 is new only inside it.
        seenMeanwhile = committedLine(file, u"21"_s);
        writeLast(run);
    };
    const ClientYear client{m_folder, u"001"_s, 2023, u"838"_s, m_folder};
    std::vector<printing::FailedChapter> failed;
    {
        const Commits commits(*m_db);
        failed = printing::regenerate(
            m_session, m_db,
            {{sectionsOf(u"21"_s, {u"Új 21."_s}), false}, {failing, false}, {last, false}}, client);
        EXPECT_EQ(commits.count, 1);
    }
    EXPECT_EQ(seenMeanwhile, u"Régi."_s);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].nykod, u"31"_s);
    EXPECT_EQ(failed[0].error, u"no data"_s);
    EXPECT_EQ(lines(u"21"_s), QStringList{u"2101101 1: Új 21."_s});
    EXPECT_EQ(lines(u"31"_s), QStringList{u"3101101 1: Régi."_s});
    EXPECT_EQ(sections(u"31"_s), QStringList{u"3101101"_s});
    EXPECT_EQ(lines(u"41"_s), QStringList{u"4101101 1: Új 41."_s});
    EXPECT_EQ(committedLine(file, u"21"_s), u"Új 21."_s);
    EXPECT_FALSE(m_session.isOpen(u"nyom"_s)); // what it opened for itself is closed again
}

// A round whose transaction SQLite itself ends half-way (a full disk can undo it whole): the
// round stops there and every chapter keeps its old text, those after it too, none of them
// written on its own; the file is free for the next round.
TEST_F(Sections, ARoundThatSqliteEndsHalfWayLeavesEveryChaptersOldText)
{
    for (const char* code : {"21", "31", "41"})
        printing::regenerate(m_session, m_db, sectionsOf(QString::fromLatin1(code), {u"Régi."_s}));
    ChapterProgram ending = sectionsOf(u"31"_s, {u"Félkész."_s});
    const auto write = ending.program;
    ending.program = [write](TextRun& run) {
        write(run);
        sqlite3_exec(run.database().handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw std::runtime_error("database or disk is full");
    };
    const ClientYear client{m_folder, u"001"_s, 2023, u"838"_s, m_folder};
    EXPECT_THROW(printing::regenerate(m_session, m_db,
                                      {{sectionsOf(u"21"_s, {u"Új 21."_s}), false},
                                       {ending, false},
                                       {sectionsOf(u"41"_s, {u"Új 41."_s}), false}},
                                      client),
                 std::runtime_error);
    EXPECT_TRUE(sqlite3_get_autocommit(m_db->handle()));
    for (const char* code : {"21", "31", "41"})
        EXPECT_EQ(lines(QString::fromLatin1(code)),
                  QStringList{QString::fromLatin1(code) + u"01101 1: Régi."_s});
    EXPECT_FALSE(m_session.isOpen(u"nyom"_s));

    EXPECT_TRUE(
        printing::regenerate(m_session, m_db, {{sectionsOf(u"41"_s, {u"Új 41."_s}), false}}, client)
            .empty());
    EXPECT_EQ(lines(u"41"_s), QStringList{u"4101101 1: Új 41."_s});
    EXPECT_TRUE(m_db->integrityCheck().isEmpty());
}

// The process killed half-way through a round (a power cut, the task manager): every chapter
// has its old text, none of it half new.
TEST_F(Sections, ARoundKilledHalfWayLeavesEveryChaptersOldText)
{
    for (const char* code : {"21", "31", "41"})
        printing::regenerate(m_session, m_db, sectionsOf(QString::fromLatin1(code), {u"Régi."_s}));
    // The child opens the file anew: no connection goes over a fork.
    m_session.closeDatabases();
    m_db.reset();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        tbl::DataSession s;
        const auto db = s.openDatabase(containerPath(m_folder));
        ChapterProgram killed = sectionsOf(u"41"_s, {u"Félkész."_s});
        const auto write = killed.program;
        killed.program = [write](TextRun& run) {
            write(run);
            ::kill(::getpid(), SIGKILL);
        };
        printing::regenerate(s, db,
                             {{sectionsOf(u"21"_s, {u"Új."_s}), false},
                              {sectionsOf(u"31"_s, {u"Új."_s}), false},
                              {killed, false}},
                             ClientYear{m_folder, u"001"_s, 2023, u"838"_s, m_folder});
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    m_db = m_session.openDatabase(containerPath(m_folder));
    for (const char* code : {"21", "31", "41"})
        EXPECT_EQ(lines(QString::fromLatin1(code)),
                  QStringList{QString::fromLatin1(code) + u"01101 1: Régi."_s});
    EXPECT_TRUE(m_db->integrityCheck().isEmpty());
}

// A document of one page prints its own lines, read through the code's index: its cost is
// its own lines, however many the notes have; and they come in section order whatever the
// present order of the print lines.
TEST_F(Sections, ADocumentReadsItsOwnLinesByTheirKeyRange)
{
    QStringList paragraphs;
    for (int i = 0; i < 300; ++i)
        paragraphs << u"Sor %1."_s.arg(i);
    const QStringList chapter{paragraphs.join(u"\r\n"_s)}; // one section of 300 lines
    printing::regenerate(m_session, m_db, sectionsOf(u"34"_s, chapter));
    printing::regenerate(m_session, m_db, sectionsOf(u"11"_s, chapter));
    printing::regenerate(m_session, m_db,
                         documentOf(u"91"_s, {{u"9102"_s, u"Jelen vannak:"_s, u"Jelenléti ív"_s},
                                              {u"9101"_s, u"JEGYZŐKÖNYV"_s, {}}}));
    printing::regenerate(m_session, m_db, sectionsOf(u"92"_s, {u"Határozat."_s}));

    tbl::WorkArea& nyom = m_session.use(m_db, u"nyom"_s);
    tbl::WorkArea& csopfej = m_session.use(m_db, u"csopfej"_s);
    tbl::WorkArea& nyomsorol = m_session.use(m_db, u"nyomsorol"_s);
    nyom.setOrder(u"sorcskod"_s);
    printing::tolnyom(nyom, nyomsorol, u"A"_s, u"O"_s);
    // Every row either table shows to the reading is counted.
    int lookedAt = 0;
    nyom.setFilter([&](const tbl::WorkArea&) { return ++lookedAt > 0; });
    csopfej.setFilter([&](const tbl::WorkArea&) { return ++lookedAt > 0; });
    nyom.goTop();
    nyom.skip(5);
    const qint64 here = nyom.recno();
    lookedAt = 0;
    tbl::Cursor c = printing::printRows(nyom, csopfej, printing::linesOf(u"91"_s));
    EXPECT_LE(lookedAt, 8);
    QStringList printed;
    for (c.goTop(); !c.eof(); c.skip())
        printed << c.value(u"cskod"_s).toString() + u' ' + c.value(u"szov1"_s).toString();
    EXPECT_EQ(printed, (QStringList{u"9101 JEGYZŐKÖNYV"_s, u"9102 Jelenléti ív"_s,
                                    u"9102 Jelen vannak:"_s}));
    // Both tables are where they were.
    EXPECT_EQ(nyom.order(), u"sorcskod"_s);
    EXPECT_EQ(nyom.recno(), here);

    // The notes take every line but the documents', in print order.
    nyom.clearFilter();
    csopfej.clearFilter();
    c = printing::printRows(nyom, csopfej, printing::notesLines());
    EXPECT_EQ(c.count(), 600);
}

TEST_F(Sections, BlankListRowsArePurgedBeforeTheTextIsBuilt)
{
    {
        tbl::WorkArea& list = m_session.use(m_db, u"vhszall"_s);
        list.append({{u"sznev"_s, u"Szállító Kft."_s}, {u"szcim"_s, u"Budapest"_s}});
        list.append({{u"sznev"_s, u"  "_s}, {u"szcim"_s, u"elhagyott sor"_s}});
        list.appendBlank();
        m_session.close(u"vhszall"_s);
    }
    ChapterProgram p;
    p.nykod = u"33"_s;
    p.lists = {{u"vhszall"_s, u"sznev"_s}};
    p.program = [](TextRun& run) {
        EXPECT_FALSE(run.ablakbol());
        run.out().page(u"3305"_s, u"1"_s);
        run.out().vcs1 = u"Szállító neve"_s;
        tbl::WorkArea& list = run.table(u"vhszall"_s);
        for (list.goTop(); !list.eof(); list.skip())
            run.out().add(list.text(u"sznev"_s).leftJustified(36) + list.text(u"szcim"_s));
        if (!run.out().kim.isEmpty())
            run.out().szakaszir(); // a list without rows writes nothing, not even its heading
    };
    printing::regenerate(m_session, m_db, p);
    EXPECT_EQ(lines(u"33"_s),
              QStringList{u"3305101 1: Szállító Kft.                       Budapest"_s});
    EXPECT_FALSE(m_session.isOpen(u"vhszall"_s));

    m_session.use(m_db, u"vhszall"_s).zap();
    m_session.close(u"vhszall"_s);
    printing::regenerate(m_session, m_db, p);
    EXPECT_TRUE(lines(u"33"_s).isEmpty());
    EXPECT_TRUE(sections(u"33"_s).isEmpty());
}

} // namespace

namespace {

/// Every row of every table of the client's database (deleted rows and the engine's own
/// tables included), one text per row.
QStringList dump(tbl::DataSession& s, tbl::Database& db)
{
    QStringList out;
    tbl::Cursor names =
        s.select(db, u"SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"_s);
    for (names.goTop(); !names.eof(); names.skip()) {
        const QString table = names.value(0).toString();
        tbl::Cursor rows = s.select(db, u"SELECT * FROM \"%1\""_s.arg(table));
        for (rows.goTop(); !rows.eof(); rows.skip()) {
            QStringList cells{table};
            for (int i = 0; i < int(rows.columns().size()); ++i)
                cells << rows.value(i).toString();
            out << cells.join(u'|');
        }
    }
    return out;
}

TEST_F(Sections, APreviewKeepsItsSectionsInMemoryAndChangesNoRow)
{
    printing::regenerate(m_session, m_db, sectionsOf(u"33"_s, {u"Tárolt szöveg."_s}));
    {
        tbl::WorkArea& list = m_session.use(m_db, u"vhszall"_s);
        list.append({{u"sznev"_s, u"Szállító Kft."_s}, {u"szcim"_s, u"Budapest"_s}});
        list.append({{u"sznev"_s, u"  "_s}, {u"szcim"_s, u"félbehagyott sor"_s}});
        m_session.close(u"vhszall"_s);
    }
    ChapterProgram p;
    p.nykod = u"33"_s;
    p.lists = {{u"vhszall"_s, u"sznev"_s}};
    int rowsSeen = 0;
    p.program = [&](TextRun& run) {
        EXPECT_TRUE(run.preview());
        run.out().page(u"3305"_s, u"1"_s);
        run.out().add(u"Szállítók:"_s);
        run.out().szakaszir();
        run.out().vcs1 = u"Név                                 Cím"_s;
        tbl::WorkArea& list = run.table(u"vhszall"_s);
        for (list.goTop(); !list.eof(); list.skip(), ++rowsSeen)
            run.out().add(list.text(u"sznev"_s).leftJustified(36) + list.text(u"szcim"_s));
        run.out().szakaszir();
        run.out().uressor();
        run.out().kim = u"Saját kódú szakasz."_s;
        run.out().szakaszirAs(u"330911"_s);
        // Even a program that writes a table past its writer leaves no trace.
        run.table(u"csopfej"_s).append({{u"cskod"_s, u"3399101"_s}, {u"nylist"_s, u"x"_s}});
    };
    const QStringList before = dump(m_session, *m_db);
    ASSERT_FALSE(before.isEmpty());
    const std::vector<printing::Section> kept = printing::preview(m_session, m_db, p);
    EXPECT_EQ(dump(m_session, *m_db), before);
    EXPECT_EQ(rowsSeen, 2); // the blank row was not removed
    EXPECT_FALSE(m_session.isOpen(u"vhszall"_s));
    EXPECT_EQ(sections(u"33"_s), QStringList{u"3301101"_s});
    EXPECT_EQ(lines(u"33"_s), QStringList{u"3301101 1: Tárolt szöveg."_s});

    QStringList codes;
    for (const printing::Section& s : kept)
        codes << s.cskod;
    EXPECT_EQ(codes, (QStringList{u"3305101"_s, u"3305102"_s, u"3305103"_s, u"330911"_s}));
    EXPECT_EQ(kept.at(1).headers.value(0), u"Név                                 Cím"_s);
    EXPECT_EQ(printing::printedLines(kept),
              (QStringList{u"Szállítók:"_s, u"Név                                 Cím"_s,
                           u"Szállító Kft.                       Budapest"_s,
                           u"                                    félbehagyott sor"_s, u""_s,
                           u"Saját kódú szakasz."_s}));

    // Stored, the same program removes the blank row first.
    rowsSeen = 0;
    p.program = [&](TextRun& run) {
        EXPECT_FALSE(run.preview());
        tbl::WorkArea& list = run.table(u"vhszall"_s);
        for (list.goTop(); !list.eof(); list.skip())
            ++rowsSeen;
    };
    printing::regenerate(m_session, m_db, p);
    EXPECT_EQ(rowsSeen, 1);
}

TEST_F(Sections, ExplicitCodesSortAndPrintWhereThePrintOrderExpectsThem)
{
    ChapterProgram lists = sectionsOf(u"34"_s, {});
    lists.program = [](TextRun& run) {
        run.out().page(u"3409"_s, u"1"_s);
        run.out().add(u"Vevők."_s);
        run.out().szakaszir();
        run.out().vcs1 = u"Belföldi vevők"_s;
        run.out().add(u"Vevő Kft.     1.000"_s);
        run.out().szakaszirAs(u"340911"_s);
        run.out().add(u"Külföldi vevő     2.000"_s);
        run.out().szakaszirAs(u"340923"_s);
        run.out().add(u"Összesen."_s);
        run.out().szakaszir(); // the running number was not touched
    };
    printing::regenerate(m_session, m_db, lists);
    printing::regenerate(m_session, m_db,
                         documentOf(u"91"_s, {{u"9101"_s, u"JEGYZŐKÖNYV"_s, {}},
                                              {u"9102"_s, u"Jelen vannak:"_s, {}}}));
    printing::regenerate(m_session, m_db, sectionsOf(u"11"_s, {u"Általános rész."_s}));
    EXPECT_EQ(sections(u"34"_s),
              (QStringList{u"3409101"_s, u"3409102"_s, u"340911"_s, u"340923"_s}));

    tbl::WorkArea& nyom = m_session.use(m_db, u"nyom"_s);
    tbl::WorkArea& nyomsorol = m_session.use(m_db, u"nyomsorol"_s);
    tbl::WorkArea& csopfej = m_session.use(m_db, u"csopfej"_s);
    printing::tolnyom(nyom, nyomsorol, u"A"_s, u"O"_s);
    const auto keyOf = [&](const QString& row) {
        tbl::Cursor c =
            m_session.select(*m_db, u"SELECT merla FROM nyomsorol WHERE cskod = ?"_s, {row});
        c.goTop();
        return c.eof() ? QString() : c.value(0).toString().trimmed();
    };
    ASSERT_FALSE(keyOf(u"34091"_s).isEmpty());
    tbl::Cursor keys = m_session.select(*m_db, u"SELECT cskod, sorrend FROM nyom"_s);
    QMap<QString, QString> sorrend;
    for (keys.goTop(); !keys.eof(); keys.skip())
        sorrend[keys.value(0).toString().trimmed()] = keys.value(1).toString().trimmed();
    EXPECT_EQ(sorrend.value(u"340911"_s), keyOf(u"34091"_s));
    EXPECT_EQ(sorrend.value(u"340923"_s), keyOf(u"34092"_s));
    EXPECT_EQ(sorrend.value(u"3409101"_s), keyOf(u"34091"_s));
    EXPECT_EQ(sorrend.value(u"9101"_s), u"91"_s);
    EXPECT_EQ(sorrend.value(u"1101101"_s), u"11"_s);

    // The notes take the list and leave the minutes; the minutes print on their own.
    nyom.setOrder(u"sorcskod"_s);
    const auto printed = [&](const printing::LineFilter& take) {
        tbl::Cursor c = printing::printRows(nyom, csopfej, take);
        QStringList out;
        for (c.goTop(); !c.eof(); c.skip())
            out << c.value(u"szov1"_s).toString();
        return out;
    };
    const QStringList notes = printed(printing::notesLines());
    EXPECT_EQ(notes.first(), u"Általános rész."_s);
    EXPECT_TRUE(notes.contains(u"Belföldi vevők"_s));
    EXPECT_TRUE(notes.contains(u"Vevő Kft.     1.000"_s));
    EXPECT_FALSE(notes.contains(u"JEGYZŐKÖNYV"_s));
    EXPECT_EQ(printed(printing::linesOf(u"91"_s)),
              (QStringList{u"JEGYZŐKÖNYV"_s, u"Jelen vannak:"_s}));
}

} // namespace
