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
//     prepare(area(u"befmozg"_s), s);                 // its rows only, 'I001' when none
//     RangeResult r = takeRange(db, area(u"befmozg"_s), s, accounts, from, to);
//     removeEmptyRows(db, area(u"befmozg"_s), s);    // leaving the page
//     rebuildSummary(area, Summary::Intangible);      // imo, as the chapter prints it

#include "ledger/amount.h"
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

/// Refused when a schedule already holds its last running number.
inline constexpr char kScheduleFull[] = "A táblázatba nem vehető fel több sor!";
/// Its second line.
inline constexpr char kScheduleFullDetail[] = "Egy táblázatnak legfeljebb 999 sora lehet.";

/// Which accounts of a range a schedule takes (equal bounds take the one account whatever
/// its number).
enum class RangeRule
{
    SkipNines, ///< gross and financial assets: accounts ending in 9 (their depreciation) are not
    OnlyNines, ///< depreciation: only the accounts ending in 9
    Any,       ///< subordinated assets: the number decides nothing
};

/// One bindable column of a schedule: its field, the cell code's suffix, the rule's mode and
/// the side its account counts with.
struct BoundColumn
{
    QString field;
    QString suffix;
    QString te;
    QString tk;
};

/// A schedule of the screen: a movement table's rows of one letter, or the list of
/// subordinated assets.
struct Schedule
{
    QString table;
    QString prefix; ///< the row key's start: the movement letter, or "15"
    QString nameField;
    int nameWidth = 40;
    std::vector<BoundColumn> columns;
    RangeRule range = RangeRule::SkipNines;
    bool keepCase = false; ///< a taken account's name stays as the ledger holds it
    bool fullTest = true;  ///< leaving removes named rows whose amounts are all zero too
    bool movement = true;  ///< a movement row: four amounts and the closing

    QChar letter() const { return prefix.front(); }
    /// The table holds other schedules' rows too (by their letter).
    bool shared() const { return table == u"befmozg" || table == u"befmozgk"; }
};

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
/// The sum of `field` over the schedule's rows (the subordinated assets' `osszeg`).
tbl::Decimal fieldTotal(tbl::WorkArea& area, const Schedule& s, const QString& field);
/// The column totals over every row of an unkeyed table (`imo`, `teo`; `erth` with its own
/// four fields mapped to opening, increase, decrease and closing).
Totals tableTotals(tbl::WorkArea& area);

/// Sets the closing of the area's current movement row from its four amounts.
void setClosing(tbl::WorkArea& area);

/// Filters a shared table to the schedule's letter, gives a schedule without rows its first
/// row (key prefix + "001") and goes to the first row.
void prepare(tbl::WorkArea& area, const Schedule& s);

/// The key of the row after the schedule's highest running number; none when that is 999.
std::optional<QString> nextKey(tbl::WorkArea& area, const Schedule& s);
/// Appends a row with the next key and goes to it; false (nothing appended) when the
/// schedule is full.
bool appendRow(tbl::WorkArea& area, const Schedule& s);

// The functions below that walk a shared table's rows leave it filtered to the schedule's
// letter, as the page in front has it.

/// Removes the rows a page leaves behind: a blank name, or (full test) four zero amounts.
/// The take-over rules of every removed row go at once. Returns the removed keys.
QStringList removeEmptyRows(const std::shared_ptr<tbl::Database>& db, tbl::WorkArea& area,
                            const Schedule& s);
/// Drops the rules of the schedule whose row no longer exists (other letters, the list
/// tables and the fixed codes untouched). Returns the row keys whose rules went.
QStringList cleanRules(const std::shared_ptr<tbl::Database>& db, const Schedule& s);
/// "Összes sor törlése": every row of the schedule and every rule of its letter go, and one
/// empty first row is appended (the current row).
void clearSchedule(const std::shared_ptr<tbl::Database>& db, tbl::WorkArea& area,
                   const Schedule& s);

/// A ledger account's name as a row takes it: cut to the name's width and, unless the
/// schedule keeps the case, lower case after its first character.
QString rowName(const Schedule& s, const QString& foknev);
/// The account has nothing for the schedule: every bound column's amount is zero.
bool isZeroFor(const Schedule& s, const ledger::Account& account);
/// Binds the area's current row to `account`: each bound column gets a fresh rule of that
/// one account, switched on, and its amount; then the closing. The name is not touched.
void bindAccount(const std::shared_ptr<tbl::Database>& db, tbl::WorkArea& area, const Schedule& s,
                 const ledger::Account& account);

/// What the range take-over did.
struct RangeResult
{
    enum class Outcome
    {
        Taken,      ///< `rows` rows filled (possibly none, for a range)
        NoAccounts, ///< the trial balance is empty
        EmptyFrom,  ///< the lower bound is blank
        EmptyTo,    ///< the upper bound is blank
        NotFound,   ///< one account, not in the trial balance
        Zero,       ///< one account with nothing to take
        Full,       ///< the schedule reached its last running number (`rows` taken before)
    };
    Outcome outcome = Outcome::Taken;
    int rows = 0;
    bool single = false; ///< equal bounds: one account
    qint64 lastRow = 0;  ///< the record of the last row filled
};
/// The range take-over: every eligible account from `from` up to `to` (equal bounds: that
/// one account) fills a row, the last row when its name is blank, else a new one, each
/// named after and bound to its account.
RangeResult takeRange(const std::shared_ptr<tbl::Database>& db, tbl::WorkArea& area,
                      const Schedule& s, const std::vector<ledger::Account>& accounts,
                      const QString& from, const QString& to);
/// The message of a refused range take-over: first and second line.
std::pair<QString, QString> rangeMessage(RangeResult::Outcome outcome);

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
