#pragma once

// `k04merl1` without widgets: the movement schedules of the first balance-sheet notes screen
// (gross movements, depreciation by method, financial assets, environmental assets,
// impairments) and its list of subordinated assets, with their totals, the two net summaries,
// the rows a page removes when it is left, and the take-over of ledger accounts into rows.
//
// Every function works on the work areas and values it is given; the take-over rules go
// through ledger/rules.h on the client's database handle.
//
//     const Schedule& s = schedule(u'I');            // page 1's gross intangible schedule
//     ensureFirstRow(area(u"befmozg"_s), s);          // its rows only, 'I001' when none
//     RangeResult r = takeRange(db, area(u"befmozg"_s), s, accounts, from, to);
//     removeBlankRows(db, area(u"befmozg"_s), s);    // leaving the page
//     rebuildSummary(area, Summary::Intangible);      // imo, as the chapter prints it

#include "ledger/boundlist.h"
#include "platform/table/decimal.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tbl {
class Database;
class WorkArea;
} // namespace tbl

namespace balance {

// The schedules are ledger-bound lists: their rows, keys, rules and take-overs are
// ledger/boundlist's.
using Schedule = ledger::BoundList;
using ledger::BoundColumn;
using ledger::RangeResult;
using ledger::RangeRule;
using ledger::setClosing;

/// The schedule of a movement letter (I, T, B, L, M, D, E, J, K, F, G, Y, Z, V, O, P, Q, R).
const Schedule& schedule(QChar letter);
/// The list of subordinated assets (`heszkoz`, keys "15001" ...).
const Schedule& subordinated();

/// Five column totals of a movement schedule.
struct Totals
{
    tbl::Decimal bnyit, bnov, bcsok, bat, bzar;
    bool operator==(const Totals&) const = default;
};

/// The column totals of the schedule's rows (whatever filter the area has).
Totals totals(tbl::WorkArea& area, const Schedule& s);

/// The net summary schedules.
enum class Summary
{
    Intangible, ///< `imo`: gross I, then the intangible depreciation tables
    Tangible,   ///< `teo`: gross T, then the tangible ones
};
/// Rebuilds `imo` or `teo` from the gross schedule and every depreciation method answered 2
/// whose opening, increase, decrease or fourth total is not zero (its totals turned).
/// `area` gives the open work areas by alias (`merlk`, `befmozg`, the depreciation tables,
/// `imo`, `teo`).
void rebuildSummary(const std::function<tbl::WorkArea&(const QString&)>& area, Summary which);

} // namespace balance
