#pragma once

// The statement openers' choice of table and their open: the open client's balance sheet
// and income statement, in the version its register row names, under the fixed aliases every
// chapter reads them by (rows looked up by the stable key `kod`). Below the screens, so the
// migration reads the balance sheet the same way.

#include "platform/table/decimal.h"

#include <QString>
#include <memory>
#include <optional>

namespace tbl {
class Database;
class DataSession;
class WorkArea;
} // namespace tbl

namespace statements {

inline const QString kMerlegAlias = QStringLiteral("merleg");
inline const QString kEredmAlias = QStringLiteral("eredm");

inline const QString kNyitmerlFailed =
    QStringLiteral("A program nem tudja megnyitni a mérleg táblát!");
inline const QString kNyiteredFailed =
    QStringLiteral("A program nem tudja megnyitni az eredménykimutatás táblát!");

/// The balance-sheet table of a register's `mmod16` (trimmed) ('A' `merlega`, 'B' `merlegb`,
/// 'M' `merlegm`); nothing for any other value.
std::optional<QString> balanceSheetTable(const QString& mmod16);
/// The income-statement table of a register's `emod16` (trimmed) ('O' `eredmko`, 'F' `eredmkf`,
/// 'M' `eredmkm`); nothing for any other value.
std::optional<QString> incomeStatementTable(const QString& emod16);

/// The current-year amount `targyev` of the statement row of stable key `key`; zero when the
/// statement's version has no such row. Leaves `statement` in order `kod`.
tbl::Decimal lineAmount(tbl::WorkArea& statement, const QString& key);

/// Opens `table` of `db` shared under `alias`, in order `kod`. Throws tbl::Error (the
/// alias in use, the table held exclusively elsewhere, missing or damaged).
tbl::WorkArea& openByKod(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                         const QString& table, const QString& alias);

} // namespace statements
