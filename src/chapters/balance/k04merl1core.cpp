#include "chapters/balance/k04merl1core.h"

#include "ledger/cellcode.h"
#include "ledger/rules.h"
#include "platform/table/workarea.h"

#include <QHash>
#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;
using tbl::Decimal;
using tbl::WorkArea;

namespace balance {

namespace {

// The sides of the three bound columns. Gross and environmental assets count an account
// debit-based (opening and increase from the debit, decrease from the credit); depreciation
// and impairment, which are accumulated on the credit side, the other way round.
std::vector<BoundColumn> debitColumns(const char* a, const char* b, const char* c)
{
    return {{u"bnyit"_s, QString::fromLatin1(a), u"N"_s, u"T"_s},
            {u"bnov"_s, QString::fromLatin1(b), u"F"_s, u"T"_s},
            {u"bcsok"_s, QString::fromLatin1(c), u"F"_s, u"K"_s}};
}

std::vector<BoundColumn> creditColumns(const char* a, const char* b, const char* c)
{
    return {{u"bnyit"_s, QString::fromLatin1(a), u"N"_s, u"K"_s},
            {u"bnov"_s, QString::fromLatin1(b), u"F"_s, u"K"_s},
            {u"bcsok"_s, QString::fromLatin1(c), u"F"_s, u"T"_s}};
}

Schedule movement(const char* table, char letter, std::vector<BoundColumn> columns, RangeRule range,
                  bool keepCase, bool fullTest)
{
    Schedule s;
    s.table = QString::fromLatin1(table);
    s.prefix = QString(QChar::fromLatin1(letter));
    s.nameField = u"eszkoz"_s;
    s.columns = std::move(columns);
    s.range = range;
    s.keepCase = keepCase;
    s.fullTest = fullTest;
    return s;
}

const QHash<QChar, Schedule>& schedules()
{
    static const QHash<QChar, Schedule> all = [] {
        QHash<QChar, Schedule> m;
        auto add = [&](Schedule s) { m.insert(s.letter(), std::move(s)); };
        add(movement("befmozg", 'I', debitColumns("01", "02", "03"), RangeRule::SkipNines, false,
                     true));
        add(movement("befmozg", 'T', debitColumns("04", "05", "06"), RangeRule::SkipNines, false,
                     true));
        add(movement("befmozg", 'B', debitColumns("01", "02", "03"), RangeRule::SkipNines, false,
                     true));
        // Depreciation: the intangible tables remove named rows of zeros, the tangible ones
        // only rows without a name, except the extraordinary depreciation's.
        const struct
        {
            const char* intangible;
            char i;
            const char* tangible;
            char t;
            bool tangibleFull;
        } methods[] = {{"befmozgl", 'L', "befmozlt", 'M', false},
                       {"degi", 'D', "degt", 'E', false},
                       {"telji", 'J', "teljt", 'K', false},
                       {"tervfi", 'F', "tervft", 'G', true},
                       {"egyi", 'Y', "egyt", 'Z', false}};
        for (const auto& d : methods) {
            add(movement(d.intangible, d.i, creditColumns("01", "02", "03"), RangeRule::OnlyNines,
                         false, true));
            add(movement(d.tangible, d.t, creditColumns("01", "02", "03"), RangeRule::OnlyNines,
                         false, d.tangibleFull));
        }
        add(movement("befmozg", 'V', debitColumns("22", "23", "24"), RangeRule::SkipNines, true,
                     true));
        for (auto [table, letter] : {std::pair{"befmozg", 'O'}, std::pair{"befmozgk", 'P'},
                                     std::pair{"befmozgk", 'R'}, std::pair{"befmozg", 'Q'}})
            add(movement(table, letter, creditColumns("22", "23", "24"), RangeRule::SkipNines, true,
                         true));
        return m;
    }();
    return all;
}

QString rtrimmed(QString s)
{
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

bool allDigits(QStringView s)
{
    return !s.isEmpty() &&
           std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

/// The schedule's rows as the database holds them (deleted rows are not among them).
std::vector<std::vector<tbl::Value>> rowsOf(tbl::Database& db, const Schedule& s,
                                            const QStringList& fields)
{
    tbl::DataSession session;
    const QString sql = s.movement ? u"SELECT %1 FROM %2 WHERE mod = ? ORDER BY _r"_s
                                   : u"SELECT %1 FROM %2 ORDER BY _r"_s;
    tbl::Cursor c = session.select(db, sql.arg(fields.join(u", "_s), s.table),
                                   s.movement ? QList<tbl::Value>{s.prefix} : QList<tbl::Value>{});
    std::vector<std::vector<tbl::Value>> out;
    for (c.goTop(); !c.eof(); c.skip()) {
        std::vector<tbl::Value> r;
        for (int i = 0; i < fields.size(); ++i)
            r.push_back(c.value(i));
        out.push_back(std::move(r));
    }
    return out;
}

QStringList keysOf(tbl::Database& db, const Schedule& s)
{
    QStringList keys;
    for (const auto& r : rowsOf(db, s, {u"tkod"_s}))
        keys << rtrimmed(r.front().toString());
    return keys;
}

/// The running number of a key of the schedule; -1 when the key has none.
int runningNumber(const Schedule& s, const QString& key)
{
    const QString digits = key.mid(s.prefix.size());
    if (!key.startsWith(s.prefix) || digits.size() != 3 || !allDigits(digits))
        return -1;
    return digits.toInt();
}

QString keyOf(const Schedule& s, int number)
{
    return s.prefix + u"%1"_s.arg(number, 3, 10, QLatin1Char('0'));
}

/// The row key a rule code of the schedule fills; empty for any other code (another letter, a
/// list table, the fixed codes of the one-record tables).
QString ruleRow(const Schedule& s, const QString& code)
{
    const int keyLength = s.prefix.size() + 3;
    if (code.size() != keyLength + (s.movement ? 2 : 1) || !code.startsWith(s.prefix) ||
        !allDigits(QStringView(code).mid(s.prefix.size())))
        return {};
    return code.left(keyLength);
}

QStringList ruleCodes(tbl::Database& db, const Schedule& s)
{
    tbl::DataSession session;
    tbl::Cursor c = session.select(
        db, u"SELECT atkod FROM at WHERE substr(atkod, 1, length(?)) = ? ORDER BY atkod"_s,
        {s.prefix, s.prefix});
    QStringList codes;
    for (c.goTop(); !c.eof(); c.skip())
        codes << rtrimmed(c.value(0).toString());
    return codes;
}

bool inSchedule(const WorkArea& a, const Schedule& s)
{
    return !s.movement || a.text(u"mod"_s) == s.prefix;
}

/// Goes to the schedule's row with `key`; false when the area does not show it.
bool goToKey(WorkArea& area, const Schedule& s, const QString& key)
{
    qint64 found = 0;
    area.scan(
        [&](WorkArea& a) {
            if (a.text(u"tkod"_s) == key) {
                found = a.recno();
                return false;
            }
            return true;
        },
        [&](const WorkArea& a) { return inSchedule(a, s); });
    if (found)
        area.goTo(found);
    return found != 0;
}

/// A shared table shows the schedule's letter only.
void showOnly(WorkArea& area, const Schedule& s)
{
    if (!s.shared())
        return;
    const QString letter = s.prefix;
    area.setFilter([letter](const WorkArea& a) { return a.text(u"mod"_s) == letter; });
}

QString lastKey(tbl::Database& db, const Schedule& s)
{
    QString last;
    int highest = -1;
    for (const QString& k : keysOf(db, s))
        if (const int n = runningNumber(s, k); n > highest) {
            highest = n;
            last = k;
        }
    return last;
}

} // namespace

const Schedule& schedule(QChar letter)
{
    const auto it = schedules().constFind(letter);
    Q_ASSERT(it != schedules().cend());
    return *it;
}

const Schedule& subordinated()
{
    static const Schedule s = [] {
        Schedule h;
        h.table = u"heszkoz"_s;
        h.prefix = u"15"_s;
        h.nameField = u"nev"_s;
        h.nameWidth = 60;
        // Bound debit minus credit, so that an asset's normal debit balance is positive.
        h.columns = {{u"osszeg"_s, u"2"_s, u"E"_s, u"T"_s}};
        h.range = RangeRule::Any;
        h.fullTest = false;
        h.movement = false;
        return h;
    }();
    return s;
}

Totals totals(WorkArea& area, const Schedule& s)
{
    Totals t;
    for (const auto& r :
         rowsOf(area.database(), s, {u"bnyit"_s, u"bnov"_s, u"bcsok"_s, u"bat"_s, u"bzar"_s})) {
        t.bnyit += r[0].toDecimal();
        t.bnov += r[1].toDecimal();
        t.bcsok += r[2].toDecimal();
        t.bat += r[3].toDecimal();
        t.bzar += r[4].toDecimal();
    }
    return t;
}

Decimal fieldTotal(WorkArea& area, const Schedule& s, const QString& field)
{
    Decimal total;
    for (const auto& r : rowsOf(area.database(), s, {field}))
        total += r.front().toDecimal();
    return total;
}

Totals tableTotals(WorkArea& area)
{
    const bool revaluation = area.def().fieldIndex(u"nyit"_s) >= 0;
    const QStringList fields =
        revaluation ? QStringList{u"nyit"_s, u"nov"_s, u"csok"_s, u"zar"_s}
                    : QStringList{u"bnyit"_s, u"bnov"_s, u"bcsok"_s, u"bat"_s, u"bzar"_s};
    tbl::DataSession session;
    tbl::Cursor c = session.select(
        area.database(), u"SELECT %1 FROM %2"_s.arg(fields.join(u", "_s), area.tableName()));
    Totals t;
    for (c.goTop(); !c.eof(); c.skip()) {
        t.bnyit += c.value(0).toDecimal();
        t.bnov += c.value(1).toDecimal();
        t.bcsok += c.value(2).toDecimal();
        if (revaluation) {
            t.bzar += c.value(3).toDecimal();
        } else {
            t.bat += c.value(3).toDecimal();
            t.bzar += c.value(4).toDecimal();
        }
    }
    return t;
}

void setClosing(WorkArea& area)
{
    const QString mod = area.text(u"mod"_s);
    area.replace(u"bzar"_s,
                 ledger::movementClosing(mod.isEmpty() ? QChar() : mod.front(),
                                         area.number(u"bnyit"_s), area.number(u"bnov"_s),
                                         area.number(u"bcsok"_s), area.number(u"bat"_s)));
}

void prepare(WorkArea& area, const Schedule& s)
{
    showOnly(area, s);
    area.goTop();
    if (area.eof())
        appendRow(area, s);
    area.goTop();
}

std::optional<QString> nextKey(WorkArea& area, const Schedule& s)
{
    const int highest = runningNumber(s, lastKey(area.database(), s));
    if (highest >= 999)
        return std::nullopt;
    return keyOf(s, std::max(highest, 0) + 1);
}

bool appendRow(WorkArea& area, const Schedule& s)
{
    const std::optional<QString> key = nextKey(area, s);
    if (!key)
        return false;
    if (s.movement)
        area.append({{u"tkod"_s, *key}, {u"mod"_s, s.prefix}});
    else
        area.append({{u"tkod"_s, *key}});
    return true;
}

QStringList removeEmptyRows(const std::shared_ptr<tbl::Database>& db, WorkArea& area,
                            const Schedule& s)
{
    showOnly(area, s);
    std::vector<qint64> gone;
    QStringList keys;
    area.scan(
        [&](WorkArea& a) {
            bool empty = a.text(s.nameField).trimmed().isEmpty();
            if (!empty && s.fullTest && s.movement)
                empty = a.number(u"bnyit"_s).isZero() && a.number(u"bnov"_s).isZero() &&
                        a.number(u"bcsok"_s).isZero() && a.number(u"bat"_s).isZero();
            if (empty) {
                gone.push_back(a.recno());
                keys << a.text(u"tkod"_s);
            }
            return true;
        },
        [&](const WorkArea& a) { return inSchedule(a, s); });
    tbl::Transaction tx(db);
    for (qint64 recno : gone) {
        area.goTo(recno);
        area.deleteRecord();
    }
    // A removed row takes its rules with it now, so no later row of its key inherits them.
    for (const QString& key : std::as_const(keys))
        if (!key.isEmpty())
            ledger::dropRules(db, key);
    tx.commit();
    area.goTop();
    return keys;
}

QStringList cleanRules(const std::shared_ptr<tbl::Database>& db, const Schedule& s)
{
    const QStringList present = keysOf(*db, s);
    const QSet<QString> rows(present.begin(), present.end());
    QStringList dropped;
    for (const QString& code : ruleCodes(*db, s)) {
        const QString key = ruleRow(s, code);
        if (!key.isEmpty() && !rows.contains(key) && !dropped.contains(key))
            dropped << key;
    }
    tbl::Transaction tx(db);
    for (const QString& key : std::as_const(dropped))
        ledger::dropRules(db, key);
    tx.commit();
    return dropped;
}

void clearSchedule(const std::shared_ptr<tbl::Database>& db, WorkArea& area, const Schedule& s)
{
    showOnly(area, s);
    tbl::Transaction tx(db);
    std::vector<qint64> rows;
    area.scan(
        [&](WorkArea& a) {
            rows.push_back(a.recno());
            return true;
        },
        [&](const WorkArea& a) { return inSchedule(a, s); });
    for (qint64 recno : rows) {
        area.goTo(recno);
        area.deleteRecord();
    }
    QSet<QString> keys;
    for (const QString& code : ruleCodes(*db, s))
        if (const QString key = ruleRow(s, code); !key.isEmpty())
            keys.insert(key);
    for (const QString& key : std::as_const(keys))
        ledger::dropRules(db, key);
    appendRow(area, s);
    tx.commit();
}

QString rowName(const Schedule& s, const QString& foknev)
{
    const QString name = rtrimmed(foknev).left(s.nameWidth);
    if (s.keepCase || name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

bool isZeroFor(const Schedule& s, const ledger::Account& account)
{
    return std::all_of(s.columns.begin(), s.columns.end(), [&](const BoundColumn& c) {
        return ledger::accountAmount(account.balances, c.te, c.tk).value_or(Decimal()).isZero();
    });
}

void bindAccount(const std::shared_ptr<tbl::Database>& db, WorkArea& area, const Schedule& s,
                 const ledger::Account& account)
{
    const QString key = area.text(u"tkod"_s);
    tbl::Transaction tx(db);
    tbl::Fields cells;
    for (const BoundColumn& c : s.columns) {
        const QString code = key + c.suffix;
        // A fresh rule of the one account: earlier accounts of the cell go.
        ledger::dropRules(db, code);
        ledger::ensureRule(db, code, c.te);
        ledger::addAccounts(db, code, c.tk, {account});
        cells.emplace_back(c.field, ledger::takeOver(db, code));
    }
    area.replace(cells);
    if (s.movement)
        setClosing(area);
    tx.commit();
}

RangeResult takeRange(const std::shared_ptr<tbl::Database>& db, WorkArea& area, const Schedule& s,
                      const std::vector<ledger::Account>& accounts, const QString& from,
                      const QString& to)
{
    using Outcome = RangeResult::Outcome;
    RangeResult result;
    if (accounts.empty()) {
        result.outcome = Outcome::NoAccounts;
        return result;
    }
    const ledger::Selection selection = ledger::selectAccounts(accounts, from, to);
    if (selection.outcome == ledger::Selection::Outcome::EmptyField) {
        result.outcome = selection.emptyFrom ? Outcome::EmptyFrom : Outcome::EmptyTo;
        return result;
    }
    if (selection.outcome == ledger::Selection::Outcome::NotFound) {
        result.outcome = Outcome::NotFound;
        return result;
    }
    result.single = rtrimmed(from).trimmed() == rtrimmed(to).trimmed();
    std::vector<ledger::Account> taken;
    if (result.single) {
        if (isZeroFor(s, selection.accounts.front())) {
            result.outcome = Outcome::Zero;
            return result;
        }
        taken = selection.accounts;
    } else {
        for (const ledger::Account& a : selection.accounts) {
            if (isZeroFor(s, a))
                continue;
            const bool nine = QString(a.fokszam).remove(u' ').endsWith(u'9');
            if ((s.range == RangeRule::SkipNines && nine) ||
                (s.range == RangeRule::OnlyNines && !nine))
                continue;
            taken.push_back(a);
        }
    }

    showOnly(area, s);
    tbl::Transaction tx(db);
    for (const ledger::Account& a : taken) {
        const QString last = lastKey(*db, s);
        const bool reuse =
            !last.isEmpty() && goToKey(area, s, last) && area.text(s.nameField).trimmed().isEmpty();
        if (!reuse && !appendRow(area, s)) {
            result.outcome = Outcome::Full;
            break;
        }
        area.replace(s.nameField, rowName(s, a.foknev));
        bindAccount(db, area, s, a);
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
        return {QString::fromUtf8(kScheduleFull), QString::fromUtf8(kScheduleFullDetail)};
    case Outcome::Taken:
        break;
    }
    return {};
}

void rebuildSummary(const std::function<WorkArea&(const QString&)>& area, Summary which)
{
    const bool intangible = which == Summary::Intangible;
    WorkArea& target = area(intangible ? u"imo"_s : u"teo"_s);
    if (target.mode() == tbl::OpenMode::Exclusive)
        target.zap();
    else
        target.deleteAll();

    auto add = [&](const QString& text, const Totals& t, int sign) {
        target.append({{u"eszkoz"_s, text},
                       {u"bnyit"_s, t.bnyit * sign},
                       {u"bnov"_s, t.bnov * sign},
                       {u"bcsok"_s, t.bcsok * sign},
                       {u"bat"_s, t.bat * sign},
                       {u"bzar"_s, t.bzar * sign}});
    };
    const Schedule& gross = schedule(intangible ? u'I' : u'T');
    add(intangible ? u"Immateriális javak bruttó össz."_s : u"Tárgyi eszközök bruttó összesen"_s,
        totals(area(gross.table), gross), 1);

    WorkArea& merlk = area(u"merlk"_s);
    merlk.goTop();
    const struct
    {
        const char* text;
        const char* answer;
        char intangible;
        char tangible;
    } methods[] = {{"Terv szerinti écs. lineárisan", "lin", 'L', 'M'},
                   {"Terv szerinti écs. degresszíven", "deg", 'D', 'E'},
                   {"Terv szerinti écs. teljesítményarányosan", "telj", 'J', 'K'},
                   {"Terven felüli écs. leírás", "tervfel", 'F', 'G'},
                   {"Egyéb écs. leírás", "egyeb", 'Y', 'Z'}};
    for (const auto& m : methods) {
        if (merlk.eof() || merlk.number(QString::fromLatin1(m.answer)) != Decimal(2))
            continue;
        const Schedule& s = schedule(QChar::fromLatin1(intangible ? m.intangible : m.tangible));
        const Totals t = totals(area(s.table), s);
        if (t.bnyit.isZero() && t.bnov.isZero() && t.bcsok.isZero() && t.bat.isZero())
            continue;
        add(QString::fromUtf8(m.text), t, -1);
    }
}

} // namespace balance
