/*
 * Builds page 12, the staff and contribution tables whose amounts can be bound to ledger accounts.
 * The answer in `letszam` steers both: it decides which default rows `berlet` carries and whether
 * the contribution block is visible. The constructor lays out the lists, settles the answer from
 * the report kind, brings the rows into line with it and connects the question last. Later answers
 * go through variant(), which changes the rows, drops the rules of those removed and then
 * refreshes the page.
 */
#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundlistwidget.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "chapters/general/k03tajpages.h"
#include "ledger/ledgercell.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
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

/// A staff list in code order: '37001' ... (or '38001' ...) with their amounts bound to
/// ledger accounts, no name take-over (the one hint of the page is the amounts').
ledger::BoundList staffList(const QString& table, const QString& prefix,
                            std::vector<ledger::BoundColumn> columns)
{
    ledger::BoundList list{table, prefix, u"T"_s};
    list.nameField = u"megn"_s;
    list.columns = std::move(columns);
    return list;
}

chapters::ListTexts staffTexts()
{
    chapters::ListTexts texts;
    texts.labelledRows = true; // the default rows' texts: the keys go to the amounts
    texts.nameTakeOver = false;
    // Both lists share the one hint under the tables, handed to their cells with setHint() in the
    // constructor, so neither shows its own.
    texts.amountHint.clear();
    texts.totalCaption = u"Összesen:"_s;
    return texts;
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
    // Code order puts a detailed row that was given back in its place, '37002' straight after
    // '37001', wherever it is stored.
    berlet.setOrder(u"tkod"_s);
    berlet2.setOrder(u"tkod"_s);
    staff =
        boundList(chapters::ListRows::bound(staffList(u"berlet"_s, u"37"_s,
                                                      {{u"fizikai"_s, u"2"_s, u"E"_s, u"T"_s},
                                                       {u"szellemi"_s, u"3"_s, u"E"_s, u"T"_s}})),
                  {editableColumn(u"megn"_s, u"Állománycsoport"_s, 340),
                   editableColumn(u"fizikai"_s, u"Fizikai"_s, 110),
                   editableColumn(u"szellemi"_s, u"Szellemi"_s, 110)},
                  {}, staffTexts());

    // The contribution list sits in a container of its own so that showContributions() can hide it
    // whole, total included.
    contributionBlock = new QWidget(p);
    auto* block = new QVBoxLayout(contributionBlock);
    block->setContentsMargins(0, 0, 0, 0);
    // The health contribution of earlier years is no row once its amount is zero.
    chapters::ListRows paid = chapters::ListRows::bound(
        staffList(u"berlet2"_s, u"38"_s, {{u"osszeg"_s, u"2"_s, u"E"_s, u"T"_s}}));
    paid.blankWhen = lapsedContribution;
    contributions = new chapters::BoundListWidget(
        m_screen, std::move(paid),
        {editableColumn(u"megn"_s, u"Bérjárulékok"_s, 340),
         editableColumn(u"osszeg"_s, u"Összeg (e Ft)"_s, 110)},
        {{u"osszeg"_s, u"berjossz"_s}}, staffTexts(), contributionBlock);
    // This list is created directly, because its parent is the block and not the page, so it has
    // to be adopted by hand.
    adopt(contributions);
    block->addWidget(contributions, 1);
    berjossz = contributions->totalBox(u"osszeg"_s);
    layout->addWidget(contributionBlock, 1);

    layout->addWidget(new QLabel(u"A táblázat sorait törölheti, módosíthatja, új elemet a  lefelé "
                                 "mutató nyíllal vehet fel!"_s,
                                 p));
    layout->addWidget(new QLabel(u"Kilépés a szerkesztésből  CTRL + TAB -> billentyűkkel!"_s, p));
    QWidget* hint = chapters::takeOverHint(p, u"atfok"_s);
    f1Hint = hint;
    layout->addWidget(hint);

    // Every amount cell can take its value from ledger accounts (closing balances).
    staffCells = staff->cells();
    staffCells->setHint(hint);
    contributionCells = contributions->cells();
    contributionCells->setHint(hint);

    // A list the user emptied starts again from its default rows, and none of its cells
    // keeps a binding of the rows that went.
    staff->setFirstRows([this](WorkArea& a) {
        appendStaffDefaults(a, fields().number(u"letszam"_s));
        // The empty set matches no row code, so every rule beginning with 37 is unbound; a fresh
        // '37001' then does not inherit the accounts of the old one.
        unbindOrphans(logic().database(), u"37"_s, {});
    });
    contributions->setFirstRows([this](WorkArea& a) {
        appendContributionDefaults(a);
        unbindOrphans(logic().database(), u"38"_s, {});
    });

    // The target is worked out at the moment of the move, because the answer can hide the
    // contributions while the page is open; a fixed target could be a hidden grid.
    staff->list()->setMoves(letszam->box(), [this]() -> QWidget* {
        return contributionBlock->isVisible() ? static_cast<QWidget*>(contributions->grid())
                                              : static_cast<QWidget*>(m_screen.command1());
    });
    contributions->list()->setMoves(staff->grid(), static_cast<QWidget*>(m_screen.command1()));

    // The set-up: an annual report always gives the details; a new list its default rows.
    const QString beszmod = logic().beszmod();
    nyithiba([&] {
        // Read before any default row is appended, since both the answer and the rows depend on
        // how the list was found.
        const bool empty = berlet.count() == 0;
        // Headcount only is just the starting answer for a new list; once rows exist, the user's
        // own choice stands.
        if (empty && beszmod == u"1"_s)
            fields().store(u"letszam"_s, 1);
        // Overrides whatever answer was stored, and the question is locked so that it cannot be
        // changed back.
        if (beszmod == u"2"_s) {
            fields().store(u"letszam"_s, 2);
            letszam->setEditable(false);
        }
        // Read back after the stores above, so the rows follow the answer now in force.
        const int value = fields().number(u"letszam"_s);
        if (empty)
            appendStaffDefaults(berlet, value);
        // Runs for lists with rows too, because the stored rows may belong to the other variant.
        // The codes it returns are the rows just removed, and their rules must go with them.
        dropRules(staffCells, applyStaffVariant(berlet, value));
        // Filled whatever the answer is, so the rows are ready when the block is first shown.
        if (berlet2.count() == 0)
            appendContributionDefaults(berlet2);
    });
    // Set before the signal is connected, so showing the stored answer does not run variant()
    // during construction.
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
    // The visibility is taken from the stored field and not from `value`, so the answer has to be
    // in `letszam` by now.
    refresh();
}

void k03tajStaffPage::entered()
{
    // The kit's entering has shown both lists again.
    PageKit::entered();
    showContributions();
}

void k03tajStaffPage::refresh()
{
    showContributions();
    staff->reload();
    contributions->reload();
}

void k03tajStaffPage::showContributions()
{
    // Answer 1 and a field still without an answer (0) both hide the block.
    contributionBlock->setVisible(fields().number(u"letszam"_s) == 2);
}

} // namespace general
