#pragma once

// Read-only access to .xls workbooks: the BIFF5 (Excel 5.0/95) and BIFF8
// (Excel 97-2003) formats, read through freexl. The whole workbook is read
// into memory when it is opened, so sheets and cells are plain values.
//
//     sheet::Workbook book = sheet::Workbook::open(path);
//     if (!book.ok())
//         return book.error();           // sheet::Error::NotFound, ::BadFormat ...
//     std::optional<sheet::Sheet> s = book.sheet(0);   // or book.sheet(u"Munka1"_s)
//     for (int r = 1; r < s->rowCount(); ++r) {
//         const sheet::Cell c = s->cell(r, 2);        // row 2, column C (0-based)
//         if (c.isNumber()) ... c.number ...
//         if (c.isText())   ... c.text ...
//         if (c.isDate())   ... c.number ...          // day serial from 1899-12-30
//     }

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace sheet {

/// Why a workbook or a worksheet could not be read.
enum class Error
{
    None,
    NotFound,  ///< no such file, or it cannot be opened for reading
    BadFormat, ///< not an .xls workbook (not a compound file, or one without a workbook)
    Damaged,   ///< an .xls workbook whose structure is broken
    Encrypted, ///< a password-protected workbook
    NoSheet,   ///< the asked worksheet does not exist
};

/// One cell as the sheet stores it.
struct Cell
{
    enum class Kind
    {
        Empty,  ///< no cell, or a blank formatted cell
        Text,   ///< `text` holds it (UTF-8 decoded, as stored: not trimmed)
        Number, ///< `number` holds it
        Date,   ///< a number formatted as a date or time: `number` is the day serial
                ///< counted from 1899-12-30 (the time of day as its fraction)
    };
    Kind kind = Kind::Empty;
    QString text;
    double number = 0;

    bool isEmpty() const { return kind == Kind::Empty; }
    bool isText() const { return kind == Kind::Text; }
    bool isNumber() const { return kind == Kind::Number; }
    bool isDate() const { return kind == Kind::Date; }
};

/// One worksheet, read whole. Rows and columns count from 0 (row 0 is the
/// sheet's row 1, column 0 is column A).
class Sheet
{
public:
    const QString& name() const { return m_name; }
    /// Rows up to the last one the sheet uses.
    int rowCount() const { return m_rows; }
    /// Columns up to the last one the sheet uses (A is 1).
    int columnCount() const { return m_columns; }
    /// The cell; outside the used range an empty cell.
    Cell cell(int row, int column) const;

private:
    friend struct WorkbookReader;
    QString m_name;
    int m_rows = 0;
    int m_columns = 0;
    /// The cells that are not empty, by their place (row * columns + column), in order.
    std::vector<std::pair<qint64, Cell>> m_cells;
};

/// A read .xls workbook: every worksheet is read when the file is opened.
/// The file is parsed in a child process, so that a damaged or crafted file
/// that the parser cannot survive is reported as Error::Damaged rather than
/// taking the program down.
class Workbook
{
public:
    /// Opens and reads `path`. Never throws: a failure is kept in error().
    static Workbook open(const QString& path);

    bool ok() const { return m_error == Error::None; }
    Error error() const { return m_error; }

    /// 5 for Excel 5.0/95, 8 for Excel 97-2003 (0 when not open).
    int biffVersion() const { return m_biff; }
    int sheetCount() const { return int(m_names.size()); }
    /// The worksheets' names in workbook order.
    const QStringList& sheetNames() const { return m_names; }
    /// Index of the worksheet named `name` (compared ignoring case), -1 when none.
    int sheetIndex(const QString& name) const;

    /// The worksheet at `index` (0 is the first); nothing when it does not
    /// exist or could not be read (`lastError()` says which).
    std::optional<Sheet> sheet(int index);
    std::optional<Sheet> sheet(const QString& name);
    /// What the last sheet() failed with (Error::None after a success).
    Error lastError() const { return m_lastError; }

private:
    friend struct WorkbookReader;
    Error m_error = Error::None;
    Error m_lastError = Error::None;
    int m_biff = 0;
    QStringList m_names;
    std::vector<Sheet> m_sheets;      ///< by index
    std::vector<Error> m_sheetErrors; ///< by index: why a sheet could not be read
};

/// A 97-2003 workbook (the compound file's bytes) mended where freexl refuses a sound file,
/// every other byte where it was: a shared-string table's empty strings left out (the
/// cells holding one blank), and an Excel 5.0/95 stream's code page 1200 read as 1250.
/// What Workbook::open() reads when freexl refuses the file as it is. Nothing when there
/// is nothing to mend or the file's structure cannot be followed.
std::optional<QByteArray> mendedWorkbook(QByteArray file);

/// The column's letters as the spreadsheet shows them: 0 "A", 25 "Z", 26 "AA".
QString columnLetters(int column);

} // namespace sheet
