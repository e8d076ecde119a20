/*
 * Collects cells sheet by sheet in memory and turns them into an .xls file in two stages. stream()
 * serialises the sheets first, because the workbook globals in front of them must state where each
 * sheet begins, then joins globals and sheets into one BIFF stream. write() wraps that stream in a
 * compound file of 512-byte sectors: header, stream, directory, allocation table. The setters and
 * cell methods change only the members; both stages are const and rebuild their output on each
 * call, so cells can still be added after a write.
 */
#include "xlswriter.h"

#include "platform/text/codepage.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <map>

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFreeSector = 0xFFFFFFFF;
constexpr quint32 kFatSector = 0xFFFFFFFD;
constexpr quint32 kNoStream = 0xFFFFFFFF;
constexpr int kSector = 512;
// Streams shorter than this live in the compound file's mini stream; the
// writer pads the BIFF stream past it so that it needs ordinary sectors only.
constexpr int kMiniCutoff = 4096;
// Limit of a record's body, without its four bytes of type and length; the string table is split
// by it.
constexpr int kMaxRecord = 8224;

// XF indexes of the cells: 0 is the style record, 1 a general cell, 2 a date cell.
constexpr quint16 kGeneralXf = 1;
constexpr quint16 kDateXf = 2;

// Little-endian byte builder whose calls chain in the order the fields lie in the file. The
// integer writers keep just the low bits of a wider value, so callers must keep counts and indexes
// within the field.
class Bytes
{
public:
    Bytes& u8(int v)
    {
        m_b.append(char(v & 0xFF));
        return *this;
    }
    Bytes& u16(int v)
    {
        char b[2];
        qToLittleEndian<quint16>(quint16(v), b);
        m_b.append(b, 2);
        return *this;
    }
    Bytes& u32(quint32 v)
    {
        char b[4];
        qToLittleEndian<quint32>(v, b);
        m_b.append(b, 4);
        return *this;
    }
    Bytes& f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        char b[8];
        qToLittleEndian<quint64>(bits, b);
        m_b.append(b, 8);
        return *this;
    }
    Bytes& raw(const QByteArray& b)
    {
        m_b.append(b);
        return *this;
    }
    Bytes& utf16(const QString& s)
    {
        for (QChar c : s)
            u16(c.unicode());
        return *this;
    }
    const QByteArray& data() const { return m_b; }
    int size() const { return int(m_b.size()); }

private:
    QByteArray m_b;
};

// The length field has 16 bits and counts the body alone, so a record takes body size + 4 bytes in
// the stream.
void record(QByteArray& out, int type, const QByteArray& body)
{
    Bytes head;
    head.u16(type).u16(int(body.size()));
    out.append(head.data()).append(body);
}

QByteArray cp1250(const QString& s)
{
    return text::toCodePage(s, text::CodePage::Cp1250);
}

QByteArray bof(bool biff8, int kind)
{
    Bytes b;
    b.u16(biff8 ? 0x0600 : 0x0500).u16(kind).u16(0x0DBB).u16(0x07CC);
    if (biff8)
        b.u32(0x00000041).u32(0x00000006);
    return b.data();
}

// The 5 is the length of "Arial" and must change with it. BIFF8 puts a flag byte between length
// and letters, where 0 means one byte a letter.
QByteArray font(bool biff8)
{
    Bytes b;
    b.u16(200).u16(0).u16(0x7FFF).u16(400).u16(0).u8(0).u8(0).u8(0).u8(0);
    b.u8(5);
    if (biff8)
        b.u8(0);
    b.raw("Arial");
    return b.data();
}

// The two formats lay this record out differently: the body is 20 bytes in BIFF8 and 16 in BIFF5.
// Both refer to font 0, the first one written.
QByteArray xf(bool biff8, int format, bool style)
{
    Bytes b;
    b.u16(0).u16(format).u16(style ? 0xFFF5 : 0x0001);
    if (biff8)
        b.u8(0x20).u8(0).u8(0).u8(style ? 0 : 0xF8).u32(0).u32(0).u16(0x20C0);
    else
        b.u16(0x0020).u32(0x000020C0).u32(0);
    return b.data();
}

} // namespace

XlsWriter::XlsWriter(Format format) : m_format(format)
{
    m_sheets.push_back({QStringLiteral("Munka1"), {}});
}

// Changes just the declared number; the bytes of BIFF5 texts stay in code page 1250. Passing 0
// brings back the format's default.
XlsWriter& XlsWriter::codePage(int codePage)
{
    m_codePage = codePage;
    return *this;
}

XlsWriter& XlsWriter::compressedStrings(bool on)
{
    m_compressed = on;
    return *this;
}

XlsWriter& XlsWriter::addSheet(const QString& name)
{
    m_sheets.push_back({name, {}});
    return *this;
}

// Writes to the last sheet, so earlier sheets are closed once addSheet has run. A second value for
// the same cell replaces the first, which keeps one record per cell.
void XlsWriter::put(Cell cell)
{
    QList<Cell>& cells = m_sheets.back().cells;
    cells.removeIf([&](const Cell& c) { return c.row == cell.row && c.column == cell.column; });
    cells.push_back(std::move(cell));
}

void XlsWriter::text(int row, int column, const QString& value)
{
    put({row, column, Cell::Kind::Text, value, 0});
}

void XlsWriter::number(int row, int column, double value)
{
    put({row, column, Cell::Kind::Number, {}, value});
}

void XlsWriter::date(int row, int column, const QDate& value)
{
    // Counting from 30 December 1899 allows for the 29 February 1900 that .xls day numbers include
    // though it never existed. 2023-12-31 becomes 45291.
    put({row, column, Cell::Kind::Date, {}, double(QDate(1899, 12, 30).daysTo(value))});
}

void XlsWriter::row(int row, const QVariantList& values)
{
    for (int c = 0; c < values.size(); ++c) {
        const QVariant& v = values[c];
        if (v.isNull())
            continue;
        if (v.typeId() == QMetaType::QString)
            text(row, c, v.toString());
        else if (v.typeId() == QMetaType::QDate)
            date(row, c, v.toDate());
        else
            number(row, c, v.toDouble());
    }
}

QByteArray XlsWriter::stream() const
{
    const bool biff8 = m_format == Format::Biff8;

    const auto narrow = [this](const QString& s) {
        return m_compressed &&
               std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() <= 0xFF; });
    };

    // The shared strings, each once, in order of first use.
    QStringList strings;
    std::map<QString, int> stringIndex;
    // Counts text cells, repeats included, while `strings` holds distinct texts: cells "a", "b",
    // "a" give 3 uses and 2 strings.
    int stringUses = 0;
    if (biff8) {
        for (const Sheet& s : m_sheets) {
            for (const Cell& c : s.cells) {
                if (c.kind != Cell::Kind::Text)
                    continue;
                ++stringUses;
                // The index is the list's size before the append, so it is the text's position in
                // the table; emplace refuses a text already known.
                if (stringIndex.emplace(c.text, int(strings.size())).second)
                    strings << c.text;
            }
        }
    }

    // The sheets' substreams, placed after the globals.
    QList<QByteArray> sheets;
    for (const Sheet& s : m_sheets) {
        QList<Cell> cells = s.cells;
        // Cells are kept in the order they were put, so a copy is sorted by row, then column,
        // before the records are written.
        std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        // Bounds are one past the last used row and column: a lone cell at row 1, column 3 gives 2
        // and 4, an empty sheet 0 and 0.
        int rows = 0, columns = 0;
        for (const Cell& c : cells) {
            rows = std::max(rows, c.row + 1);
            columns = std::max(columns, c.column + 1);
        }
        QByteArray out;
        record(out, 0x0809, bof(biff8, 0x0010));
        Bytes dim;
        if (biff8)
            dim.u32(0).u32(quint32(rows)).u16(0).u16(columns).u16(0);
        else
            dim.u16(0).u16(rows).u16(0).u16(columns).u16(0);
        record(out, 0x0200, dim.data());
        for (const Cell& c : cells) {
            Bytes b;
            b.u16(c.row).u16(c.column);
            if (c.kind == Cell::Kind::Text && biff8) {
                b.u16(kGeneralXf).u32(quint32(stringIndex.at(c.text)));
                record(out, 0x00FD, b.data());
            } else if (c.kind == Cell::Kind::Text) {
                const QByteArray bytes = cp1250(c.text);
                b.u16(kGeneralXf).u16(int(bytes.size())).raw(bytes);
                record(out, 0x0204, b.data());
            } else {
                b.u16(c.kind == Cell::Kind::Date ? kDateXf : kGeneralXf).f64(c.number);
                record(out, 0x0203, b.data());
            }
        }
        record(out, 0x000A, {});
        sheets << out;
    }

    // The workbook globals; the sheet records point at their substreams.
    QByteArray head;
    record(head, 0x0809, bof(biff8, 0x0005));
    record(head, 0x0042, Bytes().u16(m_codePage ? m_codePage : biff8 ? 1200 : 1250).data());
    record(head, 0x0022, Bytes().u16(0).data());
    for (int i = 0; i < 4; ++i)
        record(head, 0x0031, font(biff8));
    // Cells refer to these records by position, so their order must match kGeneralXf and kDateXf.
    record(head, 0x00E0, xf(biff8, 0, true));
    record(head, 0x00E0, xf(biff8, 0, false));
    record(head, 0x00E0, xf(biff8, 14, false)); // the built-in short date format

    QByteArray tail;
    if (biff8) {
        // The string table, continued at string boundaries when it outgrows a record.
        Bytes first;
        first.u32(quint32(stringUses)).u32(quint32(strings.size()));
        QByteArray body = first.data();
        int type = 0x00FC;
        for (const QString& s : strings) {
            Bytes one;
            one.u16(int(s.size()));
            if (narrow(s))
                one.u8(0).raw(s.toLatin1());
            else
                one.u8(1).utf16(s);
            // With 8200 bytes gathered, a string of 30 would make 8230, so the body is flushed and
            // the string opens a continuation record. The total counts stand in the first record
            // only.
            if (body.size() + one.size() > kMaxRecord) {
                record(tail, type, body);
                type = 0x003C;
                body.clear();
            }
            body.append(one.data());
        }
        record(tail, type, body);
    }
    record(tail, 0x000A, {});

    // Each sheet's offset is the previous one plus that sheet's size. Offsets have a fixed width,
    // so the result is equally long for any start, and a call with 0 can measure it.
    auto sheetRecords = [&](int firstSheetAt) {
        QByteArray out;
        int at = firstSheetAt;
        for (int i = 0; i < m_sheets.size(); ++i) {
            Bytes b;
            b.u32(quint32(at)).u8(0).u8(0);
            const QString& name = m_sheets[i].name;
            // The length byte counts letters in BIFF8 but encoded bytes in BIFF5.
            if (biff8 && narrow(name))
                b.u8(int(name.size())).u8(0).raw(name.toLatin1());
            else if (biff8)
                b.u8(int(name.size())).u8(1).utf16(name);
            else
                b.raw(QByteArray(1, char(cp1250(m_sheets[i].name).size())))
                    .raw(cp1250(m_sheets[i].name));
            record(out, 0x0085, b.data());
            at += int(sheets[i].size());
        }
        return out;
    };
    int sheetsSize = 0;
    for (const QByteArray& s : sheets)
        sheetsSize += int(s.size());
    const int globalsSize = int(head.size() + sheetRecords(0).size() + tail.size());

    // A user-name record of blanks fills a short stream up to ordinary sectors.
    const int padding = std::max(0, kMiniCutoff - globalsSize - sheetsSize);
    if (padding > 0)
        record(head, 0x005C, QByteArray(std::max(0, padding - 4), ' '));

    QByteArray out = head;
    // The padding has lengthened `head`, so the first sheet's position is worked out again here;
    // globalsSize would be too small.
    out += sheetRecords(int(head.size() + sheetRecords(0).size() + tail.size()));
    out += tail;
    for (const QByteArray& s : sheets)
        out += s;
    return out;
}

bool XlsWriter::write(const QString& path) const
{
    QByteArray body = stream();
    const int streamSize = int(body.size());
    const int streamSectors = (streamSize + kSector - 1) / kSector;
    // The body is filled to whole sectors while streamSize keeps the true length for the
    // directory: 4100 bytes take 9 sectors, 4608 bytes.
    body.resize(qsizetype(streamSectors) * kSector, '\0');

    const int dirSector = streamSectors;
    int fatSectors = 1;
    // The table also has entries for the directory and for its own sectors, so it is grown until
    // it fits itself. One sector holds 128 entries, enough for 126 stream sectors; 127 need a
    // second.
    while (fatSectors * (kSector / 4) < streamSectors + 1 + fatSectors)
        ++fatSectors;
    if (fatSectors > 109)
        return false; // beyond the header's own table of FAT sectors

    Bytes header;
    header.u32(0xE011CFD0).u32(0xE11AB1A1).raw(QByteArray(16, '\0'));
    header.u16(0x003E).u16(0x0003).u16(0xFFFE).u16(9).u16(6).raw(QByteArray(6, '\0'));
    header.u32(0).u32(quint32(fatSectors)).u32(quint32(dirSector)).u32(0).u32(kMiniCutoff);
    // Neither a mini stream table nor a further list of FAT sectors exists, so both chains are
    // empty.
    header.u32(kEndOfChain).u32(0).u32(kEndOfChain).u32(0);
    for (int i = 0; i < 109; ++i)
        header.u32(i < fatSectors ? quint32(dirSector + 1 + i) : kFreeSector);

    // Appends one 128-byte entry. The name length is in bytes and includes the closing zero, so
    // "Book" gives 10; an unused entry has 0.
    auto entry = [](Bytes& dir, const QString& name, int type, quint32 child, quint32 start,
                    quint32 size) {
        QByteArray n = Bytes().utf16(name).data();
        const int nameBytes = name.isEmpty() ? 0 : int(n.size()) + 2;
        n.resize(64, '\0');
        dir.raw(n).u16(nameBytes).u8(type).u8(name.isEmpty() ? 0 : 1);
        dir.u32(kNoStream).u32(kNoStream).u32(child).raw(QByteArray(16, '\0')).u32(0);
        dir.raw(QByteArray(16, '\0')).u32(start).u32(size).u32(0);
    };
    Bytes dir;
    entry(dir, QStringLiteral("Root Entry"), 5, 1, kEndOfChain, 0);
    entry(dir, m_format == Format::Biff8 ? QStringLiteral("Workbook") : QStringLiteral("Book"), 2,
          kNoStream, 0, quint32(streamSize));
    // Two unused entries bring the directory to four, filling its single sector exactly.
    entry(dir, {}, 0, kNoStream, 0, 0);
    entry(dir, {}, 0, kNoStream, 0, 0);

    Bytes fat;
    // Each sector's entry names the next: for 8 sectors, entries 0 to 6 hold 1 to 7 and entry 7
    // ends the chain.
    for (int i = 0; i < streamSectors; ++i)
        fat.u32(i + 1 < streamSectors ? quint32(i + 1) : kEndOfChain);
    fat.u32(kEndOfChain); // the directory
    for (int i = 0; i < fatSectors; ++i)
        fat.u32(kFatSector);
    QByteArray fatBytes = fat.data();
    const int fatSize = fatSectors * kSector;
    while (fatBytes.size() < fatSize)
        fatBytes.append(Bytes().u32(kFreeSector).data());

    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // The order must agree with the sector numbers above: stream from 0, then directory, then FAT.
    // The header comes before sector 0 and is not counted.
    f.write(header.data());
    f.write(body);
    f.write(dir.data());
    f.write(fatBytes);
    // QSaveFile remembers a failed write, so commit() reports it and leaves any existing file at
    // `path` as it was.
    return f.commit();
}
