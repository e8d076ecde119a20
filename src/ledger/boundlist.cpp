#include "ledger/boundlist.h"

#include "ledger/rules.h"
#include "platform/table/database.h"
#include "platform/table/workarea.h"

#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;
using tbl::Decimal;
using tbl::WorkArea;

namespace ledger {

namespace {

bool allDigits(QStringView s)
{
    return !s.isEmpty() &&
           std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

/// The running number of a key of the list; -1 for a key of no running number.
int runningNumber(const BoundList& list, const QString& key)
{
    const QString digits = key.trimmed().mid(list.prefix.size());
    if (!key.startsWith(list.prefix) || digits.size() != 3 || !allDigits(digits))
        return -1;
    return digits.toInt();
}

QString keyOf(const BoundList& list, int number)
{
    return list.prefix + u"%1"_s.arg(number, 3, 10, QLatin1Char('0'));
}

/// The row with the highest running number; 0 when there is none.
qint64 lastRow(WorkArea& area, const BoundList& list)
{
    int highest = -1;
    qint64 row = 0;
    area.scan([&](WorkArea& a) {
        if (const int n = runningNumber(list, a.text(u"tkod"_s)); n > highest) {
            highest = n;
            row = a.recno();
        }
        return true;
    });
    return row;
}

QSet<QString> keysOf(WorkArea& area)
{
    QSet<QString> keys;
    area.scan([&](WorkArea& a) {
        keys.insert(a.text(u"tkod"_s).trimmed());
        return true;
    });
    return keys;
}

} // namespace

std::optional<QString> nextKey(WorkArea& area, const BoundList& list)
{
    const qint64 last = lastRow(area, list);
    int highest = 0;
    if (last != 0) {
        area.goTo(last);
        highest = runningNumber(list, area.text(u"tkod"_s));
    }
    if (highest >= 999)
        return std::nullopt;
    return keyOf(list, highest + 1);
}

bool appendRow(WorkArea& area, const BoundList& list)
{
    const std::optional<QString> key = nextKey(area, list);
    if (!key)
        return false;
    area.append({{u"tkod"_s, *key}});
    return true;
}

bool ensureFirstRow(WorkArea& area, const BoundList& list)
{
    area.goTop();
    const bool empty = area.eof();
    if (empty)
        area.append({{u"tkod"_s, list.firstKey()}});
    area.goTop();
    return empty;
}

QStringList removeBlankRows(const std::shared_ptr<tbl::Database>& db, WorkArea& area,
                            const BoundList& list)
{
    const auto blank = [&](const WorkArea& a) {
        return a.text(list.nameField).trimmed().isEmpty();
    };
    QStringList keys;
    area.scan(
        [&](WorkArea& a) {
            keys << a.text(u"tkod"_s).trimmed();
            return true;
        },
        blank);
    if (keys.isEmpty()) {
        area.goTop();
        return keys;
    }
    tbl::Transaction tx(*db);
    area.deleteAll(blank);
    // A removed row takes its rules with it now: no later row of its key inherits them.
    for (const QString& key : std::as_const(keys))
        if (!key.isEmpty())
            dropRules(db, key);
    tx.commit();
    area.goTop();
    return keys;
}

QStringList cleanRules(const std::shared_ptr<tbl::Database>& db, WorkArea& area,
                       const BoundList& list)
{
    const QSet<QString> present = keysOf(area);
    QStringList gone;
    tbl::DataSession session;
    tbl::Cursor c = session.select(
        *db, u"SELECT atkod FROM at WHERE substr(atkod, 1, 2) = ? ORDER BY atkod"_s, {list.prefix});
    for (c.goTop(); !c.eof(); c.skip()) {
        const QString code = c.value(0).toString().trimmed();
        if (code.size() != 6 || !allDigits(code))
            continue;
        const QString key = code.left(5);
        if (!present.contains(key) && !gone.contains(key))
            gone << key;
    }
    if (gone.isEmpty())
        return gone;
    tbl::Transaction tx(*db);
    for (const QString& key : std::as_const(gone))
        dropRules(db, key);
    tx.commit();
    area.goTop();
    return gone;
}

bool deleteRow(const std::shared_ptr<tbl::Database>& db, WorkArea& area, const BoundList& list)
{
    if (area.eof() || area.bof())
        return false;
    const QString key = area.text(u"tkod"_s).trimmed();
    tbl::Transaction tx(*db);
    area.deleteRecord();
    if (!key.isEmpty())
        dropRules(db, key);
    ensureFirstRow(area, list);
    tx.commit();
    area.goTop();
    return true;
}

QString rowName(const QString& foknev, int width)
{
    QString name = foknev;
    while (name.endsWith(u' '))
        name.chop(1);
    name = name.left(width);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

Decimal amountFor(const BoundList& list, const Account& account)
{
    return accountAmount(account.balances, u"E"_s, list.side).value_or(Decimal());
}

Decimal bindAccount(const std::shared_ptr<tbl::Database>& db, WorkArea& area, const BoundList& list,
                    const Account& account)
{
    const QString code = list.cellCode(area.text(u"tkod"_s));
    tbl::Transaction tx(*db);
    // A fresh rule of the one account: the accounts the cell had before go.
    dropRules(db, code);
    ensureRule(db, code, u"E"_s);
    addAccounts(db, code, list.side, {account});
    const Decimal sum = takeOver(db, code);
    area.replace(list.amountField, sum);
    tx.commit();
    return sum;
}

RangeResult takeRange(const std::shared_ptr<tbl::Database>& db, WorkArea& area,
                      const BoundList& list, const std::vector<Account>& accounts,
                      const QString& from, const QString& to)
{
    using Outcome = RangeResult::Outcome;
    RangeResult result;
    if (accounts.empty()) {
        result.outcome = Outcome::NoAccounts;
        return result;
    }
    const Selection selection = selectAccounts(accounts, from, to);
    if (selection.outcome == Selection::Outcome::EmptyField) {
        result.outcome = selection.emptyFrom ? Outcome::EmptyFrom : Outcome::EmptyTo;
        return result;
    }
    if (selection.outcome == Selection::Outcome::NotFound) {
        result.outcome = Outcome::NotFound;
        return result;
    }
    const bool single = from.trimmed() == to.trimmed();
    std::vector<Account> taken;
    for (const Account& a : selection.accounts)
        if (!amountFor(list, a).isZero())
            taken.push_back(a);
    if (single && taken.empty()) {
        result.outcome = Outcome::Zero;
        return result;
    }

    tbl::Transaction tx(*db);
    for (const Account& a : taken) {
        const qint64 last = lastRow(area, list);
        bool reuse = false;
        if (last != 0) {
            area.goTo(last);
            reuse = area.text(list.nameField).trimmed().isEmpty();
        }
        if (!reuse && !appendRow(area, list)) {
            result.outcome = Outcome::Full;
            break;
        }
        area.replace(list.nameField, rowName(a.foknev, list.nameWidth));
        bindAccount(db, area, list, a);
        result.lastRow = area.recno();
        ++result.rows;
    }
    tx.commit();
    return result;
}

std::pair<QString, QString> rangeMessage(RangeResult::Outcome outcome)
{
    using Outcome = RangeResult::Outcome;
    switch (outcome) {
    case Outcome::NoAccounts:
        return {u"Nincsenek megadva főkönyvi számok!"_s, {}};
    case Outcome::EmptyFrom:
    case Outcome::EmptyTo:
        return {{}, u"Adja meg a főkönyvi számot!"_s};
    case Outcome::NotFound:
        return {{}, u"Ilyen főkönyvi szám nincs!"_s};
    case Outcome::Zero:
        return {u"A kiválasztott főkönyvi számla egyenlege 0!"_s, {}};
    case Outcome::Full:
        return {QString::fromUtf8(kListFull), QString::fromUtf8(kListFullDetail)};
    case Outcome::Taken:
        break;
    }
    return {};
}

} // namespace ledger
