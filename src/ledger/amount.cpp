/*
 * Works out the amount one account gives under a mode and a side, and picks accounts from a list
 * by number or by range. readAccounts delivers the sorted list that selectAccounts searches, and
 * both compare numbers as text in QString's own order. Modes, sides and account numbers lose their
 * trailing blanks first, so padded values compare equal to bare ones.
 */
#include "ledger/amount.h"

#include "platform/table/workarea.h"

#include <algorithm>

using tbl::Decimal;

namespace ledger {

namespace {

QString rtrimmed(QString s)
{
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

} // namespace

std::optional<Decimal> accountAmount(const Balances& b, const QString& te, const QString& tk)
{
    const QString mode = rtrimmed(te);
    const QString side = rtrimmed(tk);
    // The side is tested before the mode, so an unknown side gives no amount under any mode. No
    // amount differs from zero, which is a valid result.
    const bool debit = side == u"T";
    if (!debit && side != u"K")
        return std::nullopt;
    // The sign follows the side: an opening debit of 100 and credit of 30 give 70 for T and -70
    // for K.
    if (mode == u"N")
        return debit ? b.nytart - b.nykov : b.nykov - b.nytart;
    // Movement stays on one side and is not set off against the other: a closing debit of 500 less
    // an opening debit of 100 gives 400 for T.
    if (mode == u"F")
        return debit ? b.itart - b.nytart : b.ikov - b.nykov;
    if (mode == u"E" || mode == u"T")
        return debit ? b.itart - b.ikov : b.ikov - b.itart;
    return std::nullopt;
}

std::vector<Account> readAccounts(tbl::Database& db)
{
    tbl::DataSession session;
    tbl::Cursor c = session.select(
        db, QStringLiteral("SELECT fokszam, foknev, konyvel, nytart, nykov, itart, ikov "
                           "FROM foksz ORDER BY _r"));
    std::vector<Account> out;
    out.reserve(size_t(c.count()));
    for (c.goTop(); !c.eof(); c.skip()) {
        Account a;
        a.fokszam = rtrimmed(c.value(0).toString());
        a.foknev = rtrimmed(c.value(1).toString());
        a.summary = c.value(2).toString().trimmed() == u"2";
        // The columns of the SELECT stand in the order of the members of Balances, and the two
        // must change together.
        a.balances = {c.value(3).toDecimal(), c.value(4).toDecimal(), c.value(5).toDecimal(),
                      c.value(6).toDecimal()};
        out.push_back(std::move(a));
    }
    // Stable: of two rows with one number the first entered comes first, as a seek finds it.
    std::stable_sort(out.begin(), out.end(),
                     [](const Account& x, const Account& y) { return x.fokszam < y.fokszam; });
    return out;
}

Account accountAt(const tbl::WorkArea& foksz)
{
    Account a;
    a.fokszam = rtrimmed(foksz.text(QStringLiteral("fokszam")));
    a.foknev = foksz.text(QStringLiteral("foknev"));
    a.summary = foksz.text(QStringLiteral("konyvel")).trimmed() == u"2";
    a.balances = {foksz.number(QStringLiteral("nytart")), foksz.number(QStringLiteral("nykov")),
                  foksz.number(QStringLiteral("itart")), foksz.number(QStringLiteral("ikov"))};
    return a;
}

QString rangeUpperBound(const QString& to)
{
    // A bound of 38 becomes 389999 and so takes in 3811 and 38912.
    QString bound = to;
    bound.remove(u' ');
    while (bound.size() < 6)
        bound += u'9';
    return bound;
}

Selection selectAccounts(const std::vector<Account>& accounts, const QString& from,
                         const QString& to)
{
    Selection s;
    const QString first = rtrimmed(from).trimmed();
    const QString last = rtrimmed(to).trimmed();
    if (first.isEmpty() || last.isEmpty()) {
        s.outcome = Selection::Outcome::EmptyField;
        // With both fields empty, the from field is the one named.
        s.emptyFrom = first.isEmpty();
        return s;
    }
    // 38 to 38 means account 38 alone, not the numbers that begin with 38. The first match wins,
    // which in a list from readAccounts is the row entered first.
    if (first == last) {
        const auto it = std::find_if(accounts.begin(), accounts.end(),
                                     [&](const Account& a) { return a.fokszam == first; });
        if (it == accounts.end())
            s.outcome = Selection::Outcome::NotFound;
        else
            s.accounts.push_back(*it);
        return s;
    }
    // From 5 to 38 gives the bound 389999, which sorts before 5, so nothing is taken.
    const QString bound = rangeUpperBound(last);
    for (const Account& a : accounts)
        if (!a.summary && a.fokszam >= first && a.fokszam <= bound)
            s.accounts.push_back(a);
    return s;
}

} // namespace ledger
