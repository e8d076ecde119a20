#include "platform/forms/tablegrid.h"

#include "platform/forms/amountbox.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/messagebox.h"
#include "platform/text/dateformat.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

/// An amount cell's editor: the amount box, grouping while it is typed. It stays in its cell
/// when typed full; Enter reaches the grid's delegate, which stores the cell (the box does not
/// move on itself).
class GridAmountBox : public AmountBox
{
public:
    using AmountBox::AmountBox;

protected:
    bool isFull() const override { return false; }
};

/// A date cell's editor: the date box, so that a cell takes what every date box takes (the
/// digits alone fill its positions). It stays in its cell when typed full, and what it cannot
/// read is refused by the grid's model, which says why (the box says nothing of its own).
class GridDateBox : public DateBox
{
public:
    using DateBox::DateBox;

protected:
    bool isFull() const override { return false; }
    bool acceptLeave() override { return true; }
};

/// Editors by field type: amounts in an amount box, dates in a date box, text cut to its
/// width.
class GridDelegate : public QStyledItemDelegate
{
public:
    GridDelegate(TableGridModel& model, QObject* parent)
        : QStyledItemDelegate(parent), m_model(model)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        const tbl::FieldDef* f = field(index);
        if (!f || f->type == tbl::FieldType::Logical)
            return QStyledItemDelegate::createEditor(parent, option, index);
        if (f->type == tbl::FieldType::Number) {
            auto* amount = new GridAmountBox(f->width, f->decimals, parent);
            amount->setFrame(false);
            return amount;
        }
        if (f->type == tbl::FieldType::Date) {
            auto* date = new GridDateBox(parent);
            date->setFrame(false);
            return date;
        }
        auto* box = new QLineEdit(parent);
        box->setFrame(false);
        if (f->type == tbl::FieldType::Text) {
            const GridColumn& column = m_model.column(index.column());
            if (!column.mask.isEmpty())
                box->setInputMask(qtInputMask(column.mask));
            else
                box->setMaxLength(column.maxLength > 0 ? std::min(column.maxLength, f->width)
                                                       : f->width);
        }
        return box;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* amount = qobject_cast<AmountBox*>(editor)) {
            const QVariant v = index.data(TableGridModel::AmountRole);
            amount->setAmount(v.isValid() ? v.value<tbl::Decimal>() : tbl::Decimal());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* box = qobject_cast<QLineEdit*>(object);
        if (!box || event->type() != QEvent::KeyPress)
            return QStyledItemDelegate::eventFilter(object, event);
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & ~Qt::KeypadModifier);
        const int k = key->key();
        const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
        const bool pastEnd = plain && !box->hasSelectedText() &&
                             ((k == Qt::Key_Right && box->cursorPosition() >= box->text().size()) ||
                              (k == Qt::Key_Left && box->cursorPosition() == 0));
        auto* grid = qobject_cast<TableGrid*>(parent());
        const bool removal = grid && grid->ctrlDeleteHandedOn() && k == Qt::Key_Delete &&
                             (key->modifiers() & Qt::ControlModifier);
        const bool leaving = TableGrid::leavesGrid(*key);
        if (!(enter || pastEnd || removal || leaving) || !grid)
            return QStyledItemDelegate::eventFilter(object, event);
        grid->storeAndHandOn(*key, box->cursorPosition() > 0);
        return true;
    }

public:
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        if (auto* amount = qobject_cast<AmountBox*>(editor)) {
            // Asterisks of a wide stored value, or the amount unchanged: nothing is written.
            const QVariant v = index.data(TableGridModel::AmountRole);
            if (amount->overflow() || (v.isValid() && v.value<tbl::Decimal>() == amount->amount()))
                return;
            // "12," or a lone "-" still being typed reads as the amount it stands for.
            model->setData(index, groupedAmount(amount->amount(), amount->decimals()),
                           Qt::EditRole);
            return;
        }
        if (auto* date = qobject_cast<DateBox*>(editor)) {
            // The date as the box reads it; what it cannot read goes as shown, to be refused.
            const QString typed = date->isBlank()          ? QString()
                                  : date->date().isValid() ? text::formatDate(date->date())
                                                           : date->displayText();
            if (typed != index.data(Qt::EditRole).toString())
                model->setData(index, typed, Qt::EditRole);
            return;
        }
        auto* box = qobject_cast<QLineEdit*>(editor);
        if (!box) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        // A mask's literals alone ("--") are an empty cell.
        QString typed = box->text();
        if (!box->inputMask().isEmpty() && std::none_of(typed.cbegin(), typed.cend(), [](QChar c) {
                return c.isLetterOrNumber();
            }))
            typed.clear();
        // An unchanged cell is not written.
        if (typed == index.data(Qt::EditRole).toString())
            return;
        model->setData(index, typed, Qt::EditRole);
    }

private:
    const tbl::FieldDef* field(const QModelIndex& index) const
    {
        const GridColumn& c = m_model.column(index.column());
        if (c.compute || c.field.isEmpty())
            return nullptr;
        return m_model.area().def().field(c.field);
    }
    TableGridModel& m_model;
};

} // namespace

TableGrid::TableGrid(QWidget* parent) : QTableView(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setFixedWidth(18);
    m_refusal = [this](const QStringList& lines) { badDataBox(this, lines.join(u' ')); };
}

void TableGrid::setGridModel(TableGridModel* model)
{
    m_model = model;
    setModel(model);
    if (!model)
        return;
    setItemDelegate(new GridDelegate(*model, this));
    for (int c = 0; c < model->columnCount(); ++c)
        if (model->column(c).width > 0)
            setColumnWidth(c, model->column(c).width);
    fitCaptions(0, model->columnCount() - 1);
    // A caption the screen sets later (a unit that follows an answer) widens its column too.
    connect(model, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation o, int first, int last) {
                if (o == Qt::Horizontal)
                    fitCaptions(first, last);
            });
    connect(model, &TableGridModel::refused, this, [this](int, int, const QStringList& lines) {
        m_refused = true;
        if (m_refusal)
            m_refusal(lines);
    });
}

void TableGrid::fitCaptions(int first, int last)
{
    // A column is at least as wide as its caption in bold, as it shows while the column is
    // current, so that no caption is cut.
    QFont bold = horizontalHeader()->font();
    bold.setBold(true);
    const QFontMetrics captions(bold);
    const int margins = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 8;
    for (int c = std::max(0, first); c <= last && c < m_model->columnCount(); ++c) {
        const int need = captions.horizontalAdvance(m_model->column(c).caption) + margins;
        if (m_model->column(c).width > 0 && columnWidth(c) < need)
            setColumnWidth(c, need);
    }
}

void TableGrid::setRefusalHandler(std::function<void(const QStringList&)> handler)
{
    m_refusal = std::move(handler);
}

void TableGrid::goToRow(int row)
{
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return;
    const int col = std::max(0, currentIndex().column());
    setCurrentIndex(m_model->index(row, col));
    scrollTo(currentIndex());
}

bool TableGrid::commitEdit()
{
    if (!editing())
        return true;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor)
        return true;
    m_refused = false;
    commitData(editor);
    // A refusal shown meanwhile may have closed it already.
    if (editing() && indexWidget(currentIndex()) == editor)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    tellCommit();
    return !m_refused;
}

void TableGrid::storeAndHandOn(const QKeyEvent& key, bool pastStart)
{
    // The cell is stored and closed first; the key then reaches the grid as on a cell that
    // is not edited: Enter does what the form does on Enter, an arrow moves on.
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (!commitEdit() || (enter && m_enterOnlyStores))
        return;
    QKeyEvent again(QEvent::KeyPress, key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                    ushort(key.count()));
    const bool outer = m_keyPastStart;
    m_keyPastStart = pastStart;
    QCoreApplication::sendEvent(this, &again);
    m_keyPastStart = outer;
}

bool TableGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool opened = QTableView::edit(index, trigger, event);
    if (opened && editing()) {
        m_edited = index;
        m_told = QPersistentModelIndex();
    }
    return opened;
}

void TableGrid::commitData(QWidget* editor)
{
    QTableView::commitData(editor);
    if (m_edited.isValid())
        m_pending = m_edited;
}

void TableGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    if (!editing())
        m_edited = QPersistentModelIndex();
    // A move tells its commit itself, once the current cell has changed.
    if (!m_moving)
        tellCommit();
}

void TableGrid::addSettling(QObject* owner, std::function<void(int, int)> step)
{
    m_settling.push_back({owner, std::move(step)});
}

void TableGrid::tellCommit()
{
    if (!m_pending.isValid())
        return;
    const int row = m_pending.row();
    const int column = m_pending.column();
    m_pending = QPersistentModelIndex();
    tellCommitOf(row, column);
}

void TableGrid::tellCommitOf(int row, int column)
{
    if (!m_model)
        return;
    m_told = m_model->index(row, column);
    const std::vector<Settling> steps = m_settling; // a step may add or end others
    for (const Settling& s : steps)
        if (s.owner)
            s.step(row, column);
    emit committed(row, column);
}

void TableGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    const bool outer = m_moving;
    m_moving = true;
    QTableView::currentChanged(current, previous); // commits and closes an open editor
    m_moving = outer;
    if (!m_model)
        return;
    // A cell committed by the key that now moves on (Enter, an arrow past the text's end)
    // was told already.
    if (m_pending.isValid())
        tellCommit();
    else if (previous.isValid() && QModelIndex(m_told) != previous)
        tellCommitOf(previous.row(), previous.column());
    m_told = QPersistentModelIndex();
    QModelIndex now = currentIndex(); // what the commit's followers did may have moved it
    if (previous.isValid() && now.isValid() && previous.row() != now.row() &&
        m_model->leaveRow(previous.row()))
        now = currentIndex(); // the rows below the one removed moved up
    if (now.isValid()) {
        m_model->goToRow(now.row());
        m_model->setMarkerRow(now.row());
    }
}

bool TableGrid::leavesGrid(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
           (key.modifiers() & Qt::ControlModifier);
}

void TableGrid::leave(bool forward)
{
    if (!commitEdit())
        return;
    // The item view's own Tab walks the cells: the window's focus chain is asked past it.
    QWidget::focusNextPrevChild(forward);
}

void TableGrid::keyPressEvent(QKeyEvent* event)
{
    if (leavesGrid(*event)) {
        leave(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        event->accept();
        return;
    }
    if (!m_model) {
        QTableView::keyPressEvent(event);
        return;
    }
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const QModelIndex at = currentIndex();
    if (event->key() == Qt::Key_Down && !ctrl && at.isValid() &&
        at.row() == m_model->rowCount() - 1 && m_model->allFetched()) {
        if (m_model->appendRow())
            goToRow(m_model->rowCount() - 1);
        return;
    }
    if (ctrl && event->key() == Qt::Key_End) {
        m_model->fetchAll();
        goToRow(m_model->rowCount() - 1);
        return;
    }
    if (ctrl && event->key() == Qt::Key_Home) {
        goToRow(0);
        return;
    }
    QTableView::keyPressEvent(event);
}
