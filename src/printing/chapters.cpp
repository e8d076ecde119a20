/*
 * Keeps the process-wide list of text programs, runs them and stores or previews what they print.
 * A program writes sections through a SectionWriter; when storing, they land in csopfej, and
 * sorkizar() breaks each one's text into the rows of nyom. The storing entry points meet in
 * rebuildInto(), which replaces one chapter inside a transaction, while the previews run the same
 * program in a transaction left uncommitted and keep the sections in memory. Rebuilding by table
 * picks the programs that read the given tables and clears the stale marks of those whose chapters
 * succeeded. Programs must be registered before they can be found by code.
 */
#include "printing/chapters.h"

#include "database/elavult.h"
#include "printing/justify.h"
#include "printing/printorder.h"
#include "shell/core/progtables.h"

#include <algorithm>
#include <sqlite3.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace printing {

ClientNotRegistered::ClientNotRegistered(const QString& vkod)
    : std::runtime_error(
          (vkod.trimmed() + u" kódú ügyfél nem található az ügyfelek között!"_s).toStdString())
{
}

TextRun::TextRun(tbl::DataSession& session, std::shared_ptr<tbl::Database> db, SectionWriter& out,
                 bool ablakbol, TextMode mode, std::optional<ClientYear> client)
    : m_session(session), m_db(std::move(db)), m_out(out), m_ablakbol(ablakbol), m_mode(mode),
      m_client(std::move(client))
{
}

// Tables that were open before the run are not in the list and stay open. The check for an open
// area covers a table the program has closed itself.
TextRun::~TextRun()
{
    for (const QString& name : std::as_const(m_opened))
        if (m_session.isOpen(name))
            m_session.close(name);
}

// An area that is already open is handed back as it stands, with its order and current row, so a
// program must not count on a fresh position. For the same reason a register row the caller has
// open wins over the client named in the run.
tbl::WorkArea& TextRun::table(const QString& name)
{
    if (m_session.isOpen(name))
        return m_session.area(name);
    if (name == u"ceg"_s)
        return registerRow();
    tbl::WorkArea& a = m_session.use(m_db, name, name, tbl::OpenMode::Shared);
    m_opened << name;
    return a;
}

// A run started without a client throws here instead of printing a made-up year.
int TextRun::year() const
{
    if (!m_client)
        throw std::logic_error("the run names no client, so it has no report year");
    return m_client->year;
}

tbl::WorkArea& TextRun::registerRow()
{
    // The register is not a table of the client's database: without the program folder
    // there is no row to read, and an empty one would print a nameless client.
    if (!m_client)
        throw std::logic_error("the client's register row is not open and the run names no "
                               "client");
    const auto program = m_session.openDatabase(progtables::databasePath(m_client->programFolder),
                                                tbl::OpenMode::Shared);
    tbl::WorkArea& ceg = m_session.use(program, u"ceg"_s, u"ceg"_s, tbl::OpenMode::Shared);
    // Noted before the seek, so the destructor closes the register even when the code is not found
    // and the exception leaves this method.
    m_opened << u"ceg"_s;
    ceg.setOrder(u"vkod"_s);
    if (!ceg.seek(m_client->code))
        throw ClientNotRegistered(m_client->code);
    return ceg;
}

namespace {

// A local static is built on first use, so programs can register during static initialisation,
// whatever order the source files are initialised in. The list is kept sorted by print code,
// without duplicates.
std::vector<ChapterProgram>& registry()
{
    static std::vector<ChapterProgram> all;
    return all;
}

/// Opens `csopfej` and `nyom` for a regeneration when they are not open, and closes what it
/// opened again.
class PrintTables
{
public:
    PrintTables(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db)
        : m_session(session), m_db(db)
    {
    }
    ~PrintTables()
    {
        for (const QString& n : std::as_const(m_opened))
            if (m_session.isOpen(n))
                m_session.close(n);
    }
    // A copy would close the tables while the first object still hands them out.
    PrintTables(const PrintTables&) = delete;
    PrintTables& operator=(const PrintTables&) = delete;

    tbl::WorkArea& use(const QString& name)
    {
        if (m_session.isOpen(name))
            return m_session.area(name);
        // Noted before opening: if the opening throws, the destructor finds no such area open and
        // passes over the name.
        m_opened << name;
        // Opened exclusively, unlike the shared tables of TextRun. An area the caller already has
        // open keeps the mode it was opened in.
        return m_session.use(m_db, name, name, tbl::OpenMode::Exclusive);
    }

private:
    tbl::DataSession& m_session;
    std::shared_ptr<tbl::Database> m_db;
    QStringList m_opened;
};

} // namespace

void registerTextProgram(ChapterProgram program)
{
    if (program.nykod.size() != 2 || !program.program)
        throw std::logic_error("a text program needs a 2-character print code and a body");
    auto& all = registry();
    // The first code not below the new one is both the insertion place and the spot where a
    // duplicate would stand. With 34 and 51 listed, 45 stops at 51 and goes in before it, while a
    // second 51 stops at the first and is refused.
    const auto at = std::lower_bound(
        all.begin(), all.end(), program.nykod,
        [](const ChapterProgram& p, const QString& code) { return p.nykod < code; });
    if (at != all.end() && at->nykod == program.nykod)
        throw std::logic_error("a text program is registered under this print code already");
    all.insert(at, std::move(program));
}

// This is the live list, so a later registration or reset invalidates iterators and references to
// its elements.
const std::vector<ChapterProgram>& chapterPrograms()
{
    return registry();
}

// Returns a copy, which stays usable after the registry changes.
std::optional<ChapterProgram> chapterProgram(const QString& nykod)
{
    const auto& all = registry();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const ChapterProgram& p) { return p.nykod == nykod; });
    if (it == all.end())
        return std::nullopt;
    return *it;
}

void resetTextPrograms()
{
    registry().clear();
}

void runTextProgram(TextRun& run, const ChapterProgram& program)
{
    if (run.mode() == TextMode::Store) {
        for (const BlankRows& list : program.lists) {
            // Rows whose key is empty or just blanks are dropped before the program reads the
            // list. A preview skips this step. When called from rebuildInto(), the deletion is
            // undone together with a failed chapter.
            run.table(list.table).deleteAll([&](const tbl::WorkArea& a) {
                return a.text(list.keyField).trimmed().isEmpty();
            });
        }
    }
    if (program.program)
        program.program(run);
}

namespace {

/// One chapter's regeneration over the open print tables, in a transaction of its own (a
/// savepoint when the caller holds one).
void rebuildInto(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                 tbl::WorkArea& csopfej, tbl::WorkArea& nyom, const ChapterProgram& program,
                 bool ablakbol, const std::optional<ClientYear>& client,
                 const std::optional<PrintOrder>& order)
{
    // Checked before anything is deleted: an empty code is a prefix of every key, so ofChapter
    // would hold for the rows of all chapters.
    if (!program.program || program.nykod.isEmpty())
        throw std::logic_error("no text program or print code");
    const QString& nykod = program.nykod;
    // A chapter's section codes begin with its print code, so 34 covers 3401 and 3402 but not
    // 3501.
    const auto ofChapter = [&](const tbl::WorkArea& a) {
        return a.text(u"cskod"_s).startsWith(nykod);
    };
    {
        tbl::Transaction tx(*db);
        // Only the chapter's own rows, found by their key: the other chapters' lines cost
        // nothing, and the rows go at once, so no pack of the whole tables follows.
        csopfej.setOrder(u"cskod"_s);
        csopfej.removeKeyed(nykod);
        // The order of nyom is put back after the removal, whereas csopfej is left on cskod.
        const QString nyomOrder = nyom.order();
        nyom.setOrder(u"cskod"_s);
        nyom.removeKeyed(nykod);
        nyom.setOrder(nyomOrder);
        {
            // The block ends the run and the writer before the sections are read back, which also
            // closes the tables the run opened.
            SectionWriter out(csopfej);
            TextRun run(session, db, out, ablakbol, TextMode::Store, client);
            runTextProgram(run, program);
        }

        std::vector<std::pair<QString, QString>> sections;
        // Set again because the program can reach this same area through its run and change the
        // order. The loop below stops at the first foreign code, so the chapter's rows must stand
        // together. A program that wrote no section leaves the chapter without lines.
        csopfej.setOrder(u"cskod"_s);
        csopfej.seek(nykod);
        while (!csopfej.eof() && ofChapter(csopfej)) {
            sections.emplace_back(csopfej.text(u"cskod"_s), csopfej.text(u"nylist"_s));
            csopfej.skip();
        }
        for (const auto& [cskod, nylist] : sections)
            appendPrintLines(nyom, cskod, sorkizar(nylist),
                             order ? order->keyOf(cskod) : QString());
        tx.commit();
    }
}

/// The print order of the run's client, so that the lines are written with the keys the
/// print dialog gives them; none when the run has no register row to read the versions from
/// (the print dialog sets the keys then).
std::optional<PrintOrder> printOrderOf(tbl::DataSession& session,
                                       const std::shared_ptr<tbl::Database>& db,
                                       const std::optional<ClientYear>& client,
                                       const tbl::WorkArea& nyom)
{
    // Without this test registerRow() would throw std::logic_error, which the handlers below do
    // not catch.
    if (!client && !session.isOpen(u"ceg"_s))
        return std::nullopt;
    // The writer has no table behind it. The run serves here just to find or open the two tables
    // and to close those it opened on return, before the resulting order is used.
    SectionWriter unused;
    TextRun run(session, db, unused, false, TextMode::Store, client);
    try {
        tbl::WorkArea& ceg = run.table(u"ceg"_s);
        // An already open register may stand on no row, and then there are no versions to read.
        if (ceg.eof())
            return std::nullopt;
        return PrintOrder(run.table(u"nyomsorol"_s), ceg.text(u"mmod16"_s), ceg.text(u"emod16"_s),
                          printKeyWidth(nyom));
    } catch (const tbl::Error&) {
        // A table error costs the lines their sort keys but does not stop the chapter's text from
        // being made.
        return std::nullopt;
    } catch (const ClientNotRegistered&) {
        return std::nullopt;
    }
}

void rebuild(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
             const ChapterProgram& program, bool ablakbol, const std::optional<ClientYear>& client)
{
    if (!program.program || program.nykod.isEmpty())
        throw std::logic_error("no text program or print code");
    PrintTables tables(session, db);
    tbl::WorkArea& csopfej = tables.use(u"csopfej"_s);
    tbl::WorkArea& nyom = tables.use(u"nyom"_s);
    // The print order is worked out before rebuildInto() starts its transaction.
    rebuildInto(session, db, csopfej, nyom, program, ablakbol, client,
                printOrderOf(session, db, client, nyom));
}

// An unknown code counts as a programming error here, while chapterProgram() merely returns
// nothing.
ChapterProgram registered(const QString& nykod)
{
    std::optional<ChapterProgram> found = chapterProgram(nykod);
    if (!found)
        throw std::logic_error("no text program is registered under this print code");
    return std::move(*found);
}

std::vector<Section> sectionsOf(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                                const ChapterProgram& program, bool ablakbol,
                                const std::optional<ClientYear>& client)
{
    if (!program.program)
        throw std::logic_error("no text program");
    // Declared outside the block so that the sections outlive the transaction. Having no table,
    // the writer keeps them in memory.
    SectionWriter out;
    {
        // Never committed: a program that wrote anywhere all the same leaves no trace.
        tbl::Transaction tx(*db);
        // Declared after the transaction, so the run closes its tables before the rollback.
        TextRun run(session, db, out, ablakbol, TextMode::Preview, client);
        runTextProgram(run, program);
    }
    return out.sections();
}

} // namespace

// With no client named, the program can use the register row only if ceg is already open in the
// session, and TextRun::year() throws.
void regenerate(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                const ChapterProgram& program, bool ablakbol)
{
    rebuild(session, db, program, ablakbol, std::nullopt);
}

void regenerate(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                const ChapterProgram& program, const ClientYear& client, bool ablakbol)
{
    rebuild(session, db, program, ablakbol, client);
}

void regenerate(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                const QString& nykod, bool ablakbol)
{
    rebuild(session, db, registered(nykod), ablakbol, std::nullopt);
}

void regenerate(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                const QString& nykod, const ClientYear& client, bool ablakbol)
{
    rebuild(session, db, registered(nykod), ablakbol, client);
}

std::vector<FailedChapter> regenerate(tbl::DataSession& session,
                                      const std::shared_ptr<tbl::Database>& db,
                                      const std::vector<ChapterRun>& chapters,
                                      const ClientYear& client)
{
    std::vector<FailedChapter> failed;
    PrintTables tables(session, db);
    tbl::WorkArea& csopfej = tables.use(u"csopfej"_s);
    tbl::WorkArea& nyom = tables.use(u"nyom"_s);
    // Worked out once, since all the chapters belong to the same client.
    const std::optional<PrintOrder> order = printOrderOf(session, db, client, nyom);
    // Each commit of a file waits for the disk several times: one for all the chapters,
    // each chapter a savepoint that its failure alone undoes.
    tbl::Transaction tx(*db);
    for (const ChapterRun& c : chapters) {
        try {
            rebuildInto(session, db, csopfej, nyom, c.program, c.ablakbol, client, order);
        } catch (const std::exception& e) {
            // A failure that ended the transaction itself (SQLite undoes it all on a full
            // disk, for one) leaves nothing to go on in: every chapter keeps its old text.
            if (sqlite3_get_autocommit(db->handle()))
                throw;
            // If the second of three chapters fails, the first and third are still committed, and
            // the second is reported and keeps its old text.
            failed.push_back({c.program.nykod, QString::fromLocal8Bit(e.what())});
        }
    }
    tx.commit();
    return failed;
}

// A program that reads several of the tables is listed once, and the result follows the registry's
// print-code order. Table names match in any case.
std::vector<ChapterProgram> readersOf(const QStringList& tables)
{
    std::vector<ChapterProgram> out;
    for (const ChapterProgram& p : registry())
        if (std::any_of(tables.begin(), tables.end(), [&](const QString& t) {
                return p.tables.contains(t, Qt::CaseInsensitive);
            }))
            out.push_back(p);
    return out;
}

std::vector<FailedChapter> rebuildReaders(tbl::DataSession& session,
                                          const std::shared_ptr<tbl::Database>& db,
                                          const QStringList& tables, const ClientYear& client)
{
    const std::vector<ChapterProgram> readers = readersOf(tables);
    if (readers.empty()) {
        // No text depends on these tables, so their marks can go without opening the print tables.
        clearStale(*db, tables);
        return {};
    }
    // The print tables stay open for the rebuild, which finds them so.
    PrintTables print(session, db);
    tbl::WorkArea& csopfej = print.use(u"csopfej"_s);
    print.use(u"nyom"_s);
    std::vector<ChapterRun> runs;
    const QString order = csopfej.order();
    csopfej.setOrder(u"cskod"_s);
    for (const ChapterProgram& p : readers) {
        csopfej.seek(p.nykod);
        // The seek may stop on another chapter's row or at the end, hence the prefix check. A
        // chapter with no stored section is left out, so a rebuild does not create text that was
        // not made before.
        if (!csopfej.eof() && csopfej.text(u"cskod"_s).startsWith(p.nykod))
            runs.push_back({p, false});
    }
    csopfej.setOrder(order);
    // The texts and the marks of the tables they are printed from go in one write; a table
    // one of whose chapters kept its old text stays marked.
    tbl::Transaction tx(*db);
    std::vector<FailedChapter> failed;
    // The transaction in regenerate() nests in this one. If it throws, the commit below is not
    // reached and the marks remain.
    if (!runs.empty())
        failed = regenerate(session, db, runs, client);
    QStringList rebuilt;
    for (const QString& t : tables)
        rebuilt << t.toLower();
    // Suppose 34 reads tables a and b, and 51 reads b. When 51 fails, b is struck from the list
    // and stays marked, while a is cleared. Lower case on both sides makes the names comparable.
    for (const FailedChapter& f : failed)
        if (const std::optional<ChapterProgram> p = chapterProgram(f.nykod))
            for (const QString& t : p->tables)
                rebuilt.removeAll(t.toLower());
    clearStale(*db, rebuilt);
    tx.commit();
    return failed;
}

std::vector<FailedChapter> rebuildStale(tbl::DataSession& session,
                                        const std::shared_ptr<tbl::Database>& db,
                                        const ClientYear& client)
{
    const QStringList stale = staleTables(*db);
    // Leaves before the print tables are opened when nothing is marked.
    if (stale.isEmpty())
        return {};
    return rebuildReaders(session, db, stale, client);
}

QString textFailedMessage(const QString& nykod)
{
    if (isDocumentCode(nykod)) {
        const std::optional<ChapterProgram> p = chapterProgram(nykod);
        // A document code without a registered program is shown as the code itself.
        const QString name = p ? p->name : nykod;
        return u"A %1 dokumentum nyomtatási szövegét nem sikerült elkészíteni!"_s.arg(name);
    }
    // "az 51.", "a 34.": the article goes by the number's first sound.
    return u"%1 %2. fejezet nyomtatási szövegét nem sikerült elkészíteni!"_s.arg(
        nykod.startsWith(u'5') ? u"Az"_s : u"A"_s, nykod);
}

std::vector<Section> preview(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                             const ChapterProgram& program, bool ablakbol)
{
    return sectionsOf(session, db, program, ablakbol, std::nullopt);
}

std::vector<Section> preview(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                             const ChapterProgram& program, const ClientYear& client, bool ablakbol)
{
    return sectionsOf(session, db, program, ablakbol, client);
}

QStringList printedLines(const std::vector<Section>& sections)
{
    QStringList out;
    for (const Section& s : sections) {
        const QStringList lines = sorkizar(s.nylist);
        // The same line breaking as for the stored rows. A section without lines is skipped
        // together with its headers, so no heading stands over nothing.
        if (lines.isEmpty())
            continue;
        for (const QString& h : s.headers)
            if (!h.trimmed().isEmpty())
                out << h;
        out << lines;
    }
    return out;
}

// Numbering starts at 1 on every call, so three lines get sor 1, 2 and 3, and an empty list adds
// no row. Existing rows are not removed: the caller must clear the section first, as rebuildInto()
// does, or the numbers repeat.
void appendPrintLines(tbl::WorkArea& nyom, const QString& cskod, const QStringList& lines,
                      const QString& sorrend)
{
    for (int i = 0; i < int(lines.size()); ++i)
        nyom.append({{u"cskod"_s, cskod},
                     {u"sor"_s, i + 1},
                     {u"szov1"_s, lines.at(i)},
                     {u"sorrend"_s, sorrend}});
}

} // namespace printing
