/*
 * Describes the four provision lists, keeps ticked titles in step with the rows of those lists,
 * and reconciles the goodwill and provisions answers with the balance sheet. The list descriptions
 * and the standard titles are built once and shared by reference; the row functions work on
 * whatever area they are handed and move its record pointer. Answers are handled in two steps: the
 * opening functions quietly adjust a stored answer, while the check functions correct a new choice
 * and supply the message to show.
 */
#include "chapters/balance/k05merl2core.h"

#include "ledger/rules.h"
#include "platform/table/database.h"
#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;
using tbl::Decimal;
using tbl::WorkArea;

namespace balance {

namespace {

/// The records of `area` for which `test` holds.
std::vector<qint64> recordsWhere(WorkArea& area, const std::function<bool(WorkArea&)>& test)
{
    // Record numbers are gathered first so that callers can delete afterwards, not in the middle
    // of the scan.
    std::vector<qint64> out;
    area.scan([&](WorkArea& a) {
        if (test(a))
            out.push_back(a.recno());
        return true;
    });
    return out;
}

} // namespace

Schedule listSchedule(const QString& table, const QString& prefix, const QString& name,
                      std::vector<BoundColumn> columns)
{
    Schedule s;
    s.table = table;
    s.prefix = prefix;
    s.nameField = name;
    s.nameWidth = 60;
    s.columns = std::move(columns);
    return s;
}

const Schedule& provisions()
{
    // Built in a lambda because this list needs a name width of 75 where listSchedule sets 60.
    static const Schedule s = [] {
        Schedule c = listSchedule(u"celtart"_s, u"56"_s, u"jogcim"_s,
                                  {{u"osszeg"_s, u"2"_s, u"E"_s, u"K"_s}});
        c.nameWidth = 75;
        return c;
    }();
    return s;
}

const Schedule& environmentalProvisions()
{
    static const Schedule s =
        listSchedule(u"kornygar"_s, u"57"_s, u"nev"_s,
                     {{u"tk"_s, u"4"_s, u"E"_s, u"K"_s}, {u"te"_s, u"5"_s, u"E"_s, u"K"_s}});
    return s;
}

const Schedule& relatedGuarantees()
{
    static const Schedule s =
        listSchedule(u"kapcscg"_s, u"58"_s, u"jogcim"_s, {{u"osszeg"_s, u"2"_s, u"E"_s, u"K"_s}});
    return s;
}

const Schedule& relatedOthers()
{
    static const Schedule s =
        listSchedule(u"kapcscel"_s, u"59"_s, u"jogcim"_s, {{u"osszeg"_s, u"2"_s, u"E"_s, u"K"_s}});
    return s;
}

std::vector<const Schedule*> provisionLists()
{
    // The pointers refer to function-level statics, so callers may keep them but must not delete
    // them.
    return {&provisions(), &environmentalProvisions(), &relatedGuarantees(), &relatedOthers()};
}

const std::vector<StandardTitle>& standardTitles()
{
    static const std::vector<StandardTitle> titles = [] {
        // Only this pair has two different spellings; hasTitle compares exactly, so one does not
        // match the other.
        std::vector<StandardTitle> t = {{u"Fennartási költségek"_s, u"Fenntartási költségek"_s}};
        for (const QString& same :
             {u"Környezetvédelmi kötelezettség"_s, u"Végkielégítés"_s, u"Egyéb"_s,
              u"Garanciális kötelezettségek"_s,
              u"Korengedményes nyugdíj, korhatár előtti ellátás"_s, u"Függő kötelezettségek"_s,
              u"Biztos (jövőbeni) kötelezettségek"_s,
              u"Megkötött szerződésből vagy annak elszámolási egységéből várható veszteség"_s})
            t.push_back({same, same});
        return t;
    }();
    return titles;
}

bool hasTitle(WorkArea& area, const Schedule& s, const QString& title)
{
    return !recordsWhere(area, [&](WorkArea& a) {
                return a.text(s.nameField).trimmed() == title;
            }).empty();
}

void tickTitle(const std::shared_ptr<tbl::Database>& db, WorkArea& area, const Schedule& s,
               const QString& title)
{
    // Blank rows go first, so the title does not end up below an empty row. Nothing here looks for
    // an existing row: a second call with the same title adds a second one.
    removeBlankRows(db, area, s);
    if (appendRow(area, s))
        area.replace(s.nameField, title);
}

void untickTitle(const std::shared_ptr<tbl::Database>& db, WorkArea& area, const Schedule& s,
                 const QString& title)
{
    // Duplicates of the title are all collected. The loop below counts on the remaining record
    // numbers staying valid while rows are deleted.
    const std::vector<qint64> gone =
        recordsWhere(area, [&](WorkArea& a) { return a.text(s.nameField).trimmed() == title; });
    QStringList keys;
    tbl::Transaction tx(db);
    for (qint64 recno : gone) {
        area.goTo(recno);
        // The key must be read before the row is deleted, as the rules are dropped by it
        // afterwards.
        keys << area.text(u"tkod"_s).trimmed();
        area.deleteRecord();
    }
    // The removed rows' rules go now, so that no row given the same key later inherits them.
    for (const QString& key : std::as_const(keys))
        if (!key.isEmpty())
            ledger::dropRules(db, key);
    tx.commit();
    ensureFirstRow(area, s);
}

int goodwillAtOpening(int stored, bool lineEmpty)
{
    // An empty line forces 1 whatever was stored, even 0. With a filled line only a stored 1
    // changes, to 2; a stored 3 stays 3.
    if (stored == 1)
        return lineEmpty ? 1 : 2;
    return lineEmpty ? 1 : stored;
}

GoodwillCheck checkGoodwill(int chosen, bool lineEmpty)
{
    const QString notEmpty = u"A mérleg megfelelő sora (A I/5) nem üres!"_s;
    const QString empty = u"A mérleg megfelelő sora (A I/5) üres!"_s;
    switch (chosen) {
    case 1:
        return lineEmpty ? GoodwillCheck{1, {}, false} : GoodwillCheck{2, notEmpty, false};
    case 2:
        return lineEmpty ? GoodwillCheck{1, empty, false} : GoodwillCheck{2, {}, false};
    case 3:
        // Choosing 3 on an empty line falls back to 1 with the message; only 3 on a filled line
        // sets the last member to true.
        return lineEmpty ? GoodwillCheck{1, empty, false} : GoodwillCheck{3, {}, true};
    default:
        return {chosen, {}, false};
    }
}

int provisionsAtOpening(int stored, bool lineEmpty)
{
    // Unlike goodwill, only a contradicting answer is switched: 2 on an empty line becomes 1, 1 on
    // a filled line becomes 2, and 0 stays 0.
    if (lineEmpty)
        return stored == 2 ? 1 : stored;
    return stored == 1 ? 2 : stored;
}

std::pair<int, QString> checkProvisions(int chosen, bool lineEmpty)
{
    if (chosen == 1 && !lineEmpty)
        return {2, u"A mérlegben a céltartalék sor nem üres!"_s};
    if (chosen == 2 && lineEmpty)
        return {1, u"A mérlegben a céltartalék sor üres!"_s};
    // An empty message tells the caller that the choice stood.
    return {chosen, {}};
}

void setDifference(WorkArea& area)
{
    // The sign is kept: ered 100 and megv 130 give -30.
    area.replace(u"elter"_s, area.number(u"ered"_s) - area.number(u"megv"_s));
}

void setWasteClosing(WorkArea& area)
{
    // Each closing figure is opening plus increase less decrease: nym 10, nm 5 and csm 3 give zm
    // 12.
    area.replace({{u"zm"_s, area.number(u"nym"_s) + area.number(u"nm"_s) - area.number(u"csm"_s)},
                  {u"ze"_s, area.number(u"nye"_s) + area.number(u"ne"_s) - area.number(u"cse"_s)}});
}

int removeBlank(WorkArea& area, const QString& field)
{
    // A field holding only spaces counts as blank. Unlike untickTitle, this drops no rules, so
    // rows that own some need that done separately.
    const std::vector<qint64> gone =
        recordsWhere(area, [&](WorkArea& a) { return a.text(field).trimmed().isEmpty(); });
    for (qint64 recno : gone) {
        area.goTo(recno);
        area.deleteRecord();
    }
    // Moves off the last deleted record, and runs even when nothing was removed.
    area.goTop();
    return int(gone.size());
}

} // namespace balance
