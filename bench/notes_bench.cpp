// The notes of a client created with its default rows: regenerating every chapter's text
// (sections written, justified into print lines) and writing the notes' PDF in print order.
// The chapter programs of the first benchmarks stand in for the real ones: each writes pages
// of the client's standard sentences and an amount table, about what a filled-in chapter
// writes. The last ones run the real programs on a large client, every list filled: the
// notes, and the whole report (the notes and the minutes as PDF, the RTF notes, the form-data
// file and the ".obr").
//
#include "chapters/balance/nymerl4.h"
#include "chapters/textprograms.h"
#include "database/createab.h"
#include "database/openercore.h"
#include "filing/k00obrcore.h"
#include "filing/obr_keszcore.h"
#include "filing/xml_keszitcore.h"
#include "fullclient.h"
#include "gbench.h"
#include "platform/archive/sevenzip.h"
#include "platform/report/pdfkit.h"
#include "platform/table/workarea.h"
#include "printing/chapters.h"
#include "printing/justify.h"
#include "printing/notesdoc.h"
#include "printing/nyomtatcore.h"
#include "printing/printorder.h"
#include "rtf/docwriter.h"
#include "rtf/rtfnyomcore.h"
#include "rtf/tablecore.h"
#include "shell/core/progtables.h"
#include "shell/core/version.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QStringList kChapters{u"11"_s, u"12"_s, u"13"_s, u"21"_s, u"31"_s, u"32"_s, u"33"_s,
                            u"34"_s, u"35"_s, u"41"_s, u"42"_s, u"51"_s, u"52"_s};

/// A chapter of ten pages, each with three paragraphs of standard sentences and a table.
printing::ChapterProgram standIn(const QString& nykod, const QStringList& sentences)
{
    printing::ChapterProgram p;
    p.nykod = nykod;
    p.program = [nykod, sentences](printing::TextRun& run) {
        printing::SectionWriter& out = run.out();
        int s = 0;
        for (int page = 0; page <= 10; ++page) {
            out.page(nykod + u"%1"_s.arg(page, 2, 10, QChar(u'0')), u"1"_s);
            out.add(printing::kozep(u"%1. oldal"_s.arg(page)));
            for (int para = 0; para < 3; ++para) {
                QString text;
                for (int k = 0; k < 4; ++k)
                    text += sentences.at(s++ % sentences.size()) + u' ';
                out.add(text);
                out.emptyLine();
            }
            out.szakaszir();
            out.vcs1 = u"Megnevezés"_s.leftJustified(40) + u"Előző év"_s.rightJustified(18) +
                       u"Tárgyév"_s.rightJustified(18);
            out.vcs2 = QString(76, u'=');
            for (int row = 1; row <= 8; ++row)
                out.add(u"%1. tétel"_s.arg(row).leftJustified(44) +
                        printing::deci(row * 123456789LL, 16) +
                        printing::deci(row * 98765432LL, 16));
            out.szakaszir();
            out.uressor();
        }
    };
    return p;
}

class Client
{
public:
    Client()
    {
        m_folder = m_dir.filePath(u"00123"_s) + u'/';
        QDir().mkpath(m_folder);
        m_program = m_dir.filePath(u"prog"_s) + u'/';
        QDir().mkpath(m_program);
        progtables::createbe(m_program);
        createab(
            ClientYear{m_folder, u"001"_s, 2023, QString::fromLatin1(kProgramBuild), m_program},
            ClientVersions{u"2"_s, u"O"_s, u"A"_s});
        db = session.openDatabase(containerPath(m_folder));
        // The register row, as a chapter screen has it while its text is rebuilt.
        programDb = session.openDatabase(progtables::databasePath(m_program));
        tbl::WorkArea& ceg = session.use(programDb, u"ceg"_s);
        ceg.append({{u"vkod"_s, u"001"_s},
                    {u"vnev"_s, u"Árvíztűrő Tükörfúrógép Kft."_s},
                    {u"beszmod"_s, u"2"_s},
                    {u"emod16"_s, u"O"_s},
                    {u"mmod16"_s, u"A"_s}});
        ceg.setOrder(u"vkod"_s);
        ceg.seek(u"001"_s);
        tbl::WorkArea& mszov = session.use(db, u"mszov"_s);
        for (mszov.goTop(); !mszov.eof(); mszov.skip()) {
            const QString t = mszov.text(u"avalt"_s).simplified();
            if (!t.isEmpty())
                sentences << t;
        }
        session.close(u"mszov"_s);
        if (sentences.isEmpty())
            sentences << u"A társaság a számviteli politikájában rögzített elveket követte."_s;
    }
    QString pdf() const { return m_dir.filePath(u"kiegeszito melleklet.pdf"_s); }
    ClientYear clientYear() const
    {
        return ClientYear{m_folder, u"001"_s, 2023, QString::fromLatin1(kProgramBuild), m_program};
    }

    /// Every table of the notes filled (fullclient.h), the register row as a full annual
    /// report's.
    void fillFull(const fullclient::Size& size)
    {
        fullclient::fill(db, size, 2023);
        session.area(u"ceg"_s).replace(fullclient::registerRow());
    }

    /// `count` domestic invoices in each of the receivable and payable lists, printed by
    /// chapter 34 one line an invoice.
    void fillInvoiceLists(int count)
    {
        const QDate vdat(2023, 12, 31);
        tbl::DataSession s;
        s.use(db, u"bemutat"_s).replace(u"vdat"_s, vdat);
        s.use(db, u"merlk"_s)
            .replace({{u"vevokod"_s, 2},
                      {u"vcs"_s, 2},
                      {u"vsor"_s, 1},
                      {u"voet"_s, 1},
                      {u"vot"_s, 2},
                      {u"szallkod"_s, 2},
                      {u"szcs"_s, 2},
                      {u"szsor"_s, 1},
                      {u"szoet"_s, 1},
                      {u"szot"_s, 1}});
        for (const QString& table : {u"vevbel"_s, u"szallbel"_s}) {
            tbl::WorkArea& list = s.use(db, table);
            tbl::Transaction tx(*db);
            for (int i = 0; i < count; ++i) {
                const QDate due = vdat.addDays(30 - i % 400);
                list.append({{u"vsznev"_s, u"Partner %1 Kft."_s.arg(i % 37)},
                             {u"szamla"_s, u"2023/%1"_s.arg(i, 5, 10, QChar(u'0'))},
                             {u"kibdat"_s, due.addDays(-30)},
                             {u"teljdat"_s, due.addDays(-25)},
                             {u"esedat"_s, due},
                             {u"vegossz"_s, 1000 + i},
                             {u"fizossz"_s, i % 3 == 0 ? 1000 + i : 0}});
            }
            tx.commit();
        }
    }

    qint64 lines(const QString& nykod = {})
    {
        tbl::Cursor c = session.select(
            *db, u"SELECT count(*) FROM nyom WHERE substr(cskod, 1, length(?1)) = ?1"_s, {nykod});
        c.goTop();
        return c.value(0).toDecimal().toInt64();
    }

    tbl::DataSession session;
    std::shared_ptr<tbl::Database> db;
    std::shared_ptr<tbl::Database> programDb;
    QStringList sentences;

private:
    QTemporaryDir m_dir;
    QString m_folder;
    QString m_program;
};

/// Every chapter of `programs` regenerated as the print dialog's round does it: in one write.
void regenerate(Client& c, const std::vector<printing::ChapterProgram>& programs,
                benchmark::State& bs)
{
    std::vector<printing::ChapterRun> runs;
    for (const printing::ChapterProgram& p : programs)
        runs.push_back({p, false});
    const std::vector<printing::FailedChapter> failed =
        printing::regenerate(c.session, c.db, runs, c.clientYear());
    if (!failed.empty())
        bs.SkipWithError(
            (failed.front().nykod + u": "_s + failed.front().error).toStdString().c_str());
}

void regenerateAll(Client& c, benchmark::State& bs)
{
    std::vector<printing::ChapterProgram> programs;
    for (const QString& nykod : kChapters)
        programs.push_back(standIn(nykod, c.sentences));
    regenerate(c, programs, bs);
}

void BM_RegenerateAllChapters(benchmark::State& bs)
{
    Client c;
    for (auto _ : bs)
        regenerateAll(c, bs);
    bs.counters["lines"] = double(c.lines());
}
BENCHMARK(BM_RegenerateAllChapters)->Unit(benchmark::kMillisecond);

/// One chapter's rebuild on a client whose receivable and payable lists hold 100 invoices
/// each times the argument, beside the other chapters' text: chapter 34 itself (its cost
/// follows its own invoices) and another chapter (whose cost must not follow them).
void chapterRebuild(benchmark::State& bs, bool chapter34)
{
    Client c;
    c.fillInvoiceLists(int(bs.range(0)) * 100);
    regenerateAll(c, bs);
    const printing::ChapterProgram ch34 = chapters::nymerl4Program();
    printing::regenerate(c.session, c.db, ch34, c.clientYear(), true);
    const printing::ChapterProgram other = standIn(u"11"_s, c.sentences);
    for (auto _ : bs)
        printing::regenerate(c.session, c.db, chapter34 ? ch34 : other, c.clientYear(), true);
    bs.counters["lines"] = double(c.lines());
    bs.counters["own"] = double(c.lines(chapter34 ? u"34"_s : u"11"_s));
}

void BM_RebuildChapter34(benchmark::State& bs)
{
    chapterRebuild(bs, true);
}
BENCHMARK(BM_RebuildChapter34)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_RebuildOtherChapter(benchmark::State& bs)
{
    chapterRebuild(bs, false);
}
BENCHMARK(BM_RebuildOtherChapter)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

/// The notes' PDF of the client's stored lines, in print order; the number of its pages.
std::size_t writeNotesPdf(Client& c, benchmark::State& bs)
{
    tbl::WorkArea& nyom = c.session.isOpen(u"nyom"_s)
                              ? c.session.area(u"nyom"_s)
                              : c.session.use(c.db, u"nyom"_s, u"nyom"_s, tbl::OpenMode::Exclusive);
    // As the print dialog opens them: `nyom` exclusively, the others shared.
    const auto shared = [&](const QString& table) -> tbl::WorkArea& {
        return c.session.isOpen(table) ? c.session.area(table)
                                       : c.session.use(c.db, table, table, tbl::OpenMode::Shared);
    };
    tbl::WorkArea& csopfej = shared(u"csopfej"_s);
    tbl::WorkArea& nyomsorol = shared(u"nyomsorol"_s);
    tbl::WorkArea& cash = shared(u"cash"_s);
    printing::PrintClient client;
    client.vnev = u"Árvíztűrő Tükörfúrógép Kft."_s;
    client.beszmod = u"2"_s;
    client.pev = 2023;
    nyom.setOrder(u"sorcskod"_s);
    printing::tolnyom(nyom, nyomsorol, u"A"_s, u"O"_s);
    const rpt::Document doc = printing::notesDocument(nyom, csopfej, cash, client);
    QString error;
    if (!rpt::writePdf(doc, c.pdf(), &error))
        bs.SkipWithError(error.toStdString().c_str());
    return doc.pages.size();
}

void BM_NotesPdf(benchmark::State& bs)
{
    Client c;
    regenerateAll(c, bs);
    tbl::WorkArea& nyom = c.session.use(c.db, u"nyom"_s, u"nyom"_s, tbl::OpenMode::Exclusive);
    tbl::WorkArea& csopfej = c.session.use(c.db, u"csopfej"_s);
    tbl::WorkArea& nyomsorol = c.session.use(c.db, u"nyomsorol"_s);
    tbl::WorkArea& cash = c.session.use(c.db, u"cash"_s);
    printing::PrintClient client;
    client.vnev = u"Árvíztűrő Tükörfúrógép Kft."_s;
    client.beszmod = u"2"_s;
    client.pev = 2023;
    std::size_t pages = 0;
    for (auto _ : bs) {
        nyom.setOrder(u"sorcskod"_s);
        printing::tolnyom(nyom, nyomsorol, u"A"_s, u"O"_s);
        const rpt::Document doc = printing::notesDocument(nyom, csopfej, cash, client);
        pages = doc.pages.size();
        QString error;
        if (!rpt::writePdf(doc, c.pdf(), &error))
            bs.SkipWithError(error.toStdString().c_str());
    }
    bs.counters["pages"] = double(pages);
}
BENCHMARK(BM_NotesPdf)->Unit(benchmark::kMillisecond);

/// A large client of the tests' full-client fixture: 20 members, 10 signatories, 5 000 ledger
/// accounts, 10 rows in every list of every screen, and 200 invoices times the argument in
/// each of the receivable and payable lists.
void fillLarge(Client& c, benchmark::State& bs)
{
    fullclient::Size size;
    size.rows = 10;
    size.invoices = 200 * int(bs.range(0));
    c.fillFull(size);
    bs.counters["invoices"] = double(size.invoices);
}

/// The registered programs whose print code is below `below`: "90" the chapters of the
/// notes, "99" the documents too.
std::vector<printing::ChapterProgram> programsBelow(const QString& below)
{
    std::vector<printing::ChapterProgram> out;
    for (const printing::ChapterProgram& p : printing::chapterPrograms())
        if (p.nykod < below)
            out.push_back(p);
    return out;
}

/// The whole notes of a large client through the real chapter programs. One iteration
/// regenerates every chapter 11 to 52 and writes the notes' PDF; its time must grow no faster
/// than the lines printed.
void BM_WholeNotesOfALargeClient(benchmark::State& bs)
{
    Client c;
    fillLarge(c, bs);
    const std::vector<printing::ChapterProgram> notes = programsBelow(u"90"_s);
    std::size_t pages = 0;
    for (auto _ : bs) {
        regenerate(c, notes, bs);
        pages = writeNotesPdf(c, bs);
    }
    bs.counters["chapters"] = double(notes.size());
    bs.counters["lines"] = double(c.lines());
    bs.counters["pages"] = double(pages);
}
BENCHMARK(BM_WholeNotesOfALargeClient)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

/// Writes a document the way the print dialog does (a temporary name renamed at the end).
void writePdf(const rpt::Document& doc, const QString& path, benchmark::State& bs)
{
    rpt::PdfKit kit;
    if (!kit.start(path) || (kit.add(doc), !kit.finish()))
        bs.SkipWithError("the PDF could not be written");
}

/// The RTF notes, as the export screen writes them over its open tables.
void writeRtfNotes(Client& c, const QString& path, benchmark::State& bs)
{
    tbl::DataSession& s = c.session;
    tbl::WorkArea& bemutat = s.isOpen(u"bemutat"_s)
                                 ? s.area(u"bemutat"_s)
                                 : s.use(c.db, u"bemutat"_s, {}, tbl::OpenMode::Shared);
    tbl::WorkArea& obradat = s.isOpen(u"obradat"_s)
                                 ? s.area(u"obradat"_s)
                                 : s.use(c.db, u"obradat"_s, {}, tbl::OpenMode::Shared);
    tbl::WorkArea& merleg =
        s.isOpen(statements::kMerlegAlias)
            ? s.area(statements::kMerlegAlias)
            : statements::openByKod(s, c.db, u"merlega"_s, statements::kMerlegAlias);
    tbl::WorkArea& eredm =
        s.isOpen(statements::kEredmAlias)
            ? s.area(statements::kEredmAlias)
            : statements::openByKod(s, c.db, u"eredmko"_s, statements::kEredmAlias);
    bemutat.goTop();
    obradat.goTop();
    rtf::ExportOptions options;
    options.kdat = bemutat.date(u"kdat"_s);
    options.vdat = bemutat.date(u"vdat"_s);
    options.nydat = QDate(2024, 4, 30);
    options.pev = 2023;
    options.title = u"Beszámolókészítő program"_s;
    const rtf::WriteOutcome outcome = rtf::writeRtfFile(path, [&](rtf::RtfWriter& w) {
        rtf::RtfTable t(w);
        rtf::DocContext context{w,       t,       options, c.db,  s.area(u"ceg"_s),
                                bemutat, obradat, &merleg, &eredm};
        rtf::writeBody(rtf::Document::Notes, context);
    });
    if (outcome != rtf::WriteOutcome::Done)
        bs.SkipWithError("the RTF notes could not be written");
}

/// BalanceForm.xml and the ".obr" with the notes' PDF among the attachments, as the filing
/// screen makes them from the cover sheet, its catalogue and the two statements.
void writeFiling(Client& c, const QString& notesPdf, benchmark::State& bs)
{
    tbl::DataSession s;
    tbl::WorkArea& obradat = s.use(c.db, u"obradat"_s, {}, tbl::OpenMode::Shared);
    tbl::WorkArea& obradat2 = s.use(c.db, u"obradat2"_s, {}, tbl::OpenMode::Shared);
    tbl::WorkArea& obr = s.use(c.db, u"obr"_s, {}, tbl::OpenMode::Shared);
    obradat.goTop();
    obradat2.goTop();
    const filing::CoverRecord record(obradat, obradat2);
    const filing::CoverValues values(record);
    obr.setOrder(u"kod"_s);
    const std::vector<filing::CatalogueRow> catalogue = filing::readCatalogue(obr);
    filing::StatementRows rows;
    for (filing::Statement st : {filing::Statement::Balance, filing::Statement::Income}) {
        tbl::WorkArea& t =
            s.use(c.db, filing::statementTable(values, st), u"xml"_s, tbl::OpenMode::Shared);
        t.setOrder(filing::statementOrder(st));
        (st == filing::Statement::Balance ? rows.balance : rows.income) =
            filing::readStatement(t, st);
        s.close(u"xml"_s);
    }
    const filing::XmlFolder place =
        filing::xmlFolder(values.text(u"e3301"_s), values.text(u"e3301"_s));
    QDir().mkpath(place.folder + filing::kAttachmentFolder);
    const QString attached = place.folder + filing::kAttachmentFolder + u"/melleklet.pdf"_s;
    QFile::remove(attached);
    QFile::copy(notesPdf, attached);
    const QByteArray bytes = filing::balanceForm(values, catalogue, rows, u"1.14"_s);
    QSaveFile file(QDir(place.folder).filePath(filing::kBalanceFormName));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        bs.SkipWithError("BalanceForm.xml could not be written");
        return;
    }
    static const std::optional<QString> sevenZip = archive::findSevenZip();
    if (!sevenZip) {
        bs.SkipWithError("no 7-Zip command line");
        return;
    }
    const QString obrFolder = values.text(u"e3302"_s);
    QDir().mkpath(obrFolder);
    const filing::ObrOutcome made =
        filing::buildObr(*sevenZip, place.folder, obrFolder, u"report.obr"_s);
    if (!made.ok)
        bs.SkipWithError(made.error.toStdString().c_str());
}

/// The whole report of a large client, every output of it: one iteration regenerates every
/// chapter and document in one write (as the print dialog's round), sets the print order,
/// writes the notes' and the minutes' PDF, the RTF notes, BalanceForm.xml and the ".obr".
void BM_WholeReportOfALargeClient(benchmark::State& bs)
{
    Client c;
    fillLarge(c, bs);
    const std::vector<printing::ChapterProgram> all = programsBelow(u"99"_s);
    const QString out = c.pdf().section(u'/', 0, -2) + u'/';
    std::size_t pages = 0;
    // What each step takes, in milliseconds an iteration (wall clock).
    double steps[5] = {};
    QElapsedTimer clock;
    const auto step = [&](int n, const std::function<void()>& fn) {
        clock.start();
        fn();
        steps[n] += double(clock.nsecsElapsed()) / 1e6;
    };
    for (auto _ : bs) {
        step(0, [&] { regenerate(c, all, bs); });
        step(1, [&] { pages = writeNotesPdf(c, bs); });
        step(2, [&] {
            printing::PrintClient client;
            client.vnev = u"Árvíztűrő Tükörfúrógép Kft."_s;
            client.beszmod = u"2"_s;
            client.pev = 2023;
            writePdf(printing::outputDocument(printing::Output::Minutes, c.session.area(u"nyom"_s),
                                              c.session.area(u"csopfej"_s),
                                              c.session.area(u"cash"_s), client),
                     out + u"jegyzokonyv.pdf"_s, bs);
        });
        step(3, [&] { writeRtfNotes(c, out + u"kiegeszito melleklet.rtf"_s, bs); });
        step(4, [&] { writeFiling(c, c.pdf(), bs); });
    }
    const char* names[5] = {"regen_ms", "notes_ms", "minutes_ms", "rtf_ms", "filing_ms"};
    for (int n = 0; n < 5; ++n)
        bs.counters[names[n]] = steps[n] / double(bs.iterations());
    bs.counters["programs"] = double(all.size());
    bs.counters["lines"] = double(c.lines());
    bs.counters["pages"] = double(pages);
}
BENCHMARK(BM_WholeReportOfALargeClient)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rpt::registerFonts();
    chapters::registerTextPrograms();
    return bench::runBenchmarks(argc, argv);
}
