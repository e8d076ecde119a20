#pragma once

// The amount of one ledger account for a take-over rule, and the accounts a
// rule takes from the account table `foksz`.

#include "platform/table/decimal.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tbl {
class Database;
class WorkArea;
} // namespace tbl

namespace ledger {

/// One account's balances, whole thousand forints.
struct Balances
{
    tbl::Decimal nytart; ///< opening debit
    tbl::Decimal nykov;  ///< opening credit
    tbl::Decimal itart;  ///< closing debit
    tbl::Decimal ikov;   ///< closing credit
};

/// The amount of an account by the rule's mode `te` ("N" opening, "F"
/// movement, "E" or "T" closing) and the account's side `tk` ("T" debit,
/// "K" credit). Any other mode or side gives no amount: the caller keeps
/// what it had.
std::optional<tbl::Decimal> accountAmount(const Balances& b, const QString& te, const QString& tk);

/// One row of the account table as the rules see it.
struct Account
{
    QString fokszam; ///< whole, right-trimmed
    QString foknev;
    bool summary = false; ///< `konyvel` "2"
    Balances balances;
};

/// Every account of `foksz` in account-number order (compared as text).
std::vector<Account> readAccounts(tbl::Database& db);
/// The account of the current row of `foksz` (where the account picker stands).
Account accountAt(const tbl::WorkArea& foksz);

/// The upper bound of a range: the number without blanks, padded with "9"
/// on the right to six characters (longer numbers stay as they are).
QString rangeUpperBound(const QString& to);

/// What an account entry of the take-over dialog names.
struct Selection
{
    enum class Outcome
    {
        Accounts,   ///< `accounts` holds what to add (possibly none, for a range)
        EmptyField, ///< the from or the to field is empty
        NotFound,   ///< one account was named and the table does not hold it
    };
    Outcome outcome = Outcome::Accounts;
    bool emptyFrom = false; ///< with EmptyField: which field is empty
    std::vector<Account> accounts;
};

/// From equal to to (trailing blanks aside): exactly that account, a summary
/// account too. Otherwise every postable account from `from` up to the
/// 9-padded bound of `to`, summary accounts skipped; a backwards range
/// holds nothing. Account numbers are compared whole, never cut.
Selection selectAccounts(const std::vector<Account>& accounts, const QString& from,
                         const QString& to);

} // namespace ledger
