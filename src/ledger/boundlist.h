#pragma once

// The rows of a chapter list whose amounts may come from ledger accounts: each row has a key
// `tkod` of the list's two-digit prefix and a three-digit running number ("83001"), and each
// bindable column a cell code of that key and one digit ("830012"). What every such list
// does with its rows, without widgets:
//
//     const ledger::BoundList revenue{u"tevbev"_s, u"83"_s, u"K"_s};
//     ledger::ensureFirstRow(area, revenue);          // an empty list gets "83001"
//     ledger::appendRow(area, revenue);               // the highest key present + 1
//     ledger::removeBlankRows(db, area, revenue);     // leaving: nameless rows and their rules
//     ledger::takeRange(db, area, revenue, ledger::readAccounts(*db), from, to);
//     ledger::cleanRules(db, area, revenue);          // closing: rules of vanished rows
//
// A row that goes takes its rules with it at once (ledger::dropRules), so a later row that
// is given the same key starts without them.

#include "ledger/amount.h"
#include "platform/table/decimal.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tbl {
class Database;
class WorkArea;
} // namespace tbl

namespace ledger {

/// Refused when a list already holds its last running number.
inline constexpr char kListFull[] = "A táblázatba nem vehető fel több sor!";
inline constexpr char kListFullDetail[] = "Egy táblázatnak legfeljebb 999 sora lehet.";

struct BoundList
{
    QString table;  ///< "tevbev"
    QString prefix; ///< the two-digit table code of its keys, "83"
    QString side;   ///< the side an account counts with when a row takes it: "K" or "T"
    QString nameField = QStringLiteral("nev");
    int nameWidth = 50;
    QString amountField = QStringLiteral("osszeg");
    QString suffix = QStringLiteral("2"); ///< the amount column's digit in the cell code

    QString firstKey() const { return prefix + QStringLiteral("001"); }
    QString cellCode(const QString& key) const { return key.trimmed() + suffix; }
};

/// The key after the highest running number present; none when that is 999.
std::optional<QString> nextKey(tbl::WorkArea& area, const BoundList& list);
/// Appends a row with the next key and stands on it; false (nothing appended) when full.
bool appendRow(tbl::WorkArea& area, const BoundList& list);
/// An empty list gets its first row ("83001"); the pointer ends on the first row. Returns
/// whether a row was appended.
bool ensureFirstRow(tbl::WorkArea& area, const BoundList& list);

/// Marks deleted every row whose name is blank, whatever its amounts, and drops the rules
/// of their keys. Returns the removed keys; the pointer ends at the top.
QStringList removeBlankRows(const std::shared_ptr<tbl::Database>& db, tbl::WorkArea& area,
                            const BoundList& list);
/// Drops every rule of the list's prefix whose row no longer exists. Returns their keys.
QStringList cleanRules(const std::shared_ptr<tbl::Database>& db, tbl::WorkArea& area,
                       const BoundList& list);
/// "Töröl": the current row goes with its rules; an emptied list gets its first row again.
/// False when there is no current row (nothing changed).
bool deleteRow(const std::shared_ptr<tbl::Database>& db, tbl::WorkArea& area,
               const BoundList& list);

/// A ledger account's name as a row takes it: its first character as it stands, the rest in
/// lower case, cut to `width`.
QString rowName(const QString& foknev, int width);
/// The current row's amount bound to `account` alone: its cell's rule gets that one account
/// on the list's side, switched on, and the row its sum, which is returned.
tbl::Decimal bindAccount(const std::shared_ptr<tbl::Database>& db, tbl::WorkArea& area,
                         const BoundList& list, const Account& account);
/// The amount `account` gives a row of the list (closing balance on the list's side).
tbl::Decimal amountFor(const BoundList& list, const Account& account);

struct RangeResult
{
    enum class Outcome
    {
        Taken,      ///< `rows` rows filled (possibly none, for a range)
        NoAccounts, ///< the account table is empty
        EmptyFrom,
        EmptyTo,
        NotFound, ///< one account, not in the table
        Zero,     ///< one account whose closing balance is 0
        Full,     ///< the list reached its last running number (`rows` taken before)
    };
    Outcome outcome = Outcome::Taken;
    int rows = 0;
    qint64 lastRow = 0; ///< the record of the last row filled
};
/// "Felvesz": equal bounds take that one account (a summary account too) unless its balance
/// is 0; otherwise every postable account with a balance from `from` up to the 9-padded
/// bound of `to`, in number order. Each fills the last row when its name is blank, else a
/// new row, named after and bound to its account. All or nothing.
RangeResult takeRange(const std::shared_ptr<tbl::Database>& db, tbl::WorkArea& area,
                      const BoundList& list, const std::vector<Account>& accounts,
                      const QString& from, const QString& to);
/// The message of a refused range take-over: first and second line.
std::pair<QString, QString> rangeMessage(RangeResult::Outcome outcome);

} // namespace ledger
