#include "childrun.h"
#include "rtf/rtfnyomcore.h"
#include "tempfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using rtf::Document;

TEST(RtfDriver, DefaultFileNames)
{
    struct Case
    {
        QString vnev;
        Document d;
        QString name;
    };
    const Case cases[] = {
        {u"Minta Kft."_s, Document::BalanceSheet, u"Minta Kft 2023 merleg"_s},
        {u"  Minta Kft.  "_s, Document::IncomeStatement, u"Minta Kft 2023 eredmenykimutatas"_s},
        // Only the last dot goes; other dots stay.
        {u"Kovács és Tsa. Bt.."_s, Document::Notes,
         u"Kovacs es Tsa. Bt. 2023 kiegeszito melleklet"_s},
        {u"Győr & Társa (Bt) #1+§-%"_s, Document::Minutes,
         u"Gyor _ Tarsa _Bt_ _1____ 2023 jegyzokonyv"_s},
        {u"A \"Kis\" <Kft>"_s, Document::CoverSheet, u"A Kis Kft 2023 fedolap beszamolo"_s},
        {u"Ő"_s, Document::SoleMember, u"O 2023 egyszemelyes ceg hatarozat"_s},
        {u"Ő"_s, Document::ProfitUse, u"O 2023 adozott eredmenyfelhasznalas hatarozat"_s},
        {u"X"_s, Document::PowerOfAttorney, u"X 2023 meghatalmazas"_s},
        {u"X"_s, Document::BusinessReport, u"X 2023 uzleti jelentes"_s},
        // A name of nothing but a full stop leaves the year at the start, never a blank.
        {u" . "_s, Document::BalanceSheet, u"2023 merleg"_s},
        // Nothing of a company name leads out of the export folder.
        {u"../A/B: Kft."_s, Document::BalanceSheet, u"_A_B_ Kft 2023 merleg"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rtf::alapnev(c.vnev, 2023, c.d), c.name) << c.vnev.toStdString();
    // The two resolutions never overwrite each other.
    EXPECT_NE(rtf::alapnev(u"X"_s, 2023, Document::SoleMember),
              rtf::alapnev(u"X"_s, 2023, Document::ProfitUse));
}

TEST(RtfDriver, ReportSplitsThePathAtItsLastSeparator)
{
    EXPECT_EQ(rtf::reportLines(u"C:\\EXP\\Minta Kft 2023 merleg.rtf"_s),
              (QStringList{u"Az RTF fájl elkészül!"_s, u"Fájlnév: Minta Kft 2023 merleg.rtf"_s,
                           u"Mappa: C:\\EXP\\"_s}));
    EXPECT_EQ(rtf::reportLines(u"/home/iroda/EXP/a.rtf"_s),
              (QStringList{u"Az RTF fájl elkészül!"_s, u"Fájlnév: a.rtf"_s,
                           u"Mappa: /home/iroda/EXP/"_s}));
}

TEST(RtfDriver, AWholeFileOrTheOldOneKept)
{
    TempFolder dir;
    const QString path = dir.file(u"Minta Kft 2023 merleg.rtf"_s);
    const auto read = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    ASSERT_EQ(rtf::writeRtfFile(path, [](rtf::RtfWriter& w) { w.szovegny(u"első"_s); }),
              rtf::WriteOutcome::Done);
    const QByteArray first = read();
    EXPECT_TRUE(first.startsWith("{\\rtf1\\ansi\\deff0\r\n"));
    EXPECT_TRUE(first.endsWith("{els\\u337\\'51}}\r\n"));

    // Writing the same document again replaces the file.
    ASSERT_EQ(rtf::writeRtfFile(path, [](rtf::RtfWriter& w) { w.szovegny(u"második"_s); }),
              rtf::WriteOutcome::Done);
    const QByteArray second = read();
    EXPECT_TRUE(second.endsWith("{m\\u225\\'e1sodik}}\r\n"));

    // A writer that fails half-way leaves the earlier file as it was.
    EXPECT_THROW(rtf::writeRtfFile(path,
                                   [](rtf::RtfWriter& w) {
                                       w.szovegny(u"harmadik"_s);
                                       throw std::runtime_error("table missing");
                                   }),
                 std::runtime_error);
    EXPECT_EQ(read(), second);

    EXPECT_EQ(rtf::writeRtfFile(dir.file(u"nincs/ilyen/mappa.rtf"_s), [](rtf::RtfWriter&) {}),
              rtf::WriteOutcome::CannotCreate);
}

namespace {

const char kChildDocument[] = "BSZ_RTF_CHILD_DOCUMENT";

/// A run of this program in a process of its own, writing `document` and stopped half-way
/// through it until it is killed.
struct HalfWrittenRun : ChildRun
{
    explicit HalfWrittenRun(const QString& document)
        : ChildRun("RtfDriverChild.StopsHalfWay", kChildDocument, document)
    {
        EXPECT_TRUE(waitFor("half written"));
    }
};

QStringList everything(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(RtfDriverChild, StopsHalfWay)
{
    const QString document = qEnvironmentVariable(kChildDocument);
    if (document.isEmpty())
        GTEST_SKIP() << "run by RtfDriver.AKilledRunsLeftoversGoAtTheNextDocument";
    rtf::writeRtfFile(document, [](rtf::RtfWriter& w) {
        w.szovegny(u"félig"_s);
        ChildRun::stopHere("half written");
    });
}

// A run killed while it wrote a document leaves nothing that stays: the next document written
// in the export folder removes it. What a run still writing there (another workstation's) has
// made so far stays, and the documents in place are whole.
TEST(RtfDriver, AKilledRunsLeftoversGoAtTheNextDocument)
{
    TempFolder dir;
    const QString minutes = dir.file(u"Minta Kft 2023 jegyzokonyv.rtf"_s);
    ASSERT_EQ(rtf::writeRtfFile(minutes, [](rtf::RtfWriter& w) { w.szovegny(u"régi"_s); }),
              rtf::WriteOutcome::Done);
    QFile f(minutes);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray old = f.readAll();
    f.close();

    HalfWrittenRun running(dir.file(u"Minta Kft 2023 merleg.rtf"_s));
    const QStringList whileRunning = everything(dir.path());
    HalfWrittenRun killed(minutes);
    killed.kill();
    EXPECT_GT(everything(dir.path()).size(), whileRunning.size()) << "the killed run left nothing";

    const QString cover = dir.file(u"Minta Kft 2023 fedolap beszamolo.rtf"_s);
    ASSERT_EQ(rtf::writeRtfFile(cover, [](rtf::RtfWriter& w) { w.szovegny(u"fedőlap"_s); }),
              rtf::WriteOutcome::Done);
    QStringList expected = whileRunning;
    expected << QFileInfo(cover).fileName();
    expected.sort();
    QStringList left = everything(dir.path());
    left.sort();
    EXPECT_EQ(left, expected);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
}
