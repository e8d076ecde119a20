/*
 * Makes real PDF files in a temporary folder and reads them back with pdfText() or the pdffonts
 * tool, so what counts is the finished file and not the calls made. A layout from listLayout() and
 * rows from someRows() go in by one of two routes: start(), one or more render() calls and
 * finish() on a PdfKit, or a Document from render() handed to writePdf(). The last tests turn to
 * files that start() has to refuse, where the old contents must survive.
 */
#include "leftovers.h"
#include "platform/report/pdfkit.h"
#include "report_fixture.h"

#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <unistd.h>

using namespace rpt;

namespace {

// The heading, the amounts, the sum and the page number share the column from 120 to 160, and the
// rule ends at 160 too. The field names here must match the cursor columns of someRows().
Layout listLayout(const QString& title)
{
    Layout l;
    l.title = Band(8, {Item::constant(title, 0, 150).withFont(Font::sans(12, true))});
    l.pageHeader =
        Band(6, {Item::constant("Megnevezés", 0, 80),
                 Item::constant("Összeg", 120, 40, Align::Right), Item::rule(0, 160, 5.5)});
    l.detail = Band(5, {Item::field("nev", 0, 100), Item::amount("osszeg", 120, 40)});
    l.summary = Band(6, {Item::constant("Összesen", 0, 80), Item::sum("osszeg", 120, 40)});
    l.pageFooter = Band(6, {Item::pageNumber(120, 40)});
    return l;
}

// Gives n + 1 rows, the last with amount 0, so it adds a line but leaves the sum alone: n = 3
// gives 1000 + 2000 + 3000 = 6000. Its words hold fi and ffi, which a font may draw as one
// ligature glyph, and the tests expect separate letters back.
tbl::Cursor someRows(int n)
{
    std::vector<std::vector<tbl::Value>> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back({QString("Tétel ő ű %1").arg(i), i * 1000});
    rows.push_back({QString("befizetett, affinitás"), 0});
    return tbl::Cursor({"nev", "osszeg"}, rows);
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PdfKitTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    TempFolder m_folder;
};

TEST_F(PdfKitTest, ThePdfShowsTheTextInOrderWithHungarianLetters)
{
    const QString path = m_folder.file("lista.pdf");
    PdfKit kit;
    ASSERT_TRUE(kit.start(path)) << qPrintable(kit.errorString());
    kit.render(listLayout("Árvíztűrő tükörfúrógép ŐŰ"), someRows(3));
    ASSERT_TRUE(kit.finish()) << qPrintable(kit.errorString());

    const QStringList lines = squeezedLines(pdfText(path));
    EXPECT_EQ(lines, (QStringList{"Árvíztűrő tükörfúrógép ŐŰ", "Megnevezés Összeg",
                                  "Tétel ő ű 1 1.000", "Tétel ő ű 2 2.000", "Tétel ő ű 3 3.000",
                                  "befizetett, affinitás 0", "Összesen 6.000", "1. oldal"}));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), QStringList{"lista.pdf"});
}

TEST_F(PdfKitTest, TheFontsAreEmbedded)
{
    const QString path = m_folder.file("f.pdf");
    ASSERT_TRUE(writePdf(render(listLayout("Betűk"), someRows(1)), path));
    QProcess p;
    p.start("pdffonts", {path});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
    int fonts = 0;
    // The first two lines of pdffonts are the column names and the dashes under them.
    for (const QString& line : lines.mid(2)) {
        if (line.trimmed().isEmpty())
            continue;
        ++fonts;
        EXPECT_TRUE(line.contains("DejaVu")) << qPrintable(line);
        // Columns: name type encoding emb sub uni object ID
        const QStringList cols = line.split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(cols.size(), 7);
        // Counted from the end because the type can hold a space, as in CID TrueType: ID is last,
        // then object, uni, sub, and emb fifth.
        EXPECT_EQ(cols[cols.size() - 5], "yes") << "embedded: " << qPrintable(line);
    }
    EXPECT_GE(fonts, 2) << "the bold title and the body";
}

TEST_F(PdfKitTest, SeveralLayoutsGoIntoOneFileEachNumberingItsPages)
{
    const QString path = m_folder.file("ketto.pdf");
    PdfKit kit;
    ASSERT_TRUE(kit.start(path));
    // 71 detail lines of 5 mm take 355 mm, more than one page of 297 mm, so this layout needs two
    // pages and the next one starts on the third.
    kit.render(listLayout("ELSŐ RÉSZ"), someRows(70));
    kit.render(listLayout("MÁSODIK RÉSZ"), someRows(2));
    ASSERT_TRUE(kit.finish());

    // pdfText() ends a page with a form feed, so a plain split would give an empty piece after the
    // last one.
    const QStringList pages = pdfText(path).split('\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains("ELSŐ RÉSZ"));
    EXPECT_TRUE(squeezedLines(pages[0]).contains("1. oldal"));
    EXPECT_FALSE(pages[1].contains("ELSŐ RÉSZ"));
    EXPECT_TRUE(pages[1].contains("Megnevezés")) << "the page header repeats";
    EXPECT_TRUE(squeezedLines(pages[1]).contains("2. oldal"));
    EXPECT_TRUE(squeezedLines(pages[1]).contains("Összesen 2.485.000"));
    EXPECT_TRUE(pages[2].contains("MÁSODIK RÉSZ"));
    EXPECT_TRUE(squeezedLines(pages[2]).contains("1. oldal"));
}

TEST_F(PdfKitTest, AnExistingFileIsReplaced)
{
    const QString path = m_folder.file("regi.pdf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    PdfKit kit;
    ASSERT_TRUE(kit.start(path));
    kit.render(listLayout("ÚJ"), someRows(1));
    ASSERT_TRUE(kit.finish());
    EXPECT_TRUE(contents(path).startsWith("%PDF"));
}

// A conversion killed half-way left its work folder in the export folder: the next PDF made
// there removes it; the one of a conversion still running (another workstation's) stays.
TEST_F(PdfKitTest, AKilledConversionsLeftoversGoAndARunningOnesStay)
{
    const QString path = m_folder.file("merleg.pdf");
    const Leftovers left(m_folder.path(), "merleg.pdf");
    ASSERT_TRUE(writePdf(render(listLayout("ÚJ"), someRows(1)), path));
    EXPECT_TRUE(contents(path).startsWith("%PDF"));
    left.expectOnlyTheRunningOnesLeft();
    // Hidden entries are listed too, so a leftover with a leading dot would show.
    EXPECT_EQ(
        QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList{QFileInfo(left.running()).fileName(), "merleg.pdf"}));
}

TEST_F(PdfKitTest, AFileInUseIsReportedAndKept)
{
    const QString path = m_folder.file("nyitva.pdf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("viewer has it");
    }
    // Another program holds a lock on it, as viewers and office programs do.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
    ASSERT_GE(fd, 0);
    // Zeroed, so start and length 0 cover the whole file and l_pid is 0, which this kind of lock
    // demands.
    struct flock fl = {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    // An open file description lock conflicts even within one process, where an ordinary fcntl
    // lock would not stop start(). It also outlives the closing of other descriptors of the file,
    // as in contents() below.
    ASSERT_EQ(::fcntl(fd, F_OFD_SETLK, &fl), 0);

    PdfKit kit;
    EXPECT_FALSE(kit.start(path));
    EXPECT_FALSE(kit.errorString().isEmpty());
    EXPECT_FALSE(kit.finish()) << "nothing to finish after a refused start";
    EXPECT_EQ(contents(path), "viewer has it");
    ::close(fd);

    EXPECT_TRUE(kit.start(path)) << "free again once the lock is gone";
}

TEST_F(PdfKitTest, FilesThatCannotBeWrittenAreRefusedUpFront)
{
    const QString readOnly = m_folder.file("csakolvas.pdf");
    {
        QFile f(readOnly);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
        f.setPermissions(QFileDevice::ReadOwner);
    }
    const QString folder = m_folder.mkdir("mappa.pdf");
    const QString missingFolder = m_folder.file("nincs/ilyen.pdf");
    QStringList refused = {folder.chopped(1), missingFolder, QString()};
    if (::geteuid() != 0) // root may write a read-only file
        refused << readOnly;
    for (const QString& path : refused) {
        PdfKit kit;
        EXPECT_FALSE(kit.start(path)) << qPrintable(path);
    }
    QFile(readOnly).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(contents(readOnly), "keep");
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
}

} // namespace
