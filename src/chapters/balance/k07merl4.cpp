/*
 * Opens the tables of the fourth balance-sheet notes screen, describes its ten pages and settles
 * which of them are needed. `rules()` decides this at opening from the reserve line and the stored
 * answers; `applyTaxBase` and `applyAccruals` repeat the decision for pages 5 and 7 when the user
 * answers on pages 4 and 6. The two paths must agree on their conditions and captions. `cleanUp()`
 * hands the lists to the widget-free core.
 */
#include "chapters/balance/k07merl4.h"

#include "chapters/balance/k07merl4core.h"
#include "chapters/balance/k07merl4pages.h"
#include "chapters/frame/recordfields.h"
#include "database/openercore.h"
#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;
using tbl::OpenMode;

namespace balance {

namespace {

std::vector<chapters::ScreenTables::Use> tables()
{
    std::vector<chapters::ScreenTables::Use> t = {
        {u"merlk"_s, OpenMode::Shared},
        {u"bemutat"_s, OpenMode::Shared},
        // The rule tables are the ledger pieces' own; the accounts are read for the picker.
        {u"foksz"_s, OpenMode::Shared, u"fszam"_s},
        {u"sajatt"_s, OpenMode::Exclusive},
    };
    // Movement tables, `sajatt` and the keyed lists are opened exclusively; these are the lists
    // that `cleanUpLists` packs.
    for (const QString& name : movementTables())
        t.emplace_back(name, OpenMode::Exclusive);
    for (const QString& name : equityLists())
        t.emplace_back(name, OpenMode::Exclusive, u"tkod"_s);
    // Not shown: open so that the chapter's listings find them.
    for (const char* name : {"vevbel", "vevkul", "szallbel", "szallkul"})
        t.emplace_back(QString::fromLatin1(name), OpenMode::Shared);
    return t;
}

} // namespace

k07merl4Logic::k07merl4Logic() : ScreenLogic(tables(), chapters::ScreenTables::Statements) {}

tbl::Decimal k07merl4Logic::reserveLine() const
{
    tbl::WorkArea& merleg = area(statements::kMerlegAlias);
    tbl::Decimal line;
    // Returning false ends the scan at the first row '59'; without such a row the default amount
    // is returned.
    merleg.scan([&](tbl::WorkArea& a) {
        if (a.text(u"kod"_s).trimmed() == u"59") {
            line = a.number(u"targyev"_s);
            return false;
        }
        return true;
    });
    return line;
}

void k07merl4Logic::cleanUp()
{
    cleanUpLists(m_db, areas());
}

ChapterDef k07merl4::definition()
{
    ChapterDef d = screenDef(u"k07merl4"_s, u"Mérleghez kapcsolódó kiegészítések  -  4. képernyő"_s,
                             u"701"_s, {u"34"_s}, {u"merlk"_s}, u"k07merl5"_s);
    // The names stand in page order and do not carry the page number: the fourth is "Page5", the
    // ninth "Page4".
    d.pageNames = {u"lp1"_s,    u"lp2"_s,    u"lp3"_s,   u"Page5"_s, u"Page6"_s,
                   u"Page10"_s, u"Page11"_s, u"Page7"_s, u"Page4"_s, u"Page9"_s};
    d.annualOnly = {4, 5, 6, 7};
    d.doneCaption = u"%1.oldal K"_s;
    return d;
}

void k07merl4::buildPages()
{
    addK07merl4Pages(*this, [this](chapters::PageSteps* page) { add(page); });
}

void k07merl4::rules()
{
    if (logic().reserveLine().isZero())
        notNeededAtOpening(3, u"Nem kell!"_s);
    // An answer not yet given also switches page 5 off, whereas page 7 below stays on until the
    // answer is 1.
    if (fields().number(u"adomod"_s) != 2)
        notNeededAtOpening(5, u"Nem kell!"_s);
    if (fields().number(u"elhat"_s) == 1)
        notNeededAtOpening(7, u"Nem kell"_s);
}

void k07merl4::applyTaxBase(int adomod)
{
    // In report mode 2 an answer must not switch the page on or off; `applyAccruals` keeps the
    // same rule.
    if (reportMode() == 2)
        return;
    if (adomod == 2)
        setPageEnabled(5, true);
    else
        setPageEnabled(5, false, u"Nem kell!"_s);
}

void k07merl4::applyAccruals(int elhat, bool changed)
{
    if (reportMode() == 2)
        return;
    if (elhat == 1)
        setPageEnabled(7, false, u"Nem kell"_s);
    else
        setPageEnabled(7, true);
    // An unnecessary page counts as done; enabled again it waits for its paging.
    if (changed)
        setK(7, elhat == 1);
}

} // namespace balance
