#pragma once

// The statements' spreadsheet export: the print cursor's columns that the
// export carries, written as an .xlsx worksheet.

#include "statements/export/keszit.h"

#include <QStringList>

namespace statements {

enum class ExportOf
{
    Balance,
    Income,
    Cash,
};

/// The columns of the export, in order: the row number (the income
/// statement's row code next), the name in the language (the cash flow's
/// always in Hungarian), then the current year or the previous year,
/// modifications and current year (the cash flow: its sign, previous and current year).
QStringList exportColumns(ExportOf what, const PrintOptions& options);

/// Can workbooks be written: the spreadsheet writer's module loads (on the first call).
/// false and `error`, in words for the user, when it does not.
bool xlsxWriterAvailable(QString* error = nullptr);

/// Writes the columns of `exportColumns` of every row of `cursor` to `path`:
/// a first row with the column names, then one row per data row; numbers as
/// numbers. Written under a temporary name and renamed over an existing
/// file at the end. false (and `error`) when the file cannot be written.
bool exportXlsx(const tbl::Cursor& cursor, ExportOf what, const PrintOptions& options,
                const QString& path, QString* error = nullptr);

} // namespace statements
