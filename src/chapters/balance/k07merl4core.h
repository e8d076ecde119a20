#pragma once

// `k07merl4` without widgets: its four keyed lists (tied-up reserve, the two tax-base lists,
// the temporary items) as schedules of the balance-sheet screens' list rules, the closing
// amount of its movement tables, the reserve's check against the balance sheet,
// and the closing clean-up of every list it holds.
//
//     const Schedule& s = equityList(u"lekot"_s);    // keys "73001" ..., bound credit-based
//     setMovementClosing(area(u"ebea"_s));             // zar = nyit + no - csok
//     if (auto m = reserveMismatch(2, total, line59)) uzen2(m->first, m->second);

#include "chapters/balance/k04merl1core.h"
#include "platform/table/decimal.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace balance {

/// The keyed lists: `lekot` (73), `adocsok` (74), `adonov` (75), `atmenet` (76).
const QStringList& equityLists();
/// The schedule of one of them: its key prefix, its name and its one bound amount, with the
/// side a named account counts on (credit for the reserve and the temporary items, debit for
/// the tax-base lists, which keep the absolute value).
const Schedule& equityList(const QString& table);

/// The movement tables of pages 1, 6 and 7 (opening, increase, decrease, closing).
const QStringList& movementTables();

/// Sets the closing of the area's current row: opening + increase - decrease.
void setMovementClosing(tbl::WorkArea& area);

/// The warning when the reserve answered 2 itemises another total than the balance sheet's
/// line: its two lines; none when they agree or the answer is not 2.
std::optional<std::pair<QString, QString>> reserveMismatch(int lekott, tbl::Decimal total,
                                                           tbl::Decimal line59);

/// The closing clean-up, once the chapter is rebuilt: every list loses its rows without a
/// name (the keyed ones with their rules, and the rules of rows removed earlier) and is
/// packed. `area` gives the open work areas by alias.
void cleanUpLists(const std::shared_ptr<tbl::Database>& db,
                  const std::function<tbl::WorkArea&(const QString&)>& area);

} // namespace balance
