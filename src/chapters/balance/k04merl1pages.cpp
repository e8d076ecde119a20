// The pages of `k04merl1`. Every movement schedule of the screen is one control, the
// schedule grid (a grid over its table's rows of one letter, bound to the ledger by its three
// movement columns, with its totals); the pages differ in which schedules they show, the
// question that hides them, the range take-over and their texts.

#include "chapters/balance/k04merl1pages.h"

#include "chapters/balance/k04merl1core.h"
#include "chapters/frame/answerpair.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "ledger/accounts/gyfoksz.h"
#include "ledger/amount.h"
#include "ledger/ledgercell.h"
#include "ledger/rules.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/workarea.h"
#include "shell/uzen.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <array>

namespace balance {

GrossPage::GrossPage(k04merl1& s, int n) : SchedulePage(s, n)
{
    const bool intangible = n == 1;
    column()->addWidget(
        new QLabel(intangible ? u"IMMATERIÁLIS JAVAK"_s : u"TÁRGYI ESZKÖZÖK"_s, widget()));
    if (intangible)
        column()->addWidget(new QLabel(u"Immateriális javak, tárgyi eszközök mozgásának "
                                       u"leírása legalább a mérleg szerinti bontásban:"_s,
                                       widget()));
    reference(u"92.§  (1)"_s);
    column()->addWidget(new QLabel(u"Az értékek bruttó értékek  ezer Ft-ban megadva:"_s, widget()));
    GridTexts t;
    t.nameCaption = intangible ? u"Immateriális javak"_s : u"Tárgyi eszközök"_s;
    t.totalCaption = intangible ? u"Immateriális javak bruttó összesen   (e Ft):  "_s
                                : u"Tárgyi eszközök bruttó összesen   (e Ft):  "_s;
    t.pickerStart = intangible ? u"11"_s : u"12"_s;
    t.question = intangible ? u"Szeretné a számla alapján a többi oszlopot is kitölteni?"_s
                            : u"Szeretné a számlá alapján a többi oszlopot is kitölteni?"_s;
    t.clearButton = true;
    t.nameHint = intangible ? u"F1  -Főkönyvi számla nevének átvétele"_s
                            : u"F1   -   Főkönyvi számla nevének átvétele"_s;
    ScheduleGrid* g = addGrid(intangible ? u'I' : u'T', t);
    addRange(u"Fk számla (tól - ig):"_s, {into(u"Felvesz"_s, g)},
             u"Több számla átvételekor a 9-re végződő főkönyvi számlákat nem veszi át."_s);
    linkMoves();
    m_lowerStart = intangible ? u"11"_s : u"12"_s;
    m_upperStart = intangible ? u"119"_s : u"129"_s;
    m_rebuildsSummaries = true;
}

DepreciationPage::DepreciationPage(k04merl1& s, const Member& m) : SchedulePage(s, m.page)
{
    governing(m.field, m.heading, kNoneOrSome, {1});
    reference(u"92.§ (2)"_s);
    GridTexts t;
    t.decreaseCaption = m.page == 6 ? u"Visszaírás"_s : u"Csökkenés"_s;
    t.nameHint = u"F1- Főkönyvi számla nevének átvétele"_s;
    t.amountHint = u"F1- Adatátvétel főkönyvi számlákról"_s;
    t.clearButton = true;
    t.nameCaption = u"Immateriális javak"_s;
    // Pages 3 and 4 set their unit three blanks off, pages 5 to 7 two.
    const QString gap = m.page <= 4 ? u"   "_s : u"  "_s;
    t.totalCaption = u"Immateriális javak %1 écs. összesen%2(e Ft):  "_s.arg(m.kind, gap);
    ScheduleGrid* first = addGrid(m.intangible, t);
    t.nameCaption = u"Tárgyi eszközök"_s;
    t.totalCaption = u"Tárgyi eszközök %1 écs. összesen%2(e Ft):  "_s.arg(m.kind, gap);
    ScheduleGrid* second = addGrid(m.tangible, t);
    addRange(u"Fksz:"_s, {into(u"IM fel"_s, first), into(u"TE fel"_s, second)});
    if (m.page == 6) {
        target()->addWidget(new QLabel(
            u"A terven felüli értékcsökkenést és visszaírást indokolja meg:"_s, widget()));
        auto* memo = new chapters::MemoEditor(u"tervfok"_s, widget());
        target()->addWidget(memo);
        fields().bind(memo);
        memo->setMoves(second->list()->grid(), s.command1());
        linkMoves(memo->edit());
    } else {
        linkMoves();
    }
    // Leaving rebuilds both summaries, the extraordinary depreciation's page too.
    m_rebuildsSummaries = true;
}

const std::vector<DepreciationPage::Member>& DepreciationPage::members()
{
    static const std::vector<Member> m = {
        {3, u"lin"_s, u"Terv szerinti leírás lineárisan (e Ft)"_s, u'L', u'M', u"lin."_s},
        {4, u"deg"_s, u"Terv szerinti leírás degr. (e Ft)"_s, u'D', u'E', u"deg."_s},
        {5, u"telj"_s, u"Terv szerinti leírás teljesítményarányosan  (e Ft)"_s, u'J', u'K',
         u"telja."_s},
        {6, u"tervfel"_s, u"Terven felüli écs. leírás  (e Ft)"_s, u'F', u'G', u"tervf."_s},
        {7, u"egyeb"_s, u"Egyéb értékcsökkenési leírás  (e Ft)"_s, u'Y', u'Z', u"egyéb"_s},
    };
    return m;
}

} // namespace balance
