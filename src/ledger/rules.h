#pragma once

// The take-over rules of chapter cells: `at` (one row per bound cell) and
// `athoz` (the accounts of a rule, each with its side and amount).

#include "ledger/amount.h"

#include <QString>
#include <memory>

namespace tbl {
class Database;
}

namespace ledger {

/// The rule of `atkod`; appended off, with sum 0, mode `te` and `emf` "F"
/// when there is none. Returns whether it was appended.
bool ensureRule(const std::shared_ptr<tbl::Database>& db, const QString& atkod, const QString& te);

/// The rule's mode as stored ("" when there is no rule).
QString ruleMode(const std::shared_ptr<tbl::Database>& db, const QString& atkod);

/// Appends one account row per selected account, with the amount for the
/// rule's mode and side `tk`; account numbers are stored whole.
int addAccounts(const std::shared_ptr<tbl::Database>& db, const QString& atkod, const QString& tk,
                const std::vector<Account>& accounts);

/// The plain sum of the rule's account amounts.
tbl::Decimal ruleTotal(const std::shared_ptr<tbl::Database>& db, const QString& atkod);

/// Switches the rule on with the current total as its sum, and returns it.
tbl::Decimal takeOver(const std::shared_ptr<tbl::Database>& db, const QString& atkod);

/// Switches the rule off; its sum and accounts stay.
void switchOff(const std::shared_ptr<tbl::Database>& db, const QString& atkod);

/// "Igen" to dropping a cell's automatic take-over (kDropTakeOver): the rule stays, switched
/// off with sum 0, and its accounts go; the value typed into the cell is the cell's.
void dropTakeOver(const std::shared_ptr<tbl::Database>& db, const QString& atkod);

/// For a chapter row that is deleted or retyped: its rules and their accounts
/// are deleted, so no later row of the same code inherits them (a new binding
/// starts from a fresh rule). `prefix` is the row's key; every code that begins
/// with it is dropped.
void dropRules(const std::shared_ptr<tbl::Database>& db, const QString& prefix);

} // namespace ledger
