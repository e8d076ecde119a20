#pragma once

#include "platform/table/database.h"
#include "platform/table/workarea.h"
#include "tempfolder.h"

#include <gtest/gtest.h>
#include <memory>

/// A client/year created completely, its container open exclusively, with
/// helpers that set account, rule and chapter rows directly.
class LedgerTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void account(const QString& number, const QString& konyvel, int nytart, int nykov, int itart,
                 int ikov);
    void rule(const QString& atkod, const QString& te, bool ath, int osszeg = 0);
    void ruleAccount(const QString& atkod, const QString& mekod, const QString& tk, int ossz = 0);
    /// Appends a row to a chapter table.
    void row(const QString& table, const tbl::Fields& values);

    tbl::Decimal ruleSum(const QString& atkod);
    std::vector<tbl::Decimal> accountAmounts(const QString& atkod); ///< in stored order
    /// A field of the first row of `table` whose `keyField` is `key` (the single record when
    /// empty).
    tbl::Decimal cell(const QString& table, const QString& field, const QString& keyField = {},
                      const QString& key = {});

    TempFolder m_dir;
    QString m_folder;
    std::shared_ptr<tbl::Database> m_db;
};

/// Every table of `db` with its rows in row order, as text: what a failed write must
/// leave as it was.
QString dumpTables(tbl::Database& db);

/// While it lives, `db` refuses `event` ("INSERT", "UPDATE" or "DELETE") on `table` where
/// `when` holds (an SQL condition on OLD and NEW; always when empty), as a full disk
/// refuses a write: the statement fails and the caller gets the engine's error.
///
///     WriteRefusal full(*db, u"foksz"_s, u"INSERT"_s); // the emptying passes, the refill fails
class WriteRefusal
{
public:
    WriteRefusal(tbl::Database& db, const QString& table, const QString& event,
                 const QString& when = {});
    ~WriteRefusal();
    WriteRefusal(const WriteRefusal&) = delete;
    WriteRefusal& operator=(const WriteRefusal&) = delete;

private:
    tbl::Database& m_db;
    QString m_name;
};
