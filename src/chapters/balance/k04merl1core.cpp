/*
 * Describes the asset schedules as data, one Schedule for each letter, and computes the totals and
 * net summaries from them. schedule() looks a letter up in a table built on first use, and
 * totals() adds up the rows that belong to that schedule. rebuildSummary() combines the two: it
 * empties a summary table, writes the gross row, then adds a negated row for each depreciation
 * method in use. The definitions never change once built; the rows live in work areas that the
 * caller supplies.
 */
#include "chapters/balance/k04merl1core.h"

#include "platform/table/workarea.h"

#include <QHash>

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
    // Only bnyit takes "N", the other two take "F". creditColumns() differs from this just in
    // having "T" and "K" exchanged.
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
    s.nameWidth = 40;
    s.columns = std::move(columns);
    s.range = range;
    s.keepCase = keepCase;
    s.fullTest = fullTest;
    s.movement = true;
    // The gross, financial and impairment schedules share their tables, one letter each.
    s.shared = s.table == u"befmozg" || s.table == u"befmozgk";
    return s;
}

// Built once and not modified afterwards, so the references that schedule() hands out stay valid.
const QHash<QChar, Schedule>& schedules()
{
    static const QHash<QChar, Schedule> all = [] {
        QHash<QChar, Schedule> m;
        // The letter is the key, so it must be unique: inserting a second schedule with the same
        // letter would silently replace the first.
        auto add = [&](Schedule s) { m.insert(s.letter(), std::move(s)); };
        add(movement("befmozg", 'I', debitColumns("01", "02", "03"), RangeRule::SkipNines, false,
                     true));
        add(movement("befmozg", 'T', debitColumns("04", "05", "06"), RangeRule::SkipNines, false,
                     true));
        // Same table and columns as letter I; only the letter keeps the rows of the two apart.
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
            // The column numbers are those of letter I. What sets depreciation apart is the
            // OnlyNines range, where the gross schedules use SkipNines, and the exchanged sides.
            add(movement(d.intangible, d.i, creditColumns("01", "02", "03"), RangeRule::OnlyNines,
                         false, true));
            add(movement(d.tangible, d.t, creditColumns("01", "02", "03"), RangeRule::OnlyNines,
                         false, d.tangibleFull));
        }
        add(movement("befmozg", 'V', debitColumns("22", "23", "24"), RangeRule::SkipNines, true,
                     true));
        // With these four there are 18 letters in all, the same ones that k04merl1Logic::cleanUp()
        // goes through. The two lists have to be changed together.
        for (auto [table, letter] : {std::pair{"befmozg", 'O'}, std::pair{"befmozgk", 'P'},
                                     std::pair{"befmozgk", 'R'}, std::pair{"befmozg", 'Q'}})
            add(movement(table, letter, creditColumns("22", "23", "24"), RangeRule::SkipNines, true,
                         true));
        return m;
    }();
    return all;
}

} // namespace

const Schedule& schedule(QChar letter)
{
    const auto it = schedules().constFind(letter);
    // The letter must be one of those added above. The check exists only in builds with
    // assertions, so callers may not use this to test whether a letter is known.
    Q_ASSERT(it != schedules().cend());
    return *it;
}

// Its prefix is the two characters 15 and not a letter, so it is reached through this function and
// not through schedule(). It has a single bound column.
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
        return h;
    }();
    return s;
}

Totals totals(WorkArea& area, const Schedule& s)
{
    Totals t;
    // The values come back in the order of the field list, so r[0] to r[4] must follow it. With no
    // rows the totals keep their starting values.
    for (const auto& r : ledger::listRows(
             area.database(), s, {u"bnyit"_s, u"bnov"_s, u"bcsok"_s, u"bat"_s, u"bzar"_s})) {
        t.bnyit += r[0].toDecimal();
        t.bnov += r[1].toDecimal();
        t.bcsok += r[2].toDecimal();
        t.bat += r[3].toDecimal();
        t.bzar += r[4].toDecimal();
    }
    return t;
}

void rebuildSummary(const std::function<WorkArea&(const QString&)>& area, Summary which)
{
    const bool intangible = which == Summary::Intangible;
    WorkArea& target = area(intangible ? u"imo"_s : u"teo"_s);
    // zap() is kept for a table held exclusively; a shared one is cleared with deleteAll(). Either
    // way the rows of the last rebuild must go first, or they would be counted twice.
    if (target.mode() == tbl::OpenMode::Exclusive)
        target.zap();
    else
        target.deleteAll();

    // The sign lets a plain sum over the summary give the net value: a gross bzar of 1000 and a
    // depreciation of 300 are stored as 1000 and -300, which add up to 700.
    auto add = [&](const QString& text, const Totals& t, int sign) {
        target.append({{u"eszkoz"_s, text},
                       {u"bnyit"_s, t.bnyit * sign},
                       {u"bnov"_s, t.bnov * sign},
                       {u"bcsok"_s, t.bcsok * sign},
                       {u"bat"_s, t.bat * sign},
                       {u"bzar"_s, t.bzar * sign}});
    };
    // The gross row is written even when its totals are zero, unlike the method rows below.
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
        // A method counts only if its answer in merlk is 2. The end of the table is tested first,
        // so with no answer row the summary holds the gross row alone.
        if (merlk.eof() || merlk.number(QString::fromLatin1(m.answer)) != Decimal(2))
            continue;
        const Schedule& s = schedule(QChar::fromLatin1(intangible ? m.intangible : m.tangible));
        const Totals t = totals(area(s.table), s);
        // A method in use but with nothing in these four totals adds no row; one non-zero total is
        // enough to keep it.
        if (t.bnyit.isZero() && t.bnov.isZero() && t.bcsok.isZero() && t.bat.isZero())
            continue;
        add(QString::fromUtf8(m.text), t, -1);
    }
}

} // namespace balance
