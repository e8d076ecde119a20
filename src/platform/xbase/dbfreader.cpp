#include "platform/xbase/dbfreader.h"

#include "platform/table/error.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

namespace xbase {

std::optional<QString> findFile(const QString& folder, const QString& name)
{
    QDir dir(folder);
    if (!dir.exists())
        return std::nullopt;
    if (dir.exists(name))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return std::nullopt;
}

DbfReader::DbfReader(Decoder decode) : m_decode(std::move(decode)) {}

DbfReader::~DbfReader() = default;

void DbfReader::close()
{
    m_file.close();
    m_memo.close();
    m_fields.clear();
    m_record.clear();
    m_count = 0;
}

bool DbfReader::open(const QString& path)
{
    close();
    m_error.clear();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot open %1: %2").arg(path, m_file.errorString());
        return false;
    }
    const QByteArray head = m_file.read(32);
    if (head.size() < 32) {
        m_error = QStringLiteral("%1 is not an xBase table").arg(path);
        return false;
    }
    const auto* h = reinterpret_cast<const uchar*>(head.constData());
    m_version = h[0];
    m_count = qFromLittleEndian<quint32>(h + 4);
    m_headerLength = qFromLittleEndian<quint16>(h + 8);
    m_recordLength = qFromLittleEndian<quint16>(h + 10);
    m_cpMark = h[29];
    if (m_headerLength < 33 || m_recordLength < 1 ||
        m_file.size() < qint64(m_headerLength)) {
        m_error = QStringLiteral("%1 is not an xBase table").arg(path);
        return false;
    }

    // Field descriptors run from byte 32 up to the 0x0D terminator; what
    // follows it (a container's back-link) is skipped by the header length.
    const QByteArray desc = m_file.read(m_headerLength - 32);
    int offset = 1;
    for (int at = 0; at + 32 <= desc.size() && uchar(desc[at]) != 0x0D; at += 32) {
        const char* d = desc.constData() + at;
        FieldInfo f;
        f.name = QString::fromLatin1(d, int(qstrnlen(d, 11))).trimmed().toLower();
        f.type = char(std::toupper(uchar(d[11])));
        f.length = uchar(d[16]);
        f.decimals = uchar(d[17]);
        if (f.type == 'C' && m_version != 0x03 && m_version != 0x83 && f.decimals > 0)
            f.length += f.decimals * 256;  // FoxPro's long character fields
        f.offset = offset;
        offset += f.length;
        m_fields.push_back(f);
    }
    if (m_fields.isEmpty() || offset > m_recordLength) {
        m_error = QStringLiteral("%1 has no valid field list").arg(path);
        return false;
    }

    bool needsMemo = false;
    for (const FieldInfo& f : m_fields)
        needsMemo = needsMemo || f.type == 'M' || f.type == 'G' || (f.type == 'B' && f.length == 10);
    if (needsMemo) {
        const QFileInfo fi(path);
        const QString base = fi.completeBaseName();
        if (auto fpt = findFile(fi.absolutePath(), base + QStringLiteral(".fpt"))) {
            m_memo.setFileName(*fpt);
            m_foxMemo = true;
        } else if (auto dbt = findFile(fi.absolutePath(), base + QStringLiteral(".dbt"))) {
            m_memo.setFileName(*dbt);
            m_foxMemo = false;
        }
        if (!m_memo.fileName().isEmpty() && m_memo.open(QIODevice::ReadOnly)) {
            const QByteArray mh = m_memo.read(32);
            if (mh.size() >= 8 && m_foxMemo) {
                m_memoBlock = qFromBigEndian<quint16>(mh.constData() + 6);
            } else if (mh.size() >= 22 && m_version == 0x8B) {
                m_memoBlock = qFromLittleEndian<quint16>(mh.constData() + 20);
            }
            if (m_memoBlock <= 0)
                m_memoBlock = 512;
        }
    }
    return true;
}

bool DbfReader::read(qint64 index)
{
    if (index < 0 || index >= m_count)
        return false;
    if (!m_file.seek(m_headerLength + index * m_recordLength))
        return false;
    m_record = m_file.read(m_recordLength);
    return m_record.size() == m_recordLength;
}

bool DbfReader::isDeleted() const
{
    return !m_record.isEmpty() && m_record[0] == '*';
}

int DbfReader::fieldIndex(const QString& name) const
{
    const QString n = name.toLower();
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name == n)
            return i;
    return -1;
}

char DbfReader::fieldType(const QString& name) const
{
    const int i = fieldIndex(name);
    return i < 0 ? 0 : m_fields[i].type;
}

QByteArray DbfReader::raw(const FieldInfo& f) const
{
    return m_record.mid(f.offset, f.length);
}

static QDate fromJulian(qint32 jd)
{
    return jd <= 0 ? QDate() : QDate::fromJulianDay(jd);
}

QString DbfReader::memo(const FieldInfo& f) const
{
    const QByteArray r = raw(f);
    qint64 block = 0;
    if (f.length == 4) {
        block = qFromLittleEndian<qint32>(r.constData());
    } else {
        bool ok = false;
        block = r.trimmed().toLongLong(&ok);
        if (!ok)
            block = 0;
    }
    if (block <= 0 || !m_memo.isOpen())
        return {};
    auto& memoFile = const_cast<QFile&>(m_memo);
    if (!memoFile.seek(block * m_memoBlock))
        return {};
    QByteArray data;
    if (m_foxMemo) {
        const QByteArray bh = memoFile.read(8);
        if (bh.size() < 8)
            return {};
        const quint32 len = qFromBigEndian<quint32>(bh.constData() + 4);
        data = memoFile.read(qMin<qint64>(len, memoFile.size()));
    } else {
        QByteArray first = memoFile.read(8);
        if (first.size() == 8 && uchar(first[0]) == 0xFF && uchar(first[1]) == 0xFF &&
            first[2] == 0x08 && first[3] == 0x00) {
            const quint32 len = qFromLittleEndian<quint32>(first.constData() + 4);
            data = memoFile.read(len > 8 ? qMin<qint64>(len - 8, memoFile.size()) : 0);
        } else {
            data = first;
            while (!memoFile.atEnd() && !data.contains("\x1A")) {
                const QByteArray more = memoFile.read(m_memoBlock);
                if (more.isEmpty())
                    break;
                data += more;
            }
            const int end = data.indexOf('\x1A');
            if (end >= 0)
                data.truncate(end);
        }
    }
    // Memo text keeps its line breaks; only trailing NULs and blanks go.
    while (!data.isEmpty() && (data.back() == '\0' || data.back() == ' '))
        data.chop(1);
    return m_decode(data);
}

tbl::Value DbfReader::value(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw tbl::Error(tbl::Error::Kind::NotFound, QStringLiteral("no field %1").arg(name));
    if (m_record.isEmpty())
        return {};
    const FieldInfo& f = m_fields[i];
    const QByteArray r = raw(f);
    switch (f.type) {
    case 'C': {
        QByteArray t = r;
        while (!t.isEmpty() && (t.back() == ' ' || t.back() == '\0'))
            t.chop(1);
        return m_decode(t);
    }
    case 'N':
    case 'F': {
        const auto d = tbl::Decimal::parse(QString::fromLatin1(r));
        return d ? *d : tbl::Decimal();
    }
    case 'D': {
        const QDate d = QDate::fromString(QString::fromLatin1(r), QStringLiteral("yyyyMMdd"));
        return d;
    }
    case 'L':
        return r.size() > 0 && (r[0] == 'T' || r[0] == 't' || r[0] == 'Y' || r[0] == 'y');
    case 'I':
        return tbl::Decimal(qint64(qFromLittleEndian<qint32>(r.constData())));
    case 'Y':
        return tbl::Decimal::fromRaw(qFromLittleEndian<qint64>(r.constData()));
    case 'B': {
        if (f.length != 8)
            return memo(f);
        double v = 0;
        std::memcpy(&v, r.constData(), sizeof v);
        const auto d = tbl::Decimal::parse(QString::number(v, 'f', 4));
        return d ? *d : tbl::Decimal();
    }
    case 'T':
        return fromJulian(qFromLittleEndian<qint32>(r.constData()));
    case 'M':
        return memo(f);
    default:
        return {};
    }
}

QDateTime DbfReader::dateTime(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0 || m_record.isEmpty() || m_fields[i].type != 'T')
        return {};
    const QByteArray r = raw(m_fields[i]);
    const QDate d = fromJulian(qFromLittleEndian<qint32>(r.constData()));
    const qint32 ms = qFromLittleEndian<qint32>(r.constData() + 4);
    return d.isValid() ? QDateTime(d, QTime::fromMSecsSinceStartOfDay(ms)) : QDateTime();
}

} // namespace xbase
