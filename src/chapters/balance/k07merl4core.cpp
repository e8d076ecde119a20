/*
 * Holds the list rules of the screen without any widgets: which tables belong to which group, how
 * a closing amount is worked out, when the reserve deserves a warning and how the lists are
 * cleaned at the end. The two name lists drive both the opening of the tables and the clean-up, so
 * a table added to one of them is opened and packed without further change.
 */
#include "chapters/balance/k07merl4core.h"

#include "chapters/frame/listrows.h"
#include "platform/table/workarea.h"

#include <QHash>

using namespace Qt::StringLiterals;
using tbl::Decimal;
using tbl::WorkArea;

namespace balance {

namespace {

Schedule keyedList(const QString& table, const QString& prefix, const QString& side)
{
    Schedule s{table, prefix, side};
    s.nameWidth = 60;
    return s;
}

} // namespace

const QStringList& equityLists()
{
    static const QStringList lists = {u"lekot"_s, u"adocsok"_s, u"adonov"_s, u"atmenet"_s};
    return lists;
}

const Schedule& equityList(const QString& table)
{
    // Built at the first call and constant afterwards, so the returned references stay valid for
    // the rest of the run.
    static const QHash<QString, Schedule> all = {
        {u"lekot"_s, keyedList(u"lekot"_s, u"73"_s, u"K"_s)},
        {u"adocsok"_s, keyedList(u"adocsok"_s, u"74"_s, u"T"_s)},
        {u"adonov"_s, keyedList(u"adonov"_s, u"75"_s, u"T"_s)},
        {u"atmenet"_s, keyedList(u"atmenet"_s, u"76"_s, u"K"_s)},
    };
    const auto it = all.constFind(table);
    // The name must come from `equityLists()`; there is no fallback schedule for another one.
    Q_ASSERT(it != all.cend());
    return *it;
}

const QStringList& movementTables()
{
    static const QStringList tables = {u"anyajt"_s, u"leanyjt"_s, u"kozosjt"_s, u"tarsuljt"_s,
                                       u"ebea"_s,   u"eraf"_s,    u"ekoa"_s,    u"ekop"_s,
                                       u"ebev"_s,   u"ebep"_s};
    return tables;
}

void setMovementClosing(WorkArea& area)
{
    chapters::setNet(area, u"zar"_s, u"nyit"_s, u"no"_s, u"csok"_s);
}

std::optional<std::pair<QString, QString>> reserveMismatch(int lekott, Decimal total,
                                                           Decimal line59)
{
    // With the answer 2, a total of 500 against a line of 480 gives the warning "( 500 <> 480 )";
    // with the answer 1 the same amounts give none.
    if (lekott != 2 || total == line59)
        return std::nullopt;
    return std::pair{u"A táblázatban megadott tételek összege nem egyenlő "_s,
                     u"az mérleg megfelelő sorának értékével ( %1 <> %2 ) !"_s.arg(
                         total.toString(0), line59.toString(0))};
}

void cleanUpLists(const std::shared_ptr<tbl::Database>& db,
                  const std::function<WorkArea&(const QString&)>& area)
{
    for (const QString& table : movementTables()) {
        WorkArea& a = area(table);
        chapters::removeBlankRows(a, u"nev"_s);
        // Packing follows the removal, so that the rows just removed are dropped too.
        a.pack();
    }
    WorkArea& sajatt = area(u"sajatt"_s);
    chapters::removeBlankRows(sajatt, u"nev"_s);
    sajatt.pack();
    for (const QString& table : equityLists()) {
        const Schedule& s = equityList(table);
        WorkArea& a = area(table);
        // Keyed rows can have account rules, so they go through `closeList`, which gets the
        // database as well, and not through the plain removal used above.
        closeList(db, a, s);
        a.pack();
    }
}

} // namespace balance
