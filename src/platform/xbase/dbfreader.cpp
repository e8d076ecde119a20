#include "platform/xbase/dbfreader.h"

#include "platform/table/error.h"
#include "platform/text/codepage.h"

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

std::optional<int> markedCodePage(int mark)
{
    switch (mark) {
    case 0x01:
        return 437;
    case 0x02:
        return 850;
    case 0x03:
    case 0x57:
    case 0x58:
        return 1252;
    case 0x1F:
    case 0x22:
    case 0x64:
        return 852;
    case 0x26:
    case 0x65:
        return 866;
    case 0xC8:
        return 1250;
    case 0xC9:
        return 1251;
    default:
        return std::nullopt;
    }
}

std::optional<Layout> markedLayout(int mark)
{
    switch (markedCodePage(mark).value_or(0)) {
    case 852:
        return Layout::Dos;
    case 1250:
    case 1252: // Windows ANSI counts as the Windows layout, read in 1250
        return Layout::Windows;
    default:
        return std::nullopt;
    }
}

std::optional<CodePageEvidence> codePageEvidence(const QString& path)
{
    // Read as the imports read it, so that the evidence is the reader's own.
    DbfReader r([](const QByteArray&) { return QString(); },
                [](const QByteArray&) { return QString(); }, Layout::Dos);
    if (!r.open(path))
        return std::nullopt;
    return r.codePageEvidence();
}

DbfReader::DbfReader(Decoder decode) : m_decode(std::move(decode)) {}

DbfReader::DbfReader(Decoder dos, Decoder windows, Layout chosen)
    : m_decode(chosen == Layout::Dos ? dos : windows), m_dos(std::move(dos)),
      m_windows(std::move(windows)), m_chosen(chosen)
{
}

DbfReader::~DbfReader() = default;

void DbfReader::close()
{
    m_file.close();
    m_memo.close();
    m_fields.clear();
    m_record.clear();
    m_count = 0;
    m_memoBlock = 512;
    m_memoSize = 0;
    m_foxMemo = false;
    m_cpMark = 0;
    m_evidence = {};
}

namespace {

bool isMemoType(const FieldInfo& f)
{
    return f.type == 'M' || f.type == 'G' || (f.type == 'B' && f.length == 10);
}

/// The width a field of this type must have to be read as such, 0 when any
/// positive width is fine. Binary fields are read at their full width, so a
/// shorter one would read into the next field or past the record.
bool widthFits(const FieldInfo& f)
{
    switch (f.type) {
    case 'D':
    case 'T':
    case 'Y':
        return f.length == 8;
    case 'L':
        return f.length == 1;
    case 'I':
        return f.length == 4;
    case 'B':
        return f.length == 8 || f.length == 10;
    case 'M':
    case 'G':
        return f.length == 4 || f.length == 10;
    default:
        return f.length > 0;
    }
}

} // namespace

bool DbfReader::refuse(const QString& why)
{
    m_error = QStringLiteral("%1: %2").arg(m_file.fileName(), why);
    close();
    m_damaged = true;
    return false;
}

bool DbfReader::open(const QString& path)
{
    close();
    m_error.clear();
    m_damaged = false;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot open %1: %2").arg(path, m_file.errorString());
        return false;
    }
    // Every record is read through what the header says, so the header is
    // checked whole before the first record: a damaged one would otherwise
    // shift values into the wrong fields or read past the record.
    const QByteArray head = m_file.read(32);
    if (head.size() < 32)
        return refuse(QStringLiteral("not an xBase table"));
    const auto* h = reinterpret_cast<const uchar*>(head.constData());
    m_version = h[0];
    m_count = qFromLittleEndian<quint32>(h + 4);
    m_headerLength = qFromLittleEndian<quint16>(h + 8);
    m_recordLength = qFromLittleEndian<quint16>(h + 10);
    m_cpMark = h[29];
    m_evidence.mark = m_cpMark;
    m_evidence.marked = markedLayout(m_cpMark);
    const qint64 size = m_file.size();
    if (m_headerLength < 32 + 32 + 1 || m_recordLength < 2)
        return refuse(QStringLiteral("not an xBase table"));
    if (size < qint64(m_headerLength))
        return refuse(QStringLiteral("header longer than the file"));

    // Field descriptors run from byte 32 up to the 0x0D terminator; what
    // follows it (a container's back-link) is skipped by the header length.
    const QByteArray desc = m_file.read(m_headerLength - 32);
    if (desc.size() != m_headerLength - 32)
        return refuse(QStringLiteral("header cannot be read"));
    int offset = 1;
    int at = 0;
    for (; at + 32 <= desc.size() && uchar(desc[at]) != 0x0D; at += 32) {
        const char* d = desc.constData() + at;
        FieldInfo f;
        f.name = QString::fromLatin1(d, int(qstrnlen(d, 11))).trimmed().toLower();
        f.type = char(std::toupper(uchar(d[11])));
        f.length = uchar(d[16]);
        f.decimals = uchar(d[17]);
        if (f.type == 'C' && m_version != 0x03 && m_version != 0x83 && f.decimals > 0)
            f.length += f.decimals * 256; // FoxPro's long character fields
        if (!widthFits(f))
            return refuse(QStringLiteral("field %1 (%2) has the width %3")
                              .arg(f.name, QChar::fromLatin1(f.type))
                              .arg(f.length));
        f.offset = offset;
        offset += f.length;
        m_fields.push_back(f);
    }
    if (at >= desc.size() || uchar(desc[at]) != 0x0D)
        return refuse(QStringLiteral("field list without its terminator"));
    if (m_fields.isEmpty())
        return refuse(QStringLiteral("no fields"));
    if (offset != m_recordLength)
        return refuse(QStringLiteral("fields of %1 bytes in records of %2")
                          .arg(offset - 1)
                          .arg(m_recordLength - 1));
    if (qint64(m_headerLength) + m_count * m_recordLength > size)
        return refuse(QStringLiteral("%1 records do not fit in the file").arg(m_count));

    bool needsMemo = false;
    for (const FieldInfo& f : m_fields)
        needsMemo = needsMemo || isMemoType(f);
    if (needsMemo && !openMemo(path))
        return false;
    if (m_dos && m_windows) {
        // The letters are judged whatever the mark says: a file marked 852 may hold 1250.
        m_evidence.byText = textLayout();
        m_decode = m_evidence.reading(m_chosen) == Layout::Dos ? m_dos : m_windows;
    }
    return true;
}

std::optional<Layout> DbfReader::textLayout()
{
    // The character fields of the records, up to a few megabytes: a file whose letters
    // show only further on is as rare as a bookkeeping file that large.
    constexpr qint64 kLookedAt = qint64(8) << 20;
    text::CodePageGuess guess;
    const qint64 records = qMin(m_count, qMax<qint64>(1, kLookedAt / m_recordLength));
    if (!m_file.seek(m_headerLength))
        return std::nullopt;
    for (qint64 i = 0; i < records; ++i) {
        const QByteArray record = m_file.read(m_recordLength);
        if (record.size() != m_recordLength)
            break;
        for (const FieldInfo& f : std::as_const(m_fields))
            if (f.type == 'C')
                guess.add(QByteArrayView(record).sliced(f.offset, f.length));
    }
    const std::optional<text::CodePage> page = guess.better();
    if (!page)
        return std::nullopt;
    return *page == text::CodePage::Cp852 ? Layout::Dos : Layout::Windows;
}

bool DbfReader::openMemo(const QString& path)
{
    const QFileInfo fi(path);
    const QString base = fi.completeBaseName();
    if (auto fpt = findFile(fi.absolutePath(), base + QStringLiteral(".fpt"))) {
        m_memo.setFileName(*fpt);
        m_foxMemo = true;
    } else if (auto dbt = findFile(fi.absolutePath(), base + QStringLiteral(".dbt"))) {
        m_memo.setFileName(*dbt);
        m_foxMemo = false;
    } else {
        return refuse(QStringLiteral("memo file missing"));
    }
    if (!m_memo.open(QIODevice::ReadOnly)) {
        refuse(QStringLiteral("memo file cannot be opened: %1").arg(m_memo.errorString()));
        m_damaged = false; // there, but held or forbidden
        return false;
    }
    const QByteArray mh = m_memo.read(32);
    if (m_foxMemo && mh.size() >= 8)
        m_memoBlock = qFromBigEndian<quint16>(mh.constData() + 6);
    else if (!m_foxMemo && mh.size() >= 22 && m_version == 0x8B)
        m_memoBlock = qFromLittleEndian<quint16>(mh.constData() + 20);
    else if (mh.size() < 8)
        return refuse(QStringLiteral("memo file without its header"));
    if (m_memoBlock <= 0)
        m_memoBlock = 512;
    m_memoSize = m_memo.size();
    return true;
}

qint64 DbfReader::memoBlock(const FieldInfo& f) const
{
    const QByteArray r = raw(f);
    if (f.length == 4)
        return qFromLittleEndian<quint32>(r.constData());
    bool ok = false;
    const qint64 block = r.trimmed().toLongLong(&ok);
    return ok ? block : (r.trimmed().isEmpty() ? 0 : -1);
}

bool DbfReader::memoFits(const FieldInfo& f)
{
    const qint64 block = memoBlock(f);
    if (block == 0)
        return true;
    // A pointer into the memo file's header or past its end, or a memo
    // longer than what follows it, belongs to a damaged pair of files.
    if (block < 0 || block > m_memoSize / m_memoBlock)
        return false;
    const qint64 at = block * m_memoBlock;
    const qint64 headerEnd = m_foxMemo ? qMax(512, m_memoBlock) : m_memoBlock;
    if (at < headerEnd || at >= m_memoSize)
        return false;
    if (!m_memo.seek(at))
        return false;
    const QByteArray bh = m_memo.read(8);
    if (m_foxMemo)
        return bh.size() == 8 && qFromBigEndian<quint32>(bh.constData() + 4) <= m_memoSize - at - 8;
    if (bh.size() == 8 && uchar(bh[0]) == 0xFF && uchar(bh[1]) == 0xFF && bh[2] == 0x08 &&
        bh[3] == 0x00) {
        const quint32 len = qFromLittleEndian<quint32>(bh.constData() + 4);
        return len >= 8 && len <= m_memoSize - at;
    }
    return true; // dBase III memo text runs to its 0x1A mark
}

bool DbfReader::read(qint64 index)
{
    m_record.clear();
    if (index < 0 || index >= m_count)
        return false;
    if (!m_file.seek(m_headerLength + index * m_recordLength))
        return false;
    m_record = m_file.read(m_recordLength);
    m_current = index;
    // open() checked that the records fit in the file: one that cannot be read whole, or
    // whose memo lies outside the memo file, belongs to a damaged table.
    if (m_record.size() != m_recordLength) {
        m_record.clear();
        m_damaged = true;
        return false;
    }
    for (const FieldInfo& f : std::as_const(m_fields))
        if (isMemoType(f) && !memoFits(f)) {
            m_record.clear();
            m_damaged = true;
            return false;
        }
    return true;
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
    // read() has checked the pointer and the length against the memo file.
    const qint64 block = memoBlock(f);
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
        const QString t = QString::fromLatin1(r).trimmed();
        if (t.isEmpty())
            return tbl::Decimal();
        // A value beyond the number type, or the asterisks a program writes when a
        // value did not fit, must not pass as 0: the import refuses it instead.
        const auto d = tbl::Decimal::parse(t);
        if (!d)
            throw tbl::Error(tbl::Error::Kind::Invalid,
                             QStringLiteral("unreadable number \"%1\" in field %2, record %3")
                                 .arg(t, f.name)
                                 .arg(m_current + 1));
        return *d;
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
        if (!d)
            throw tbl::Error(tbl::Error::Kind::Invalid,
                             QStringLiteral("unreadable number in field %1, record %2")
                                 .arg(f.name)
                                 .arg(m_current + 1));
        return *d;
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
