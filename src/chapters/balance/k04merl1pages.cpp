// The pages of `k04merl1`. Every movement schedule of the screen is one of the page kit's
// bound lists (a grid over its table's rows of one letter, bound to the ledger by its three
// movement columns, with its totals); the pages differ in which schedules they show, the
// question that hides them, the range take-over and their texts.

#include "chapters/balance/k04merl1pages.h"

#include "platform/forms/buttons.h"

#include <QPlainTextEdit>

namespace balance {

// Remembers the question in `m_governing`, and each later `addGrid` records it beside its grid, so
// a page has to call this before adding the schedules the question hides. A second call replaces
// the question for the grids that follow, while those already added keep the earlier one.
chapters::Question* SchedulePage::governing(const QString& field, const QString& text,
                                            const QStringList& options, QList<int> hideFor,
                                            const QString& article, const QString& after)
{
    // The label goes in at the block's own index in the column, which pushes the block down:
    // question, closing words, block. The index must be looked up at this moment, since each
    // insertion shifts what stands below.
    chapters::Question* q = Page::governing(field, text, options, std::move(hideFor));
    // The question's sentence ends after its options, outside its block.
    if (!after.isEmpty())
        column()->insertWidget(column()->indexOf(targetWidget()), label(after, widget()));
    if (!article.isEmpty())
        column()->addWidget(chapters::articleLabel(widget(), article));
    m_governing = q;
    return q;
}

// Builds six columns over the table's fields, of which the closing `bzar` is shown but cannot be
// typed. `t` is copied before a note is added, so a caller can alter one texts object and pass it
// again for its next schedule, as the depreciation pages do.
BoundListWidget* SchedulePage::addGrid(QChar letter, const GridTexts& t)
{
    using chapters::editableColumn;
    GridColumn fourth = editableColumn(u"bat"_s, t.fourthCaption, 90);
    GridTexts texts = t;
    if (t.writeBack) {
        // An empty list accepts the amount. Zero passes, while -5 is refused with the message and
        // the advice under it.
        fourth.validate = [](const tbl::Value& v, const GridRow&) -> QStringList {
            if (v.toDecimal() >= tbl::Decimal())
                return {};
            return {u"A visszaírás nem lehet negatív!"_s,
                    u"Pozitív összegként írja be, a záró értékvesztést csökkenti."_s};
        };
        texts.notes << u"Visszaírás: pozitív összegként írja be, a záró értékvesztést csökkenti."_s;
    }
    std::vector<GridColumn> columns = {
        editableColumn(u"eszkoz"_s, t.nameCaption, 300, t.nameLength),
        editableColumn(u"bnyit"_s, u"Nyitó"_s, 100),
        editableColumn(u"bnov"_s, u"Növekedés"_s, 90),
        editableColumn(u"bcsok"_s, t.decreaseCaption, 90),
        std::move(fourth),
        GridColumn::ofField(u"bzar"_s, u"Záró"_s, 100)};
    std::vector<chapters::ListTotal> totals;
    for (const char* field : {"bnyit", "bnov", "bcsok", "bat", "bzar"})
        totals.emplace_back(QString::fromLatin1(field),
                            u"total_%1_%2"_s.arg(letter).arg(totals.size() + 1));
    BoundListWidget* g = boundList(chapters::ListRows::bound(schedule(letter)), std::move(columns),
                                   std::move(totals), texts);
    // The column is hidden, not left out, so the schedule keeps its five amounts and five totals.
    // Index 4 is `bat` counted from `eszkoz` as 0, and must follow any change in the order of the
    // columns above.
    if (!t.fourthColumn) {
        g->grid()->setColumnHidden(4, true);
        g->totalBox(u"bat"_s)->hide();
    }
    // The order of these entries is the order in which `linkMoves` chains the grids.
    m_grids.push_back({g, m_governing});
    if (!firstInput())
        setFirstInput(g->grid());
    return g;
}

chapters::RangeTakeOver* SchedulePage::addRange(chapters::RangeOptions options)
{
    options.rangeFirstRow = true;
    return rangeTakeOver(m_screen, std::move(options));
}

// Walks the grids in the order they were added, so it must run after the last `addGrid`. On a page
// with schedules O and P under two questions, O goes up to its question and on to P's question,
// and P goes up to its question and on to `last` or the command button.
void SchedulePage::linkMoves(QWidget* last)
{
    QWidget* up = nullptr;
    for (size_t i = 0; i < m_grids.size(); ++i) {
        const Grid& g = m_grids[i];
        // A question's box is the way up only for the first grid under it. A second grid under the
        // same question keeps the grid above, set at the end of the previous round.
        if (g.governing && (i == 0 || m_grids[i - 1].governing != g.governing))
            up = g.governing->box();
        QWidget* next = last ? last : m_screen.command1();
        if (i + 1 < m_grids.size()) {
            chapters::Question* following = m_grids[i + 1].governing;
            next = following && following != g.governing ? static_cast<QWidget*>(following->box())
                                                         : m_grids[i + 1].list->grid();
        }
        g.list->list()->setMoves(up, next);
        up = g.list->grid();
    }
}

// The summaries are rebuilt after the base class has done its leaving work, so they are formed
// from the tables as that work leaves them.
void SchedulePage::left()
{
    Page::left();
    if (m_rebuildsSummaries)
        m_screen.logic().rebuildSummaries();
}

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
    t.bindQuestion = intangible ? u"Szeretné a számla alapján a többi oszlopot is kitölteni?"_s
                                : u"Szeretné a számlá alapján a többi oszlopot is kitölteni?"_s;
    t.clearButton = true;
    t.nameHint = intangible ? u"F1  -Főkönyvi számla nevének átvétele"_s
                            : u"F1   -   Főkönyvi számla nevének átvétele"_s;
    BoundListWidget* g = addGrid(intangible ? u'I' : u'T', t);
    chapters::RangeOptions range;
    range.notice = u"Több számla átvételekor a 9-re végződő főkönyvi számlákat nem veszi át."_s;
    range.hint = t.amountHint;
    range.lowerStart = intangible ? u"11"_s : u"12"_s;
    range.upperStart = intangible ? u"119"_s : u"129"_s;
    addRange(range)->into(u"Felvesz"_s, g);
    linkMoves();
    m_rebuildsSummaries = true;
}

// `m.page` decides the variations: the decrease caption and the explanation memo on page 6, the
// gap in the captions up to page 4, the single new-row hint from page 5.
DepreciationPage::DepreciationPage(k04merl1& s, const Member& m) : SchedulePage(s, m.page)
{
    governing(m.field, m.heading, kNoneOrSome, {1}, u"92.§ (2)"_s);
    GridTexts t;
    t.decreaseCaption = m.page == 6 ? u"Visszaírás"_s : u"Csökkenés"_s;
    t.nameHint = u"F1- Főkönyvi számla nevének átvétele"_s;
    t.amountHint = u"F1- Adatátvétel főkönyvi számlákról"_s;
    t.clearButton = true;
    t.nameCaption = u"Immateriális javak"_s;
    // Pages 3 and 4 set their unit three blanks off, pages 5 to 7 two.
    const QString gap = m.page <= 4 ? u"   "_s : u"  "_s;
    t.totalCaption = u"Immateriális javak %1 écs. összesen%2(e Ft):  "_s.arg(m.kind, gap);
    BoundListWidget* first = addGrid(m.intangible, t);
    // From page 5 on one instruction stands between the two schedules.
    if (m.page >= 5)
        t.newRowHint = false;
    t.nameCaption = u"Tárgyi eszközök"_s;
    t.totalCaption = u"Tárgyi eszközök %1 écs. összesen%2(e Ft):  "_s.arg(m.kind, gap);
    BoundListWidget* second = addGrid(m.tangible, t);
    chapters::RangeOptions range;
    range.label = u"Fksz:"_s;
    range.hint = t.amountHint;
    // Both buttons work from the same account bounds; the button pressed decides which of the two
    // schedules receives the rows.
    chapters::RangeTakeOver* r = addRange(range);
    r->into(u"IM fel"_s, first, u"felim"_s);
    r->into(u"TE fel"_s, second, u"felte"_s);
    if (m.page == 6) {
        target()->addWidget(new QLabel(
            u"A terven felüli értékcsökkenést és visszaírást indokolja meg:"_s, widget()));
        auto* memo = new chapters::MemoEditor(u"tervfok"_s, widget());
        target()->addWidget(memo);
        fields().bind(memo);
        // The memo comes after the second grid, so it is passed as the end of the chain: first
        // grid, second grid, memo, command button.
        memo->setMoves(second->grid(), s.command1());
        linkMoves(memo->edit());
    } else {
        linkMoves();
    }
    // Leaving rebuilds both summaries, the extraordinary depreciation's page too.
    m_rebuildsSummaries = true;
}

const std::vector<DepreciationPage::Member>& DepreciationPage::members()
{
    // Built at the first call and kept, so references to the members stay valid. The two letters
    // must be those of existing schedules, intangible first, because the constructor gives them to
    // `addGrid` in that order.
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
