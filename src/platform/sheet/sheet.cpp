/*
 * Reads binary Excel workbooks with freexl and keeps the filled cells of each sheet.
 * Workbook::open checks the file's signature, then lets a forked child parse the file and send the
 * result back as bytes through a pipe, so a crash in the parser does not reach the caller. When
 * the outcome is Damaged, the workbook stream is located inside the compound file, changed in
 * place without altering its length, and parsed once more from a copy in memory. Both attempts go
 * through the same child and the same serialized form.
 */
#include "platform/sheet/sheet.h"

#include <QDataStream>
#include <QDate>
#include <QDeadlineTimer>
#include <QFile>
#include <QTime>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <freexl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace sheet {

namespace {

// Whatever is not listed counts as Damaged, and that matters beyond the message: Damaged is the
// one error after which Workbook::open tries a mended copy.
Error errorOf(int rc)
{
    switch (rc) {
    case FREEXL_OK:
        return Error::None;
    case FREEXL_FILE_NOT_FOUND:
        return Error::NotFound;
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
    case FREEXL_BIFF_INVALID_BOF:
        return Error::BadFormat;
    case FREEXL_BIFF_ILLEGAL_SHEET_INDEX:
        return Error::NoSheet;
    default:
        return Error::Damaged;
    }
}

// Day 0 of the serial numbers. Counted from here, 1 March 1900 is day 61, the number Excel gives
// it.
const QDate& serialBase()
{
    static const QDate base(1899, 12, 30);
    return base;
}

// A time as part of a day: "06:00:00" is 21600000 of 86400000 milliseconds, so 0.25. Text that is
// not a time counts as midnight.
double timeFraction(const QString& hms)
{
    const QTime t = QTime::fromString(hms, QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t.msecsSinceStartOfDay() / 86400000.0 : 0.0;
}

/// freexl hands date cells back as text; the callers count days.
Cell dateCell(unsigned char type, const char* text)
{
    const QString s = QString::fromUtf8(text);
    Cell c;
    c.kind = Cell::Kind::Date;
    if (type == FREEXL_CELL_TIME) {
        c.number = timeFraction(s);
        return c;
    }
    // The date takes the first ten characters and the time eight from position 11, so "1900-03-01
    // 12:00:00" becomes 61.5. A date that cannot be read is kept as text, so its content is not
    // lost.
    const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    if (!d.isValid()) {
        c.kind = Cell::Kind::Text;
        c.text = s;
        return c;
    }
    c.number = double(serialBase().daysTo(d));
    if (type == FREEXL_CELL_DATETIME)
        c.number += timeFraction(s.mid(11, 8));
    return c;
}

// Types not listed here come back as a default Cell. A missing text pointer is read as an empty
// string.
Cell cellOf(const FreeXL_CellValue& v)
{
    Cell c;
    switch (v.type) {
    case FREEXL_CELL_INT:
        c.kind = Cell::Kind::Number;
        c.number = v.value.int_value;
        break;
    case FREEXL_CELL_DOUBLE:
        c.kind = Cell::Kind::Number;
        c.number = v.value.double_value;
        break;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        c.kind = Cell::Kind::Text;
        c.text = QString::fromUtf8(v.value.text_value ? v.value.text_value : "");
        break;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return dateCell(v.type, v.value.text_value ? v.value.text_value : "");
    default:
        break;
    }
    return c;
}

// freexl refuses a shared-string table holding an empty string, though such a
// table is sound and other spreadsheet programs write one for a cell holding
// "". A refused workbook is read again from a private copy in memory whose
// table leaves the empty strings out: the table is rewritten in the room it
// had, cells pointing at a dropped string become blank, the others are
// renumbered. Nothing else in the file changes, so every other offset holds.

quint16 u16At(const QByteArray& b, qsizetype at)
{
    // Low byte first: the bytes 34 12 (hex) give 0x1234. The casts to quint8 keep bytes from 0x80
    // up from turning negative. The caller must make sure that both bytes lie inside the array;
    // the same goes for the three helpers below.
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

quint32 u32At(const QByteArray& b, qsizetype at)
{
    return quint32(u16At(b, at)) | quint32(u16At(b, at + 2)) << 16;
}

void put16(QByteArray& b, qsizetype at, quint32 v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

void put32(QByteArray& b, qsizetype at, quint32 v)
{
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

/// Where each unit (sector or mini sector) of the workbook stream lies in the
/// compound file, and the stream's size; nothing when the file is not sound.
struct StreamPlace
{
    // Offsets from the start of the file, in stream order, so neighbouring entries may lie far
    // apart in the file.
    std::vector<qint64> units;
    qint64 unitSize = 0;
    qint64 size = 0;
};

std::optional<StreamPlace> workbookStream(const QByteArray& file)
{
    if (file.size() < 512)
        return std::nullopt;
    // The sector size as a power of two: 9 means 512 bytes and 12 means 4096.
    const int shift = u16At(file, 0x1E);
    if (shift != 9 && shift != 12)
        return std::nullopt;
    const qint64 ss = qint64(1) << shift;
    const qint64 sectors = (file.size() + ss - 1) / ss; // an upper bound on any id
    // The header takes the place of one sector, so with 512-byte sectors number 3 starts at 2048.
    // The sum is done in 64 bits, because a large id would overflow 32.
    auto sectorAt = [&](quint32 s) { return (qint64(s) + 1) * ss; };
    auto inFile = [&](quint32 s) { return qint64(s) < sectors && sectorAt(s) + ss <= file.size(); };

    std::vector<quint32> fatSectors;
    // The header holds the first 109 ids of the sectors that make up the allocation table. Values
    // from 0xFFFFFFFA up are markers, not ids.
    for (int i = 0; i < 109; ++i) {
        const quint32 s = u32At(file, 0x4C + i * 4);
        if (s >= 0xFFFFFFFA)
            break;
        fatSectors.push_back(s);
    }
    quint32 difat = u32At(file, 0x44);
    // Larger files list further table sectors in a chain of their own, where the last four bytes
    // of each sector name the next. The guard ends a chain that runs in a circle.
    for (qint64 guard = 0; difat < 0xFFFFFFFA; ++guard) {
        if (!inFile(difat) || guard > sectors)
            return std::nullopt;
        const qint64 at = sectorAt(difat);
        for (qint64 i = 0; i < ss / 4 - 1; ++i) {
            const quint32 s = u32At(file, at + i * 4);
            if (s < 0xFFFFFFFA)
                fatSectors.push_back(s);
        }
        difat = u32At(file, at + ss - 4);
    }
    // Sectors listed more often than the file can hold them are refused before the table is built,
    // which also bounds its size.
    if (qint64(fatSectors.size()) > sectors)
        return std::nullopt;
    std::vector<quint32> fat;
    for (quint32 s : fatSectors) {
        if (!inFile(s))
            return std::nullopt;
        for (qint64 i = 0; i < ss / 4; ++i)
            fat.push_back(u32At(file, sectorAt(s) + i * 4));
    }
    // Follows a chain from sector to sector through the given table. A link outside the table, or
    // a chain longer than the table and so circular, gives an empty list. Callers need no separate
    // check: an empty directory holds no workbook, and an empty stream fails the size test at the
    // end.
    auto chain = [&](quint32 s, const std::vector<quint32>& table) {
        std::vector<quint32> out;
        while (s < 0xFFFFFFFA) {
            if (s >= table.size() || out.size() > table.size())
                return std::vector<quint32>{};
            out.push_back(s);
            s = table[s];
        }
        return out;
    };
    const std::vector<quint32> dirChain = chain(u32At(file, 0x30), fat);
    QByteArray dir;
    for (quint32 s : dirChain) {
        if (!inFile(s))
            return std::nullopt;
        dir += file.mid(sectorAt(s), ss);
    }
    qint64 rootStart = -1, rootSize = 0, bookStart = -1, bookSize = 0;
    for (qint64 at = 0; at + 128 <= dir.size(); at += 128) {
        const int type = quint8(dir[at + 66]);
        // The length counts the closing zero: "Workbook" is stored as 18 bytes, which makes 9
        // units and 8 letters. It is capped at the 64 bytes the name field has.
        const int nameBytes = std::min<int>(u16At(dir, at + 64), 64);
        const QString name =
            QString::fromUtf16(reinterpret_cast<const char16_t*>(dir.constData() + at),
                               std::max(0, nameBytes / 2 - 1));
        // Type 5 is the root entry, whose stream holds the short streams; type 2 is an ordinary
        // stream. The first match of each is taken.
        if (type == 5 && rootStart < 0) {
            rootStart = u32At(dir, at + 116);
            rootSize = u32At(dir, at + 120);
        } else if (type == 2 && bookStart < 0 &&
                   (name.compare(u"Workbook", Qt::CaseInsensitive) == 0 ||
                    name.compare(u"Book", Qt::CaseInsensitive) == 0)) {
            bookStart = u32At(dir, at + 116);
            bookSize = u32At(dir, at + 120);
        }
    }
    if (bookStart < 0)
        return std::nullopt;
    StreamPlace place;
    place.size = bookSize;
    // Streams below the size given in the header are stored in the mini stream, the others in
    // whole sectors.
    if (bookSize >= qint64(u32At(file, 0x38))) {
        place.unitSize = ss;
        for (quint32 s : chain(quint32(bookStart), fat)) {
            if (!inFile(s))
                return std::nullopt;
            place.units.push_back(sectorAt(s));
        }
    } else {
        // A short stream lies in 64-byte units of the mini stream.
        std::vector<quint32> miniFat;
        for (quint32 s : chain(u32At(file, 0x3C), fat)) {
            if (!inFile(s))
                return std::nullopt;
            for (qint64 i = 0; i < ss / 4; ++i)
                miniFat.push_back(u32At(file, sectorAt(s) + i * 4));
        }
        const std::vector<quint32> mini = chain(quint32(rootStart), fat);
        place.unitSize = 64;
        for (quint32 m : chain(quint32(bookStart), miniFat)) {
            // With 512-byte sectors, mini sector 10 starts at byte 640 of the mini stream, which
            // is byte 128 of its second sector. That sector's place in the file comes from the
            // root entry's chain.
            const qint64 byte = qint64(m) * 64;
            const qint64 sector = byte / ss;
            if (sector >= qint64(mini.size()) || !inFile(mini[std::size_t(sector)]) ||
                byte + 64 > rootSize)
                return std::nullopt;
            place.units.push_back(sectorAt(mini[std::size_t(sector)]) + byte % ss);
        }
    }
    // A chain may have room to spare but must cover the whole stream, as mendedWorkbook copies
    // exactly that many bytes back.
    if (qint64(place.units.size()) * place.unitSize < place.size)
        return std::nullopt;
    return place;
}

/// One string of the table: its characters and the bytes that follow them
/// (formatting runs, phonetic data), kept as they were.
struct SharedString
{
    // The width is left out because writeTable chooses it anew from the text.
    quint8 flags = 0; ///< without the wide-character bit
    quint16 runs = 0;
    quint32 extra = 0;
    QString text;
    QByteArray tail;
};

/// The table's strings read across its SST and CONTINUE records; nothing when
/// it is laid out in a way not understood here.
std::optional<std::vector<SharedString>>
readTable(const QByteArray& s, const std::vector<std::pair<qint64, qint64>>& parts, quint32 count)
{
    std::size_t part = 0;
    // The first record starts with two four-byte counts, which are skipped here; the caller has
    // checked that they are there.
    qint64 at = parts[0].first + 8, end = parts[0].second;
    auto next = [&]() {
        if (++part >= parts.size())
            return false;
        at = parts[part].first;
        end = parts[part].second;
        return true;
    };
    std::vector<SharedString> out;
    // The count comes from the file, so nothing is reserved for it. Each string needs at least
    // three bytes, and a count set too high ends the reading when the records run out.
    for (quint32 i = 0; i < count; ++i) {
        if (at == end && !next())
            return std::nullopt;
        // The fixed fields of a string must lie in one record. A record may end before them or
        // among the characters, not in their middle.
        if (end - at < 3)
            return std::nullopt;
        SharedString one;
        const int chars = u16At(s, at);
        const quint8 flags = quint8(s[at + 2]);
        at += 3;
        one.flags = flags & 0xFE;
        if (flags & 0x08) {
            if (end - at < 2)
                return std::nullopt;
            one.runs = u16At(s, at);
            at += 2;
        }
        if (flags & 0x04) {
            if (end - at < 4)
                return std::nullopt;
            one.extra = u32At(s, at);
            at += 4;
        }
        bool wide = flags & 0x01;
        for (int c = 0; c < chars; ++c) {
            if (at == end) {
                if (!next() || at == end)
                    return std::nullopt;
                // Characters that go on in the next record are preceded there by a new flag byte,
                // so one string can change between one and two bytes a letter on the way.
                wide = quint8(s[at]) & 0x01;
                ++at;
            }
            if (wide) {
                if (end - at < 2)
                    return std::nullopt;
                one.text += QChar(u16At(s, at));
                at += 2;
            } else {
                one.text += QChar(quint8(s[at]));
                ++at;
            }
        }
        // Four bytes for each formatting run, then the extra data. Unlike characters, these bytes
        // go on in the next record without a flag byte.
        for (qint64 left = qint64(one.runs) * 4 + one.extra; left > 0;) {
            if (at == end && !next())
                return std::nullopt;
            const qint64 n = std::min(left, end - at);
            one.tail += s.mid(at, n);
            at += n;
            left -= n;
        }
        out.push_back(std::move(one));
    }
    return out;
}

/// The table written anew, as SST and CONTINUE records of `room` bytes in all;
/// nothing when it does not fit.
std::optional<QByteArray> writeTable(quint32 total, const std::vector<SharedString>& strings,
                                     qint64 room)
{
    // The largest body a record may have in this format; longer tables go on in CONTINUE records.
    constexpr qint64 maxBody = 8224;
    QByteArray out;
    qint64 head = 0; // where the record being filled starts
    // Starts a record with its length still zero. close() fills the length in, so it has to be
    // called before the next open() and once at the end.
    auto open = [&](quint16 type) {
        head = out.size();
        out.append(4, '\0');
        put16(out, head, type);
    };
    auto close = [&]() { put16(out, head + 2, quint32(out.size() - head - 4)); };
    auto space = [&]() { return maxBody - (out.size() - head - 4); };
    auto bytes = [&](const QByteArray& b) { out += b; };
    open(0x00FC);
    QByteArray counts(8, '\0');
    put32(counts, 0, total);
    put32(counts, 4, quint32(strings.size()));
    bytes(counts);
    for (const SharedString& one : strings) {
        // One letter above 0xFF makes the whole string two bytes wide. Otherwise one byte each
        // will do, even where the file had used two.
        const bool wide = std::any_of(one.text.begin(), one.text.end(),
                                      [](QChar c) { return c.unicode() > 0xFF; });
        QByteArray h(3, '\0');
        put16(h, 0, quint32(one.text.size()));
        h[2] = char(one.flags | (wide ? 1 : 0));
        if (one.flags & 0x08) {
            h.append(2, '\0');
            put16(h, 3, one.runs);
        }
        if (one.flags & 0x04) {
            h.append(4, '\0');
            put32(h, h.size() - 4, one.extra);
        }
        // The string's head and its first character are kept in one record, so that a new record
        // begins either with a string or with the flag byte written below. readTable expects the
        // same.
        if (space() < h.size() + (wide ? 2 : 1)) {
            close();
            open(0x003C);
        }
        bytes(h);
        const int unit = wide ? 2 : 1;
        for (QChar c : one.text) {
            // Checked before each character, not after, so no flag byte is written once the last
            // one is out.
            if (space() < unit) {
                close();
                open(0x003C);
                out += char(wide ? 1 : 0);
            }
            out += char(c.unicode() & 0xFF);
            if (wide)
                out += char(c.unicode() >> 8);
        }
        for (qint64 at = 0; at < one.tail.size();) {
            if (space() == 0) {
                close();
                open(0x003C);
            }
            const qint64 n = std::min(space(), one.tail.size() - at);
            out += one.tail.mid(at, n);
            at += n;
        }
    }
    // What is left of the room pads the last record, or a record of its own;
    // freexl reads no further than the table's count.
    const qint64 left = room - out.size();
    if (left < 0)
        return std::nullopt;
    // The padding must use up the room to the byte. With 10 bytes left and space for 4, a new
    // record of 4 header bytes and 6 zeros is added. One to three bytes that do not fit cannot
    // hold a record header, so the table is given up.
    if (left <= space()) {
        out.append(left, '\0');
    } else if (left >= 4) {
        close();
        open(0x003C);
        out.append(left - 4, '\0');
    } else {
        return std::nullopt;
    }
    close();
    return out.size() == room ? std::optional<QByteArray>(out) : std::nullopt;
}

/// The workbook stream without empty shared strings; nothing when it has none
/// or its records cannot be followed.
std::optional<QByteArray> withoutEmptyStrings(QByteArray s)
{
    std::vector<std::pair<qint64, qint64>> parts; // the table's record bodies
    qint64 tableAt = -1, tableEnd = -1;
    // Each record has a two-byte type and a two-byte body length before its body. A record running
    // past the end stops the walk, and what was found so far is used.
    for (qint64 at = 0; at + 4 <= s.size();) {
        const int type = u16At(s, at);
        const qint64 end = at + 4 + u16At(s, at + 2);
        if (end > s.size())
            break;
        if (type == 0x00FC && tableAt < 0) {
            tableAt = at;
            parts.push_back({at + 4, end});
            // A CONTINUE record belongs to the table only when it starts right where the table has
            // ended so far; others continue some other record.
            tableEnd = end;
        } else if (type == 0x003C && tableEnd == at) {
            parts.push_back({at + 4, end});
            tableEnd = end;
        }
        at = end;
    }
    if (tableAt < 0 || parts[0].second - parts[0].first < 8)
        return std::nullopt;
    const quint32 total = u32At(s, parts[0].first);
    const quint32 count = u32At(s, parts[0].first + 4);
    std::optional<std::vector<SharedString>> strings = readTable(s, parts, count);
    if (!strings)
        return std::nullopt;
    // The new number of each string, or -1 for a dropped one. A table of "A", "", "B" gives 0, -1,
    // 1, so a cell pointing at 2 is set to 1 and a cell pointing at 1 becomes blank.
    std::vector<qint64> renumbered(strings->size(), -1);
    std::vector<SharedString> kept;
    for (std::size_t i = 0; i < strings->size(); ++i) {
        if ((*strings)[i].text.isEmpty())
            continue;
        renumbered[i] = qint64(kept.size());
        kept.push_back(std::move((*strings)[i]));
    }
    // Nothing was dropped, so the stream is reported as needing no change. The sizes are compared
    // because the kept strings have been moved out of the old list.
    if (kept.size() == strings->size())
        return std::nullopt;
    const std::optional<QByteArray> table = writeTable(total, kept, tableEnd - tableAt);
    if (!table)
        return std::nullopt;
    s.replace(tableAt, table->size(), *table);
    for (qint64 at = 0; at + 4 <= s.size();) {
        const int type = u16At(s, at);
        const int size = u16At(s, at + 2);
        // The new table fills exactly the bytes of the old one, so it can be stepped over as a
        // whole.
        if (at >= tableAt && at < tableEnd) {
            at = tableEnd;
            continue;
        }
        if (at + 4 + size > s.size())
            break;
        // A cell that refers to the table: row, column and format take two bytes each, so the
        // index is at offset 10 from the record's start. When the cell becomes blank only its type
        // changes; the length stays, and with it the place of the next record.
        if (type == 0x00FD && size >= 10) {
            const quint32 index = u32At(s, at + 10);
            if (index < renumbered.size()) {
                if (renumbered[index] < 0)
                    put16(s, at, 0x0201); // a blank cell: freexl leaves it empty
                else
                    put32(s, at + 10, quint32(renumbered[index]));
            }
        }
        at += 4 + size;
    }
    return s;
}

/// An Excel 5.0/95 stream declaring the code page 1200 (UTF-16), as some
/// programs write it, declaring 1250 instead: its texts are one byte a letter,
/// so UTF-16 cannot be their code page, and freexl refuses it. 1250 reads the
/// Hungarian letters right, and the accented letters that 1252 shares with it
/// alike. Nothing when the stream declares anything else.
std::optional<QByteArray> withSingleByteCodePage(QByteArray s)
{
    // The stream must open with a BOF record whose version is 0x0500, which is Excel 5.0/95.
    if (s.size() < 8 || u16At(s, 0) != 0x0809 || u16At(s, 4) != 0x0500)
        return std::nullopt;
    for (qint64 at = 0; at + 4 <= s.size();) {
        const int type = u16At(s, at);
        const qint64 end = at + 4 + u16At(s, at + 2);
        if (end > s.size() || type == 0x000A) // the globals end
            break;
        // The first code page record decides: 1200 is replaced in its two bytes, any other value
        // ends the search without a change.
        if (type == 0x0042 && end - at == 6) {
            if (u16At(s, at + 4) != 1200)
                return std::nullopt;
            put16(s, at + 4, 1250);
            return s;
        }
        at = end;
    }
    return std::nullopt;
}

/// The workbook stream with what freexl refuses in a sound workbook mended, or
/// nothing when there is nothing to mend.
std::optional<QByteArray> mendedStream(const QByteArray& stream)
{
    std::optional<QByteArray> mended = withoutEmptyStrings(stream);
    // Works on the result of the first mend if there is one, so neither change undoes the other.
    if (std::optional<QByteArray> declared = withSingleByteCodePage(mended.value_or(stream)))
        mended = std::move(declared);
    return mended;
}

} // namespace

std::optional<QByteArray> mendedWorkbook(QByteArray file)
{
    const std::optional<StreamPlace> place = workbookStream(file);
    if (!place)
        return std::nullopt;
    QByteArray stream;
    // The units are joined in stream order, which makes records that cross a sector border
    // contiguous. The last unit may reach past the stream's end, hence the truncation.
    for (qint64 unit : place->units)
        stream += file.mid(unit, place->unitSize);
    stream.truncate(place->size);
    const std::optional<QByteArray> mended = mendedStream(stream);
    if (!mended)
        return std::nullopt;
    // The reverse of the joining above. It relies on the mended stream being as long as the old
    // one. A stream of 1300 bytes in 512-byte sectors is written back as 512, 512 and 276, so
    // bytes behind its end stay as they were.
    for (std::size_t i = 0; i < place->units.size(); ++i) {
        const qint64 from = qint64(i) * place->unitSize;
        const qint64 n = std::min(place->unitSize, place->size - from);
        if (n <= 0)
            break;
        file.replace(place->units[i], n, mended->mid(from, n));
    }
    return file;
}

Cell Sheet::cell(int row, int column) const
{
    if (row < 0 || column < 0 || row >= m_rows || column >= m_columns)
        return {};
    // Cells are numbered row by row: in a sheet of 10 columns, row 2 and column 3 give 23. The
    // binary search needs the cells sorted by that number, which is the order readSheet stores
    // them in. A position outside the sheet or not stored gives an empty cell.
    const qint64 at = qint64(row) * m_columns + column;
    const auto found = std::lower_bound(m_cells.begin(), m_cells.end(), at,
                                        [](const auto& c, qint64 i) { return c.first < i; });
    return found != m_cells.end() && found->first == at ? found->second : Cell();
}

/// Reads a workbook with freexl, and carries what it read between the child
/// process that parses and the caller.
struct WorkbookReader
{
    /// The whole workbook through freexl (in the child process).
    static Workbook parse(const QByteArray& native)
    {
        Workbook book;
        const void* handle = nullptr;
        const int rc = freexl_open(native.constData(), &handle);
        // Closes the handle on every way out, including a failed open that still returned one.
        struct Closer
        {
            const void* h;
            ~Closer()
            {
                if (h)
                    freexl_close(h);
            }
        } closer{handle};
        if (rc != FREEXL_OK) {
            book.m_error = errorOf(rc);
            return book;
        }
        unsigned int info = 0;
        if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK &&
            info == FREEXL_BIFF_OBFUSCATED) {
            // Reported apart from Damaged, so that open() does not try to mend an encrypted
            // workbook.
            book.m_error = Error::Encrypted;
            return book;
        }
        if (freexl_get_info(handle, FREEXL_BIFF_VERSION, &info) == FREEXL_OK)
            book.m_biff = int(info);
        unsigned int count = 0;
        if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
            book.m_error = Error::Damaged;
            return book;
        }
        // All names are read before any sheet. Names, sheets and sheet errors then have the same
        // length and order, and one index serves for all three.
        for (unsigned int i = 0; i < count; ++i) {
            const char* name = nullptr;
            if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) !=
                FREEXL_OK) {
                book.m_error = Error::Damaged;
                return book;
            }
            book.m_names << QString::fromUtf8(name ? name : "");
        }
        for (unsigned int i = 0; i < count; ++i) {
            Sheet s;
            s.m_name = book.m_names[int(i)];
            // A sheet that cannot be read does not spoil the others: its error is stored beside it
            // and comes out when that sheet is asked for.
            book.m_sheetErrors.push_back(readSheet(handle, i, s));
            book.m_sheets.push_back(std::move(s));
        }
        return book;
    }

    static Error readSheet(const void* handle, unsigned int index, Sheet& s)
    {
        int rc = freexl_select_active_worksheet(handle, static_cast<unsigned short>(index));
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (rc == FREEXL_OK)
            rc = freexl_worksheet_dimensions(handle, &rows, &columns);
        if (rc != FREEXL_OK)
            return errorOf(rc);
        // The bounds are the file's word: a few bytes can claim 65536 rows of 256
        // columns. Only the cells that hold something are kept.
        std::vector<std::pair<qint64, Cell>> cells;
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue v;
                rc = freexl_get_cell_value(handle, r, c, &v);
                if (rc != FREEXL_OK)
                    return errorOf(rc);
                Cell cell = cellOf(v);
                if (!cell.isEmpty())
                    cells.emplace_back(qint64(r) * columns + c, std::move(cell));
            }
        }
        // Set after the last cell has been read, so a sheet that fails halfway stays without cells
        // rather than with some of them.
        s.m_rows = int(rows);
        s.m_columns = int(columns);
        s.m_cells = std::move(cells);
        return Error::None;
    }

    // The order and the integer types must match deserialize exactly. Sheet names are not
    // repeated, as they equal the workbook's list. No format version is needed, because the reader
    // is the same running program as the writer.
    static QByteArray serialize(const Workbook& b)
    {
        QByteArray out;
        QDataStream d(&out, QIODevice::WriteOnly);
        d << qint32(b.m_error) << qint32(b.m_biff) << b.m_names;
        d << quint32(b.m_sheets.size());
        for (std::size_t i = 0; i < b.m_sheets.size(); ++i) {
            const Sheet& s = b.m_sheets[i];
            d << qint32(b.m_sheetErrors[i]) << qint32(s.m_rows) << qint32(s.m_columns);
            d << quint32(s.m_cells.size());
            for (const auto& [at, c] : s.m_cells) {
                d << qint64(at) << quint8(c.kind);
                if (c.kind == Cell::Kind::Text)
                    d << c.text;
                else if (c.kind != Cell::Kind::Empty)
                    d << c.number;
            }
        }
        return out;
    }

    // Accepts the bytes as a whole or not at all: a short or inconsistent result, such as a child
    // that stopped early would leave, gives nothing, and inChild reports it as Damaged.
    static std::optional<Workbook> deserialize(const QByteArray& bytes)
    {
        Workbook b;
        QDataStream d(bytes);
        qint32 error = 0, biff = 0;
        quint32 count = 0;
        d >> error >> biff >> b.m_names >> count;
        if (d.status() != QDataStream::Ok || count != quint32(b.m_names.size()))
            return std::nullopt;
        b.m_error = Error(error);
        b.m_biff = biff;
        for (quint32 i = 0; i < count; ++i) {
            Sheet s;
            s.m_name = b.m_names[int(i)];
            qint32 sheetError = 0, rows = 0, columns = 0;
            quint32 cells = 0;
            d >> sheetError >> rows >> columns >> cells;
            if (d.status() != QDataStream::Ok || rows < 0 || columns < 0)
                return std::nullopt;
            if (cells > quint32(bytes.size())) // every cell takes a byte at least
                return std::nullopt;
            s.m_rows = rows;
            s.m_columns = columns;
            s.m_cells.resize(cells);
            // Starting at -1 lets index 0 through and refuses negative ones. Requiring each index
            // to be above the last rules out duplicates and keeps the order that the search in
            // Sheet::cell depends on.
            qint64 last = -1;
            for (auto& [at, c] : s.m_cells) {
                qint64 index = 0;
                quint8 kind = 0;
                d >> index >> kind;
                // In order and inside the sheet, as the child wrote them.
                if (index <= last || index >= qint64(rows) * columns)
                    return std::nullopt;
                at = last = index;
                c.kind = Cell::Kind(kind);
                if (c.kind == Cell::Kind::Text)
                    d >> c.text;
                else if (c.kind != Cell::Kind::Empty)
                    d >> c.number;
            }
            // Checked once after all cells, since a stream that has run out keeps its error status
            // through later reads.
            if (d.status() != QDataStream::Ok)
                return std::nullopt;
            b.m_sheetErrors.push_back(Error(sheetError));
            b.m_sheets.push_back(std::move(s));
        }
        return b;
    }

    /// Parses in a child process; its crash, or a hang past the time-out, is
    /// a damaged file.
    static Workbook inChild(const QByteArray& native)
    {
        Workbook damaged;
        damaged.m_error = Error::Damaged;
        int fds[2];
        if (::pipe(fds) != 0)
            return parse(native); // no child to be had: parse here
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(fds[0]);
            ::close(fds[1]);
            return parse(native);
        }
        if (pid == 0) {
            ::close(fds[0]);
            // The child works on its own copy of the memory, so its result has to travel as bytes.
            // It leaves through _exit, which skips the exit handlers and buffered output inherited
            // from the parent.
            const QByteArray out = serialize(parse(native));
            qsizetype done = 0;
            while (done < out.size()) {
                // A pipe may take just part of the data in one call, so the loop goes on from what
                // was written.
                const ssize_t n =
                    ::write(fds[1], out.constData() + done, size_t(out.size() - done));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    ::_exit(1);
                done += n;
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        // The parent has closed its own writing end, or it would not see the end of the data when
        // the child exits. Everything is read before the child is waited for: a child blocked on a
        // full pipe would not end, and both would wait for each other.
        QByteArray in;
        const QDeadlineTimer deadline(std::chrono::seconds(60));
        bool timedOut = false;
        char buffer[65536];
        for (;;) {
            pollfd p{fds[0], POLLIN, 0};
            // At most one second per wait, and less when the deadline is nearer; the clamp also
            // keeps a negative value, which poll takes as no limit, from getting through.
            const int wait = int(std::clamp<qint64>(deadline.remainingTime(), 0, 1000));
            const int ready = ::poll(&p, 1, wait);
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready == 0) {
                if (deadline.hasExpired()) {
                    timedOut = true;
                    break;
                }
                continue;
            }
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            // End of data and a read error both end the loop. The child's exit status and
            // deserialize then decide whether the result is complete.
            if (n <= 0)
                break;
            in.append(buffer, n);
        }
        ::close(fds[0]);
        // The kill has to precede waitpid, which would otherwise wait for the hanging child
        // without limit.
        if (timedOut)
            ::kill(pid, SIGKILL);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // A child ended by a signal, as in a crash, has not exited normally and so fails here,
        // even if it had sent some data.
        if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return damaged;
        std::optional<Workbook> b = deserialize(in);
        return b ? std::move(*b) : damaged;
    }
};

Workbook Workbook::open(const QString& path)
{
    Workbook book;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        book.m_error = Error::NotFound;
        return book;
    }
    // Anything but a compound file is no workbook at all, however freexl fails on it.
    static const QByteArray signature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    // A file shorter than eight bytes gives a shorter array and fails the same comparison.
    if (file.read(8) != signature) {
        book.m_error = Error::BadFormat;
        return book;
    }
    Workbook read = WorkbookReader::inChild(QFile::encodeName(path));
    // Any other outcome, success included, is final. The signature check has moved the file
    // position, so it is set back for reading the whole file.
    if (read.m_error != Error::Damaged || !file.seek(0))
        return read;
    const std::optional<QByteArray> mended = mendedWorkbook(file.readAll());
    file.close();
    if (!mended)
        return read;
    // The mended copy stays in memory; the child reads it through the descriptor.
    const int fd = ::memfd_create("workbook", MFD_CLOEXEC);
    if (fd < 0)
        return read;
    qsizetype done = 0;
    while (done < mended->size()) {
        const ssize_t n = ::write(fd, mended->constData() + done, size_t(mended->size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    // An incomplete copy is not parsed. The child inherits the descriptor through fork, so the
    // path under /proc/self leads to the same memory there; opening it by that path starts at the
    // first byte, and no rewind is needed.
    if (done == mended->size()) {
        Workbook again = WorkbookReader::inChild("/proc/self/fd/" + QByteArray::number(fd));
        // When the second attempt fails too, the result of the first one stands.
        if (again.ok())
            read = std::move(again);
    }
    ::close(fd);
    return read;
}

int Workbook::sheetIndex(const QString& name) const
{
    for (int i = 0; i < m_names.size(); ++i) {
        // Upper and lower case are not told apart, and the first match is taken.
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<Sheet> Workbook::sheet(int index)
{
    // Cleared on each call, so the last error belongs to the latest request. A workbook that
    // failed to open reports its own error, whatever index was asked for.
    m_lastError = Error::None;
    if (!ok()) {
        m_lastError = m_error;
        return std::nullopt;
    }
    if (index < 0 || index >= int(m_sheets.size())) {
        m_lastError = Error::NoSheet;
        return std::nullopt;
    }
    if (m_sheetErrors[std::size_t(index)] != Error::None) {
        m_lastError = m_sheetErrors[std::size_t(index)];
        return std::nullopt;
    }
    return m_sheets[std::size_t(index)];
}

std::optional<Sheet> Workbook::sheet(const QString& name)
{
    const int i = sheetIndex(name);
    if (i < 0) {
        // An unopened workbook has no names to match, so its own error is given instead of a
        // missing sheet.
        m_lastError = ok() ? Error::NoSheet : m_error;
        return std::nullopt;
    }
    return sheet(i);
}

QString columnLetters(int column)
{
    QString s;
    // Counts in letters without a zero, hence the n - 1 in both places. Column 25 gives "Z";
    // column 27 starts with n = 28, gives B, goes on with n = 1, gives A, and the result is "AB".
    // A negative column gives an empty string.
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        s.prepend(QChar(u'A' + (n - 1) % 26));
    return s;
}

} // namespace sheet
