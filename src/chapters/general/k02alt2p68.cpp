// Pages 6 to 8 of `k02alt2`: the valuation policy.

#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundlistwidget.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "chapters/general/k01alt1pages.h"
#include "chapters/general/k02alt2pages.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/workarea.h"
#include "platform/text/numberformat.h"
#include "shell/routines.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace general {

namespace {

/// An amount column of the valuation changes: thousand forints, as the chapter prints them.
GridColumn thousands(const QString& field, const QString& caption, bool editable)
{
    // The unit is added by the display function below, so the field itself holds the bare number.
    GridColumn c = GridColumn::ofField(field, caption, 170).editing(editable);
    c.format = [](const tbl::Value& v, const GridRow&) {
        return text::formatNumber(v.toDecimal(), 0) + u" e Ft"_s;
    };
    return c;
}

/// Puts the cursor on the first cell of a list that has rows.
void toFirstCell(chapters::PageList* list)
{
    TableGrid* g = list->grid();
    if (g->model()->rowCount() > 0)
        g->setCurrentIndex(g->model()->index(0, 0));
}

} // namespace

// --- page 6 ---

k02alt2Page6::k02alt2Page6(k02alt2& screen) : k02alt2Page(screen, 6)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    // refresh() tests for 3, the "other method" option, to show the free text box; the options
    // cannot be renumbered without changing it.
    kertek = new chapters::Question(
        u"kertek"_s, u"A készletek értékelése"_s,
        {u"1.  FIFO módszerrel (tényleges beszerzési áron) történik."_s,
         u"2.  átlagos beszerzési (előállítási) áron (mérlegelt átlagáron) történik."_s,
         u"3.  egyéb módszerrel történik."_s, u"4.  A társaságnak értékelendő készlete nincs."_s},
        p);
    layout->addWidget(kertek);
    kerteke = textBox(p, u"kerteke"_s, 90);
    layout->addWidget(kerteke);
    reference(u"46. § (3)"_s);

    ertelj =
        new chapters::Question(u"ertelj"_s, u"Az értékelési eljárások az előző évhez képest"_s,
                               {u"1.  nem változtak"_s, u"2.  az alábbi eszközöknél változtak"_s,
                                u"3.  Ne szerepeljen ez a mondat a szövegben."_s},
                               p);
    layout->addWidget(ertelj);
    erteljHint = caption(p, u"A következő oldalon adhatja meg azokat az eszközöket, amelyeknél a "
                            "változás bekövetkezett!"_s);
    layout->addWidget(erteljHint);

    onkszab = new chapters::Question(
        u"onkszab"_s, u"A vállalkozás önköltségszámítási szabályzattal rendelkezik?"_s,
        {u"1.  nem"_s, u"2.  igen"_s, u"3.  Ne szerepeljen ez a mondat a szövegben."_s}, p);
    layout->addWidget(onkszab);
    onkszov = new chapters::MemoEditor(u"onkszov"_s, p);
    // The button and the click handler below both go through costRulesText(), so they bring the
    // same sentence for the same answer.
    onkszov->addStandardButton([this] { return costRulesText(); });
    layout->addWidget(onkszov);
    reference(u"Sztv. 14. § (7)"_s);
    layout->addStretch();

    // The cursor starts at `onkszab`, although it stands lowest on the page. Enter in its text
    // then leads up to `kertek`, so the keyboard path differs from the order on the screen.
    onkszov->setMoves(onkszab->box(), kertek->box());
    chapters::RecordFields& f = fields();
    f.bind(kertek);
    f.bind(kerteke, u"kerteke"_s);
    f.bind(ertelj);
    f.bind(onkszab);
    f.bind(onkszov);
    // This answer changes only what is visible, so a plain refresh is enough. The next two
    // questions have further effects and get their own handlers.
    refreshOn(kertek);
    // The hint about the next page is updated first, then the screen applies its valuation rule
    // for the new answer.
    connect(ertelj, &chapters::Question::answered, this, [this] {
        refresh();
        m_screen.valuationRule();
    });
    // The variant is tested with `n`, but costRulesText() reads the answer from the record. The
    // record must therefore already hold `n` when this runs, or the sentence of the previous
    // answer would be brought in.
    connect(onkszab, &chapters::Question::answered, this, [this](int n, bool byClick) {
        refresh();
        // A chosen option brings its sentence at once; a typed number only shows or hides
        // the text, which the user reloads with the button.
        if (!byClick)
            return;
        // An answer without a variant has no sentence. The editor and the record are both emptied,
        // so the sentence of an earlier answer does not stay behind in either.
        if (costRulesVariant(n).isNull()) {
            onkszov->setText(QString());
            fields().store(u"onkszov"_s, QString());
        } else {
            onkszov->take(costRulesText());
        }
    });
    setFirstInput(onkszab->box());
}

QString k02alt2Page6::costRulesText() const
{
    // A null variant means there is nothing to look up, and the result is an empty text without
    // asking for a standard sentence.
    const QChar variant = costRulesVariant(fields().number(u"onkszab"_s));
    return variant.isNull() ? QString() : logic().standard(u"0021"_s, variant);
}

void k02alt2Page6::entered()
{
    refresh();
}

void k02alt2Page6::refresh()
{
    // The three rules are independent. With `kertek` 3 and `onkszab` 3, the free text box shows
    // and the cost-rules text is hidden. That text is hidden by 3 alone, so it also shows before
    // the question is answered.
    kerteke->setVisible(fields().number(u"kertek"_s) == 3);
    erteljHint->setVisible(valuationChangesNeeded(fields().number(u"ertelj"_s)));
    onkszov->setVisible(fields().number(u"onkszab"_s) != 3);
}

// --- page 7 ---

k02alt2Page7::k02alt2Page7(k02alt2& screen) : k02alt2Page(screen, 7)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    layout->addWidget(caption(p, u"Az értékelési eljárások az alábbi eszközcsoportoknál változtak "
                                 "meg, aminek számszerű hatását a táblázatban mutatjuk be."_s));
    // `hatas` is the one column closed to typing, because its value is worked out from the other
    // two. A new amount column that affects it would also have to be named in derive() below.
    effects =
        boundList(chapters::ListRows::plain(u"erteljv"_s, {QString::fromUtf16(kValuationKey)}),
                  {chapters::editableColumn(u"eszkoz"_s, u"Eszközcsoport"_s, 300),
                   thousands(u"eredet"_s, u"Eredeti értékelés"_s, true),
                   thousands(u"megv"_s, u"Megváltozott értékelés"_s, true),
                   thousands(u"hatas"_s, u"Eredményre gyakorolt hatás"_s, false)});
    // The effect follows the two valuations as soon as either is left.
    effects->derive({u"eredet"_s, u"megv"_s}, [](tbl::WorkArea& row) { settleEffect(row); });
    // This is the list inside `effects`, not a second one; the cursor, the moves and the reload go
    // through it, while derive() belongs to the outer widget.
    changes = effects->list();
    changes->grid()->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(caption(p, QString::fromUtf16(chapters::kNewRowHint)));
    layout->addWidget(caption(p, u"Kilépés a szerkesztésből  CTRL + TAB -> billentyűkkel!"_s));
    layout->addWidget(
        caption(p, u"Írja le eszközcsoportonként az értékelés megváltoztatásának okát!"_s));
    erteljok = memo(u"erteljok"_s);
    erteljok->setHint(QString::fromUtf16(chapters::kTabHint));

    // The grid and the reasons text name each other as targets, so both must exist before either
    // call.
    changes->setMoves(nullptr, erteljok->edit());
    erteljok->setMoves(changes->grid(), m_screen.command1());
    setFirstInput(changes->grid());
}

void k02alt2Page7::entered()
{
    k02alt2Page::entered();
    toFirstCell(changes);
}

void k02alt2Page7::refresh()
{
    // The rows are read again on each refresh, so the grid follows changes made to the table
    // elsewhere.
    changes->reload();
}

// --- page 8 ---

k02alt2Page8::k02alt2Page8(k02alt2& screen) : k02alt2Page(screen, 8)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    // `ertelv` is the name of two things on this page: the answer's field here, and the table that
    // feeds the effects grid below.
    ertelv = question(u"ertelv"_s, u"Az előző évi mérlegkészítésnél alkalmazott értékelési elvek"_s,
                      {u"1.  nem változtak"_s, u"2.  megváltoztak"_s,
                       u"3.  Ne szerepeljen ez a mondat a szövegben."_s});
    reference(u"46.§ (2)"_s);

    // The reasons, the grid and their captions all have this widget as parent, so refresh() needs
    // to switch only the one.
    changed = new QWidget(p);
    auto* inner = new QVBoxLayout(changed);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(caption(changed, u"A változást az alábbi tényezők okozták:"_s));
    ertelvok = new chapters::MemoEditor(u"ertelvok"_s, changed);
    inner->addWidget(ertelvok);
    inner->addWidget(caption(changed, u"Ennek számszerű hatása:"_s));
    GridColumn before = chapters::editableColumn(u"ered"_s, u"Eredeti  (eFt)"_s, 150);
    GridColumn after = chapters::editableColumn(u"mod"_s, u"Módosult  (eFt)"_s, 150);
    // Built directly, unlike the grid on page 7, so that `changed` can be given as its parent;
    // adopt() then hands it to the page.
    effects = new chapters::BoundListWidget(
        m_screen, chapters::ListRows::plain(u"ertelv"_s, {QString::fromUtf16(kPrinciplesKey)}),
        {chapters::editableColumn(u"szov"_s, QString(), 320), before, after}, {}, {}, changed);
    adopt(effects);
    inner->addWidget(effects, 1);
    inner->addWidget(
        caption(changed, u"A táblázatban új elemet a  lefelé mutató nyíllal vehet fel!"_s));
    inner->addWidget(caption(changed, u"Kilépés a szerkesztésből  CTRL + TAB -> billentyűkkel!"_s));
    layout->addWidget(changed, 1);

    ertelvok->setMoves(ertelv->box(), effects->grid());
    effects->list()->setMoves(ertelvok->edit(), m_screen.command1());
    fields().bind(ertelvok);
    refreshOn(ertelv);
    setFirstInput(ertelv->box());
}

// The first cell is chosen whatever the answer is; refresh() comes last and decides whether the
// block is seen at all.
void k02alt2Page8::entered()
{
    k02alt2Page::entered();
    toFirstCell(effects->list());
    refresh();
}

// Answers 1 and 3 hide the block, and so does a question not yet answered; only 2 shows it.
void k02alt2Page8::refresh()
{
    // The page stays enabled whatever the answer; its table rows stay when it is hidden.
    changed->setVisible(fields().number(u"ertelv"_s) == 2);
}

} // namespace general
