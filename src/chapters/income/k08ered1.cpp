/*
 * Puts the fifteen pages of the screen together. Nine of them share one page class and differ in
 * the data that listSpec fills in; the others have classes of their own, and buildPages adds them
 * all in page order. A total that differs from its statement line is asked about when the user
 * leaves the screen from page 3 or 13, and reported when page 15 is finished. Both checks take
 * their two lines of text from the page's mismatch().
 */
#include "chapters/income/k08ered1.h"

#include "chapters/frame/recordfields.h"
#include "chapters/income/incomelistpage.h"
#include "chapters/income/k08ered1core.h"
#include "chapters/income/k08ered1pages.h"
#include "platform/forms/inputbox.h"
#include "shell/uzen.h"

using namespace Qt::StringLiterals;

namespace income {

ChapterDef k08ered1::definition()
{
    ChapterDef d =
        screenDef(u"k08ered1"_s, u"Eredménykimutatáshoz kapcsolódó kiegészítések  - 1. képernyő"_s,
                  u"801"_s, {u"41"_s}, {u"eredmk"_s, u"kapcs"_s}, u"k09ered2"_s);
    // Fifteen names for fifteen pages. The digits in a name are not a page number, as "Page16"
    // shows on a screen that ends at 15.
    d.pageNames = {u"lp1"_s,    u"lp2"_s,    u"lp3"_s,   u"Page15"_s, u"Page16"_s,
                   u"Page4"_s,  u"Page5"_s,  u"Page6"_s, u"Page9"_s,  u"Page10"_s,
                   u"Page11"_s, u"Page12"_s, u"Page8"_s, u"Page13"_s, u"Page14"_s};
    d.annualOnly = {1, 2, 3, 4, 5, 6, 8};
    return d;
}

k08ered1::k08ered1(QWidget* parent) : Chapter(parent) {}

namespace {

const QString kRevenues = u"A táblázatban megadott bevételek összege nem egyenlő "_s;

// `page` must be one of the nine pages known to k08ered1List. The conditions of pages 3 and 13
// keep a reference to `s`, so the screen has to outlive the returned description.
ItemisedPage listSpec(k08ered1& s, int page)
{
    ItemisedPage p;
    p.list = k08ered1List(page);
    p.nameHeader = u"Megnevezés"_s;
    // Starting values that a case may replace: pages 5, 10 and 13 bring a first warning line of
    // their own, pages 3, 9 and 13 a name header.
    p.checkLine = kRevenues;
    switch (page) {
    case 3:
        p.captions = {u"Az értékesítés nettó árbevétele a létesítő okiratban megjelölt főbb "
                      u"tevékenységek szerint:"_s,
                      u"(amennyiben az egyes tevékenységek, szolgáltatások jelentősen "
                      u"különböznek egymástól)"_s};
        p.references = {u"93.§ (1) b)"_s};
        p.switchField = u"tev"_s;
        p.options = {u"1.  Ne szerepeljen a szövegben"_s, u"2.  A táblázat kitöltése"_s};
        p.hiddenFor = {1, 3};
        p.nameHeader = u"Tevékenységi kör"_s;
        p.amountHeader = u"Árbevétel  (e Ft)"_s;
        p.statementKey = u"030"_s;
        p.listName = u"Az értékesítés nettó árbevétele tevékenységenként"_s;
        // Set for pages 3 and 13, the same two at which exitAllowed can hold the user back.
        p.lineFirst = true;
        // Evaluated when the comparison is made, not when the page is described, so a changed
        // answer counts at once. With an answer other than 2 the table is not part of the text and
        // its total is not compared.
        p.checkApplies = [&s] { return s.fields().number(u"tev"_s) == 2; };
        p.pickerStart = u"9"_s;
        p.nameQuestion = u"Szeretné a második (bevétel) oszlopba beírni ennek a számlának az "
                         u"egyenlegét?"_s;
        break;
    case 5:
        p.captions = {u"Saját előállítású eszközök aktivált értékének bemutatása?"_s};
        p.switchField = u"seea"_s;
        p.options = {u"1.  nem"_s, u"2.  igen"_s};
        p.hiddenFor = {1};
        p.refusal = u"Válasszon a megadott pontok közül ( 1,2) !"_s;
        p.amountHeader = u"Aktivált érték (e Ft)"_s;
        p.statementKey = u"050"_s;
        p.listName = u"Saját előállítású eszközök aktivált értéke"_s;
        p.checkLine = u"A táblázatban megadott összege nem egyenlő "_s;
        break;
    case 9:
        p.captions = {u"Az egyéb bevételek értéke az alábbiakból tevődött össze:"_s};
        p.references = {u"Nem kötelező adat!"_s};
        p.nameHeader = u"Egyéb bevétel megnevezése"_s;
        p.amountHeader = u"Bevétel (e Ft)"_s;
        p.statementKey = u"070"_s;
        p.listName = u"Egyéb bevételek"_s;
        break;
    case 10:
        p.captions = {u"A társaságnál a pénzügyi műveletek bevételeinek értéke az alábbiakból "
                      u"tevődött össze:"_s};
        p.references = {u"Nem kötelező adat!"_s};
        p.amountHeader = u"Bevétel (e Ft)"_s;
        p.statementKey = u"390"_s;
        p.listName = u"Pénzügyi műveletek bevételei"_s;
        p.checkLine = u"A táblázatban megadott összesen érték nem egyenlő "_s;
        break;
    // No statementKey is given here, so this list has no statement line to be compared with.
    case 11:
        p.captions = {u"Kivételes nagyságú vagy előfordulású bevételek az üzleti évben"_s};
        p.references = {u"88. § (4a)"_s, u"96. § (4)"_s};
        p.switchField = u"rendbek"_s;
        p.options = {u"1.  nem voltak."_s, u"2.  voltak."_s,
                     u"3.  A mondat ne szerepeljen a szövegben."_s};
        p.hiddenFor = {1, 3};
        p.amountHeader = u"Összeg  (e Ft)"_s;
        p.pickerStart = u"9"_s;
        p.nameQuestion = u"Szeretné a második oszlopba beírni ennek a számlának az egyenlegét?"_s;
        p.zeroFocusFrom = true;
        break;
    case 12:
        p.captions = {u"A társaságnál az anyagköltség értéke az alábbiakból tevődött össze:"_s};
        p.references = {u"Nem kötelező adat!"_s};
        p.amountHeader = u"Költség (e Ft)"_s;
        p.statementKey = u"090"_s;
        p.listName = u"Anyagköltség"_s;
        break;
    case 13:
        p.captions = {u"A társaságnál az igénybe vett szolgáltatások értéke az alábbiakból "
                      u"tevődött össze:"_s,
                      u"Jelentős tételek kötelezőek!  (éves beszámoló esetén)"_s};
        p.references = {u"93. § (5a)"_s};
        p.nameHeader = u"Költségnem"_s;
        p.amountHeader = u"Költségek (e Ft)"_s;
        p.statementKey = u"100"_s;
        p.listName = u"Igénybe vett szolgáltatások"_s;
        p.checkLine = u"A táblázatban megadott költségek összege nem egyenlő "_s;
        p.lineFirst = true;
        // Under a version other than 'O' this page yields no mismatch, and exitAllowed then lets
        // the user go without a question.
        p.checkApplies = [&s] { return s.incomeLogic().version() == u'O'; };
        break;
    case 14:
        p.captions = {u"A társaságnál az egyéb szolgáltatások értéke az alábbiakból tevődött "
                      u"össze:"_s};
        p.references = {u"Nem kötelező adat!"_s};
        p.amountHeader = u"Összeg (e Ft)"_s;
        p.statementKey = u"110"_s;
        p.listName = u"Egyéb szolgáltatások"_s;
        break;
    case 15:
        p.captions = {u"A bérköltség, személyi jellegű egyéb kifizetések, bérjárulékok ezen a "
                      u"képernyőn mutathatók be."_s};
        p.references = {u"Nem kötelező adat!"_s};
        p.amountHeader = u"Összeg (e Ft)"_s;
        p.statementKey = u"180"_s;
        p.listName = u"Személyi jellegű ráfordítások"_s;
        break;
    }
    return p;
}

/// Page 15, the last: its paging buttons lead on to the next screen.
class LastListPage : public IncomeListPage
{
public:
    using IncomeListPage::IncomeListPage;
    // The captions belong to the frame that all pages share, so entered() and left() must stay a
    // pair: without the reset in left(), the earlier pages would keep the captions meant for the
    // last one.
    void entered() override
    {
        IncomeListPage::entered();
        // The cast is unchecked; it relies on the page being a child of the frame it was built
        // for.
        static_cast<IncomeFrame&>(*parent()).setNextStepCaptions(true);
    }
    void left() override
    {
        IncomeListPage::left();
        static_cast<IncomeFrame&>(*parent()).setNextStepCaptions(false);
    }
};

} // namespace

// The cast gives null for pages 1, 2, 4, 6, 7 and 8, whose classes are not IncomeListPage. Page 15
// passes because LastListPage derives from it.
IncomeListPage* k08ered1::listPage(int n) const
{
    return qobject_cast<IncomeListPage*>(chapters::ChapterScreen::pageObject(n));
}

// Each page carries its own number, and the order of the add calls follows these numbers from 1 to
// 15. A new page has to keep both in step, along with the page names in definition().
void k08ered1::buildPages()
{
    add(new k08ered1TradePage(*this));
    add(new k08ered1RegionPage(*this));
    add(new IncomeListPage(*this, 3, listSpec(*this, 3)));
    add(new k08ered1StockPage(*this));
    add(new IncomeListPage(*this, 5, listSpec(*this, 5)));
    add(new k08ered1SubsidyPage(*this));
    add(new k08ered1ProgrammePage(*this));
    add(new k08ered1RelatedPage(*this));
    // Page 11 has to be added before the lookup below, which uses the result of listPage(11)
    // directly.
    for (int n : {9, 10, 11, 12, 13, 14})
        add(new IncomeListPage(*this, n, listSpec(*this, n)));
    // Paging to page 11 goes to its account range (to its answer while the list is hidden).
    listPage(11)->setFirstInput(listPage(11)->from);
    add(new LastListPage(*this, 15, listSpec(*this, 15)));
}

bool k08ered1::exitAllowed()
{
    // Only these two pages hold the user back; the others are checked when they are left.
    if (aktlap() != 3 && aktlap() != 13)
        return true;
    IncomeListPage* page = listPage(aktlap());
    // The order matters: nameless rows may still hold amounts, so they go first, then the page is
    // refreshed, and only then is the total compared. The question is thus about the rows that
    // really stay.
    page->dropBlankRows();
    page->refresh();
    const auto lines = page->mismatch();
    // The question is put only when there is a mismatch. A true result from uzen2m keeps the user
    // on the screen; in all other cases leaving is allowed.
    return !(lines && uzen2m(lines->first, lines->second));
}

// Acts when `kesze` is set on page 15; other paging passes without a check.
void k08ered1::beforePaging(bool kesze)
{
    if (!kesze || aktlap() != 15)
        return;
    // This hook returns nothing, so unlike exitAllowed it cannot refuse: the user is told of the
    // difference and no answer is used.
    if (const auto lines = listPage(15)->mismatch())
        uzen2(lines->first, lines->second);
}

} // namespace income
