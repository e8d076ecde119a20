#include "chapters/income/k09ered2pages.h"

#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundrows.h"
#include "chapters/frame/listrows.h"
#include "chapters/frame/memoeditor.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "chapters/income/incomecore.h"
#include "chapters/income/incomewidgets.h"
#include "chapters/income/k09ered2core.h"
#include "ledger/boundlist.h"
#include "ledger/ledgercell.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/uzen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using chapters::editableColumn;
using tbl::Decimal;
using tbl::WorkArea;

namespace income {

namespace {

QLabel* newRowHint(QWidget* parent)
{
    return new QLabel(u"A táblázatban új sort  lefelé mutató nyíllal vehet fel!"_s, parent);
}

} // namespace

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
    block = new QWidget(widget());
    block->setObjectName(u"civilsz_blokk"_s);
    auto* b = new QVBoxLayout(block);
    b->setContentsMargins(0, 0, 0, 0);
    list = keyedList(logic().area(u"civilsz"_s), civilGrants(),
                     {editableColumn(u"nev"_s, u"Szervezet neve"_s, 240),
                      editableColumn(u"szekhely"_s, u"Székhelye"_s, 200),
                      editableColumn(u"adoszam"_s, u"Adószáma"_s, 110).masked(u"99999999-9-99"_s),
                      editableColumn(u"osszeg"_s, u"Juttatás (Ft)"_s, 130)},
                     block);
    b->addWidget(list, 1);
    auto* bottom = new QHBoxLayout;
    remove = new FocusButton(u"Sortörlés"_s, block);
    remove->setObjectName(u"nyomo3"_s);
    remove->setToolTip(u"Aktuális sor törlése"_s);
    remove->setFocusPolicy(Qt::ClickFocus);
    connect(remove, &QPushButton::clicked, this, [this] { deleteCurrent(); });
    bottom->addWidget(remove);
    bottom->addStretch();
    bottom->addWidget(new QLabel(u"Ö s s z e s e n :"_s, block));
    ocivil = amountBox(block, u"ocivil"_s, 12, true);
    bottom->addWidget(ocivil);
    m_totals = ListTotals(list, u"nev"_s, {{ocivil, u"osszeg"_s}},
                          [](WorkArea& a) { ledger::ensureFirstRow(a, civilGrants()); });
    connect(list, &chapters::PageList::committed, this, [this] { m_totals.recount(); });
    b->addLayout(bottom);
    b->addWidget(newRowHint(block));
    column()->addWidget(block, 1);
    connect(civilj, &chapters::Question::answered, this, [this] { refresh(); });
    setFirstInput(civilj->box());
}

void k09ered2CivilPage::refresh()
{
    const int answer = fields().number(u"civilj"_s);
    block->setVisible(answer != 1 && answer != 3);
    list->reload();
    m_totals.recount();
}

void k09ered2CivilPage::deleteCurrent()
{
    chapters::removeCurrentRow(*list, [](WorkArea& a) {
        a.deleteRecord();
        ledger::ensureFirstRow(a, civilGrants());
    });
    m_totals.recount();
}

// --- page 4 ---

k09ered2ResearchPage::k09ered2ResearchPage(k09ered2& s) : k09ered2Page(s, 4)
{
    reference(u"93.§  (4)"_s);
    kutkis = question(
        u"kutkis"_s, u"Tárgyévben kutatási, kísérleti fejlesztési költség"_s,
        {u"1.  nem volt."_s, u"2.  az alábbiak voltak:"_s, u"3.  Ne szerepeljen ez a mondat."_s});
    block = new QWidget(widget());
    block->setObjectName(u"kutkis_blokk"_s);
    auto* b = new QVBoxLayout(block);
    b->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    QWidget* hint = takeOverHint(block);
    const struct
    {
        const char16_t* caption;
        const char16_t* field;
        const char16_t* code;
    } amounts[2] = {{u"Kutatási költség:", u"kut", u"920001"},
                    {u"Kisérleti fejlesztés költsége:", u"kis", u"920002"}};
    for (int i = 0; i < 2; ++i) {
        const QString field = QString::fromUtf16(amounts[i].field);
        grid->addWidget(new QLabel(QString::fromUtf16(amounts[i].caption), block), i, 0);
        AmountBox* box = amountBox(block, field, 10);
        (i == 0 ? kut : kis) = box;
        grid->addWidget(box, i, 1);
        grid->addWidget(new QLabel(u"e Ft."_s, block), i, 2);
        fields().bindAmount(box, field);
        auto* bound = new ledger::LedgerField(
            box, logic().database(), QString::fromUtf16(amounts[i].code),
            [this, field](Decimal v) { fields().store(field, v); }, u"E"_s, this);
        bound->setHint(hint);
    }
    grid->addWidget(hint, 0, 3);
    b->addLayout(grid);
    kutkissz = new chapters::MemoEditor(u"kutkissz"_s, block);
    kutkissz->setMoves(nullptr, s.command1());
    fields().bind(kutkissz);
    b->addWidget(kutkissz, 1);
    column()->addWidget(block, 1);
    connect(kutkis, &chapters::Question::answered, this, [this] { refresh(); });
    setFirstInput(kutkis->box());
}

void k09ered2ResearchPage::refresh()
{
    const int answer = fields().number(u"kutkis"_s);
    block->setVisible(answer != 1 && answer != 3);
}

// --- page 7 ---

k09ered2TaxPage::k09ered2TaxPage(k09ered2& s) : k09ered2Page(s, 7)
{
    tamodl = question(u"tamodl"_s, u"Társasági adóalapot módosító tételek bemutatása"_s,
                      {u"1.  nem"_s, u"2.  igen"_s});
    reference(u"91. § d), TAO-tv. 7-8. §        (éves beszámoló esetén kötelező)"_s);
    block = new QWidget(widget());
    block->setObjectName(u"tamod_blokk"_s);
    auto* b = new QVBoxLayout(block);
    b->setContentsMargins(0, 0, 0, 0);
    list = new chapters::PageList(logic().area(u"tamod"_s),
                                  {editableColumn(u"nev"_s, u"Megnevezés"_s, 320),
                                   editableColumn(u"nov"_s, u"Növelő tételek (e Ft)"_s, 150),
                                   editableColumn(u"csokk"_s, u"Csökkentő tételek (e Ft)"_s, 150)},
                                  block);
    list->setKeyField(u"nev"_s);
    list->setEnterAppends(true);
    list->setMoves(tamodl->box(), s.command1());
    b->addWidget(list, 1);
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(u"Ö s s z e s e n :"_s, block));
    totals->addStretch();
    otanov = amountBox(block, u"otanov"_s, 10, true);
    otacsokk = amountBox(block, u"otacsokk"_s, 10, true);
    totals->addWidget(otanov);
    totals->addWidget(otacsokk);
    m_totals = ListTotals(list, u"nev"_s, {{otanov, u"nov"_s}, {otacsokk, u"csokk"_s}});
    connect(list, &chapters::PageList::committed, this, [this] { m_totals.recount(); });
    b->addLayout(totals);
    b->addWidget(newRowHint(block));
    column()->addWidget(block, 1);
    connect(tamodl, &chapters::Question::answered, this, [this] { refresh(); });
    setFirstInput(tamodl->box());
}

void k09ered2TaxPage::entered()
{
    m_totals.entered();
    refresh();
}

void k09ered2TaxPage::refresh()
{
    block->setVisible(fields().number(u"tamodl"_s) != 1);
    list->reload();
    m_totals.recount();
}

// --- page 8 ---

k09ered2FreePage::k09ered2FreePage(k09ered2& s) : k09ered2Page(s, 8)
{
    valt = memo(u"valt"_s, u"NEM SZABÁLYZOTT KIEGÉSZÍTÉSEK"_s);
    valt->setMoves(nullptr, s.command1());
    column()->setStretchFactor(valt, 1);
    setFirstInput(valt->edit());
}

void k09ered2FreePage::entered()
{
    m_screen.setNextStepCaptions(true);
}

void k09ered2FreePage::left()
{
    m_screen.setNextStepCaptions(false);
}

} // namespace income
