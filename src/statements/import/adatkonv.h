#pragma once

// The conversion of one imported spreadsheet cell into a text, a number or a date, as
// every spreadsheet import of the program reads its cells. Pure: the flag of a number that
// cannot be read comes back with the value.

#include "platform/table/value.h"

#include <QString>
#include <variant>

namespace statements {

/// A cell as a spreadsheet reader delivers it: nothing, a text or a number (a date cell
/// comes as its day number).
using ImportCell = std::variant<std::monostate, QString, double>;

struct Converted
{
    tbl::Value value;
    /// A number that cannot be read ("1.234.567", "1.234"): the value is 0.
    bool bad = false;
};

/// The day 0 of the day numbers: 1899.12.30.
QDate dayZero();

/// `adatkonv`: `kind` 'C' text, 'N' number with `decimals` places (0..4), 'D' date.
///  - 'C': a number becomes the text of its value rounded to a whole number; a text comes
///    back trimmed.
///  - 'N': a number is rounded; a text is read from its start ("," is the decimal
///    separator, reading stops at the first character that cannot continue the number, a
///    text that begins with no number is 0). A text in which a "." is followed by a digit
///    is flagged bad (0), as a grouped number must not be read as its first group; only a
///    date text "yyyy.mm.dd" is read, as its day number.
///  - 'D': a number is a day number; a text below 2050 is a date "yyyy.mm.dd" (else the
///    empty date), a text of 2050 or more a day number.
/// Rounding is half away from zero.
Converted adatkonv(const ImportCell& cell, QChar kind, int decimals = 0);

/// A text read as a number from its start, as 'N' reads it (no flag, no rounding).
tbl::Decimal leadingNumber(const QString& text);

} // namespace statements
