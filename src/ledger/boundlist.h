#pragma once

// The rows of a chapter list whose amounts may come from ledger accounts, without widgets. A
// list row has a key `tkod` of the list's prefix and a three-digit running number: "83001"
// in a list table (two-digit table code), "I001" in a movement table (the movement letter,
// also stored in `mod`). Each bindable column of a row has a cell code of that key and its
// suffix: one digit in a list table ("830012"), two in a movement table ("I00101").
//
//     const ledger::BoundList revenue{u"tevbev"_s, u"83"_s, u"K"_s};
//     ledger::ensureFirstRow(area, revenue);          // an empty list gets "83001"
//     ledger::appendRow(area, revenue);               // the highest key present + 1
//     ledger::removeBlankRows(db, area, revenue);     // leaving: nameless rows and their rules
//     ledger::takeRange(db, area, revenue, ledger::readAccounts(*db), from, to);
//     ledger::cleanRules(db, revenue);                // closing: rules of vanished rows
//
// A row that goes takes its rules with it at once (ledger::dropRules), so a later row that
// is given the same key starts without them. The list's rows are read from the database
// (the rows of its letter in a movement table), whatever filter the area has; the functions
// that walk a shared movement table's rows leave the area filtered to the list's letter.

#include "ledger/amount.h"
#include "platform/table/decimal.h"
#include "platform/table/workarea.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ledger {

/// Refused when a list already holds its last running number.
inline constexpr char kListFull[] = "A táblázatba nem vehető fel több sor!";
inline constexpr char kListFullDetail[] = "Egy táblázatnak legfeljebb 999 sora lehet.";

/// One bindable column of a list: its field, the cell code's suffix, the rule's mode and the
/// side its account counts with.
struct BoundColumn
{
    QString field;
    QString suffix;
    QString te;
    QString tk;
};

/// Which accounts of a range a list takes (equal bounds take the one account whatever its
/// number).
enum class RangeRule
{
    Any,       ///< the number decides nothing
    SkipNines, ///< gross and financial assets: accounts ending in 9 (their depreciation) are not
    OnlyNines, ///< depreciation: only the accounts ending in 9
};

struct BoundList
{
    QString table;  ///< "tevbev"
    QString prefix; ///< the start of its keys: the two-digit table code "83", or a letter
    QString side;   ///< the side the amount column's account counts with: "K" or "T"
    QString nameField = QStringLiteral("nev");
    int nameWidth = 50;
    /// The bindable columns; by default the amount `osszeg` (digit 2) on the closing balance.
    std::vector<BoundColumn> columns = {
        {QStringLiteral("osszeg"), QStringLiteral("2"), QStringLiteral("E"), side}};
    RangeRule range = RangeRule::Any;
    bool keepCase = false; ///< a taken account's name stays as the ledger holds it
    /// A movement list: the rows carry the letter in `mod`, two-digit cell suffixes, and a
    /// closing `bzar` that follows the four amounts.
    bool movement = false;
    bool fullTest = false; ///< leaving removes named movement rows whose amounts are all zero
    bool shared = false;   ///< the table holds other letters' rows: the area shows this one's

    QChar letter() const { return prefix.front(); }
    QString firstKey() const { return prefix + QStringLiteral("001"); }
    /// The first bindable column, the amount of a one-amount list.
    const BoundColumn& amount() const { return columns.front(); }
};

/// The list's rows as the database holds them (deleted rows are not among them): `fields`
/// of each, in stored order.
std::vector<std::vector<tbl::Value>> listRows(tbl::Database& db, const BoundList& list,
                                              const QStringList& fields);

/// The sums of `fields` over the list's rows as the database holds them (listRows): what a
/// list's totals show, whatever the area shows. A list without keys is a BoundList of its
/// table alone.
std::vector<tbl::Decimal> listTotals(tbl::Database& db, const BoundList& list,
                                     const QStringList& fields);

/// The key after the highest running number present; none when that is 999.
std::optional<QString> nextKey(tbl::WorkArea& area, const BoundList& list);
/// The fields of a new row of the list: its next key (and letter); none when full.
std::optional<tbl::Fields> newRow(tbl::WorkArea& area, const BoundList& list);
/// Appends a row with the next key and stands on it; false (nothing appended) when full.
bool appendRow(tbl::WorkArea& area, const BoundList& list);
/// An empty list gets its first row ("83001"); the pointer ends on the first row. Returns
/// whether a row was appended.
bool ensureFirstRow(tbl::WorkArea& area, const BoundList& list);

/// Marks deleted every row whose name is blank, whatever its amounts (and, with the full
/// test, every movement row whose four amounts are zero; and every row `alsoBlank` picks),
/// and drops the rules of their keys. Returns the removed keys; the pointer ends at the top.
QStringList removeBlankRows(const std::shared_ptr<tbl::Database>& db, tbl::WorkArea& area,
                            const BoundList& list, const tbl::Condition& alsoBlank = {});
/// Drops every rule of the list whose row no longer exists (other lists and letters and the
/// fixed codes untouched). Returns their row keys.
QStringList cleanRules(const std::shared_ptr<tbl::Database>& db, const BoundList& list);
/// Closing a list: removeBlankRows, then cleanRules.
void closeList(const std::shared_ptr<tbl::Database>& db, tbl::WorkArea& area,
               const BoundList& list);
/// "Töröl": the current row goes with its rules; an emptied list gets its first row again.
/// False when there is no current row (nothing changed).
bool deleteRow(const std::shared_ptr<tbl::Database>& db, tbl::WorkArea& area,
               const BoundList& list);
/// "Összes sor törlése": every row of the list and every rule of its prefix go, and one
/// empty first row is appended (the current row).
void clearList(const std::shared_ptr<tbl::Database>& db, tbl::WorkArea& area,
               const BoundList& list);

/// Sets the closing `bzar` of the area's current movement row from its four amounts.
void setClosing(tbl::WorkArea& area);

/// A ledger account's name as a row takes it: its first character as it stands, the rest in
/// lower case, cut to `width`.
QString rowName(const QString& foknev, int width);
/// The same cut to the list's name width, the case kept where the list keeps it.
QString rowName(const BoundList& list, const QString& foknev);
/// The account has nothing for the list: every bound column's amount is zero.
bool isZeroFor(const BoundList& list, const Account& account);
/// The current row's amounts bound to `account` alone: each bound column's rule gets that one
/// account, switched on, and the row its sum (a movement row then its closing). The name is
/// not touched. Returns the first column's amount.
tbl::Decimal bindAccount(const std::shared_ptr<tbl::Database>& db, tbl::WorkArea& area,
                         const BoundList& list, const Account& account);

struct RangeResult
{
    enum class Outcome
    {
        Taken,      ///< `rows` rows filled (possibly none, for a range)
        NoAccounts, ///< the account table is empty
        EmptyFrom,  ///< the lower bound is blank
        EmptyTo,    ///< the upper bound is blank
        NotFound,   ///< one account, not in the table
        Zero,       ///< one account with nothing to take
        Full,       ///< the list reached its last running number (`rows` taken before)
    };
    Outcome outcome = Outcome::Taken;
    int rows = 0;
    bool single = false; ///< equal bounds: one account
    qint64 lastRow = 0;  ///< the record of the last row filled
};
/// "Felvesz": equal bounds take that one account (a summary account too) unless it has
/// nothing for the list; otherwise every postable account with something for the list from
/// `from` up to the 9-padded bound of `to`, in number order, as the list's range rule admits.
/// Each fills the last row when its name is blank, else a new row, named after and bound to
/// its account. All or nothing.
RangeResult takeRange(const std::shared_ptr<tbl::Database>& db, tbl::WorkArea& area,
                      const BoundList& list, const std::vector<Account>& accounts,
                      const QString& from, const QString& to);
/// The message of a refused range take-over: first and second line.
std::pair<QString, QString> rangeMessage(RangeResult::Outcome outcome);

} // namespace ledger
