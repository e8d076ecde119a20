#pragma once

// The spreadsheet import of a statement: a sheet of fixed layout whose column A names the
// statement row (by name, by item code or row number, or by number and name) and whose
// further columns hold the amounts. The whole sheet is read and checked before anything
// is written.

#include "statements/import/adatkonv.h"
#include "statements/import/importcore.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace statements {

/// How column A identifies the statement rows (the answer of the layout dialog).
enum class IdMode
{
    Name = 1,       ///< the row's name (some versions: or its second name)
    Code = 2,       ///< the row's item code (the balance sheets A and B: or its row number)
    NumberName = 3, ///< the printed number, a blank and the name
};

/// The file the import of `kind` reads ("eredmk_o.xls"); "" for the cash flow.
QString sheetFileName(Kind kind);
/// The columns the sheet must fill: A-D, or A-C for the micro versions.
int sheetColumns(Kind kind);

/// One data row of the sheet: its cells from column A on.
struct SheetLine
{
    int sheetRow = 0; ///< 1-based, as the spreadsheet numbers it
    std::array<ImportCell, 4> cells;
};

/// Something the user is told while the sheet is read, in the order of its rows.
struct SheetNote
{
    enum class What
    {
        BadCell,   ///< the first unreadable number of an amount column (`column`: 1 B .. 3 D)
        Unmatched, ///< an identification that names no statement row (`text`)
    };
    What what;
    int column = 0;
    QString text;
};

struct SheetRead
{
    std::vector<SheetNote> notes;
    /// The first amount that does not fit (the sheet row), where the reading stopped.
    std::optional<int> outOfRangeRow;
    /// Some sheet row names a statement row (with an amount or without).
    bool anyRow = false;
    ImportPlan plan;
};

/// Reads the data rows (the title row already dropped) for the statement `kind`. The
/// n-th sheet row whose identification names several statement rows goes to the n-th of
/// them (a later row beyond the last replaces it); rows above the input levels are passed
/// over; a row without an identification or without an amount is skipped.
SheetRead readSheetLines(Kind kind, IdMode mode, const std::vector<SheetLine>& lines,
                         const std::vector<ImportRow>& rows);

/// The statement rows that `id` (converted and normalised) names in `mode`, in display
/// order.
std::vector<size_t> sheetMatches(Kind kind, IdMode mode, const QString& id,
                                 const std::vector<ImportRow>& rows);

} // namespace statements
