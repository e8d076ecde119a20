#pragma once

// The statements' print cursors: which rows and columns of a statement table
// a print or an export takes, by the rows and years options.

#include "platform/table/workarea.h"

#include <QString>

namespace statements {

/// The print options of a statement screen (and their copies the layouts read).
struct PrintOptions
{
    int nyelv = 1; ///< 1 Hungarian, 2 English, 3 German
    int sorok = 1; ///< 1 every non-empty row, 2 main rows only, 3 every row
    int evek = 2;  ///< 1 current year only, 2 previous year, modifications, current year
};

/// What the layouts are given besides their rows (`pnyelv`, `psorok`, `pevek`, `pmodos`).
struct PrintGlobals
{
    int pnyelv = 1;
    int psorok = 1;
    int pevek = 2;
    bool pmodos = false;
};

/// Who builds the cursor: the statement screens' `keszit`, or the print
/// dialog's and the print-settings form's `keszitm` / `keszite`, whose
/// balance sheets A and B carry neither `mszam` nor `sznev` and whose
/// income statements by nature or function carry no `eszam`.
enum class CursorFor
{
    Screen,
    PrintDialog,
};

/// Is a statement row printed? Level '1' is a detail row; every other level
/// a main row, subtotal or total.
///  rows 1: every main row, and the detail rows with a current-year amount
///          (years 2: with any of the previous-year, modification and current-year amounts);
///  rows 2: the main rows only;
///  rows 3: every row.
bool keszitSelects(const QString& level, tbl::Decimal elozo, tbl::Decimal mod, tbl::Decimal targyev,
                   int sorok, int evek);

/// The balance-sheet print cursor `merl` from the open table of version
/// 'A', 'B' or 'M' (`merlega`, `merlegb`, `merlegm`): rows in ascending
/// `mkod`; columns `tip`, `mszint`, `szam`, `mszam`, `sznev`, `csop1`,
/// `csop2`, `mnev`, `mnev2`, `mnev3`, `elozo`, `mod`, `targyev`, where
/// `sznev` is `szam` trimmed, a blank and `mnev`, and `mszam` and `sznev`
/// are present only as the version and options ask. The table's order and
/// row pointer are kept.
tbl::Cursor keszitMerl(tbl::WorkArea& table, const QString& version, const PrintOptions& options,
                       CursorFor who = CursorFor::Screen);

/// The income-statement print cursor `eredm` from the open table of version
/// 'O', 'F' or 'M' (`eredmko`, `eredmkf`, `eredmkm`): rows in ascending
/// `ekod`; columns `tip`, `eszint`, `szam`, `eszam`, `ernev`, `mnev2`,
/// `mnev3`, `elozo`, `mod`, `targyev` (no `eszam` for the print dialog's O and F).
tbl::Cursor keszitEredm(tbl::WorkArea& table, const QString& version, const PrintOptions& options,
                        CursorFor who = CursorFor::Screen);

/// The cash flow's print data: every row in ascending `ckod`, every column.
tbl::Cursor keszitCash(tbl::WorkArea& table);

/// `pmodos`: a row of the cursor holds a non-zero modification.
bool hasModifications(const tbl::Cursor& cursor);

/// The globals a statement print sets from its options and cursor.
PrintGlobals printGlobals(const PrintOptions& options, const tbl::Cursor& cursor);

} // namespace statements
