#pragma once

// The columns of the chapter 34 and 35 tables: text columns cut to their width, rules and
// dates, on top of the text kit's amounts and names broken over lines.

#include "chapters/frame/textkit.h"
#include "platform/table/decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace chapters::cols {

using namespace textkit;

/// Has the table a row that is not deleted (the pointer ends on the first)?
bool hasRows(tbl::WorkArea& a);

/// `n` copies of `c`.
QString repeat(QChar c, int n);
/// A date as "2023.12.31." (11 characters), blanks for an empty date.
QString dotDate(const QDate& d);
/// A date as "2023.12.31" (10 characters); an empty date keeps its two dots ("    .  .  ").
QString dotDate10(const QDate& d);

} // namespace chapters::cols
