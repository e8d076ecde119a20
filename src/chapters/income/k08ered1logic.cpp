/*
 * Tells the base class which tables the screen opens and which lists it holds. Lists that can be
 * bound to ledger accounts come from the definitions the pages use too; the plain ones are given
 * as a table and the field that names a row. On opening, the single record behind the
 * related-company matrix is made sure of.
 */
#include "chapters/income/k08ered1logic.h"

#include "chapters/frame/listrows.h"
#include "chapters/income/k08ered1core.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace income {

namespace {

// The lists are held alone: the screen packs them when it closes.
const std::vector<chapters::ScreenTables::Use> kTables = {
    {u"eredmk"_s},
    {u"bemutat"_s},
    {u"export"_s, OpenMode::Exclusive},
    {u"tevbev"_s, OpenMode::Exclusive, u"tkod"_s},
    {u"seeszk"_s, OpenMode::Exclusive, u"tkod"_s},
    {u"exptam"_s, OpenMode::Exclusive},
    {u"penztam"_s, OpenMode::Exclusive, u"tkod"_s},
    {u"kapcs"_s},
    {u"egybev"_s, OpenMode::Exclusive, u"tkod"_s},
    {u"pubev"_s, OpenMode::Exclusive, u"tkod"_s},
    {u"rendbe"_s, OpenMode::Exclusive, u"tkod"_s},
    {u"anyagk"_s, OpenMode::Exclusive, u"tkod"_s},
    {u"nemany"_s, OpenMode::Exclusive, u"tkod"_s},
    {u"eszolg"_s, OpenMode::Exclusive, u"tkod"_s},
    {u"szemraf"_s, OpenMode::Exclusive, u"tkod"_s},
    {u"foksz"_s, OpenMode::Shared, u"fszam"_s},
};

} // namespace

k08ered1Logic::k08ered1Logic() : IncomeLogic(kTables, chapters::ScreenTables::Statements) {}

bool k08ered1Logic::opened()
{
    return nyithiba([&] {
        // The related-company matrix edits one record, there from the first opening on.
        chapters::ensureOneRow(area(u"kapcs"_s));
    });
}

std::vector<ledger::BoundList> k08ered1Logic::boundLists() const
{
    std::vector<ledger::BoundList> lists;
    for (int page : k08ered1ListPages())
        lists.push_back(k08ered1List(page));
    // The programmes of page 7 are not among k08ered1ListPages, so they are added separately;
    // otherwise the base class would not learn of them.
    lists.push_back(programmes());
    return lists;
}

std::vector<std::pair<QString, QString>> k08ered1Logic::plainLists() const
{
    // These pairs must match the ones pages 2 and 6 give to ListRows::plain.
    return {{u"export"_s, u"terulet"_s}, {u"exptam"_s, u"fajta"_s}};
}

} // namespace income
