#include "chapters/frame/answerpair.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "chapters/general/k03tajpages.h"
#include "ledger/ledgercell.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/tablegrid.h"
#include "shell/routines.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using chapters::editableColumn;
using tbl::WorkArea;

namespace general {

namespace {

/// A staff list in code order whose new rows count on from its highest code.
chapters::PageList* codedList(QWidget* parent, WorkArea& area, const QString& prefix,
                              std::vector<GridColumn> columns)
{
    area.setOrder(u"tkod"_s);
    auto* list = new chapters::PageList(area, std::move(columns), parent);
    list->setKeyField(u"megn"_s);
    list->setEnterAppends(true);
    GridRowPolicy policy = list->model()->rowPolicy();
    policy.newRow = [&area, prefix] { return tbl::Fields{{u"tkod"_s, nextCode(area, prefix)}}; };
    list->model()->setRowPolicy(policy);
    return list;
}

} // namespace

k03tajStaffPage::k03tajStaffPage(k03taj& screen) : k03tajPage(screen, 12)
{
    QWidget* p = widget();
    QVBoxLayout* layout = column();
    auto* title = new QHBoxLayout;
    title->addWidget(new QLabel(u"Munkavállalók bér és létszámadatai"_s, p));
    title->addStretch();
    title->addWidget(new QLabel(u"91.§ a)"_s, p));
    layout->addLayout(title);
    letszam = question(u"letszam"_s, QString(),
                       {u"1.  Csak létszám (egyszerűsített éves beszámoló)"_s,
                        u"2.  Részletes (éves beszámoló esetén kötelező)"_s});

    WorkArea& berlet = logic().area(u"berlet"_s);
    WorkArea& berlet2 = logic().area(u"berlet2"_s);
    staff = codedList(p, berlet, u"37"_s,
                      {editableColumn(u"megn"_s, u"Állománycsoport"_s, 340),
                       editableColumn(u"fizikai"_s, u"Fizikai"_s, 110),
                       editableColumn(u"szellemi"_s, u"Szellemi"_s, 110)});
    layout->addWidget(staff, 1);

    contributionBlock = new QWidget(p);
    auto* block = new QVBoxLayout(contributionBlock);
    block->setContentsMargins(0, 0, 0, 0);
    contributions = codedList(contributionBlock, berlet2, u"38"_s,
                              {editableColumn(u"megn"_s, u"Bérjárulékok"_s, 340),
                               editableColumn(u"osszeg"_s, u"Összeg (e Ft)"_s, 110)});
    block->addWidget(contributions, 1);
    auto* totalRow = new QHBoxLayout;
    totalRow->addStretch();
    totalRow->addWidget(new QLabel(u"Összesen:"_s, contributionBlock));
    berjossz = new AmountBox(10, 0, contributionBlock);
    berjossz->setObjectName(u"berjossz"_s);
    berjossz->setReadOnly(true);
    berjossz->setFocusPolicy(Qt::NoFocus);
    totalRow->addWidget(berjossz);
    block->addLayout(totalRow);
    layout->addWidget(contributionBlock, 1);

    layout->addWidget(new QLabel(u"A táblázat sorait törölheti, módosíthatja, új elemet a  lefelé "
                                 "mutató nyíllal vehet fel!"_s,
                                 p));
    layout->addWidget(new QLabel(u"Kilépés a szerkesztésből  CTRL + TAB -> billentyűkkel!"_s, p));
    auto* hint = new vorlib::atfok(p);
    hint->setObjectName(u"atfok"_s);
    hint->setCaption(u"F1   -   Adatátvétel főkönyvi számlákról"_s);
    hint->hide();
    f1Hint = hint;
    layout->addWidget(hint);

    // Every amount cell can take its value from ledger accounts (closing balances).
    staffCells = new ledger::LedgerCells(staff->grid(), logic().database(), u"tkod"_s, this);
    staffCells->bind(u"fizikai"_s, u"2"_s);
    staffCells->bind(u"szellemi"_s, u"3"_s);
    staffCells->setHint(hint);
    staff->model()->setRowStyle(staffCells->styled());
    contributionCells =
        new ledger::LedgerCells(contributions->grid(), logic().database(), u"tkod"_s, this);
    contributionCells->bind(u"osszeg"_s, u"2"_s);
    contributionCells->setHint(hint);
    contributions->model()->setRowStyle(contributionCells->styled());
    connect(contributionCells, &ledger::LedgerCells::takenOver, this, [this] { recount(); });
    connect(contributions, &chapters::PageList::committed, this, [this] { recount(); });

    staff->setMoves(letszam->box(), [this]() -> QWidget* {
        return contributionBlock->isVisible() ? static_cast<QWidget*>(contributions->grid())
                                              : static_cast<QWidget*>(m_screen.command1());
    });
    contributions->setMoves(staff->grid(), static_cast<QWidget*>(m_screen.command1()));

    // The set-up: an annual report always gives the details; a new list its default rows.
    const QString beszmod = logic().beszmod();
    nyithiba([&] {
        const bool empty = berlet.count() == 0;
        if (empty && beszmod == u"1"_s)
            fields().store(u"letszam"_s, 1);
        if (beszmod == u"2"_s) {
            fields().store(u"letszam"_s, 2);
            letszam->setEditable(false);
        }
        const int value = fields().number(u"letszam"_s);
        if (empty)
            appendStaffDefaults(berlet, value);
        dropRules(staffCells, applyStaffVariant(berlet, value));
        if (berlet2.count() == 0)
            appendContributionDefaults(berlet2);
    });
    letszam->setValue(fields().number(u"letszam"_s));
    connect(letszam, &chapters::Question::answered, this, [this](int n) { variant(n); });
    setFirstInput(staff->grid());
}

void k03tajStaffPage::dropRules(ledger::LedgerCells* cells, const QStringList& codes)
{
    for (const QString& code : codes)
        cells->dropRow(code);
}

void k03tajStaffPage::variant(int value)
{
    nyithiba([&] { dropRules(staffCells, applyStaffVariant(logic().area(u"berlet"_s), value)); });
    refresh();
}

void k03tajStaffPage::recount()
{
    tbl::Decimal sum;
    nyithiba([&] { sum = logic().area(u"berlet2"_s).sum(u"osszeg"_s); });
    berjossz->setAmount(sum);
}

void k03tajStaffPage::entered()
{
    // A list the user emptied starts again from its default rows, and none of its cells
    // keeps a binding of the rows that went.
    nyithiba([&] {
        WorkArea& berlet = logic().area(u"berlet"_s);
        if (berlet.count() == 0) {
            appendStaffDefaults(berlet, fields().number(u"letszam"_s));
            unbindOrphans(logic().database(), u"37"_s, {});
            staffCells->reloadRules();
        }
        WorkArea& berlet2 = logic().area(u"berlet2"_s);
        if (berlet2.count() == 0) {
            appendContributionDefaults(berlet2);
            unbindOrphans(logic().database(), u"38"_s, {});
            contributionCells->reloadRules();
        }
    });
    refresh();
}

void k03tajStaffPage::left()
{
    // A row removed by clearing its text takes its bindings with it, so that a new row of
    // the same code starts unbound.
    nyithiba([&] {
        dropRules(staffCells, removeBlankStaffRows(logic().area(u"berlet"_s), false));
        dropRules(contributionCells, removeBlankStaffRows(logic().area(u"berlet2"_s), true));
    });
    staff->reload();
    contributions->reload();
}

void k03tajStaffPage::refresh()
{
    contributionBlock->setVisible(fields().number(u"letszam"_s) == 2);
    staff->reload();
    contributions->reload();
    recount();
}

} // namespace general
