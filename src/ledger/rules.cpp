/*
 * Stores the take-over rules: `at` has a rule's mode, sum and on flag under its cell code, and
 * `athoz` the accounts that make up the sum. ensureRule() comes first, because addAccounts() reads
 * the mode from the rule's row to work out each amount; takeOver() then adds up the accounts and
 * switches the rule on. Codes lose their trailing blanks before they reach a query, so padded and
 * unpadded codes find the same rows.
 */
#include "ledger/rules.h"

#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;
using tbl::Decimal;
using tbl::Value;

namespace ledger {

namespace {

// Only blanks at the end go: "1201  " becomes "1201", while a leading blank stays part of the
// code.
QString trimmedCode(const QString& code)
{
    QString c = code;
    while (c.endsWith(u' '))
        c.chop(1);
    return c;
}

// Copies the whole result, so callers hold no cursor or session while they go on to write to the
// same tables.
std::vector<std::vector<Value>> rows(const std::shared_ptr<tbl::Database>& db, const QString& sql,
                                     const QList<Value>& params)
{
    tbl::DataSession session;
    tbl::Cursor c = session.select(*db, sql, params);
    std::vector<std::vector<Value>> out;
    for (c.goTop(); !c.eof(); c.skip()) {
        std::vector<Value> r;
        for (int i = 0; i < c.columns().size(); ++i)
            r.push_back(c.value(i));
        out.push_back(std::move(r));
    }
    return out;
}

} // namespace

bool ensureRule(const std::shared_ptr<tbl::Database>& db, const QString& atkod, const QString& te)
{
    const QString code = trimmedCode(atkod);
    // An existing rule is left as it is, even when its mode differs from `te`.
    if (!rows(db, u"SELECT 1 FROM at WHERE atkod = ?"_s, {code}).empty())
        return false;
    tbl::DataSession session;
    // Shared: the take-over dialog keeps the rule tables open while it adds to them.
    session.use(db, u"at"_s, {}, tbl::OpenMode::Shared)
        .append({{u"atkod"_s, code},
                 {u"emf"_s, u"F"_s},
                 {u"te"_s, te},
                 {u"osszeg"_s, Decimal(0)},
                 {u"ath"_s, false}});
    return true;
}

QString ruleMode(const std::shared_ptr<tbl::Database>& db, const QString& atkod)
{
    const auto r =
        rows(db, u"SELECT te FROM at WHERE atkod = ? ORDER BY _r LIMIT 1"_s, {trimmedCode(atkod)});
    return r.empty() ? QString() : r.front().front().toString();
}

int addAccounts(const std::shared_ptr<tbl::Database>& db, const QString& atkod, const QString& tk,
                const std::vector<Account>& accounts)
{
    const QString code = trimmedCode(atkod);
    const QString te = ruleMode(db, code);
    tbl::Transaction tx(*db);
    tbl::DataSession session;
    tbl::WorkArea& athoz = session.use(db, u"athoz"_s, {}, tbl::OpenMode::Shared);
    for (const Account& a : accounts) {
        // An account that yields no amount is still added, with 0, so it stays listed under the
        // rule.
        const Decimal amount = accountAmount(a.balances, te, tk).value_or(Decimal(0));
        athoz.append({{u"atkod"_s, code},
                      {u"mekod"_s, a.fokszam},
                      {u"sszam"_s, a.fokszam},
                      {u"tk"_s, tk},
                      {u"ossz"_s, amount}});
    }
    tx.commit();
    return int(accounts.size());
}

Decimal ruleTotal(const std::shared_ptr<tbl::Database>& db, const QString& atkod)
{
    Decimal total;
    for (const auto& r :
         rows(db, u"SELECT ossz FROM athoz WHERE atkod = ?"_s, {trimmedCode(atkod)}))
        total += r.front().toDecimal();
    return total;
}

Decimal takeOver(const std::shared_ptr<tbl::Database>& db, const QString& atkod)
{
    const Decimal total = ruleTotal(db, atkod);
    // The sum is a snapshot: accounts of 100 and 250 store 350, and an account added later counts
    // only after the next call.
    db->exec(u"UPDATE at SET ath = 1, osszeg = ? WHERE atkod = ?"_s, {total, trimmedCode(atkod)});
    return total;
}

void switchOff(const std::shared_ptr<tbl::Database>& db, const QString& atkod)
{
    // Unlike dropTakeOver(), this keeps the accounts and the last sum.
    db->exec(u"UPDATE at SET ath = 0 WHERE atkod = ?"_s, {trimmedCode(atkod)});
}

void dropTakeOver(const std::shared_ptr<tbl::Database>& db, const QString& atkod)
{
    const QString code = trimmedCode(atkod);
    // One transaction, so a rule cannot stay on with its accounts already deleted. The rule's row
    // itself remains and keeps its mode.
    tbl::Transaction tx(*db);
    db->exec(u"DELETE FROM athoz WHERE atkod = ?"_s, {code});
    db->exec(u"UPDATE at SET ath = 0, osszeg = 0 WHERE atkod = ?"_s, {code});
    tx.commit();
}

void dropRules(const std::shared_ptr<tbl::Database>& db, const QString& prefix)
{
    const QString p = trimmedCode(prefix);
    // An empty prefix would match each code and empty both tables.
    if (p.isEmpty())
        return;
    tbl::Transaction tx(*db);
    // Compares the leading characters literally; with LIKE, a "%" or "_" in the key would act as a
    // wildcard.
    db->exec(u"DELETE FROM athoz WHERE substr(atkod, 1, length(?)) = ?"_s, {p, p});
    db->exec(u"DELETE FROM at WHERE substr(atkod, 1, length(?)) = ?"_s, {p, p});
    tx.commit();
}

} // namespace ledger
