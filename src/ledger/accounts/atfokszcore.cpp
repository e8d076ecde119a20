/*
 * Answers the questions the dialog and the ledger-bound cells ask about stored rules, using short
 * queries that change nothing. Each query runs in a session local to its function, and the results
 * are copied out before that session ends.
 */
#include "ledger/accounts/atfokszcore.h"

#include "ledger/cellcode.h"
#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;

namespace ledger {

RuleState ruleState(const std::shared_ptr<tbl::Database>& db, const QString& atkod)
{
    tbl::DataSession session;
    // Should a code have several rows, the one with the lowest `_r` counts. With no row, the
    // defaults are returned and exists stays false.
    tbl::Cursor c =
        session.select(*db, u"SELECT te, ath, osszeg FROM at WHERE atkod = ? ORDER BY _r LIMIT 1"_s,
                       {atkod.trimmed()});
    RuleState s;
    c.goTop();
    if (c.eof())
        return s;
    s.exists = true;
    s.te = c.value(0).toString().trimmed();
    s.ath = c.value(1).toBool();
    s.osszeg = c.value(2).toDecimal();
    return s;
}

QSet<QString> rulesOn(const std::shared_ptr<tbl::Database>& db)
{
    tbl::DataSession session;
    tbl::Cursor c = session.select(*db, u"SELECT atkod FROM at WHERE ath = 1"_s);
    QSet<QString> out;
    for (c.goTop(); !c.eof(); c.skip())
        out.insert(c.value(0).toString().trimmed());
    return out;
}

bool hasAccounts(const std::shared_ptr<tbl::Database>& db)
{
    tbl::DataSession session;
    // One row is enough for the answer, so the table is not counted.
    tbl::Cursor c = session.select(*db, u"SELECT 1 FROM foksz LIMIT 1"_s);
    return c.count() > 0;
}

QString headingOf(const QString& te)
{
    const QString t = te.trimmed();
    if (t == u"N")
        return u"Nyitó átvétele főkönyvi számlákról"_s;
    if (t == u"F")
        return u"Növekedés ill. csökkenés átvétele főkönyvi számlákról"_s;
    // Every other mode, "E" and an empty one included, gets this heading.
    return u"Egyenleg átvétele főkönyvi számlákról"_s;
}

} // namespace ledger
