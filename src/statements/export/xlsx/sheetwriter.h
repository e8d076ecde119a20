#pragma once

// The entry point of the module bsz_xlsx, which writes one worksheet as an .xlsx workbook.
// It is a module of its own so that the spreadsheet writer's libraries are loaded only
// when the program first exports.

#include <QByteArray>
#include <QString>
#include <vector>

namespace statements::xlsx {

struct Cell
{
    enum class Kind
    {
        Empty,
        Text,
        Number,
    };
    Kind kind = Kind::Empty;
    QByteArray text; ///< UTF-8
    double number = 0;
};

/// Writes `cells` (row after row, `columns` to a row) to the workbook `path` (its
/// encoded name). False and `*error` when it could not.
using WriteSheet = bool (*)(const char* path, const std::vector<Cell>* cells, int columns,
                            QString* error);
inline constexpr const char* kModule = "xlsx";
inline constexpr const char* kEntryPoint = "bsz_xlsx_write";

} // namespace statements::xlsx
