#include "platform/sheet/sheet.h"

#include <QDate>
#include <QFile>
#include <QTime>
#include <freexl.h>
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
    const QByteArray native = QFile::encodeName(path);
    const void* handle = nullptr;
    const int rc = freexl_open(native.constData(), &handle);
    book.m_handle = handle; // closed by the destructor, on failure too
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
        if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &name) != FREEXL_OK) {
            book.m_error = Error::Damaged;
            return book;
        }
        book.m_names << QString::fromUtf8(name ? name : "");
    }
    return book;
}

Workbook::Workbook(Workbook&& o) noexcept
    : m_handle(std::exchange(o.m_handle, nullptr)), m_error(o.m_error), m_lastError(o.m_lastError),
      m_biff(o.m_biff), m_names(std::move(o.m_names))
{
}

Workbook& Workbook::operator=(Workbook&& o) noexcept
{
    if (this != &o) {
        if (m_handle)
            freexl_close(m_handle);
        m_handle = std::exchange(o.m_handle, nullptr);
        m_error = o.m_error;
        m_lastError = o.m_lastError;
        m_biff = o.m_biff;
        m_names = std::move(o.m_names);
    }
    return *this;
}

Workbook::~Workbook()
{
    if (m_handle)
        freexl_close(m_handle);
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
    if (index < 0 || index >= sheetCount()) {
        m_lastError = Error::NoSheet;
        return std::nullopt;
    }
    int rc = freexl_select_active_worksheet(m_handle, static_cast<unsigned short>(index));
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (rc == FREEXL_OK)
        rc = freexl_worksheet_dimensions(m_handle, &rows, &columns);
    if (rc != FREEXL_OK) {
        m_lastError = errorOf(rc);
        return std::nullopt;
    }
    Sheet s;
    s.m_name = m_names[index];
    s.m_rows = int(rows);
    s.m_columns = int(columns);
    s.m_cells.resize(std::size_t(rows) * columns);
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue v;
            rc = freexl_get_cell_value(m_handle, r, c, &v);
            if (rc != FREEXL_OK) {
                m_lastError = errorOf(rc);
                return std::nullopt;
            }
            s.m_cells[std::size_t(r) * columns + c] = cellOf(v);
        }
    }
    return s;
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
