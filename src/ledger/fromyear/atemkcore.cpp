#include "ledger/fromyear/atemkcore.h"

#include "database/createab.h"
#include "database/elavult.h"
#include "database/openercore.h"
#include "database/takeover.h"
#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;

namespace ledger {

namespace {

/// A balance-sheet key as version A has it. Version B gave the revaluation reserve a key of
/// its own (114) and keys its liabilities total H. 99, which is A's revaluation reserve; the
/// micro-entity sheet keys the after-tax profit 61 where A and B have 103. Empty: the line
/// has no counterpart in version A.
QString versionAKey(const QString& table, const QString& kod)
{
    if (table == u"merlegb")
        return kod == u"114" ? u"99"_s : kod == u"99" ? QString() : kod;
    if (table == u"merlegm")
        return kod == u"61" ? u"103"_s : kod;
    return kod;
}

/// The inverse of versionAKey for `table`.
QString fromVersionAKey(const QString& table, const QString& kod)
{
    if (table == u"merlegb")
        return kod == u"99" ? u"114"_s : kod;
    if (table == u"merlegm")
        return kod == u"103" ? u"61"_s : kod;
    return kod;
}

/// The own line that a source line's figure belongs to: the same key within one layout, and
/// across balance-sheet versions the line of the same meaning (empty: none).
QString ownKey(const QString& ownTable, const QString& sourceTable, const QString& kod)
{
    if (ownTable == sourceTable)
        return kod;
    const QString a = versionAKey(sourceTable, kod);
    return a.isEmpty() ? a : fromVersionAKey(ownTable, a);
}

/// Copies `targyev` of the source's rows into `elozo` of the own rows of the same key, and
/// notes the own table in `written`. False when the source table cannot be opened (nothing
/// changed).
bool copyColumn(const AtemkInput& in, const QString& ownTable, const QString& sourceTable,
                const QString& key, bool zeroFirst, QStringList& written)
{
    tbl::DataSession s;
    tbl::WorkArea* source = nullptr;
    try {
        if (sourceTable.isEmpty() || !in.source->hasTable(sourceTable))
            return false;
        source = &s.use(in.source, sourceTable, u"forras"_s, tbl::OpenMode::Shared);
    } catch (const tbl::Error&) {
        return false;
    }
    tbl::WorkArea& own = s.use(in.own, ownTable, u"sajat"_s, tbl::OpenMode::Shared);
    own.setOrder(key);
    tbl::Transaction tx(*in.own);
    if (zeroFirst)
        own.replaceAll(u"elozo"_s, [](const tbl::WorkArea&) { return tbl::Value(tbl::Decimal()); });
    source->setOrder({});
    source->scan([&](tbl::WorkArea& row) {
        const QString target = ownKey(ownTable, sourceTable, row.text(key));
        if (!target.isEmpty() && own.seek(target))
            own.replace(u"elozo"_s, row.number(u"targyev"_s));
        return true;
    });
    // In the same write: the chapters printed from it are rebuilt before the notes print,
    // also when the rebuild that follows the take-over is cut short.
    markStale(*in.own, {ownTable});
    tx.commit();
    written << ownTable;
    return true;
}

} // namespace

std::optional<StatementVersions> sourceVersions(const QString& folder)
{
    try {
        tbl::DataSession s;
        tbl::WorkArea& c = s.use(tbl::Database::open(cegallPath(folder), tbl::OpenMode::Shared),
                                 u"cegall"_s, {}, tbl::OpenMode::Shared);
        c.goTop();
        if (c.eof())
            return std::nullopt;
        StatementVersions v{c.text(u"mmod16"_s).trimmed(), c.text(u"emod16"_s).trimmed()};
        if (!statements::balanceSheetTable(v.mmod16) || !statements::incomeStatementTable(v.emod16))
            return std::nullopt;
        return v;
    } catch (const tbl::Error&) {
        return std::nullopt;
    }
}

QString incomeTableOf(const QString& emod16, int year)
{
    const std::optional<QString> table = statements::incomeStatementTable(emod16);
    if (!table)
        return {};
    if (year >= 2016)
        return *table;
    const QString v = emod16.trimmed();
    return v == u"O" ? u"eredmkoa"_s : v == u"F" ? u"eredmkfa"_s : u"eredmkmi"_s;
}

AtemkResult atemk(const AtemkInput& in)
{
    AtemkResult out;
    out.ownBalance = statements::balanceSheetTable(in.ownVersions.mmod16).value_or(QString());
    out.sourceBalance =
        statements::balanceSheetTable(in.sourceVersions.mmod16).value_or(out.ownBalance);
    out.ownIncome = incomeTableOf(in.ownVersions.emod16, in.openYear);
    out.sourceIncome = incomeTableOf(in.sourceVersions.emod16, in.sourceYear);
    if (out.sourceIncome.isEmpty())
        out.sourceIncome = incomeTableOf(in.ownVersions.emod16, in.sourceYear);

    // Every source statement is checked before a column is zeroed.
    const std::pair<QString, QString> sources[] = {
        {out.sourceBalance, u"kod"_s},
        {out.sourceIncome, u"kod"_s},
        {in.openYear == 2019 ? QString() : u"cash"_s, u"ckod"_s}};
    for (const auto& [table, key] : sources) {
        if (table.isEmpty() || !in.source->hasTable(table))
            continue;
        const tbl::TableDef copied = tbl::TableDef(table).text(key, 1).number(u"targyev"_s, 1);
        const QStringList faults = sourceFaults(*in.source, copied);
        if (!faults.isEmpty()) {
            out.unfit << table;
            out.faults << faults;
        }
    }
    if (!out.unfit.isEmpty()) {
        out.outcome = AtemkResult::Outcome::SourceUnfit;
        return out;
    }
    if (!copyColumn(in, out.ownBalance, out.sourceBalance, u"kod"_s, true, out.written)) {
        out.outcome = AtemkResult::Outcome::BalanceInUse;
        return out;
    }
    if (!copyColumn(in, out.ownIncome, out.sourceIncome, u"kod"_s, true, out.written)) {
        out.outcome = AtemkResult::Outcome::IncomeInUse;
        return out;
    }
    if (in.openYear == 2019) {
        out.cashRefused = true;
        return out;
    }
    if (!copyColumn(in, u"cash"_s, u"cash"_s, u"ckod"_s, false, out.written))
        out.outcome = AtemkResult::Outcome::CashInUse;
    return out;
}

} // namespace ledger
