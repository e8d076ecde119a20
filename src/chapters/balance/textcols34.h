#pragma once

// The columns of the chapter 34 and 35 tables: rows of a name broken over lines and their
// cells, text columns cut to their width, rules and dates, on top of the text kit's amounts
// and names broken over lines.

#include "chapters/frame/textkit.h"
#include "platform/table/decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace chapters::cols {

using namespace textkit;

/// Has the table a row that is not deleted (the pointer ends on the first)?
bool hasRows(tbl::WorkArea& a);

/// A table row's lines: its name, already broken into `names`, in a column of `width` after
/// `indent` blanks, then the cells `cells` adds (amounts by the kit's row rule).
QString namedRow(const QStringList& names, int width, const std::function<void(Row&)>& cells,
                 int indent = 0);

/// `n` copies of `c`.
QString repeat(QChar c, int n);
/// A date as "2023.12.31." (11 characters), blanks for an empty date.
QString dotDate(const QDate& d);
/// A date as "2023.12.31" (10 characters); an empty date keeps its two dots ("    .  .  ").
QString dotDate10(const QDate& d);

} // namespace chapters::cols
