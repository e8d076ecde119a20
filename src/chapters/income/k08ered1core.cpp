/*
 * Keeps the screen's fixed tables and the rules on rows and sums that need no widget. The tables
 * are built at first use and handed out by const reference, so the pages and the table clean-up
 * work from the same definitions. Ticking and unticking a region each change the export list in
 * one transaction and leave it on its first row.
 */
#include "chapters/income/k08ered1core.h"

#include "platform/table/database.h"
#include "platform/table/workarea.h"

#include <QHash>

using namespace Qt::StringLiterals;
using tbl::Decimal;
using tbl::WorkArea;

namespace income {

namespace {

ledger::BoundList list(const char* table, const char* prefix, const char* side)
{
    return {QString::fromLatin1(table), QString::fromLatin1(prefix), QString::fromLatin1(side)};
}

// Trailing blanks are ignored, so "Ázsia" equals "Ázsia  "; leading blanks and case still count.
bool sameText(const QString& a, const QString& b)
{
    QString x = a, y = b;
    while (x.endsWith(u' '))
        x.chop(1);
    while (y.endsWith(u' '))
        y.chop(1);
    return x == y;
}

} // namespace

const ledger::BoundList& k08ered1List(int page)
{
    static const QHash<int, ledger::BoundList> lists{
        {3, list("tevbev", "83", "K")},   {5, list("seeszk", "81", "K")},
        {9, list("egybev", "88", "K")},   {10, list("pubev", "82", "K")},
        {11, list("rendbe", "94", "K")},  {12, list("anyagk", "86", "T")},
        {13, list("nemany", "87", "T")},  {14, list("eszolg", "89", "T")},
        {15, list("szemraf", "80", "T")},
    };
    // `page` must be a key of the table: the iterator is dereferenced without a test for the end.
    return *lists.constFind(page);
}

const QList<int>& k08ered1ListPages()
{
    static const QList<int> pages{3, 5, 9, 10, 11, 12, 13, 14, 15};
    return pages;
}

const ledger::BoundList& programmes()
{
    static const ledger::BoundList p = [] {
        ledger::BoundList l = list("penztam", "85", "T");
        l.nameWidth = 30;
        // The current year's disbursed and used amounts.
        l.columns = {{u"tk"_s, u"4"_s, u"E"_s, u"T"_s}, {u"tf"_s, u"5"_s, u"E"_s, u"T"_s}};
        return l;
    }();
    return p;
}

const std::vector<Region>& regions()
{
    // Caption first, stored text second. They differ in the first entry, so rows must be matched
    // by the text.
    static const std::vector<Region> r{
        {u"Nyugat -Európa"_s, u"Nyugat-Európa"_s},
        {u"Kelet-Európa"_s, u"Kelet-Európa"_s},
        {u"Ázsia"_s, u"Ázsia"_s},
        {u"Afrika"_s, u"Afrika"_s},
        {u"Észak-Amerika"_s, u"Észak-Amerika"_s},
        {u"Dél-Amerika"_s, u"Dél-Amerika"_s},
        {u"Észak-Európa"_s, u"Észak-Európa"_s},
        {u"Dél-Európa"_s, u"Dél-Európa"_s},
    };
    return r;
}

bool hasRegion(WorkArea& exportList, const QString& text)
{
    return exportList.count(
               [&](const WorkArea& a) { return sameText(a.text(u"terulet"_s), text); }) > 0;
}

void addRegion(WorkArea& exportList, const QString& text)
{
    tbl::Transaction tx(exportList.database());
    // Removes the blank starting row, which would otherwise stay above the new region.
    exportList.deleteAll(
        [](const WorkArea& a) { return a.text(u"terulet"_s).trimmed().isEmpty(); });
    exportList.append({{u"terulet"_s, text}, {u"bevet"_s, 0}, {u"import"_s, 0}});
    tx.commit();
    exportList.goTop();
}

void removeRegion(WorkArea& exportList, const QString& text)
{
    tbl::Transaction tx(exportList.database());
    exportList.deleteAll([&](const WorkArea& a) { return sameText(a.text(u"terulet"_s), text); });
    exportList.goTop();
    // At the end right after going to the top means that no row is left.
    if (exportList.eof())
        exportList.appendBlank();
    tx.commit();
    exportList.goTop();
}

bool subsidyMismatch(const Decimal sums[3], const Decimal amounts[3])
{
    bool any = false, differs = false;
    // Sums 0, 0, 0 never disagree, whatever the amounts; sums 100, 0, 0 against amounts 100, 20, 0
    // do, through the second pair.
    for (int i = 0; i < 3; ++i) {
        any = any || !sums[i].isZero();
        differs = differs || sums[i] != amounts[i];
    }
    return any && differs;
}

} // namespace income
