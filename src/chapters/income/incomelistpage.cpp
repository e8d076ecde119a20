/*
 * Builds a page around one itemised list and checks its total against a line of the income
 * statement. The constructor turns the `ItemisedPage` description into widgets: an optional
 * question, an optional account range, the list and the statement line. The line's amount is read
 * once, there; `refresh()` shows or hides its box, and `leavingCheck()` warns with the text that
 * `mismatch()` puts together.
 */
#include "chapters/income/incomelistpage.h"

#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundlistwidget.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/rangetakeover.h"
#include "chapters/frame/recordfields.h"
#include "chapters/income/incomecore.h"
#include "chapters/income/incomeframe.h"
#include "chapters/income/incomewidgets.h"
#include "ledger/ledgercell.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/uzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using chapters::editableColumn;
using tbl::Decimal;
using tbl::WorkArea;

namespace income {

IncomeListPage::IncomeListPage(IncomeFrame& screen, int number, ItemisedPage items)
    : PageKit(screen, number), m_frame(screen), m_items(std::move(items))
{
    for (const QString& c : std::as_const(m_items.captions))
        column()->addWidget(label(c));
    for (const QString& r : std::as_const(m_items.references))
        reference(r);
    if (!m_items.switchField.isEmpty()) {
        question = PageKit::question(m_items.switchField, QString(), m_items.options);
        if (!m_items.allowed.isEmpty())
            question->setAllowed(m_items.allowed);
        if (!m_items.refusal.isEmpty())
            question->setRefusalMessage(m_items.refusal);
        refreshOn(question);
    }

    group = block(question, m_items.hiddenFor, m_items.list.table + u"_blokk"_s);
    QVBoxLayout* g = target();
    // The range inputs are created before the list but need it as their target, so the pointer is
    // kept and the `Felvesz` button is added once the list exists. Null means that the page has no
    // range.
    chapters::RangeTakeOver* range = nullptr;
    if (m_items.rangeTakeOver) {
        chapters::RangeOptions options;
        options.hint = u"F1   -   Főkönyvi számla keresése"_s;
        options.zeroFocusFrom = m_items.zeroFocusFrom;
        range = rangeTakeOver(screen, std::move(options));
        from = range->from();
        to = range->to();
    }

    chapters::ListTexts texts;
    texts.totalWidth = 11;
    texts.pickerStart = m_items.pickerStart;
    texts.bindQuestion = m_items.nameQuestion;
    texts.nameTakeOver = m_items.nameTakeOver;
    texts.removeButton = m_items.deleteCaption;
    texts.removeName = u"nyomo3"_s;
    texts.buttonsBesideTotals = true;
    const QString amount = m_items.list.amount().field;
    std::vector<chapters::ListTotal> totals;
    if (m_items.showTotal)
        totals.emplace_back(amount, u"szammez1"_s);
    itemList = boundList(chapters::ListRows::bound(m_items.list),
                         {editableColumn(m_items.list.nameField, m_items.nameHeader, 360),
                          editableColumn(amount, m_items.amountHeader, 140)},
                         std::move(totals), texts);
    if (range)
        take = range->into(u"Felvesz"_s, itemList);
    if (m_items.firstRows)
        itemList->setFirstRows(m_items.firstRows);
    list = itemList->list();
    cells = itemList->cells();
    remove = itemList->removeButton();
    totalBox = itemList->totalBox(amount);
    list->setMoves(from ? static_cast<QWidget*>(from) : screen.command1(), screen.command1());

    if (!m_items.statementKey.isEmpty()) {
        auto* line = new QHBoxLayout;
        line->addStretch();
        lineLabel = new QLabel(u"Eredménykim.sora:"_s, group);
        lineBox = amountBox(group, u"szammez2"_s, 11, true);
        line->addWidget(lineLabel);
        line->addWidget(lineBox);
        g->addLayout(line);
        // A client layout without this line leaves `m_line` empty; `refresh()` then hides the
        // label and the box, and `mismatch()` makes no comparison.
        nyithiba([&] { m_line = m_frame.incomeLogic().line(m_items.statementKey); });
        if (m_line)
            lineBox->setAmount(*m_line);
    }
    g->addWidget(new QLabel(QString::fromUtf16(chapters::kNewRowHint), group));
    endBlock();

    // The first of these that the page has is taken: the question, the start of the range, the
    // grid.
    if (question)
        setFirstInput(question->box());
    else if (from)
        setFirstInput(from);
    else
        setFirstInput(list->grid());
    refresh();
}

QWidget* IncomeListPage::firstInput() const
{
    // A first input the answer hides gives way to the answer.
    QWidget* first = PageSteps::firstInput();
    if (question && first != question->box() && !group->isVisibleTo(widget()))
        return question->box();
    return first;
}

// A line hidden together with its block counts as not shown, even though its amount has been read.
bool IncomeListPage::lineShown() const
{
    return m_line.has_value() && group->isVisibleTo(widget());
}

// Asks the ledger code for the total instead of reading the total box, since a page can be
// described without one (`showTotal`). One field is asked for, so the front element is the answer.
Decimal IncomeListPage::listTotal()
{
    Decimal sum;
    nyithiba([&] {
        sum = ledger::listTotals(itemList->area().database(), m_items.list,
                                 {m_items.list.amount().field})
                  .front();
    });
    return sum;
}

void IncomeListPage::refresh()
{
    PageKit::refresh();
    if (lineLabel) {
        lineLabel->setVisible(m_line.has_value());
        lineBox->setVisible(m_line.has_value());
    }
}

void IncomeListPage::dropBlankRows()
{
    itemList->left();
}

void IncomeListPage::leavingCheck()
{
    if (m_frame.closingNow())
        return;
    // The blank rows go before the comparison, so that the total belongs to the list as it is left
    // behind.
    dropBlankRows();
    if (const auto lines = mismatch())
        uzen2(lines->first, lines->second);
}

std::optional<std::pair<QString, QString>> IncomeListPage::mismatch()
{
    if (!m_line)
        return std::nullopt;
    // A page's own `checkApplies` replaces the visibility test and does not add to it, so such a
    // page can be compared even while its line is hidden.
    if (m_items.checkApplies ? !m_items.checkApplies() : !lineShown())
        return std::nullopt;
    const Decimal sum = listTotal();
    if (sum == *m_line)
        return std::nullopt;
    // `lineFirst` changes just the order in the text. With a line of 48000 and a total of 47500 it
    // gives `( 48000 <> 47500 )`, and without it `( 47500 <> 48000 )`.
    const Decimal first = m_items.lineFirst ? *m_line : sum;
    const Decimal second = m_items.lineFirst ? sum : *m_line;
    return std::pair{m_items.listName.isEmpty()
                         ? m_items.checkLine
                         : namedCheckLine(m_items.listName, number(), m_items.checkLine),
                     mismatchLine(first, second)};
}

} // namespace income
