/*
 * Builds small .xls workbooks with XlsWriter as fuzzing seeds, adds short byte fragments to go
 * with them, and supplies the two functions that judge an input. Both return true for an input
 * taken and false for one refused, and abort the process when the mending breaks one of its
 * promises. Seeds and opened inputs pass through a single work file, so one process must handle
 * them one after another.
 */
#include "sheetfuzz_fixture.h"

#include "platform/sheet/sheet.h"

#include "xlswriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace sheetfuzz {

namespace {

// The directory is made on the first call and removed when the process ends. Later calls return
// the same path, so a new workbook replaces the one before it. On Linux /dev/shm is kept in
// memory, which spares the disk a write per input.
QString workFile()
{
    static QTemporaryDir dir(QDir(u"/dev/shm"_s).exists()
                                 ? u"/dev/shm/sheetfuzz-XXXXXX"_s
                                 : QDir::tempPath() + u"/sheetfuzz-XXXXXX"_s);
    return dir.filePath(u"t.xls"_s);
}

// Gives an empty array when the file cannot be written or read back.
QByteArray bytesOf(const XlsWriter& w)
{
    const QString path = workFile();
    if (!w.write(path))
        return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool exercise(const QByteArray& bytes)
{
    const std::optional<QByteArray> mended = sheet::mendedWorkbook(bytes);
    if (mended && mended->size() != bytes.size())
        std::abort(); // the mending moves nothing: every other offset must hold

    const QString path = workFile();
    {
        // The inner block closes the file, and so flushes its buffer, before the workbook is
        // opened by path.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return false;
    }
    sheet::Workbook book = sheet::Workbook::open(path);
    if (!book.ok())
        return false;
    for (int i = 0; i < book.sheetCount(); ++i) {
        (void)book.sheetIndex(book.sheetNames()[i]);
        const std::optional<sheet::Sheet> s = book.sheet(i);
        if (!s)
            continue;
        // Both loops start one before the first cell and end one past the last: with 3 rows, r
        // runs from -1 to 3. The caps of 2000 and 300 bound the time when a damaged file claims a
        // huge sheet.
        for (int r = -1; r <= s->rowCount() && r < 2000; ++r) {
            for (int c = -1; c <= s->columnCount() && c < 300; ++c)
                (void)s->cell(r, c).text.size();
        }
    }
    (void)book.sheet(book.sheetCount());
    return true;
}

bool mend(const QByteArray& bytes)
{
    const std::optional<QByteArray> mended = sheet::mendedWorkbook(bytes);
    if (!mended)
        return false;
    // A mended copy must come back as having nothing to mend, otherwise the mending does not
    // settle after one pass.
    if (mended->size() != bytes.size() || sheet::mendedWorkbook(*mended))
        std::abort();
    return true;
}

} // namespace

fuzz::Target mendTarget()
{
    fuzz::Target t = target();
    t.exercise = mend;
    return t;
}

fuzz::Target target()
{
    fuzz::Target t;
    {
        XlsWriter w(XlsWriter::Format::Biff8);
        w.row(0, {u"Főkönyvi szám"_s, u"Megnevezés"_s, 1400, -12.5, QDate(2023, 12, 31)});
        w.row(2, {u"381"_s, QVariant(), 999999999999.0});
        w.addSheet(u"Második"_s);
        w.text(0, 0, u"másik"_s);
        t.seeds << bytesOf(w);
    }
    {
        XlsWriter w(XlsWriter::Format::Biff5);
        w.row(0, {u"Pénztár őű"_s, 12, QDate(2024, 2, 29)});
        w.addSheet(u"Lap2"_s);
        w.number(1, 1, 0.5);
        t.seeds << bytesOf(w);
    }
    // Empty shared strings, in a short table and in one that runs on.
    for (int rows : {1, 400}) {
        // With 400 rows there are 399 different row texts of 9 to 11 characters, at two bytes each
        // because of the letter ű. That makes 8562 bytes, more than the 8224 one BIFF8 record
        // holds.
        XlsWriter w(XlsWriter::Format::Biff8);
        w.row(0, {u""_s, u"x"_s, u""_s, u"Főkönyv ő"_s});
        for (int r = 1; r < rows; ++r)
            w.row(r, {u"sor %1 – ű"_s.arg(r), u""_s, double(r)});
        w.addSheet(u"Második"_s);
        w.row(0, {u"x"_s, u""_s});
        t.seeds << bytesOf(w);
    }
    // Low byte first, as the format stores its numbers: 0x00FC becomes FC 00.
    auto u16 = [](int v) {
        QByteArray b(2, '\0');
        b[0] = char(v & 0xFF);
        b[1] = char(v >> 8);
        return b;
    };
    // Record types (shared strings, their continuation, cells, bounds, ends) and sizes.
    for (int type : {0x00FC, 0x003C, 0x00FD, 0x0204, 0x0203, 0x027E, 0x0201, 0x0085, 0x000A, 0x0809,
                     0x0200, 0x00E0, 0x041E, 0x0031})
        t.pieces << u16(type);
    // The lengths are given because a literal holding zero bytes would otherwise end at the first
    // of them.
    t.pieces << u16(0) << u16(8224) << u16(0xFFFF) << QByteArray("\xFE\xFF\xFF\xFF", 4)
             << QByteArray("\xFF\xFF\xFF\xFF", 4) << QByteArray("\xFD\xFF\xFF\xFF", 4)
             << QByteArray("\x00\x10\x00\x00", 4) << QByteArray(1, '\x01') << QByteArray(1, '\x08')
             << QByteArray(1, '\x04') << QByteArray(1, '\x0C');
    t.exercise = exercise;
    return t;
}

} // namespace sheetfuzz
