#pragma once

// The rule of one chapter cell as the take-over dialog and the ledger-bound cells read it.

#include "ledger/cellcode.h"
#include "platform/table/decimal.h"

#include <QSet>
#include <QString>
#include <memory>

namespace tbl {
class Database;
}

namespace ledger {

struct RuleState
{
    bool exists = false;
    QString te;          ///< mode as stored
    bool ath = false;    ///< take-over on
    tbl::Decimal osszeg; ///< the sum last taken over
};

/// The rule of `atkod` (exists false when there is none).
RuleState ruleState(const std::shared_ptr<tbl::Database>& db, const QString& atkod);

/// The codes of every rule that is on.
QSet<QString> rulesOn(const std::shared_ptr<tbl::Database>& db);

/// Whether the account table has any row.
bool hasAccounts(const std::shared_ptr<tbl::Database>& db);

/// The dialog's heading for a mode.
QString headingOf(const QString& te);

} // namespace ledger
