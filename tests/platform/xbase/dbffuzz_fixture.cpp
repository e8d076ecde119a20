/*
 * Builds sound xBase tables, damages them at random and runs the reader over the result. seeds()
 * lets DbfWriter write tables into a temporary folder and takes their bytes back, mutate() edits
 * those bytes in memory, and exercise() puts them on disk again for DbfReader to open. runLoop()
 * chains the three with a single random generator, while encode() and decode() flatten an Input
 * for a fuzzer that makes its own bytes. An exception other than the expected number error leaves
 * exercise() and so reaches the caller.
 */
#include "dbffuzz_fixture.h"

#include "platform/table/error.h"
#include "platform/xbase/dbfreader.h"

#include "dbfwriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace dbffuzz {

namespace {

// decode() cuts at the first occurrence, so the memo may contain these bytes again but the table
// may not.
const QByteArray separator("\n--memo--\n");

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Where the header keeps what lays the records out.
int descriptorCount(const QByteArray& dbf)
{
    // Descriptors of 32 bytes follow the 32-byte header up to the 0x0D terminator. Only whole ones
    // count, so a caller may touch any byte of a counted descriptor even in a cut table: without a
    // terminator, 95 bytes give 1 and 96 give 2.
    int n = 0;
    for (int at = 32; at + 32 <= dbf.size() && dbf[at] != '\x0D'; at += 32)
        ++n;
    return n;
}

} // namespace

QByteArray encode(const Input& in)
{
    // An empty memo adds no separator, and decode() turns a missing separator back into an empty
    // memo.
    QByteArray out(1, char(in.dbt ? 1 : 0));
    out += in.dbf;
    if (!in.memo.isEmpty())
        out += separator + in.memo;
    return out;
}

Input decode(const QByteArray& bytes)
{
    Input in;
    if (bytes.isEmpty())
        return in;
    // Only the lowest bit counts, so a fuzzer may put any value into the flag byte.
    in.dbt = bytes[0] & 1;
    const QByteArray rest = bytes.mid(1);
    const qsizetype cut = rest.indexOf(separator);
    if (cut < 0) {
        in.dbf = rest;
    } else {
        in.dbf = rest.left(cut);
        in.memo = rest.mid(cut + separator.size());
    }
    return in;
}

QList<Input> seeds()
{
    QTemporaryDir dir;
    QList<Input> out;
    const QList<DbfWriter::Field> all{{"KOD", 'C', 3},   {"NEV", 'C', 20}, {"OSSZEG", 'N', 14, 2},
                                      {"DATUM", 'D', 8}, {"JEL", 'L', 1},  {"MEGJ", 'M', 0},
                                      {"DB", 'I', 4},    {"ARF", 'Y', 8},  {"IDO", 'T', 8}};
    const QList<DbfWriter::Field> plain{
        {"VKOD", 'C', 3}, {"IRSZAM", 'C', 4}, {"HELYSEG", 'C', 25}, {"ALAKUL", 'D', 8}};
    for (auto layout : {DbfWriter::Layout::Dos, DbfWriter::Layout::Windows}) {
        for (const auto& fields : {all, plain}) {
            DbfWriter w(layout, fields);
            w.addRecord({"001", "Elso Kft", "-1234.56", "20231231", "T", "memo\r\nszoveg", "42",
                         "385.25", "20231231235959"});
            w.addRecord({"002", "Budapest", "", "", "F", "", "-7", "0", ""}, true);
            // Longer than one 64-byte memo block, so the seeds include a memo that spans blocks.
            w.addRecord({"003", "Harmadik", "99.5", "20240229", "F", QByteArray(150, 'x'), "0",
                         "-1.5", "20000101000000"});
            const QString path = dir.filePath("t.dbf");
            // A table that cannot be written is left out. The full set is five: two layouts times
            // two field lists, and the dBase III table below.
            if (!w.write(path))
                continue;
            Input in;
            in.dbf = readFile(path);
            in.memo = readFile(dir.filePath("t.fpt"));
            // The tables share one file name, so a memo file left here would be taken for that of
            // the next table, which may have no memo field.
            QFile::remove(dir.filePath("t.fpt"));
            out.push_back(in);
        }
    }
    // A dBase III memo (.dbt): 512-byte blocks, text up to 0x1A, pointers as digits.
    {
        DbfWriter w(DbfWriter::Layout::Dos, {{"KOD", 'C', 3}, {"MEGJ", 'C', 10}});
        w.addRecord({"001", "         1"});
        w.addRecord({"002", ""});
        const QString path = dir.filePath("t.dbf");
        if (w.write(path)) {
            Input in;
            in.dbf = readFile(path);
            // The table was written with MEGJ as ten characters of text. Two bytes now make it a
            // memo table: the version byte, and the type of the second descriptor at 32 + 32 + 11
            // = 75. The record already holds its pointer as right-aligned digits.
            in.dbf[0] = char(0x83);
            in.dbf[32 + 32 + 11] = 'M';
            // Block 0 is the memo header and starts with the number of the next free block, 2. The
            // text goes into block 1, where the first record points, and the resize fills that
            // block up.
            in.memo = QByteArray(512, '\0');
            qToLittleEndian<quint32>(2, in.memo.data());
            in.memo += QByteArray("dBase III memo\x1A\x1A");
            in.memo.resize(1024, '\0');
            in.dbt = true;
            out.push_back(in);
        }
    }
    return out;
}

bool exercise(const Input& in, const QString& folder)
{
    const QString dbf = folder + QStringLiteral("t.dbf");
    const QString fpt = folder + QStringLiteral("t.fpt");
    const QString dbt = folder + QStringLiteral("t.dbt");
    writeFile(dbf, in.dbf);
    // The folder is used again for each input, so both possible memo files are removed first; a
    // leftover would be read with the wrong table.
    QFile::remove(fpt);
    QFile::remove(dbt);
    if (!in.memo.isEmpty())
        writeFile(in.dbt ? dbt : fpt, in.memo);

    xbase::DbfReader r([](const QByteArray& b) { return QString::fromLatin1(b); });
    if (!r.open(dbf))
        return false;
    // The cap keeps one pass short, whatever count the header gives.
    const qint64 n = qMin<qint64>(r.recordCount(), 200);
    for (qint64 i = 0; i < n; ++i) {
        // One record can be refused, for instance for its memo pointer, while later ones still
        // read.
        if (!r.read(i))
            continue;
        (void)r.isDeleted();
        for (const xbase::FieldInfo& f : r.fields()) {
            // A damaged number is refused with the engine's error, as documented.
            try {
                (void)r.value(f.name).toString();
            } catch (const tbl::Error& e) {
                if (e.kind() != tbl::Error::Kind::Invalid)
                    throw;
            }
            (void)r.dateTime(f.name);
        }
    }
    (void)r.read(n); // past the end
    // Tells only that open() succeeded; refused records do not change it.
    return true;
}

void mutate(Input& in, std::mt19937& rng)
{
    // Draws from 0 to n - 1. An empty range gives 0, which also avoids a modulo by zero.
    auto below = [&](qsizetype n) { return n <= 0 ? 0 : qsizetype(rng() % quint64(n)); };
    QByteArray& d = in.dbf;
    const int changes = 1 + int(rng() % 4);
    for (int c = 0; c < changes; ++c) {
        // Counted afresh for each change, because the one before may have cut the table or
        // overwritten the terminator, and offsets from an old count could lie past the end.
        const int fields = descriptorCount(d);
        switch (rng() % 10) {
        case 0: // a byte anywhere
            if (!d.isEmpty())
                d[below(d.size())] = char(rng());
            break;
        case 1: // a byte of the header
            if (!d.isEmpty())
                d[below(qMin<qsizetype>(d.size(), 32 + 32 * fields + 1))] = char(rng());
            break;
        case 2: // a field's width, often one off
            if (fields > 0) {
                // Offset 16 of a descriptor is the width. Half the draws move it by one, which
                // leaves a plausible header whose widths no longer add up; the others set 0 to 11.
                const qsizetype at = 32 + 32 * below(fields) + 16;
                d[at] = rng() % 2 ? char(uchar(d[at]) + (rng() % 2 ? 1 : -1)) : char(rng() % 12);
            }
            break;
        case 3: // a field's type
            if (fields > 0)
                d[32 + 32 * below(fields) + 11] = "CNFDLMIYTBG0X"[rng() % 13];
            break;
        case 4: // record count, header length or record length
            // Twelve bytes reach to the end of the record length at offset 10. Two values in three
            // stay below 600, plausible for tables this small; the rest use the full range.
            if (d.size() >= 12) {
                const int which = int(rng() % 3);
                const quint32 v = rng() % 3 ? quint32(below(600)) : quint32(rng());
                if (which == 0)
                    qToLittleEndian<quint32>(v, d.data() + 4);
                else
                    qToLittleEndian<quint16>(quint16(v), d.data() + (which == 1 ? 8 : 10));
            }
            break;
        case 5: // the terminator
            if (fields > 0 && 32 + 32 * fields < d.size())
                d[32 + 32 * fields] = char(rng());
            break;
        case 6: // cut
            d.truncate(below(d.size() + 1));
            break;
        case 7: // grow
            d.append(QByteArray(1 + below(64), char(rng())));
            break;
        case 8: // the memo file
            if (!in.memo.isEmpty()) {
                if (rng() % 4 == 0)
                    in.memo.truncate(below(in.memo.size() + 1));
                else
                    in.memo[below(qMin<qsizetype>(in.memo.size(), rng() % 2 ? 8 : 4096))] =
                        char(rng());
            }
            break;
        case 9: // a record byte: memo pointers, binary fields
            if (d.size() > 32 + 32 * fields + 2) {
                // Starts right after the terminator. Half the new values are below 16, which keeps
                // a binary memo pointer near blocks that may exist.
                const qsizetype from = 32 + 32 * fields + 1;
                d[from + below(d.size() - from)] = char(rng() % 2 ? rng() : rng() % 16);
            }
            break;
        }
    }
    // Gives the table a memo file of the other format now and then.
    if (rng() % 16 == 0)
        in.dbt = !in.dbt;
}

LoopResult runLoop(const QString& folder, double seconds, int rounds, unsigned seed)
{
    const QList<Input> start = seeds();
    std::mt19937 rng(seed);
    LoopResult result;
    QElapsedTimer clock;
    clock.start();
    // With `rounds` at zero or below, the clock alone ends the loop. The seed fixes the sequence
    // of mutants, the clock how many of them are run.
    for (int i = 0; (rounds <= 0 || i < rounds) && clock.elapsed() < qint64(seconds * 1000); ++i) {
        Input in = start[int(rng() % quint32(start.size()))];
        mutate(in, rng);
        // Damage piles up: sometimes mutate a mutant again.
        while (rng() % 3 == 0)
            mutate(in, rng);
        (exercise(in, folder) ? result.opened : result.refused)++;
    }
    return result;
}

} // namespace dbffuzz
