/*
 * Builds a complete xBase table in memory, then writes it to disk in one call. addRecord queues
 * the cells and deletion flags; write reads both together with the field list and changes no
 * member, so it can run again for another path. Sizes are computed first because the header stores
 * them and the records rely on them. Memo texts gather in a second buffer while records are built,
 * each record keeping a block number, so the memo file is written last, when its end is known.
 */
#include "dbfwriter.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

void DbfWriter::addRecord(const QList<QByteArray>& cells, bool deleted)
{
    // The two lists grow together: write looks up a record's deletion flag by the record's own
    // index.
    m_records.push_back(cells);
    m_deleted.push_back(deleted);
}

bool DbfWriter::write(const QString& path) const
{
    bool hasMemo = false;
    for (const Field& f : m_fields)
        hasMemo = hasMemo || f.type == 'M';
    const bool vfp = m_layout == Layout::Windows;

    // A memo's declared length is ignored: the record holds a block number, 4 binary bytes or 10
    // text digits.
    auto memoLength = [vfp](const Field&) { return vfp ? 4 : 10; };
    int recordLength = 1;
    for (const Field& f : m_fields)
        recordLength += f.type == 'M' ? memoLength(f) : f.length;
    // Two fields give 32 + 64 + 1 = 97 bytes, or 360 with the 263 extra bytes of the Windows
    // layout, which stay zero.
    const int headerLength = 32 + 32 * int(m_fields.size()) + 1 + (vfp ? 263 : 0);

    QByteArray out(headerLength, '\0');
    auto* h = reinterpret_cast<uchar*>(out.data());
    h[0] = vfp ? 0x30 : (hasMemo ? 0xF5 : 0x03);
    h[1] = 123; // last update 2023.12.31
    h[2] = 12;
    h[3] = 31;
    qToLittleEndian<quint32>(quint32(m_records.size()), h + 4);
    qToLittleEndian<quint16>(quint16(headerLength), h + 8);
    qToLittleEndian<quint16>(quint16(recordLength), h + 10);
    h[28] = uchar((hasMemo ? 0x02 : 0) | (vfp ? 0x04 : 0));
    h[29] = m_cpMark >= 0 ? uchar(m_cpMark) : (vfp ? 0xC8 : 0x64);
    int at = 32;
    int offset = 1;
    for (const Field& f : m_fields) {
        // Ten bytes at most, so the eleventh byte of the name slot stays zero and ends the name.
        const QByteArray name = f.name.toUpper().toLatin1().left(10);
        memcpy(out.data() + at, name.constData(), size_t(name.size()));
        out[at + 11] = f.type;
        // Offsets start at 1 because byte 0 of a record is the deletion flag.
        qToLittleEndian<quint32>(quint32(offset), h + at + 12);
        const int len = f.type == 'M' ? memoLength(f) : f.length;
        out[at + 16] = char(len);
        out[at + 17] = char(f.decimals);
        offset += len;
        at += 32;
    }
    out[at] = 0x0D;

    // Memo file: FoxPro layout, 64-byte blocks, header in block 0..7.
    const int block = 64;
    // The header fills eight blocks, so the first memo gets number 8 and 0 is free to mean "no
    // memo".
    QByteArray memo(512, '\0');
    auto nextBlock = [&]() { return quint32(memo.size() / block); };

    for (int r = 0; r < m_records.size(); ++r) {
        QByteArray rec(recordLength, ' ');
        rec[0] = m_deleted[r] ? '*' : ' ';
        int pos = 1;
        for (int i = 0; i < m_fields.size(); ++i) {
            const Field& f = m_fields[i];
            // A record with fewer cells than fields is completed with empty ones.
            const QByteArray cell = i < m_records[r].size() ? m_records[r][i] : QByteArray();
            if (f.type == 'M') {
                quint32 blockNo = 0;
                if (!cell.isEmpty()) {
                    blockNo = nextBlock();
                    QByteArray b(8, '\0');
                    qToBigEndian<quint32>(1, b.data());
                    qToBigEndian<quint32>(quint32(cell.size()), b.data() + 4);
                    b += cell;
                    // Rounded up to whole blocks, which nextBlock's division needs: 100 bytes of
                    // text plus the 8-byte prefix take 128.
                    b.resize(((b.size() + block - 1) / block) * block, '\0');
                    memo += b;
                }
                if (vfp) {
                    QByteArray v(4, '\0');
                    qToLittleEndian<quint32>(blockNo, v.data());
                    rec.replace(pos, 4, v);
                } else {
                    const QByteArray v = blockNo
                                             ? QByteArray::number(blockNo).rightJustified(10, ' ')
                                             : QByteArray(10, ' ');
                    rec.replace(pos, 10, v);
                }
                pos += memoLength(f);
                continue;
            }
            QByteArray v;
            if (f.type == 'N')
                v = cell.rightJustified(f.length, ' ', true);
            else if (f.type == 'I') {
                v.resize(4);
                qToLittleEndian<qint32>(qint32(cell.toLongLong()), v.data());
            } else if (f.type == 'Y') {
                v.resize(8);
                const double d = cell.toDouble();
                // The cast truncates, so the half rounds away from zero: -1.5 becomes -15000.5,
                // stored as -15000.
                qToLittleEndian<qint64>(qint64(d * 10000 + (d < 0 ? -0.5 : 0.5)), v.data());
            } else if (f.type == 'T') {
                v = QByteArray(8, '\0');
                // A cell with the date alone is padded to midnight; an empty or invalid one leaves
                // eight zero bytes.
                const QDateTime t =
                    QDateTime::fromString(QString::fromLatin1(cell.leftJustified(14, '0')),
                                          QStringLiteral("yyyyMMddHHmmss"));
                if (!cell.isEmpty() && t.isValid()) {
                    qToLittleEndian<qint32>(qint32(t.date().toJulianDay()), v.data());
                    qToLittleEndian<qint32>(t.time().msecsSinceStartOfDay(), v.data() + 4);
                }
            } else
                v = cell.leftJustified(f.length, ' ', true);
            // A binary value in a field declared narrower is cut to the declared width.
            v = v.left(f.length);
            // The value must be exactly as wide as the field, or replace would shift the columns
            // after it.
            v.resize(f.length, '\0');
            rec.replace(pos, f.length, v);
            pos += f.length;
        }
        out += rec;
    }
    out += '\x1A';

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        return false;
    file.close();
    if (hasMemo) {
        // The next free block: after one 128-byte memo this is 640 / 64 = 10.
        qToBigEndian<quint32>(nextBlock(), memo.data());
        qToBigEndian<quint16>(quint16(block), memo.data() + 6);
        const QFileInfo fi(path);
        QFile m(fi.absolutePath() + '/' + fi.completeBaseName() + QStringLiteral(".fpt"));
        if (!m.open(QIODevice::WriteOnly) || m.write(memo) != memo.size())
            return false;
    }
    return true;
}
