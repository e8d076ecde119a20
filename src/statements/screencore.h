#pragma once

// What the three statement screens show, as data: the row looks by level, the captions,
// how zero is shown, which field names a row.

#include "statements/export/keszitcore.h"
#include "statements/statementcore.h"

#include <QString>

namespace statements {

/// How a grid line looks, by its level.
struct RowLook
{
    bool darkRed = false; ///< text RGB(128,0,0), else black
    bool yellow = false;  ///< background RGB(255,255,128), else white
    bool bold = false;
};
RowLook rowLook(Kind kind, const QString& level);

/// A zero amount shows as an empty cell (the income statements) or as "0".
bool blankZero(Kind kind);
/// The field with the row's Hungarian name.
QString nameField(Kind kind);
/// The header of the name column.
QString nameHeader(Kind kind);
/// The window caption for the client's name `vnev`.
QString windowCaption(Kind kind, const QString& vnev);

/// The statement that the print panel of the screen of `kind` prints.
Printed printedOf(Kind kind);
/// The version letter of `kind` as the register names it ('A', 'B', 'M', 'O', 'F');
/// empty for the cash flow, which has one version.
QString versionLetter(Kind kind);

} // namespace statements
