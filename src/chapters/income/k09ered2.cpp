/*
 * Puts together the eight pages of the second notes screen. Four are itemised lists on one shared
 * page class, set up by the data from listSpec(); the other four have classes of their own.
 * buildPages() creates them in page order, and rules() and exitAllowed() later reach back to list
 * pages by number. The page numbers therefore tie the specs, the build order and these lookups
 * together.
 */
#include "chapters/income/k09ered2.h"

#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "chapters/income/incomelistpage.h"
#include "chapters/income/k09ered2core.h"
#include "chapters/income/k09ered2pages.h"
#include "platform/forms/tablegrid.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;

namespace income {

ChapterDef k09ered2::definition()
{
    ChapterDef d =
        screenDef(u"k09ered2"_s, u"Eredménykimutatáshoz kapcsolódó kiegészítések  - 2. képernyő"_s,
                  u"901"_s, {u"42"_s}, {u"eredmk"_s}, u"k10mut1"_s);
    d.pageNames = {u"lp1"_s, u"lp2"_s, u"lp3"_s, u"lp4"_s, u"lp5"_s, u"lp6"_s, u"lp7"_s, u"lp8"_s};
    d.annualOnly = {3};
    return d;
}

k09ered2::k09ered2(QWidget* parent) : Chapter(parent) {}

namespace {

// Sets the cost list wording first, then overrides it per page. Call it only for 1, 2, 5 and 6,
// the pages k09ered2List() has an entry for. Pages 1 and 6 also give the key of a statement line;
// 2 and 5 leave it unset.
ItemisedPage listSpec(int page)
{
    ItemisedPage p;
    p.list = k09ered2List(page);
    p.nameHeader = u"Költségnem"_s;
    p.amountHeader = u"Költség  (e Ft)"_s;
    p.checkLine = u"A táblázatban megadott ráfordítások összege nem egyenlő "_s;
    // A refused account with nothing to take leads back to the from box.
    p.zeroFocusFrom = true;
    switch (page) {
    case 1:
        p.captions = {u"Az egyéb ráfordítások alakulása:"_s};
        p.references = {u"Nem kötelező adat!"_s};
        p.statementKey = u"270"_s;
        break;
    case 2:
        p.captions = {u"Kivételes nagyságú vagy előfordulású költségek és ráfordítások az "
                      u"üzleti évben"_s};
        p.references = {u"88. § (4a)"_s, u"96. § (4)"_s};
        p.switchField = u"rendkik"_s;
        p.options = {u"1.  nem voltak."_s, u"2.  voltak."_s,
                     u"3.  A mondat ne szerepeljen a szövegben."_s};
        // Of the three answers only 2, "voltak", is left out here: 1 says there were none and 3
        // drops the sentence from the text.
        p.hiddenFor = {1, 3};
        p.nameHeader = u"Megnevezés"_s;
        p.amountHeader = u"Összeg  (e Ft)"_s;
        p.nameQuestion = u"Szeretné a második oszlopba beírni ennek a számlának az egyenlegét?"_s;
        break;
    case 5:
        p.captions = {u"( Csak forgalmi költség eljárás szerinti eredménykimutatást készítő "
                      u"vállalkozóknak)"_s,
                      u"Az aktivált saját teljesítmények részletezése valamint a költségek "
                      u"költségnemenkénti megbontása:"_s};
        p.references = {u"93.§ (5)"_s};
        p.nameHeader = u"Megnevezés"_s;
        p.amountHeader = u"Összeg  (e Ft)"_s;
        p.rangeTakeOver = false;
        p.nameTakeOver = false;
        p.showTotal = false;
        p.firstRows = appendCostTypes;
        break;
    case 6:
        p.captions = {u"Pénzügyi műveletek ráfordításai"_s};
        p.references = {u"Nem kötelező adat"_s};
        p.statementKey = u"460"_s;
        break;
    }
    return p;
}

/// Page 5 puts the focus in the name column of its grid.
class CostTypePage : public IncomeListPage
{
public:
    CostTypePage(IncomeFrame& s) : IncomeListPage(s, 5, listSpec(5))
    {
        setFirstInput(list->grid());
    }
};

} // namespace

IncomeListPage* k09ered2::listPage(int n) const
{
    return qobject_cast<IncomeListPage*>(chapters::ChapterScreen::pageObject(n));
}

void k09ered2::buildPages()
{
    // The order of these calls must follow the page numbers: listPage(5) has to find the
    // CostTypePage, which passes the cast through its base class.
    add(new IncomeListPage(*this, 1, listSpec(1)));
    add(new IncomeListPage(*this, 2, listSpec(2)));
    add(new k09ered2CivilPage(*this));
    add(new k09ered2ResearchPage(*this));
    add(new CostTypePage(*this));
    add(new IncomeListPage(*this, 6, listSpec(6)));
    add(new k09ered2TaxPage(*this));
    add(new k09ered2FreePage(*this));
}

void k09ered2::rules()
{
    // Version 'O' switches page 5 off and hides its group; any other version enables both. The
    // result of listPage(5) is used without a null test, so page 5 must stay a list page.
    const bool byNature = incomeLogic().version() == u'O';
    setPageEnabled(5, !byNature, u"Nem kell"_s);
    listPage(5)->group->setVisible(!byNature);
}

bool k09ered2::exitAllowed()
{
    if (aktlap() != 1)
        return true;
    // Blank rows go first and the page is refreshed before mismatch() compares, so the check runs
    // on the cleaned list. Leaving is refused only when there is a mismatch and uzen2m() returns
    // true; with no mismatch the message is never shown.
    IncomeListPage* page = listPage(1);
    page->dropBlankRows();
    page->refresh();
    const auto lines = page->mismatch();
    return !(lines && uzen2m(lines->first, lines->second));
}

} // namespace income
