/*
 * Writes a flat list of cells as one worksheet through libxlsxwriter, stopping at the first
 * failing cell, and reports the outcome as a bool with a message in *error.
 */
#include "statements/export/xlsx/sheetwriter.h"

#include <xlsxwriter.h>

using statements::xlsx::Cell;

extern "C" Q_DECL_EXPORT bool bsz_xlsx_write(const char* path, const std::vector<Cell>* cells,
                                             int columns, QString* error)
{
    lxw_workbook* book = workbook_new(path);
    if (!book) {
        *error = QStringLiteral("the workbook could not be started");
        return false;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_error status = sheet ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
    for (size_t i = 0; i < cells->size() && status == LXW_NO_ERROR; ++i) {
        const Cell& cell = (*cells)[i];
        // With 3 columns, cell 7 lands in row 2, column 1, both counted from 0; columns must be
        // above 0 for the division.
        const auto row = lxw_row_t(i / size_t(columns));
        const auto column = lxw_col_t(i % size_t(columns));
        if (cell.kind == Cell::Kind::Number)
            status = worksheet_write_number(sheet, row, column, cell.number, nullptr);
        else if (cell.kind == Cell::Kind::Text)
            status = worksheet_write_string(sheet, row, column, cell.text.constData(), nullptr);
    }
    // Closing writes the file and frees the book, so it runs after a failed cell too; the first
    // error is the one reported.
    const lxw_error closed = workbook_close(book);
    if (status == LXW_NO_ERROR)
        status = closed;
    if (status != LXW_NO_ERROR) {
        *error = QString::fromUtf8(lxw_strerror(status));
        return false;
    }
    return true;
}
