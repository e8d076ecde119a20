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
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace sheet {

namespace {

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

const QDate& serialBase()
{
    static const QDate base(1899, 12, 30);
    return base;
}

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

} // namespace

Cell Sheet::cell(int row, int column) const
{
    if (row < 0 || column < 0 || row >= m_rows || column >= m_columns)
        return {};
    return m_cells[std::size_t(row) * std::size_t(m_columns) + std::size_t(column)];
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
        std::vector<Cell> cells(std::size_t(rows) * columns);
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue v;
                rc = freexl_get_cell_value(handle, r, c, &v);
                if (rc != FREEXL_OK)
                    return errorOf(rc);
                cells[std::size_t(r) * columns + c] = cellOf(v);
            }
        }
        s.m_rows = int(rows);
        s.m_columns = int(columns);
        s.m_cells = std::move(cells);
        return Error::None;
    }

    static QByteArray serialize(const Workbook& b)
    {
        QByteArray out;
        QDataStream d(&out, QIODevice::WriteOnly);
        d << qint32(b.m_error) << qint32(b.m_biff) << b.m_names;
        d << quint32(b.m_sheets.size());
        for (std::size_t i = 0; i < b.m_sheets.size(); ++i) {
            const Sheet& s = b.m_sheets[i];
            d << qint32(b.m_sheetErrors[i]) << qint32(s.m_rows) << qint32(s.m_columns);
            for (const Cell& c : s.m_cells) {
                d << quint8(c.kind);
                if (c.kind == Cell::Kind::Text)
                    d << c.text;
                else if (c.kind != Cell::Kind::Empty)
                    d << c.number;
            }
        }
        return out;
    }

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
            d >> sheetError >> rows >> columns;
            if (d.status() != QDataStream::Ok || rows < 0 || columns < 0)
                return std::nullopt;
            const qint64 cells = qint64(rows) * columns;
            if (cells > bytes.size()) // every cell takes a byte at least
                return std::nullopt;
            s.m_rows = rows;
            s.m_columns = columns;
            s.m_cells.resize(std::size_t(cells));
            for (Cell& c : s.m_cells) {
                quint8 kind = 0;
                d >> kind;
                c.kind = Cell::Kind(kind);
                if (c.kind == Cell::Kind::Text)
                    d >> c.text;
                else if (c.kind != Cell::Kind::Empty)
                    d >> c.number;
            }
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
            const QByteArray out = serialize(parse(native));
            qsizetype done = 0;
            while (done < out.size()) {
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
        QByteArray in;
        const QDeadlineTimer deadline(std::chrono::seconds(60));
        bool timedOut = false;
        char buffer[65536];
        for (;;) {
            pollfd p{fds[0], POLLIN, 0};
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
            if (n <= 0)
                break;
            in.append(buffer, n);
        }
        ::close(fds[0]);
        if (timedOut)
            ::kill(pid, SIGKILL);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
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
    if (file.read(8) != signature) {
        book.m_error = Error::BadFormat;
        return book;
    }
    file.close();
    return WorkbookReader::inChild(QFile::encodeName(path));
}

int Workbook::sheetIndex(const QString& name) const
{
    for (int i = 0; i < m_names.size(); ++i) {
        if (m_names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<Sheet> Workbook::sheet(int index)
{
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
        m_lastError = ok() ? Error::NoSheet : m_error;
        return std::nullopt;
    }
    return sheet(i);
}

QString columnLetters(int column)
{
    QString s;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        s.prepend(QChar(u'A' + (n - 1) % 26));
    return s;
}

} // namespace sheet
