#pragma once

#include "platform/table/decimal.h"

#include <QString>
#include <optional>

namespace text {

/// Written after an amount where the currency is named: "1.234 Ft".
inline constexpr char16_t kCurrencySuffix[] = u" Ft";

enum class Grouping
{
    None,      ///< "1234567,89": inside running sentences
    Thousands, ///< "1.234.567,89": table columns and amount boxes
};

/// The value rounded half away from zero to `decimals` places (0..4) with a
/// decimal comma and, when grouped, "." between groups of three digits;
/// "-" directly before the first digit. A value that rounds to zero has no sign.
QString formatNumber(tbl::Decimal value, int decimals = 0, Grouping grouping = Grouping::Thousands);

/// formatNumber right-aligned in exactly `width` characters. A value that does
/// not fit is shown as `width` asterisks, never with digits cut off.
QString formatAmount(tbl::Decimal value, int width, int decimals = 0,
                     Grouping grouping = Grouping::Thousands);

/// The column form of an amount: whole, grouped, right-aligned in `mhossz`
/// characters ("    -1.234.567" for width 13 has three blanks).
QString deci(tbl::Decimal mit, int mhossz);

/// Reads a typed amount: blanks around it, an optional sign, digits optionally
/// grouped in threes by ".", blanks or no-break spaces, and a decimal comma
/// ("1.234.567", "-12", "1 234,5"). A "." is only ever a group separator, so
/// "12.5" is refused rather than guessed. An empty text is zero. More than
/// four decimals are rounded half away from zero. nullopt for anything else,
/// including values beyond the range of tbl::Decimal.
std::optional<tbl::Decimal> parseAmount(const QString& typed);

} // namespace text
