/*
 * Ties grid cells and single amount boxes to general-ledger rules, so that F1 opens the take-over
 * dialog and a typed value is checked against the rule. LedgerCells forms a cell's code from the
 * row key and the column's suffix, and keeps the codes whose rules are on in a set shared by
 * drawing, typing and the dialog. A typed value is noted when the model stores it and judged only
 * when the grid settles the cell. LedgerField does the same for one fixed code, comparing the box
 * with the rule's sum when the box is validated.
 */
#include "ledger/ledgercell.h"

#include "ledger/accounts/atfoksz.h"
#include "ledger/accounts/atfokszcore.h"
#include "ledger/rules.h"
#include "platform/forms/amountbox.h"
#include "platform/forms/tablegrid.h"
#include "platform/table/workarea.h"
#include "shell/uzen.h"

#include <QColor>
#include <QKeyEvent>
#include <QPalette>
#include <utility>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace ledger {

QColor boundColour()
{
    return QColor(210, 240, 210);
}

// The grid needs its model before this runs, because the connections below are made to that model
// and to the selection model that comes with it.
LedgerCells::LedgerCells(TableGrid* grid, std::shared_ptr<tbl::Database> db,
                         const QString& keyField, QObject* parent)
    : QObject(parent), m_grid(grid), m_db(std::move(db)), m_keyField(keyField)
{
    // Held in memory so that drawing a cell needs no database read; a rule changed elsewhere shows
    // only after reloadRules().
    m_on = rulesOn(m_db);
    m_grid->installEventFilter(this);
    TableGridModel* model = m_grid->gridModel();
    // The question waits for the grid's commit to be through (the editor closed), and is
    // asked then, before the grid tells anyone else of the commit: whatever ended the edit
    // (a page turn, a closing) and whatever follows the cell judges the settled value.
    connect(model, &TableGridModel::stored, this,
            [this](int row, int column) { m_typedCell = {row, column}; });
    m_grid->addSettling(this, [this](int row, int column) {
        // Cleared before the question is asked, so that one stored value is asked about once: a
        // second settling of the same cell finds {-1, -1} and does nothing.
        const std::pair<int, int> typedCell = std::exchange(m_typedCell, {-1, -1});
        if (typedCell == std::pair{row, column})
            typed(row, column);
    });
    connect(model, &TableGridModel::deleting, this, [this](int, qint64 recno) {
        // Without bindings the row keys form no cell codes here, so there are no rules of this
        // grid to drop.
        if (!m_bindings.empty())
            dropRow(keyOf(recno));
    });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { currentMoved(); });
}

void LedgerCells::bind(const QString& field, const QString& suffix, const QString& mode)
{
    m_bindings.push_back({field, suffix, mode.trimmed().isEmpty() ? u"E"_s : mode.trimmed()});
}

void LedgerCells::setHint(QWidget* hint)
{
    m_hint = hint;
    currentMoved();
}

// The pointer leads into m_bindings, and a later bind() may move the vector's elements, so it must
// not be kept. If a field was bound twice, the first binding wins.
const LedgerCells::Binding* LedgerCells::bindingOf(int column) const
{
    TableGridModel* model = m_grid->gridModel();
    if (!model || column < 0 || column >= model->columnCount())
        return nullptr;
    const QString field = model->column(column).field;
    for (const Binding& b : m_bindings)
        if (!field.isEmpty() && b.field == field)
            return &b;
    return nullptr;
}

QString LedgerCells::keyOf(qint64 recno) const
{
    tbl::WorkArea& area = m_grid->gridModel()->area();
    // The work area is the grid's own, so its pointer is noted here and put back below; 0 means
    // that it stood on no row.
    const qint64 at = area.eof() || area.bof() ? 0 : area.recno();
    QString key;
    try {
        area.goTo(recno);
        key = area.text(m_keyField).trimmed();
    } catch (const tbl::Error&) {
        key.clear(); // the row is gone already
    }
    if (at > 0) {
        try {
            area.goTo(at);
        } catch (const tbl::Error&) {
            // The former row can no longer be reached, so the first row takes its place.
            area.goTop();
        }
    }
    return key;
}

QString LedgerCells::codeAt(int row, int column) const
{
    const Binding* b = bindingOf(column);
    TableGridModel* model = m_grid->gridModel();
    if (!b || row < 0 || row >= model->rowCount())
        return {};
    // For example, the key "12" in a column with the suffix "01" gives "1201". A blank key gives
    // no code, since the suffix alone would be the same for each blank row.
    const QString key = keyOf(model->recnoAt(row));
    return key.isEmpty() ? QString() : key + b->suffix;
}

bool LedgerCells::isBound(int row, int column) const
{
    const QString code = codeAt(row, column);
    return !code.isEmpty() && m_on.contains(code);
}

void LedgerCells::putSum(int row, int column, const QString& code)
{
    const RuleState rule = ruleState(m_db, code);
    TableGridModel* model = m_grid->gridModel();
    tbl::WorkArea& area = model->area();
    const qint64 at = area.eof() || area.bof() ? 0 : area.recno();
    area.goTo(model->recnoAt(row));
    // Written straight to the work area, not through the model, so the row has to be refreshed
    // afterwards.
    area.replace(model->column(column).field, cellValueOf(code, rule.osszeg));
    if (at > 0)
        area.goTo(at);
    model->refreshRow(row);
    // Sent last, when the pointer is back and the row is refreshed, so that a screen recomputing
    // its totals reads the new value.
    emit takenOver(row, column);
}

bool LedgerCells::openTakeOver(int row, int column)
{
    const QString code = codeAt(row, column);
    if (code.isEmpty())
        return false;
    const Binding* b = bindingOf(column);
    if (!atfoksz::run(m_db, code, b->mode != u"E", b->mode, m_grid->window()))
        return false;
    // The dialog may have switched the rule on or off, so the set is read again before it decides.
    // With the rule off, the cell keeps its value and only its colour is updated.
    reloadRules();
    if (m_on.contains(code))
        putSum(row, column, code);
    else
        m_grid->gridModel()->restyleRow(row);
    return true;
}

void LedgerCells::typed(int row, int column)
{
    const QString code = codeAt(row, column);
    if (code.isEmpty() || !m_on.contains(code))
        return;
    // A yes leaves the typed value in the cell, as the model has stored it already; only the rule
    // and the colour go.
    if (uzen3m(m_question)) {
        dropTakeOver(m_db, code);
        m_on.remove(code);
        m_grid->gridModel()->restyleRow(row);
        return;
    }
    putSum(row, column, code);
}

void LedgerCells::dropRow(const QString& key)
{
    const QString k = key.trimmed();
    if (k.isEmpty())
        return;
    dropRules(m_db, k);
    reloadRules();
}

void LedgerCells::reloadRules()
{
    m_on = rulesOn(m_db);
}

TableGridModel::RowStyle LedgerCells::styled(TableGridModel::RowStyle inner)
{
    // The key comes from the row being drawn, not from keyOf(), so painting does not move the work
    // area's pointer. The function captures `this` and must not be called after this object is
    // gone.
    return [this, inner](const GridRow& r, int column, int role) -> QVariant {
        if (role == Qt::BackgroundRole && bindingOf(column)) {
            const QString key = r.text(m_keyField).trimmed();
            const Binding* b = bindingOf(column);
            if (!key.isEmpty() && m_on.contains(key + b->suffix))
                return boundColour();
        }
        return inner ? inner(r, column, role) : QVariant();
    };
}

void LedgerCells::currentMoved()
{
    if (!m_hint)
        return;
    const QModelIndex at = m_grid->currentIndex();
    m_hint->setVisible(at.isValid() && bindingOf(at.column()));
}

bool LedgerCells::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        const QModelIndex at = m_grid->currentIndex();
        if (at.isValid() && bindingOf(at.column())) {
            openTakeOver(at.row(), at.column());
            // The key is used up on a bindable cell even when the dialog was refused; on other
            // cells F1 goes on to the grid.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- LedgerField

LedgerField::LedgerField(AmountBox* box, std::shared_ptr<tbl::Database> db, const QString& code,
                         std::function<void(Decimal)> store, const QString& mode, QObject* parent)
    : QObject(parent), m_box(box), m_db(std::move(db)), m_code(code.trimmed()),
      m_store(std::move(store)), m_mode(mode.trimmed().isEmpty() ? u"E"_s : mode.trimmed())
{
    const RuleState rule = ruleState(m_db, m_code);
    m_on = rule.exists && rule.ath;
    m_box->installEventFilter(this);
    // Asked at once, before whatever left the box (a page turn, a closing) goes on.
    connect(m_box, &InputBox::validated, this, &LedgerField::typed);
    showBound();
}

void LedgerField::setHint(QWidget* hint)
{
    m_hint = hint;
    // Set at once, because the box may already have the focus and its next focus event would come
    // only on leaving.
    if (m_hint)
        m_hint->setVisible(m_box->hasFocus());
}

void LedgerField::showBound()
{
    QPalette p = m_box->palette();
    p.setColor(QPalette::Base, m_on ? boundColour() : QColor(Qt::white));
    m_box->setPalette(p);
    m_box->setProperty("ledgerBound", m_on);
}

bool LedgerField::openTakeOver()
{
    if (!atfoksz::run(m_db, m_code, m_mode != u"E", m_mode, m_box->window()))
        return false;
    const RuleState rule = ruleState(m_db, m_code);
    m_on = rule.ath;
    // With the rule off, the box keeps its amount and `store` is not called.
    if (m_on) {
        const Decimal value = cellValueOf(m_code, rule.osszeg);
        m_box->setAmount(value);
        if (m_store)
            m_store(value);
    }
    showBound();
    return true;
}

void LedgerField::typed()
{
    if (!m_on)
        return;
    const RuleState rule = ruleState(m_db, m_code);
    const Decimal sum = cellValueOf(m_code, rule.osszeg);
    // Leaving the box unchanged must not raise the question: with a sum of 1500, an amount of 1500
    // returns here, while 1501 is asked about.
    if (m_box->amount() == sum)
        return;
    if (uzen3m(m_question)) {
        dropTakeOver(m_db, m_code);
        m_on = false;
        showBound();
        return;
    }
    // After a no, the box and the stored value both go back to the sum, so the two stay equal.
    m_box->setAmount(sum);
    if (m_store)
        m_store(sum);
}

bool LedgerField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box) {
        if (m_hint && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
            m_hint->setVisible(event->type() == QEvent::FocusIn);
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            openTakeOver();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ledger
