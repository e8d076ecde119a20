/*
 * Recomputes the take-over rules from the ledger balances and carries their sums into the chapter
 * tables. Account balances refresh the `athoz` rows, these are summed by cell code, the sums go
 * into the `at` rules that are on, and targetOf turns each such rule into a Write grouped by
 * table. writeTable then fills the cells and, for movement rows, the closing. Everything from the
 * first changed row to the stale marks shares one transaction, committed at the end.
 */
#include "ledger/fokfriss.h"

#include "database/elavult.h"
#include "ledger/amount.h"
#include "ledger/boundlist.h"
#include "ledger/cellcode.h"
#include "platform/table/workarea.h"

#include <QHash>
#include <QSet>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;
using tbl::Decimal;
using tbl::WorkArea;

namespace ledger {

namespace {

struct Rule
{
    QString te;
    bool ath = false;
};

struct Write
{
    Target target;
    Decimal value;
};

// `writes` must not be empty and must hold one kind of target, since the first entry decides the
// index for all. Grouping by table ensures this, as no table name occurs under two kinds in
// targetOf.
void writeTable(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                const QString& table, const std::vector<Write>& writes, FokfrissResult& result)
{
    if (!db->hasTable(table))
        return;
    WorkArea& wa = session.use(db, table);
    const Target::Kind kind = writes.front().target.kind;
    if (kind == Target::Kind::List)
        wa.setOrder(u"tkod"_s);
    else if (kind == Target::Kind::Movement)
        wa.setOrder(u"mod"_s);
    // Closings wait until all amounts are in, and the set has a row with several changed amounts
    // closed just once.
    QSet<qint64> moved;
    for (const Write& w : writes) {
        if (wa.def().fieldIndex(w.target.field) < 0)
            continue;
        if (kind == Target::Kind::OneRecord) {
            wa.goTop();
            if (wa.eof())
                continue;
        } else if (!wa.seek(w.target.key)) {
            continue; // the chapter row was deleted: nothing to write
        }
        wa.replace(w.target.field, w.target.absolute ? w.value.abs() : w.value);
        ++result.cellsWritten;
        // A table's writes arrive together, so comparing with the last name is enough to list it
        // once.
        if (result.tables.isEmpty() || result.tables.back() != table)
            result.tables << table;
        if (kind == Target::Kind::Movement)
            moved.insert(wa.recno());
    }
    for (qint64 recno : std::as_const(moved)) {
        wa.goTo(recno);
        setClosing(wa);
    }
    session.close(wa.alias());
}

} // namespace

FokfrissResult fokfriss(const std::shared_ptr<tbl::Database>& db, const FokfrissOptions& options)
{
    FokfrissResult result;
    tbl::DataSession session;

    // The account table, by whole account number (the first row of a number wins).
    QHash<QString, Balances> balances;
    for (const Account& a : readAccounts(*db))
        if (!balances.contains(a.fokszam))
            balances.insert(a.fokszam, a.balances);
    // Leaving before the transaction keeps the stored amounts; going on would treat every rule's
    // account as missing.
    if (balances.isEmpty()) {
        result.outcome = FokfrissResult::Outcome::NoAccounts;
        return result;
    }

    tbl::Transaction tx(*db);
    WorkArea& at = session.use(db, u"at"_s);
    WorkArea& athoz = session.use(db, u"athoz"_s);
    at.setOrder(u"atkod"_s);
    athoz.setOrder(u"atkod"_s);

    QHash<QString, Rule> rules;
    at.scan([&](WorkArea& a) {
        const QString code = a.text(u"atkod"_s);
        if (!rules.contains(code))
            rules.insert(code, Rule{a.text(u"te"_s), a.logical(u"ath"_s)});
        return true;
    });

    // Each rule account's amount; rules that are off are recomputed too.
    std::map<QString, Decimal> sums;
    athoz.scan([&](WorkArea& h) {
        const QString code = h.text(u"atkod"_s);
        if (const auto rule = rules.constFind(code); rule != rules.cend()) {
            const Balances b = balances.value(h.text(u"mekod"_s).trimmed());
            // When accountAmount yields nothing, the row keeps its stored `ossz`, which still
            // counts in the sum below.
            if (const auto amount = accountAmount(b, rule->te, h.text(u"tk"_s))) {
                if (h.number(u"ossz"_s) != *amount)
                    h.replace(u"ossz"_s, *amount);
                ++result.accountRows;
            }
        }
        // Read back after the replace, so the refreshed amount is added: rows of 1000 and 250
        // under "830012" make 1250.
        sums[code] += h.number(u"ossz"_s);
        return true;
    });

    // The sums of the rules that are on, and what they write.
    std::map<QString, std::vector<Write>> writes;
    at.scan([&](WorkArea& a) {
        if (!a.logical(u"ath"_s))
            return true;
        const QString code = a.text(u"atkod"_s);
        // A rule that is on but has no `athoz` rows keeps its stored `osszeg`, and that amount is
        // still written to its cell.
        if (const auto sum = sums.find(code); sum != sums.end()) {
            if (a.number(u"osszeg"_s) != sum->second)
                a.replace(u"osszeg"_s, sum->second);
            ++result.rulesSummed;
        }
        if (const auto target = targetOf(code))
            writes[target->table].push_back(Write{*target, a.number(u"osszeg"_s)});
        return true;
    });
    session.close(u"athoz"_s);
    session.close(u"at"_s);

    for (const auto& [table, list] : writes) {
        // Called ahead of writeTable's own checks, so also for a table that turns out to be absent
        // or gets no cell written.
        if (options.beforeTable)
            options.beforeTable(table);
        writeTable(session, db, table, list, result);
    }
    // In the same write: the chapters printed from them are rebuilt before the notes print,
    // also when the rebuild that follows is cut short.
    markStale(*db, result.tables);
    tx.commit();
    return result;
}

} // namespace ledger
