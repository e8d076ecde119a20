#include "chapters/income/incomelistpage.h"

#include "chapters/frame/answerpair.h"
#include "chapters/frame/boundrows.h"
#include "chapters/frame/pagelist.h"
#include "chapters/frame/recordfields.h"
#include "chapters/income/incomecore.h"
#include "chapters/income/incomeframe.h"
#include "chapters/income/incomewidgets.h"
#include "ledger/accounts/gyfoksz.h"
#include "ledger/ledgercell.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controls.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/uzen.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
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
    QWidget* p = widget();
    QVBoxLayout* col = column();
    for (const QString& c : std::as_const(m_items.captions))
        col->addWidget(label(c));
    for (const QString& r : std::as_const(m_items.references))
        reference(r);
    if (!m_items.switchField.isEmpty()) {
        question = PageKit::question(m_items.switchField, QString(), m_items.options);
        if (!m_items.allowed.isEmpty())
            question->setAllowed(m_items.allowed);
        if (!m_items.refusal.isEmpty())
            question->setRefusalMessage(m_items.refusal);
        connect(question, &chapters::Question::answered, this, [this] { refresh(); });
    }

    group = new QWidget(p);
    group->setObjectName(m_items.list.table + u"_blokk"_s);
    auto* g = new QVBoxLayout(group);
    g->setContentsMargins(0, 0, 0, 0);
    if (m_items.rangeTakeOver) {
        auto* range = new QHBoxLayout;
        range->addWidget(new QLabel(u"Fk számla (tól - ig):"_s, group));
        from = new InputBox(group);
        from->setObjectName(u"tfel"_s);
        from->setMask(u"99999999"_s);
        to = new InputBox(group);
        to->setObjectName(u"tfel2"_s);
        to->setMask(u"99999999"_s);
        take = new FocusButton(u"Felvesz"_s, group);
        take->setObjectName(u"fel"_s);
        range->addWidget(from);
        range->addWidget(to);
        range->addWidget(take);
        range->addStretch();
        g->addLayout(range);
        m_accountHint = takeOverHint(group, u"F1   -   Főkönyvi számla keresése"_s);
        g->addWidget(m_accountHint);
        for (InputBox* b : {from, to})
            b->installEventFilter(this);
        // Leaving the from box proposes the same account as the upper bound.
        connect(from, &InputBox::validated, this, [this] { to->setText(from->text()); });
        connect(take, &QPushButton::clicked, this, [this] { takeRange(); });
    }

    list = keyedList(area(), m_items.list,
                     {editableColumn(m_items.list.nameField, m_items.nameHeader, 360),
                      editableColumn(m_items.list.amount().field, m_items.amountHeader, 140)},
                     group);
    list->setMoves(from ? static_cast<QWidget*>(from) : screen.command1(), screen.command1());
    g->addWidget(list, 1);

    cells = new ledger::LedgerCells(list->grid(), m_frame.logic().database(), u"tkod"_s, this);
    cells->bind(m_items.list.amount().field, m_items.list.amount().suffix);
    if (!m_items.dropQuestion.isEmpty())
        cells->setQuestion(m_items.dropQuestion);
    QWidget* amountHint = takeOverHint(group);
    cells->setHint(amountHint);
    list->model()->setRowStyle(cells->styled());
    connect(cells, &ledger::LedgerCells::takenOver, this, [this] { recount(); });
    connect(list, &chapters::PageList::committed, this, [this] { recount(); });
    if (m_items.nameTakeOver) {
        list->grid()->installEventFilter(this);
        m_nameHint = takeOverHint(group, u"F1   -   Főkönyvi számla nevének átvétele"_s);
        g->addWidget(m_nameHint);
        connect(list->grid()->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex& at) {
                    m_nameHint->setVisible(at.isValid() && at.column() == 0);
                });
    }
    g->addWidget(amountHint);

    auto* bottom = new QHBoxLayout;
    remove = new FocusButton(m_items.deleteCaption, group);
    remove->setObjectName(u"nyomo3"_s);
    remove->setToolTip(u"Aktuális sor törlése"_s);
    remove->setFocusPolicy(Qt::ClickFocus);
    connect(remove, &QPushButton::clicked, this, [this] { deleteCurrent(); });
    bottom->addWidget(remove);
    bottom->addStretch();
    if (m_items.showTotal) {
        bottom->addWidget(new QLabel(u"Ö s s z e s e n :"_s, group));
        totalBox = amountBox(group, u"szammez1"_s, 11, true);
        bottom->addWidget(totalBox);
    }
    g->addLayout(bottom);
    if (!m_items.statementKey.isEmpty()) {
        auto* line = new QHBoxLayout;
        line->addStretch();
        lineLabel = new QLabel(u"Eredménykim.sora:"_s, group);
        lineBox = amountBox(group, u"szammez2"_s, 11, true);
        line->addWidget(lineLabel);
        line->addWidget(lineBox);
        g->addLayout(line);
        nyithiba([&] { m_line = m_frame.incomeLogic().line(m_items.statementKey); });
        if (m_line)
            lineBox->setAmount(*m_line);
    }
    g->addWidget(new QLabel(u"A táblázatban új sort  lefelé mutató nyíllal vehet fel!"_s, group));
    col->addWidget(group, 1);

    if (question)
        setFirstInput(question->box());
    else if (from)
        setFirstInput(from);
    else
        setFirstInput(list->grid());
    refresh();
}

WorkArea& IncomeListPage::area() const
{
    return m_frame.logic().area(m_items.list.table);
}

QWidget* IncomeListPage::firstInput() const
{
    // A first input the answer hides gives way to the answer.
    QWidget* first = PageSteps::firstInput();
    if (question && first != question->box() && !group->isVisibleTo(widget()))
        return question->box();
    return first;
}

bool IncomeListPage::lineShown() const
{
    return m_line.has_value() && group->isVisibleTo(widget());
}

Decimal IncomeListPage::listTotal()
{
    Decimal sum;
    nyithiba([&] { sum = total(area(), m_items.list.amount().field); });
    return sum;
}

void IncomeListPage::recount()
{
    if (totalBox)
        totalBox->setAmount(listTotal());
}

void IncomeListPage::refresh()
{
    bool shown = true;
    if (question)
        shown = !m_items.hiddenFor.contains(fields().number(m_items.switchField));
    group->setVisible(shown);
    if (lineLabel) {
        lineLabel->setVisible(m_line.has_value());
        lineBox->setVisible(m_line.has_value());
    }
    list->reload();
    recount();
}

void IncomeListPage::entered()
{
    nyithiba([&] {
        WorkArea& a = area();
        a.goTop();
        if (a.eof()) {
            if (m_items.firstRows)
                m_items.firstRows(a);
            else
                ledger::ensureFirstRow(a, m_items.list);
        }
        a.goTop();
    });
    cells->reloadRules();
    list->reload();
    list->grid()->goToRow(0);
    recount();
}

void IncomeListPage::dropBlankRows()
{
    ledger::removeBlankRows(m_frame.logic().database(), area(), m_items.list);
}

void IncomeListPage::left()
{
    nyithiba([&] { dropBlankRows(); });
    cells->reloadRules();
    list->reload();
    recount();
    if (m_frame.closingNow())
        return;
    if (const auto lines = mismatch())
        uzen2(lines->first, lines->second);
}

std::optional<std::pair<QString, QString>> IncomeListPage::mismatch()
{
    if (!m_line)
        return std::nullopt;
    if (m_items.checkApplies ? !m_items.checkApplies() : !lineShown())
        return std::nullopt;
    const Decimal sum = listTotal();
    if (sum == *m_line)
        return std::nullopt;
    return std::pair{m_items.checkLine,
                     m_items.lineFirst ? mismatchLine(*m_line, sum) : mismatchLine(sum, *m_line)};
}

bool IncomeListPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        if (watched == list->grid()) {
            const QModelIndex at = list->grid()->currentIndex();
            if (at.isValid() && at.column() == 0) {
                takeName();
                return true;
            }
        } else if (watched == from || watched == to) {
            pickInto(static_cast<InputBox*>(watched));
            return true;
        }
    }
    if (m_accountHint && (watched == from || watched == to) &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_accountHint->setVisible(event->type() == QEvent::FocusIn);
    return PageKit::eventFilter(watched, event);
}

void IncomeListPage::takeName()
{
    TableGrid* grid = list->grid();
    const int row = grid->currentIndex().row();
    bool bound = false;
    const auto bind = [&] {
        list->model()->refreshRow(row);
        bound = uzen3m(m_items.nameQuestion);
        return bound;
    };
    bool named = false;
    nyithiba([&] {
        named = chapters::takeName(m_frame, *list, m_items.list, row, m_items.pickerStart, bind);
    });
    if (!named)
        return;
    if (bound) {
        cells->reloadRules();
        list->model()->refreshRow(row);
        list->model()->restyleRow(row);
        recount();
    } else {
        list->model()->refreshRow(row);
    }
    grid->setCurrentIndex(list->model()->index(row, 0));
}

void IncomeListPage::pickInto(InputBox* box)
{
    WorkArea& foksz = m_frame.logic().area(u"foksz"_s);
    if (gyfoksz::run(foksz, box->text(), m_frame.window()) != 13)
        return;
    const QString number = foksz.text(u"fokszam"_s).trimmed();
    box->setText(number);
    if (box == from) {
        to->setText(number);
        to->setFocus();
    } else {
        take->setFocus();
    }
}

void IncomeListPage::takeRange()
{
    using Outcome = ledger::RangeResult::Outcome;
    ledger::RangeResult r;
    const bool ran = nyithiba([&] {
        const auto db = m_frame.logic().database();
        r = ledger::takeRange(db, area(), m_items.list, ledger::readAccounts(*db), from->text(),
                              to->text());
    });
    if (!ran)
        return;
    if (r.outcome != Outcome::Taken && r.outcome != Outcome::Full) {
        const auto [line1, line2] = ledger::rangeMessage(r.outcome);
        uzen2(line1, line2);
        switch (r.outcome) {
        case Outcome::NoAccounts:
            list->grid()->setFocus();
            break;
        case Outcome::EmptyTo:
            to->setFocus();
            break;
        case Outcome::Zero:
            (m_items.zeroFocusFrom ? from : to)->setFocus();
            break;
        default:
            from->setFocus();
            break;
        }
        return;
    }
    if (r.outcome == Outcome::Full) {
        const auto [line1, line2] = ledger::rangeMessage(r.outcome);
        uzen2(line1, line2);
    }
    from->clear();
    to->clear();
    cells->reloadRules();
    list->reload();
    if (r.lastRow != 0)
        list->grid()->goToRow(list->model()->rowOf(r.lastRow));
    recount();
    from->setFocus();
}

void IncomeListPage::deleteCurrent()
{
    if (!chapters::removeCurrentRow(*list, [this](WorkArea& a) {
            ledger::deleteRow(m_frame.logic().database(), a, m_items.list);
        }))
        return;
    cells->reloadRules();
    list->reload();
    recount();
}

} // namespace income
