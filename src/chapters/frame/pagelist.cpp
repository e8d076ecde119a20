#include "chapters/frame/pagelist.h"

#include "chapters/frame/boundrows.h"
#include "chapters/frame/listrows.h"
#include "platform/forms/tablegrid.h"
#include "shell/routines.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace chapters {

GridColumn editableColumn(const QString& field, const QString& caption, int width, int length)
{
    GridColumn c = GridColumn::ofField(field, caption, width).editing();
    c.maxLength = length;
    return c;
}

PageList::PageList(tbl::WorkArea& area, std::vector<GridColumn> columns, QWidget* parent)
    : QWidget(parent), m_area(area)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_grid = new TableGrid(this);
    m_grid->setObjectName(area.alias());
    m_model = new TableGridModel(area, std::move(columns), this);
    GridRowPolicy policy;
    // Down on the last row always gives a new row, blank rows above it or not.
    policy.appendOnCompleteLastRow = true;
    policy.complete = [](const GridRow&) { return true; };
    m_model->setRowPolicy(policy);
    m_grid->setGridModel(m_model);
    m_grid->verticalHeader()->hide();
    // Scrolls down; across only when its columns are wider than the window leaves it, so
    // that no column is out of the mouse's reach.
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid);
    m_removeHint = new QLabel(QString::fromUtf16(kRemoveRowHint), this);
    m_removeHint->setObjectName(u"sortorles"_s);
    m_removeHint->hide();
    layout->addWidget(m_removeHint);
    connect(m_grid, &TableGrid::committed, this, &PageList::committed);
}

void PageList::setRowsRemovable(std::function<void()> remove)
{
    m_remove = remove ? std::move(remove) : [this] { removeCurrent(); };
    m_removeHint->show();
}

void PageList::removeCurrent()
{
    if (!removeCurrentRow(*this, [](tbl::WorkArea& a) { a.deleteRecord(); }))
        return;
    entered();
}

void PageList::setMoves(QWidget* up, QWidget* enter)
{
    QPointer<QWidget> target(enter);
    setMoves(up, [target]() -> QWidget* { return target; });
}

void PageList::setMoves(QWidget* up, std::function<QWidget*()> enter)
{
    m_up = up;
    m_enter = std::move(enter);
}

void PageList::entered()
{
    nyithiba([&] {
        if (ensureOneRow(m_area))
            m_model->reload();
    });
}

void PageList::left()
{
    nyithiba([&] {
        if (!m_key.isEmpty() && removeBlankRows(m_area, m_key) > 0)
            m_model->reload();
    });
}

void PageList::reload()
{
    // The rows are shown again where the user stands: a cell just clicked stays current,
    // where the next keys land (a page's refresh after a box was left reloads its lists).
    const QModelIndex at = m_grid->currentIndex();
    m_model->reload();
    if (at.isValid() && at.row() < m_model->rowCount())
        m_grid->setCurrentIndex(m_model->index(at.row(), at.column()));
}

int PageList::firstVisibleColumn() const
{
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (!m_grid->isColumnHidden(c))
            return c;
    return 0;
}

void PageList::setEnterAppends(bool on)
{
    m_grid->setNewRowAtEnd(on);
}

void PageList::setLabelled(bool on)
{
    m_grid->setLabelColumns(on ? QList<int>{firstVisibleColumn()} : QList<int>{});
}

bool PageList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_grid || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QModelIndex at = m_grid->currentIndex();
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool firstCell = !at.isValid() || (at.row() == 0 && at.column() == firstVisibleColumn());
    // Up reaches the grid from an open editor too (the editor has no use for it).
    const bool upColumn = at.isValid() && at.row() == 0 && m_upColumns.contains(at.column());
    if ((firstCell || upColumn) && key->key() == Qt::Key_Up && m_up && m_up->isEnabled()) {
        m_up->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    if (key->key() == Qt::Key_Down && !m_appendColumns.isEmpty() && at.isValid() &&
        at.row() == m_model->rowCount() - 1 && !m_appendColumns.contains(at.column()))
        return true;
    // In a cell being typed in, Ctrl+Delete is the editor's (it deletes a word).
    if (m_grid->editing())
        return QWidget::eventFilter(watched, event);
    if (m_remove && key->key() == Qt::Key_Delete && (key->modifiers() & Qt::ControlModifier)) {
        m_remove();
        return true;
    }
    // What was just typed into the cell is stored and goes on to the next cell; only Enter at
    // the start of the cell leaves the list. Any other Enter is the grid's move.
    if (firstCell && enter && m_enter && !m_grid->keyPastStart()) {
        QWidget* target = m_enter();
        if (target && target->isVisible() && target->isEnabled()) {
            target->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace chapters
