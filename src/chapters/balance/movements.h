#pragma once

// Which rows of an asset movement schedule are shown, in the printed notes and in the RTF
// document alike.

#include "platform/table/decimal.h"

#include <QString>

namespace chapters {

/// Whether a schedule row moves: its opening, increase, decrease or reclassification is
/// not zero (`amountOf` gives a field's amount). A row whose only movement is a
/// reclassification moves, so that the closing total is the sum of the rows shown.
template <class AmountOf> bool moves(AmountOf&& amountOf)
{
    for (const char16_t* f : {u"bnyit", u"bnov", u"bcsok", u"bat"})
        if (!tbl::Decimal(amountOf(QString::fromUtf16(f))).isZero())
            return true;
    return false;
}

} // namespace chapters
