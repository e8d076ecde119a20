/*
 * Holds the fixed descriptions of the screen's lists and the starting rows of the cost-type
 * breakdown. The descriptions are function-local statics, built on first use and then handed out
 * by constant reference, so callers share one instance.
 */
#include "chapters/income/k09ered2core.h"

#include "platform/table/workarea.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace income {

namespace {

ledger::BoundList debit(const char* table, const char* prefix)
{
    return {QString::fromLatin1(table), QString::fromLatin1(prefix), u"T"_s};
}

} // namespace

// The page must be one of the four keys below, because the lookup result is dereferenced without a
// test for a missing entry. A page added to k09ered2ListPages() needs an entry here too.
const ledger::BoundList& k09ered2List(int page)
{
    static const QHash<int, ledger::BoundList> lists{
        {1, debit("egyebk", "91")},
        {2, debit("rendki", "95")},
        {5, debit("forg", "93")},
        {6, debit("puraf", "96")},
    };
    return *lists.constFind(page);
}

const QList<int>& k09ered2ListPages()
{
    static const QList<int> pages{1, 2, 5, 6};
    return pages;
}

const ledger::BoundList& civilGrants()
{
    static const ledger::BoundList l = [] {
        ledger::BoundList c = debit("civilsz", "98");
        c.nameWidth = 60;
        c.columns.clear(); // the grants are typed, none taken from the ledger
        return c;
    }();
    return l;
}

void appendCostTypes(tbl::WorkArea& forg)
{
    static const char16_t* const names[9] = {
        u"Saját termelésű készletek állományváltozása",
        u"Saját előállítású eszközök aktivált értéke",
        u"Anyagköltség",
        u"Igénybe vett szolgáltatások értéke",
        u"Egyéb szolgáltatások értéke",
        u"Bérköltség",
        u"Személyi jellegű egyéb kifizetések",
        u"Bérjárulékok",
        u"Értékcsökkenési leírás",
    };
    // The keys run from "93001" (i = 0) to "93009" (i = 8), under the "93" prefix of the `forg`
    // list. Rows are appended without looking at what the table holds, so a second call would
    // repeat the keys.
    for (int i = 0; i < 9; ++i)
        forg.append({{u"tkod"_s, u"9300%1"_s.arg(i + 1)},
                     {u"nev"_s, QString::fromUtf16(names[i])},
                     {u"osszeg"_s, 0}});
    forg.goTop();
}

} // namespace income
