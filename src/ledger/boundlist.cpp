/*
 * Keeps lists whose rows carry a key made of a prefix and a three-digit running number, together
 * with the take-over rules whose codes begin with that key. A number can be given out again after
 * its row is deleted, so the rules of a row have to go with it, or a later row would inherit them.
 * Where rows and rules change together, one transaction holds both. takeRange selects the accounts
 * and finds or appends a row for each, and bindAccount then gives that row its rules and computes
 * its cells from them.
 */
#include "ledger/boundlist.h"

#include "ledger/cellcode.h"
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

QString rtrimmed(QString s)
{
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

// Only 0 to 9 count, not the digits of other scripts that QChar::isDigit accepts. An empty text is
// refused, because all_of would be true for it.
bool allDigits(QStringView s)
{
    return !s.isEmpty() &&
           std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

/// The running number of a key of the list; -1 for a key of no running number.
int runningNumber(const BoundList& list, const QString& key)
{
    // Exactly three digits must follow the prefix: with prefix A, A007 gives 7, while A7 and A0071
    // give -1.
    const QString digits = key.trimmed().mid(list.prefix.size());
    if (!key.startsWith(list.prefix) || digits.size() != 3 || !allDigits(digits))
        return -1;
    return digits.toInt();
}

QString keyOf(const BoundList& list, int number)
{
    // The number is filled up with zeros to three places, 7 to 007, since runningNumber accepts no
    // shorter form.
    return list.prefix + u"%1"_s.arg(number, 3, 10, QLatin1Char('0'));
}

QStringList keysOf(tbl::Database& db, const BoundList& list)
{
    // The keys come from the database and not from a work area, so a filter set on an area does
    // not hide rows from the numbering.
    QStringList keys;
    for (const auto& r : listRows(db, list, {u"tkod"_s}))
        keys << rtrimmed(r.front().toString());
    return keys;
}

/// The key with the highest running number; empty when there is none.
QString lastKey(tbl::Database& db, const BoundList& list)
{
    QString last;
    // The highest number is looked for because the rows come in stored order, which need not be
    // the order of their keys.
    int highest = -1;
    for (const QString& k : keysOf(db, list))
        if (const int n = runningNumber(list, k); n > highest) {
            highest = n;
            last = k;
        }
    return last;
}

/// The row key a rule code of the list fills; empty for any other code (another list or
/// letter, the fixed codes of the one-record tables).
QString ruleRow(const BoundList& list, const QString& code)
{
    // A code is the row key and one more digit, or two for a movement list: with prefix A, A0071
    // gives A007, and in a movement list A00712 does. The exact length keeps codes of other shapes
    // out, so callers that drop rules by this result leave those alone.
    const int keyLength = int(list.prefix.size()) + 3;
    if (code.size() != keyLength + (list.movement ? 2 : 1) || !code.startsWith(list.prefix) ||
        !allDigits(QStringView(code).mid(list.prefix.size())))
        return {};
    return code.left(keyLength);
}

QStringList ruleCodes(tbl::Database& db, const BoundList& list)
{
    tbl::DataSession session;
    // substr compares the prefix literally, so no character in it can act as a pattern. The codes
    // of several columns share one row key, and the callers have to remove the repeats.
    tbl::Cursor c = session.select(
        db, u"SELECT atkod FROM at WHERE substr(atkod, 1, length(?)) = ? ORDER BY atkod"_s,
        {list.prefix, list.prefix});
    QStringList codes;
    for (c.goTop(); !c.eof(); c.skip())
        codes << rtrimmed(c.value(0).toString());
    return codes;
}

bool inList(const WorkArea& a, const BoundList& list)
{
    // A list that is not a movement list owns every row of its table.
    return !list.movement || a.text(u"mod"_s) == list.prefix;
}

/// Goes to the list's row with `key`; false when the area does not show it.
bool goToKey(WorkArea& area, const BoundList& list, const QString& key)
{
    // The scan only notes the record number, and the area is moved once it has ended; 0 stands for
    // not found.
    qint64 found = 0;
    area.scan(
        [&](WorkArea& a) {
            if (a.text(u"tkod"_s) == key) {
                found = a.recno();
                return false;
            }
            return true;
        },
        [&](const WorkArea& a) { return inList(a, list); });
    if (found)
        area.goTo(found);
    return found != 0;
}

/// A shared table shows the list's letter only.
void showOnly(WorkArea& area, const BoundList& list)
{
    if (!list.shared)
        return;
    // The filter stays on the area after this call, so it holds its own copy of the letter instead
    // of a reference to list.
    const QString letter = list.prefix;
    area.setFilter([letter](const WorkArea& a) { return a.text(u"mod"_s) == letter; });
}

} // namespace

std::vector<std::vector<tbl::Value>> listRows(tbl::Database& db, const BoundList& list,
                                              const QStringList& fields)
{
    tbl::DataSession session;
    // Field and table names become part of the SQL text, so they must be names known to the
    // program; the prefix is bound as a value.
    const QString sql = list.movement ? u"SELECT %1 FROM %2 WHERE mod = ? ORDER BY _r"_s
                                      : u"SELECT %1 FROM %2 ORDER BY _r"_s;
    tbl::Cursor c =
        session.select(db, sql.arg(fields.join(u", "_s), list.table),
                       list.movement ? QList<tbl::Value>{list.prefix} : QList<tbl::Value>{});
    std::vector<std::vector<tbl::Value>> out;
    for (c.goTop(); !c.eof(); c.skip()) {
        std::vector<tbl::Value> r;
        for (int i = 0; i < fields.size(); ++i)
            r.push_back(c.value(i));
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<Decimal> listTotals(tbl::Database& db, const BoundList& list, const QStringList& fields)
{
    // Without fields there would be nothing to select, so the empty list of sums goes back before
    // any SQL is built.
    std::vector<Decimal> sums(size_t(fields.size()));
    if (fields.isEmpty())
        return sums;
    for (const auto& r : listRows(db, list, fields))
        for (size_t i = 0; i < sums.size(); ++i)
            sums[i] += r[i].toDecimal();
    return sums;
}

std::optional<QString> nextKey(WorkArea& area, const BoundList& list)
{
    const int highest = runningNumber(list, lastKey(area.database(), list));
    // Numbering goes on from the highest key and gaps are not filled: 001 and 003 give 004, and a
    // list that holds 999 is full even with lower numbers free. An empty list has -1 here and
    // starts at 001.
    if (highest >= 999)
        return std::nullopt;
    return keyOf(list, std::max(highest, 0) + 1);
}

std::optional<tbl::Fields> newRow(WorkArea& area, const BoundList& list)
{
    const std::optional<QString> key = nextKey(area, list);
    if (!key)
        return std::nullopt;
    // A movement row needs its mod from the start, because inList and the filter of a shared table
    // know it by that field.
    if (list.movement)
        return tbl::Fields{{u"tkod"_s, *key}, {u"mod"_s, list.prefix}};
    return tbl::Fields{{u"tkod"_s, *key}};
}

bool appendRow(WorkArea& area, const BoundList& list)
{
    const std::optional<tbl::Fields> row = newRow(area, list);
    if (!row)
        return false;
    area.append(*row);
    return true;
}

bool ensureFirstRow(WorkArea& area, const BoundList& list)
{
    // The filter must be set before eof is asked, or rows of another list in a shared table would
    // make this one look filled.
    showOnly(area, list);
    area.goTop();
    const bool empty = area.eof();
    if (empty)
        appendRow(area, list);
    area.goTop();
    return empty;
}

QStringList removeBlankRows(const std::shared_ptr<tbl::Database>& db, WorkArea& area,
                            const BoundList& list, const tbl::Condition& alsoBlank)
{
    showOnly(area, list);
    std::vector<qint64> gone;
    QStringList keys;
    area.scan(
        [&](WorkArea& a) {
            // A row without a name is blank whatever its amounts. With fullTest, a named movement
            // row is blank too when its four amounts are zero; bzar is not asked because
            // setClosing derives it from them.
            bool empty = a.text(list.nameField).trimmed().isEmpty();
            if (!empty && list.fullTest && list.movement)
                empty = a.number(u"bnyit"_s).isZero() && a.number(u"bnov"_s).isZero() &&
                        a.number(u"bcsok"_s).isZero() && a.number(u"bat"_s).isZero();
            if (!empty && alsoBlank)
                empty = alsoBlank(a);
            if (empty) {
                // Records are collected first and deleted after the scan, so that the scan does
                // not run over a table that is changing.
                gone.push_back(a.recno());
                keys << a.text(u"tkod"_s).trimmed();
            }
            return true;
        },
        [&](const WorkArea& a) { return inList(a, list); });
    if (!gone.empty()) {
        tbl::Transaction tx(db);
        for (qint64 recno : gone) {
            area.goTo(recno);
            area.deleteRecord();
        }
        // A removed row takes its rules with it now: no later row of its key inherits them.
        for (const QString& key : std::as_const(keys))
            if (!key.isEmpty())
                dropRules(db, key);
        tx.commit();
    }
    area.goTop();
    return keys;
}

QStringList cleanRules(const std::shared_ptr<tbl::Database>& db, const BoundList& list)
{
    const QStringList present = keysOf(*db, list);
    const QSet<QString> rows(present.begin(), present.end());
    QStringList dropped;
    for (const QString& code : ruleCodes(*db, list)) {
        // An empty key means the code is not one of this list's row rules, and it is left alone.
        // With the rows A001 and A003, the codes A0021 and A0022 both lead to A002, which is
        // dropped once.
        const QString key = ruleRow(list, code);
        if (!key.isEmpty() && !rows.contains(key) && !dropped.contains(key))
            dropped << key;
    }
    if (dropped.isEmpty())
        return dropped;
    tbl::Transaction tx(db);
    for (const QString& key : std::as_const(dropped))
        dropRules(db, key);
    tx.commit();
    return dropped;
}

void closeList(const std::shared_ptr<tbl::Database>& db, WorkArea& area, const BoundList& list)
{
    // Blank rows go first, so that cleanRules judges the rules by the rows that remain.
    removeBlankRows(db, area, list);
    cleanRules(db, list);
}

bool deleteRow(const std::shared_ptr<tbl::Database>& db, WorkArea& area, const BoundList& list)
{
    if (area.eof() || area.bof())
        return false;
    // The key has to be read while the record is still there, since the rules are dropped by it
    // after the deletion.
    const QString key = area.text(u"tkod"_s).trimmed();
    tbl::Transaction tx(db);
    area.deleteRecord();
    if (!key.isEmpty())
        dropRules(db, key);
    // When the only row was deleted, its replacement gets 001. The old rules are dropped before
    // that, so the new row starts without any.
    ensureFirstRow(area, list);
    tx.commit();
    area.goTop();
    return true;
}

void clearList(const std::shared_ptr<tbl::Database>& db, WorkArea& area, const BoundList& list)
{
    showOnly(area, list);
    tbl::Transaction tx(db);
    std::vector<qint64> rows;
    area.scan(
        [&](WorkArea& a) {
            rows.push_back(a.recno());
            return true;
        },
        [&](const WorkArea& a) { return inList(a, list); });
    for (qint64 recno : rows) {
        area.goTo(recno);
        area.deleteRecord();
    }
    // The keys are taken from the rules and not from the deleted rows, so rules whose row had gone
    // earlier are dropped too. A set is used because a row has a code for each of its columns.
    QSet<QString> keys;
    for (const QString& code : ruleCodes(*db, list))
        if (const QString key = ruleRow(list, code); !key.isEmpty())
            keys.insert(key);
    for (const QString& key : std::as_const(keys))
        dropRules(db, key);
    // With the old rows deleted, the one row the list keeps is numbered from 001 again.
    appendRow(area, list);
    tx.commit();
}

void setClosing(WorkArea& area)
{
    const QString mod = area.text(u"mod"_s);
    // front needs a text that is not empty, so a row without a mod passes a null character
    // instead.
    area.replace(u"bzar"_s, movementClosing(mod.isEmpty() ? QChar() : mod.front(),
                                            area.number(u"bnyit"_s), area.number(u"bnov"_s),
                                            area.number(u"bcsok"_s), area.number(u"bat"_s)));
}

QString rowName(const QString& foknev, int width)
{
    // The first character stays as it is and the rest is lowered, so PÉNZTÁR becomes Pénztár.
    const QString name = rtrimmed(foknev).left(width);
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

QString rowName(const BoundList& list, const QString& foknev)
{
    if (list.keepCase)
        return rtrimmed(foknev).left(list.nameWidth);
    return rowName(foknev, list.nameWidth);
}

bool isZeroFor(const BoundList& list, const Account& account)
{
    // Each column is tested by itself, so amounts that would cancel out across columns do not make
    // the account zero. A mode or side that gives no amount counts as zero here.
    return std::all_of(list.columns.begin(), list.columns.end(), [&](const BoundColumn& c) {
        return accountAmount(account.balances, c.te, c.tk).value_or(Decimal()).isZero();
    });
}

Decimal bindAccount(const std::shared_ptr<tbl::Database>& db, WorkArea& area, const BoundList& list,
                    const Account& account)
{
    // The area must stand on the row to fill, and the list needs at least one column, because the
    // first cell's value is returned. When takeRange calls this, the transaction below opens
    // inside the one already running.
    const QString key = area.text(u"tkod"_s).trimmed();
    tbl::Transaction tx(db);
    tbl::Fields cells;
    for (const BoundColumn& c : list.columns) {
        const QString code = key + c.suffix;
        // A fresh rule of the one account: the accounts the cell had before go.
        dropRules(db, code);
        // The rule has to exist and hold the account before takeOver works out the value. Key A007
        // with suffix 1 makes the code A0071, the form ruleRow takes apart again.
        ensureRule(db, code, c.te);
        addAccounts(db, code, c.tk, {account});
        // The cell keeps what its list keeps of the sum (the tax-base lists: its absolute value).
        cells.emplace_back(c.field, cellValueOf(code, takeOver(db, code)));
    }
    const Decimal first = cells.front().second.toDecimal();
    // The cells are written together, and setClosing comes after them because it reads the new
    // amounts back from the row.
    area.replace(cells);
    if (list.movement)
        setClosing(area);
    tx.commit();
    return first;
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
    // This is the comparison selectAccounts made, and NotFound has returned already, so a single
    // selection holds exactly one account and front below is valid.
    result.single = from.trimmed() == to.trimmed();
    std::vector<Account> taken;
    if (result.single) {
        // A single account with nothing to give is reported, while a range passes over such
        // accounts silently. The rule about nines applies to ranges alone, so a number named by
        // itself is taken whatever its last digit.
        if (isZeroFor(list, selection.accounts.front())) {
            result.outcome = Outcome::Zero;
            return result;
        }
        taken = selection.accounts;
    } else {
        for (const Account& a : selection.accounts) {
            if (isZeroFor(list, a))
                continue;
            // With SkipNines 3819 is left out; with OnlyNines it is taken and 3811 is left out.
            const bool nine = QString(a.fokszam).remove(u' ').endsWith(u'9');
            if ((list.range == RangeRule::SkipNines && nine) ||
                (list.range == RangeRule::OnlyNines && !nine))
                continue;
            taken.push_back(a);
        }
    }

    showOnly(area, list);
    tbl::Transaction tx(db);
    for (const Account& a : taken) {
        const QString last = lastKey(*db, list);
        // A nameless row at the highest number, such as the one ensureFirstRow appends, is filled
        // before a new one is added. Nameless rows with lower numbers are not looked for.
        const bool reuse = !last.isEmpty() && goToKey(area, list, last) &&
                           area.text(list.nameField).trimmed().isEmpty();
        if (!reuse && !appendRow(area, list)) {
            // Running out of numbers does not undo the rows made so far, because the commit
            // follows the loop. With 998 as the highest key, its row named, and three accounts to
            // take, the first gets 999 and the second ends the loop with Full.
            result.outcome = Outcome::Full;
            break;
        }
        area.replace(list.nameField, rowName(list, a.foknev));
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
        // A range that was taken needs no message, so both texts come back empty.
        break;
    }
    return {};
}

} // namespace ledger
