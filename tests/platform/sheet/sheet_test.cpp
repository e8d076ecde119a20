/*
 * Writes .xls files with XlsWriter, sometimes damages or alters their bytes, and reads them back
 * with Workbook::open(). A test goes from the file to the workbook and then to its sheets and
 * cells: ok() and error() tell whether the file opened, while sheet() can still give nothing on
 * its own, with the reason in lastError(). Sound files must return the cells as written; bad ones
 * must end in an error code and not in a crash. The last test also watches memory use.
 */
#include "platform/sheet/sheet.h"

#include "tempfolder.h"
#include "xlswriter.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using sheet::Cell;
using sheet::Error;
using sheet::Workbook;

namespace {

// Its tests run once for each format named in INSTANTIATE_TEST_SUITE_P, which GetParam() hands
// over, each with its own folder.
class SheetFormats : public ::testing::TestWithParam<XlsWriter::Format>
{
protected:
    TempFolder m_dir;
};

} // namespace

TEST_P(SheetFormats, CellsComeBackAsTheyWereWritten)
{
    XlsWriter w(GetParam());
    w.row(0, {u"Főkönyvi szám"_s, u"Megnevezés"_s, u"Nyitó T"_s});
    w.row(1, {u"381"_s, u"Pénztár őű ÁÉ"_s, 1400, -12.5, QDate(2023, 12, 31)});
    w.number(3, 5, 999999999999.0); // a gap row and a far column
    // From here on the writer fills the new sheet, so the cells of the first one have to be
    // written before.
    w.addSheet(u"Második"_s);
    w.text(0, 0, u"másik"_s);
    const QString path = m_dir.file(u"fokimp.xls"_s);
    ASSERT_TRUE(w.write(path));

    Workbook book = Workbook::open(path);
    ASSERT_TRUE(book.ok()) << int(book.error());
    EXPECT_EQ(book.biffVersion(), GetParam() == XlsWriter::Format::Biff8 ? 8 : 5);
    EXPECT_EQ(book.sheetNames(), (QStringList{u"Munka1"_s, u"Második"_s}));
    // Names are matched without regard to case, accented letters included.
    EXPECT_EQ(book.sheetIndex(u"MÁSODIK"_s), 1);

    const std::optional<sheet::Sheet> s = book.sheet(0);
    ASSERT_TRUE(s);
    // Counts run to the last used index plus one: row 3 gives 4 and column 5 gives 6, with the
    // empty row 2 counted.
    EXPECT_EQ(s->rowCount(), 4);
    EXPECT_EQ(s->columnCount(), 6);
    EXPECT_EQ(s->cell(0, 0).text, u"Főkönyvi szám"_s);
    EXPECT_TRUE(s->cell(1, 0).isText()); // digits written as text stay text
    EXPECT_EQ(s->cell(1, 0).text, u"381"_s);
    EXPECT_EQ(s->cell(1, 1).text, u"Pénztár őű ÁÉ"_s);
    EXPECT_TRUE(s->cell(1, 2).isNumber());
    EXPECT_EQ(s->cell(1, 2).number, 1400);
    EXPECT_EQ(s->cell(1, 3).number, -12.5);
    EXPECT_TRUE(s->cell(1, 4).isDate());
    // Dates are stored as day numbers; the next day, 2024-01-01, is 45292.
    EXPECT_EQ(s->cell(1, 4).number, 45291); // 2023-12-31
    EXPECT_TRUE(s->cell(2, 0).isEmpty());
    EXPECT_TRUE(s->cell(1, 5).isEmpty());
    EXPECT_EQ(s->cell(3, 5).number, 999999999999.0);
    EXPECT_TRUE(s->cell(10, 0).isEmpty()); // outside the used range
    EXPECT_TRUE(s->cell(-1, 0).isEmpty());

    const std::optional<sheet::Sheet> second = book.sheet(u"második"_s);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->name(), u"Második"_s);
    EXPECT_EQ(second->cell(0, 0).text, u"másik"_s);

    // The sheets are 0 and 1. A failed lookup gives no value and sets lastError().
    EXPECT_FALSE(book.sheet(2));
    EXPECT_EQ(book.lastError(), Error::NoSheet);
    EXPECT_FALSE(book.sheet(u"nincs"_s));
    EXPECT_EQ(book.lastError(), Error::NoSheet);
}

TEST_P(SheetFormats, LargeSheetsSpanManySectors)
{
    // Thousands of distinct texts: the string table continues over several
    // records and the stream over many sectors and more than one FAT sector.
    XlsWriter w(GetParam());
    const int rows = 20000;
    for (int r = 0; r < rows; ++r) {
        w.text(r, 0, u"számla %1"_s.arg(r));
        w.number(r, 1, r * 1000.0);
    }
    const QString path = m_dir.file(u"nagy.xls"_s);
    ASSERT_TRUE(w.write(path));
    Workbook book = Workbook::open(path);
    ASSERT_TRUE(book.ok()) << int(book.error());
    const std::optional<sheet::Sheet> s = book.sheet(0);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->rowCount(), rows);
    // A string table joined wrongly at a record boundary would shift the texts after it, so rows
    // far down are sampled too.
    for (int r : {0, 1, 4095, 12345, rows - 1}) {
        EXPECT_EQ(s->cell(r, 0).text, u"számla %1"_s.arg(r)) << r;
        EXPECT_EQ(s->cell(r, 1).number, r * 1000.0) << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Sheet, SheetFormats,
                         ::testing::Values(XlsWriter::Format::Biff8, XlsWriter::Format::Biff5));

TEST(Sheet, FilesThatAreNoWorkbookAreRefusedWithTheirReason)
{
    TempFolder dir;
    // EXPECT and not ASSERT, which cannot be used in a lambda that returns a value. The file is
    // closed when the lambda ends, before it is opened as a workbook.
    auto writeBytes = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return dir.file(name);
    };
    XlsWriter w;
    w.row(0, {u"a"_s, 1});
    ASSERT_TRUE(w.write(dir.file(u"jo.xls"_s)));
    QFile good(dir.file(u"jo.xls"_s));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray whole = good.readAll();

    struct Case
    {
        const char* what;
        QString path;
        Error expected;
    };
    // A file without the workbook signature is BadFormat, even when empty. The first 512 bytes are
    // the header of the container, so that file is recognised, but the sectors it points to are
    // missing and it counts as Damaged.
    const Case cases[] = {
        {"missing file", dir.file(u"nincs.xls"_s), Error::NotFound},
        {"plain text", writeBytes(u"szoveg.xls"_s, "Fokszam;Nev\n381;Penztar\n"), Error::BadFormat},
        {"empty file", writeBytes(u"ures.xls"_s, {}), Error::BadFormat},
        {"header alone", writeBytes(u"fej.xls"_s, whole.left(512)), Error::Damaged},
    };
    for (const Case& c : cases) {
        Workbook book = Workbook::open(c.path);
        EXPECT_FALSE(book.ok()) << c.what;
        EXPECT_EQ(book.error(), c.expected) << c.what;
        EXPECT_FALSE(book.sheet(0)) << c.what;
    }
}

TEST(Sheet, ColumnLetters)
{
    EXPECT_EQ(sheet::columnLetters(0), u"A"_s);
    EXPECT_EQ(sheet::columnLetters(9), u"J"_s);
    EXPECT_EQ(sheet::columnLetters(25), u"Z"_s);
    EXPECT_EQ(sheet::columnLetters(26), u"AA"_s);
    // There is no zero digit: 26 names of one letter and 26 * 26 of two make 702 = 27 * 26, so
    // index 702 is the first with three.
    EXPECT_EQ(sheet::columnLetters(27 * 26), u"AAA"_s);
}

TEST(Sheet, DamagedWorkbooksFailWithoutHarm)
{
    // Cut short at many places and with bytes overwritten, a workbook either
    // still reads or fails with a reason; nothing crashes or hangs (some of
    // these files make the parser itself crash: the child process it runs in
    // takes the blow).
    TempFolder dir;
    XlsWriter w;
    for (int r = 0; r < 300; ++r)
        w.row(r, {u"szám %1"_s.arg(r), r * 1.5, QDate(2023, 1, 1).addDays(r)});
    const QString path = dir.file(u"ep.xls"_s);
    ASSERT_TRUE(w.write(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();

    // Takes either outcome, a workbook that opens or one that fails, but a failure must name its
    // reason. The same file is overwritten on each call and closed before it is read.
    auto tryRead = [&](const QByteArray& bytes) {
        const QString damaged = dir.file(u"serult.xls"_s);
        QFile out(damaged);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();
        Workbook book = Workbook::open(damaged);
        if (!book.ok()) {
            EXPECT_NE(book.error(), Error::None);
            return;
        }
        for (int i = 0; i < book.sheetCount(); ++i) {
            if (const std::optional<sheet::Sheet> s = book.sheet(i)) {
                EXPECT_GE(s->rowCount(), 0);
            }
        }
    };
    // The first 8 bytes, the signature, stay in place. The step of 509 is 3 short of a 512-byte
    // sector, so the cuts fall at shifting places in it: 8, 517, 1026 are offsets 8, 5 and 2.
    for (qsizetype cut = 8; cut < whole.size(); cut += 509)
        tryRead(whole.left(cut));
    // A fixed seed repeats the same damage on every run, so a failure can be reproduced.
    std::uint32_t seed = 12345;
    for (int round = 0; round < 60; ++round) {
        QByteArray bytes = whole;
        for (int k = 0; k < 8; ++k) {
            seed = seed * 1664525u + 1013904223u;
            const qsizetype at = 8 + qsizetype(seed % std::uint32_t(bytes.size() - 8));
            // The top byte is used because the low bits of such a sequence repeat quickly.
            bytes[at] = char(seed >> 24);
        }
        tryRead(bytes);
    }
}

TEST(Sheet, EmptyTextCellsLeaveTheOtherCellsRight)
{
    // An empty string in the shared-string table is sound, though the parser
    // refuses it: the cell reads as empty and every other cell as written.
    TempFolder dir;
    struct Case
    {
        const char* what;
        int rows; ///< a long table runs on in continuation records
    };
    for (const Case& c : {Case{"short table", 1}, Case{"long table", 1500}}) {
        XlsWriter w(XlsWriter::Format::Biff8);
        w.text(0, 0, u""_s);
        w.text(0, 1, u"x"_s);
        w.text(0, 2, u""_s);
        w.text(0, 3, u"Főkönyv ő"_s);
        for (int r = 1; r < c.rows; ++r)
            w.row(r, {u"sor %1 – ű"_s.arg(r), u""_s, double(r)});
        w.addSheet(u"Második"_s);
        // The x and the empty text are used on both sheets and the table is shared by the whole
        // workbook, so a wrong index after an entry was dropped would show up here.
        w.text(0, 0, u"x"_s);
        w.text(1, 0, u""_s);
        w.text(2, 0, u"másik"_s);
        const QString path = dir.file(u"ures.xls"_s);
        ASSERT_TRUE(w.write(path)) << c.what;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();

        Workbook book = Workbook::open(path);
        ASSERT_TRUE(book.ok()) << c.what << int(book.error());
        std::optional<sheet::Sheet> s = book.sheet(0);
        ASSERT_TRUE(s) << c.what;
        EXPECT_EQ(s->rowCount(), c.rows) << c.what;
        // Either form will do, a blank cell or a text cell with nothing in it.
        EXPECT_TRUE(s->cell(0, 0).isEmpty() || s->cell(0, 0).text.isEmpty()) << c.what;
        EXPECT_EQ(s->cell(0, 1).text, u"x"_s) << c.what;
        EXPECT_TRUE(s->cell(0, 2).isEmpty() || s->cell(0, 2).text.isEmpty()) << c.what;
        EXPECT_EQ(s->cell(0, 3).text, u"Főkönyv ő"_s) << c.what;
        for (int r = 1; r < c.rows; ++r) {
            // Asserted, so a shifted table stops at the first wrong row and does not report 1500
            // of them.
            ASSERT_EQ(s->cell(r, 0).text, u"sor %1 – ű"_s.arg(r)) << c.what << r;
            ASSERT_TRUE(s->cell(r, 1).text.isEmpty()) << c.what << r;
            ASSERT_EQ(s->cell(r, 2).number, double(r)) << c.what << r;
        }
        std::optional<sheet::Sheet> second = book.sheet(1);
        ASSERT_TRUE(second) << c.what;
        EXPECT_EQ(second->cell(0, 0).text, u"x"_s) << c.what;
        EXPECT_TRUE(second->cell(1, 0).text.isEmpty()) << c.what;
        EXPECT_EQ(second->cell(2, 0).text, u"másik"_s) << c.what;

        // The user's file is left as it was, and nothing is written beside it.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before) << c.what;
        f.close();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"ures.xls"_s}) << c.what;
    }
}

TEST(Sheet, AWorkbookDeclaringUtf16IsRead)
{
    // Gnumeric, like Excel, stores a text of Latin-1 letters one byte a letter
    // and declares the code page 1200 (UTF-16), which applies to nothing in a
    // 97-2003 workbook, whose texts are Unicode already; a 5.0/95 workbook
    // declaring it holds one-byte texts all the same.
    TempFolder dir;
    struct Case
    {
        const char* what;
        XlsWriter::Format format;
        bool compressed;
        int codePage;
    };
    using enum XlsWriter::Format;
    const Case cases[] = {
        {"97-2003, 1200, one byte a letter", Biff8, true, 1200},
        {"97-2003, 1200, two bytes a letter", Biff8, false, 1200},
        {"97-2003, 1252, one byte a letter", Biff8, true, 1252},
        {"5.0/95, 1200", Biff5, false, 1200},
    };
    for (const Case& c : cases) {
        XlsWriter w(c.format);
        w.codePage(c.codePage).compressedStrings(c.compressed);
        // Latin-1 has no ő, so Főkönyvi szám needs two bytes a letter even where compression is
        // on, while Megnevezés fits in one: both widths meet in one file. In the 5.0/95 case the ő
        // comes from a one-byte code page, although 1200 is declared.
        w.row(0, {u"Főkönyvi szám"_s, u"Megnevezés"_s, u"Nyitó T"_s});
        w.row(1, {u"381"_s, u"Pénztár"_s, 1400});
        w.row(2, {u"Ügyfél É"_s, u"őű"_s, -2.5});
        w.addSheet(u"Második"_s);
        w.text(0, 0, u"másik"_s);
        const QString path = dir.file(u"gnumeric.xls"_s);
        ASSERT_TRUE(w.write(path)) << c.what;

        Workbook book = Workbook::open(path);
        ASSERT_TRUE(book.ok()) << c.what << " " << int(book.error());
        EXPECT_EQ(book.sheetNames(), (QStringList{u"Munka1"_s, u"Második"_s})) << c.what;
        const std::optional<sheet::Sheet> s = book.sheet(0);
        ASSERT_TRUE(s) << c.what;
        EXPECT_EQ(s->cell(0, 0).text, u"Főkönyvi szám"_s) << c.what;
        EXPECT_EQ(s->cell(0, 1).text, u"Megnevezés"_s) << c.what;
        EXPECT_EQ(s->cell(1, 0).text, u"381"_s) << c.what;
        EXPECT_EQ(s->cell(1, 1).text, u"Pénztár"_s) << c.what;
        EXPECT_EQ(s->cell(1, 2).number, 1400) << c.what;
        EXPECT_EQ(s->cell(2, 0).text, u"Ügyfél É"_s) << c.what;
        EXPECT_EQ(s->cell(2, 1).text, u"őű"_s) << c.what;
        const std::optional<sheet::Sheet> second = book.sheet(1);
        ASSERT_TRUE(second) << c.what;
        EXPECT_EQ(second->cell(0, 0).text, u"másik"_s) << c.what;
    }
}

namespace {

/// The peak memory of this process so far, in kB.
qint64 peakKb()
{
    // A high-water mark that does not fall again, so the difference of two calls is what the work
    // between them added to the peak. -1 means it could not be read.
    QFile f(u"/proc/self/status"_s);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

TEST(Sheet, BoundsThatClaimTheWholeGridCostOnlyTheCellsThereAre)
{
    // A few bytes of a damaged or crafted file can say the sheet runs to the last row
    // and column of the format: the sheet keeps that extent but not a grid of blanks.
    TempFolder dir;
    XlsWriter w;
    w.text(0, 0, u"a"_s);
    w.number(1, 1, 2.5);
    const QString path = dir.file(u"nagy.xls"_s);
    ASSERT_TRUE(w.write(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    // The length is given because the bytes hold zeros, at the first of which a plain C string
    // would end. The replacement below is just as long, so nothing in the file moves.
    const QByteArray sound("\x00\x02\x0E\x00\x00\x00\x00\x00\x02\x00\x00\x00\x00\x00\x02\x00", 16);
    const qsizetype at = bytes.indexOf(sound);
    ASSERT_GT(at, 0);
    bytes.replace(
        at, sound.size(),
        QByteArray("\x00\x02\x0E\x00\x00\x00\x00\x00\xFF\xFF\x00\x00\x00\x00\xFD\x00", 16));
    // readAll() left the position at the end, where a write would append.
    ASSERT_TRUE(f.seek(0));
    ASSERT_EQ(f.write(bytes), bytes.size());
    f.close();

    // Taken just before opening. The parser's child process is not in this figure, only what the
    // workbook costs here.
    const qint64 before = peakKb();
    Workbook book = Workbook::open(path);
    ASSERT_TRUE(book.ok()) << int(book.error());
    const std::optional<sheet::Sheet> s = book.sheet(0);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->rowCount(), 65535);
    EXPECT_EQ(s->columnCount(), 253);
    EXPECT_EQ(s->cell(0, 0).text, u"a"_s);
    EXPECT_EQ(s->cell(1, 1).number, 2.5);
    EXPECT_TRUE(s->cell(1, 0).isEmpty());
    // The last corner of the claimed extent: inside the counts, yet with no cell stored.
    EXPECT_TRUE(s->cell(65534, 252).isEmpty());
    // A grid of 16 million blank cells would take more than half a gigabyte.
    EXPECT_LT(peakKb() - before, 100 * 1024);
}
