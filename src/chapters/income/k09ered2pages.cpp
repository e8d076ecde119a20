/*
 * Builds pages 3, 4, 7 and 8 of `k09ered2`. The first three open with a question, followed by a
 * block tied to its answers; the inputs made between PageKit::block() and endBlock() belong to
 * that block. The last page has a single memo and no question. Chapter 42 reads the answers, the
 * memos, the research amounts and the `tamod` rows back by the same field and table names, so a
 * name changed here has to change in nyeredm2.cpp as well.
 */
#include "chapters/income/k09ered2pages.h"

#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundlistwidget.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/income/incomewidgets.h"
#include "chapters/income/k09ered2core.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using chapters::editableColumn;

namespace income {

// --- page 3 ---

k09ered2CivilPage::k09ered2CivilPage(k09ered2& s) : k09ered2Page(s, 3)
{
    column()->addWidget(
        label(u"Környezetvédelmi, sport, egészségügyi, szociális, kulturális és "
              u"oktatási területen működő civil szervezetnek nyújtott juttatások"_s));
    reference(u"94/B. §"_s);
    reference(u"Éves beszámoló esetén kötelező."_s);
    reference(u"\"34/2024. Korm. rend. szerint csak 2024-től kell alkalmazni\""_s);
    civilj = question(
        u"civilj"_s, QString(),
        {u"1.  nem voltak."_s, u"2.  az alábbiak voltak:"_s, u"3.  Ne szerepeljen ez a mondat."_s});
    // 1 (there were none) and 3 (leave the sentence out) are the answers without details to enter;
    // only 2 calls for the rows below.
    block = PageKit::block(civilj, {1, 3}, u"civilsz_blokk"_s);
    chapters::ListTexts texts;
    texts.totalWidth = 12;
    texts.nameTakeOver = false;
    texts.removeButton = u"Sortörlés"_s;
    texts.removeName = u"nyomo3"_s;
    texts.buttonsBesideTotals = true;
    texts.newRowHint = true;
    // The pair at the end ties the `osszeg` column to its total `ocivil`, and totalBox() below
    // finds the box by the column's name. The printed total does not come from `ocivil`: chapter
    // 42 adds up the rows itself.
    grants = boundList(chapters::ListRows::bound(civilGrants()),
                       {editableColumn(u"nev"_s, u"Szervezet neve"_s, 240),
                        editableColumn(u"szekhely"_s, u"Székhelye"_s, 200),
                        editableColumn(u"adoszam"_s, u"Adószáma"_s, 110).masked(u"99999999-9-99"_s),
                        editableColumn(u"osszeg"_s, u"Juttatás (Ft)"_s, 130)},
                       {{u"osszeg"_s, u"ocivil"_s}}, texts);
    endBlock();
    list = grants->list();
    remove = grants->removeButton();
    ocivil = grants->totalBox(u"osszeg"_s);
    refreshOn(civilj);
    setFirstInput(civilj->box());
}

// --- page 4 ---

k09ered2ResearchPage::k09ered2ResearchPage(k09ered2& s) : k09ered2Page(s, 4)
{
    reference(u"93.§  (4)"_s);
    kutkis = question(
        u"kutkis"_s, u"Tárgyévben kutatási, kísérleti fejlesztési költség"_s,
        {u"1.  nem volt."_s, u"2.  az alábbiak voltak:"_s, u"3.  Ne szerepeljen ez a mondat."_s});
    block = PageKit::block(kutkis, {1, 3}, u"kutkis_blokk"_s);
    auto* grid = new QGridLayout;
    const struct
    {
        const char16_t* caption;
        const char16_t* field;
        const char16_t* code;
    } amounts[2] = {{u"Kutatási költség:", u"kut", u"920001"},
                    {u"Kisérleti fejlesztés költsége:", u"kis", u"920002"}};
    // The loop index picks both the grid row and the member that keeps the box: 0 gives `kut`, 1
    // gives `kis`. Reordering `amounts` would therefore swap the two members.
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(new QLabel(QString::fromUtf16(amounts[i].caption), block), i, 0);
        AmountBox* box = fitted(
            amount(QString::fromUtf16(amounts[i].field), QString::fromUtf16(amounts[i].code)), 10);
        (i == 0 ? kut : kis) = box;
        grid->addWidget(box, i, 1);
        grid->addWidget(new QLabel(u"e Ft."_s, block), i, 2);
    }
    grid->addWidget(amountHint(), 0, 3);
    target()->addLayout(grid);
    // Made before endBlock(), so the explanation shares the block of the two amounts. Chapter 42
    // prints it only for answer 2 with at least one amount that is not zero.
    kutkissz = memo(u"kutkissz"_s);
    kutkissz->setMoves(nullptr, s.command1());
    target()->setStretchFactor(kutkissz, 1);
    endBlock();
    setFirstInput(kutkis->box());
}

// --- page 7 ---

k09ered2TaxPage::k09ered2TaxPage(k09ered2& s) : k09ered2Page(s, 7)
{
    tamodl = question(u"tamodl"_s, u"Társasági adóalapot módosító tételek bemutatása"_s,
                      {u"1.  nem"_s, u"2.  igen"_s});
    reference(u"91. § d), TAO-tv. 7-8. §        (éves beszámoló esetén kötelező)"_s);
    // This question has no "leave it out" answer, so 1 is the only one without rows.
    block = PageKit::block(tamodl, {1}, u"tamod_blokk"_s);
    chapters::ListTexts texts;
    texts.newRowHint = true;
    // Two columns are summed here, each into a total of its own: `nov` into `otanov` and `csokk`
    // into `otacsokk`.
    items = boundList(chapters::ListRows::plain(u"tamod"_s, {u"nev"_s}),
                      {editableColumn(u"nev"_s, u"Megnevezés"_s, 320),
                       editableColumn(u"nov"_s, u"Növelő tételek (e Ft)"_s, 150),
                       editableColumn(u"csokk"_s, u"Csökkentő tételek (e Ft)"_s, 150)},
                      {{u"nov"_s, u"otanov"_s}, {u"csokk"_s, u"otacsokk"_s}}, texts);
    endBlock();
    list = items->list();
    otanov = items->totalBox(u"nov"_s);
    otacsokk = items->totalBox(u"csokk"_s);
    list->setMoves(tamodl->box(), s.command1());
    refreshOn(tamodl);
    setFirstInput(tamodl->box());
}

// Refreshes after the base class has done its own entry step, in addition to the refresh tied to
// the question.
void k09ered2TaxPage::entered()
{
    PageKit::entered();
    refresh();
}

// --- page 8 ---

k09ered2FreePage::k09ered2FreePage(k09ered2& s) : k09ered2Page(s, 8)
{
    valt = memo(u"valt"_s, u"NEM SZABÁLYZOTT KIEGÉSZÍTÉSEK"_s);
    valt->setMoves(nullptr, s.command1());
    column()->setStretchFactor(valt, 1);
    setFirstInput(valt->edit());
}

// The captions belong to the screen, which the pages share, so left() has to take back what is set
// here.
void k09ered2FreePage::entered()
{
    m_screen.setNextStepCaptions(true);
}

void k09ered2FreePage::left()
{
    m_screen.setNextStepCaptions(false);
}

} // namespace income
