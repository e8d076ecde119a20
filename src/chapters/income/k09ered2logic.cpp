/*
 * Tells the shared income logic which tables this screen works on and which of them are lists. The
 * ledger-bound lists are taken from the core definitions by page number, while the plain ones are
 * named here directly with their name field.
 */
#include "chapters/income/k09ered2logic.h"

#include "chapters/income/incomecore.h"
#include "chapters/income/k09ered2core.h"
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
    {u"egyebk"_s, OpenMode::Exclusive, u"tkod"_s},
    {u"rendki"_s, OpenMode::Exclusive, u"tkod"_s},
    {u"civilsz"_s, OpenMode::Exclusive, u"tkod"_s},
    {u"forg"_s, OpenMode::Exclusive, u"tkod"_s},
    {u"puraf"_s, OpenMode::Exclusive, u"tkod"_s},
    {u"tamod"_s, OpenMode::Exclusive},
    {u"foksz"_s, OpenMode::Shared, u"fszam"_s},
};

} // namespace

k09ered2Logic::k09ered2Logic() : IncomeLogic(kTables, chapters::ScreenTables::Statements) {}

std::vector<ledger::BoundList> k09ered2Logic::boundLists() const
{
    // Yields the lists in page order: `egyebk`, `rendki`, `forg`, `puraf`.
    std::vector<ledger::BoundList> lists;
    for (int page : k09ered2ListPages())
        lists.push_back(k09ered2List(page));
    return lists;
}

std::vector<std::pair<QString, QString>> k09ered2Logic::plainLists() const
{
    // `civilsz` belongs here although civilGrants() describes it as a bound list, since its ledger
    // columns are cleared.
    return {{u"civilsz"_s, u"nev"_s}, {u"tamod"_s, u"nev"_s}};
}

} // namespace income
