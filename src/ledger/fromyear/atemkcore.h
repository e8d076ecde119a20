#pragma once

// `atemk` without a window: the previous-year column `elozo` of the open client's balance
// sheet, income statement and cash flow filled from the current-year column `targyev` of a
// source client/year. Rows are matched on the stable key `kod` (the cash flow's `ckod`), so
// a source whose statements are of other versions gives each row its own figure; the few
// balance-sheet lines keyed apart by the versions are matched by meaning. Each statement is
// taken over whole or not at all.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace tbl {
class Database;
}

namespace ledger {

/// The statement versions of a client/year: `mmod16` ('A', 'B', 'M') and `emod16'
/// ('O', 'F', 'M').
struct StatementVersions
{
    QString mmod16;
    QString emod16;
};

/// The versions the source's data were last opened with (its copy of the register row,
/// `cegall`); nothing when that copy cannot be read or names no known version.
std::optional<StatementVersions> sourceVersions(const QString& folder);

/// The income-statement table of a version as a year keeps it: before 2016 `eredmkoa`,
/// `eredmkfa`, `eredmkmi`; empty for an unknown version.
QString incomeTableOf(const QString& emod16, int year);

struct AtemkResult
{
    enum class Outcome
    {
        Done,
        BalanceInUse, ///< nothing taken over
        IncomeInUse,  ///< the balance sheet taken over
        CashInUse,    ///< the balance sheet and income statement taken over
        SourceUnfit,  ///< a source statement lacks its key or its current year, or holds a
                      ///< current year that is no number: nothing taken over
    };
    Outcome outcome = Outcome::Done;
    QStringList unfit;        ///< SourceUnfit: the source tables concerned
    QStringList faults;       ///< SourceUnfit: what of them does not fit (sourceFaults())
    bool cashRefused = false; ///< the open year is 2019: the cash flow was left alone
    QString ownBalance, sourceBalance, ownIncome, sourceIncome; ///< the tables concerned
    QStringList written; ///< the own tables taken over into, in the order written
};

struct AtemkInput
{
    std::shared_ptr<tbl::Database> own;    ///< the open client's database
    std::shared_ptr<tbl::Database> source; ///< the source's, opened shared
    StatementVersions ownVersions;
    StatementVersions sourceVersions; ///< the open client's when the source's are not known
    int openYear = 0;
    int sourceYear = 0;
};

/// The take-over. Balance sheet and income statement: every own `elozo` becomes 0, then
/// each source row's `targyev` goes to the own row of the same `kod` (the first in key
/// order; source rows without an own row are skipped). Cash flow (not in 2019): the same by
/// `ckod`, without zeroing first. A source table that cannot be opened (held by its user,
/// missing) stops there with the statements before it taken over. Other failures of the own
/// tables throw tbl::Error, the statement in work left as it was.
AtemkResult atemk(const AtemkInput& in);

} // namespace ledger
