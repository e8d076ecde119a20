// The notes of a client created with its default rows: regenerating every chapter's text
// (sections written, justified into print lines) and writing the notes' PDF in print order.
// The chapter programs here stand in for the real ones: each writes pages of the client's
// standard sentences and an amount table, about what a filled-in chapter writes.
#include "database/createab.h"
#include "platform/report/pdfkit.h"
#include "platform/table/workarea.h"
#include "printing/chapters.h"
#include "printing/justify.h"
#include "printing/notesdoc.h"
#include "printing/printorder.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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
        createab(ClientYear{m_folder, u"001"_s, 2023, u"837"_s, m_dir.filePath(u"prog"_s) + u'/'},
                 ClientVersions{u"2"_s, u"O"_s, u"A"_s});
        db = session.openDatabase(containerPath(m_folder));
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

    tbl::DataSession session;
    std::shared_ptr<tbl::Database> db;
    QStringList sentences;

private:
    QTemporaryDir m_dir;
    QString m_folder;
};

void regenerateAll(Client& c)
{
    for (const QString& nykod : kChapters)
        printing::regenerate(c.session, c.db, standIn(nykod, c.sentences));
}

void BM_RegenerateAllChapters(benchmark::State& bs)
{
    Client c;
    for (auto _ : bs)
        regenerateAll(c);
    tbl::WorkArea& nyom = c.session.use(c.db, u"nyom"_s);
    bs.counters["lines"] = double(nyom.reccount());
    c.session.close(u"nyom"_s);
}
BENCHMARK(BM_RegenerateAllChapters)->Unit(benchmark::kMillisecond);

void BM_NotesPdf(benchmark::State& bs)
{
    Client c;
    regenerateAll(c);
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

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    rpt::registerFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
