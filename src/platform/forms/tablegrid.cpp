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
#include <QTimer>
#include <algorithm>

namespace {

/// An amount cell's editor: the amount box, grouping while it is typed. It stays in its cell
/// when typed full, and takes an amount wider than its field, which the grid's model refuses
/// with the largest it holds (what was typed stays to be corrected, nothing is cut); Enter
/// reaches the grid, which stores the cell (the box does not move on itself).
class GridAmountBox : public AmountBox
{
public:
    GridAmountBox(int width, int decimals, QWidget* parent) : AmountBox(width, decimals, parent)
    {
        setTypedPastWidth(true);
    }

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
/// width. Their keys go through the grid first (TableGrid::eventFilter).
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

bool TableGrid::typedInto() const
{
    if (!m_model || editTriggers() == QAbstractItemView::NoEditTriggers)
        return false;
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (m_model->column(c).editable)
            return true;
    return false;
}

namespace {

/// Nothing but blanks and a mask's literals.
bool blankText(const QString& text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

QString editorText(const QWidget* editor)
{
    const auto* box = qobject_cast<const QLineEdit*>(editor);
    return box ? box->text() : QString();
}

} // namespace

bool TableGrid::isLabel(const QModelIndex& index) const
{
    return index.isValid() && m_labels.contains(index.column()) &&
           !blankText(index.data(Qt::EditRole).toString());
}

bool TableGrid::takesTyping(const QModelIndex& index) const
{
    if (!m_model || !index.isValid() || isColumnHidden(index.column()))
        return false;
    const Qt::ItemFlags f = m_model->flags(index);
    if (!(f & Qt::ItemIsEnabled) || !(f & Qt::ItemIsEditable))
        return false;
    return !isLabel(index);
}

bool TableGrid::typingOpens(const QModelIndex& index, const QString& typed) const
{
    const GridColumn& c = m_model->column(index.column());
    const tbl::FieldDef* f = c.field.isEmpty() ? nullptr : m_model->area().def().field(c.field);
    // Amounts and dates are typed afresh; an empty cell loses nothing.
    if (!f || f->type != tbl::FieldType::Text || blankText(index.data(Qt::EditRole).toString()))
        return true;
    // A name is typed over only from its first letter, a label never.
    return !m_labels.contains(index.column()) && !typed.isEmpty() && typed.at(0).isLetter();
}

void TableGrid::keyboardSearch(const QString& search)
{
    // A key that opens no cell goes nowhere: it does not jump to a row that starts with it.
    if (!typedInto())
        QTableView::keyboardSearch(search);
}

QModelIndex TableGrid::stopAfter(const QModelIndex& from, bool forward)
{
    if (!m_model)
        return {};
    const int columns = m_model->columnCount();
    int row = from.isValid() ? from.row() : (forward ? 0 : m_model->rowCount() - 1);
    int column = from.isValid() ? from.column() : (forward ? -1 : columns);
    while (row >= 0) {
        column += forward ? 1 : -1;
        if (column >= columns) {
            column = 0;
            ++row;
        } else if (column < 0) {
            column = columns - 1;
            --row;
        }
        if (row >= m_model->rowCount() && m_model->canFetchMore())
            m_model->fetchMore();
        if (row < 0 || row >= m_model->rowCount())
            return {};
        const QModelIndex at = m_model->index(row, column);
        if (takesTyping(at))
            return at;
    }
    return {};
}

void TableGrid::moveOn(bool forward, bool enter)
{
    if (!m_model || !commitEdit())
        return;
    const QModelIndex at = currentIndex();
    if (const QModelIndex next = stopAfter(at, forward); next.isValid()) {
        setCurrentIndex(next);
        scrollTo(next);
        return;
    }
    const int last = m_model->rowCount() - 1;
    if (enter && m_newRowAtEnd && !m_model->isBlankRow(last)) {
        m_refused = false;
        if (m_model->appendRow()) {
            const QModelIndex first =
                stopAfter(m_model->index(last, m_model->columnCount() - 1), true);
            setCurrentIndex(first.isValid() ? first : m_model->index(last + 1, 0));
            scrollTo(currentIndex());
            return;
        }
        if (m_refused)
            return; // no more rows: the message said so, the cell stays
    }
    leave(forward);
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

bool TableGrid::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab (which reach a widget here before its key handler).
    if (!typedInto())
        return QTableView::focusNextPrevChild(next);
    if (m_closingEditor) {
        // An editor that had the focus is hidden as it closes: the grid takes the focus, and
        // the cell stays current (only a key moves on).
        setFocus(Qt::OtherFocusReason);
        return true;
    }
    moveOn(next);
    return true;
}

void TableGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    if (!typedInto() || m_closingEditor)
        return;
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason: {
        // Entered by the keyboard or by the program (a page brought to the front): the keys
        // typed next go into a cell the user types into, not over a label. (A read-only cell
        // keeps it: Enter at the start of a list may leave it from there.)
        const QModelIndex at = currentIndex();
        if (at.isValid() && !isLabel(at))
            return;
        QModelIndex first = stopAfter(at, true);
        if (!first.isValid())
            first = stopAfter({}, true);
        if (first.isValid()) {
            setCurrentIndex(first);
            scrollTo(first);
        }
        break;
    }
    default:
        break; // a click, or the window active again: the cell stays where it was
    }
}

bool TableGrid::commitEdit()
{
    if (!editing())
        return true;
    QWidget* editor = indexWidget(m_edited.isValid() ? QModelIndex(m_edited) : currentIndex());
    if (!editor)
        return true;
    commitData(editor);
    if (m_held == editor) {
        holdRefused();
        return false;
    }
    // A refusal shown meanwhile may have closed it already.
    if (editing() && indexWidget(m_edited) == editor)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    tellCommit();
    return true;
}

void TableGrid::holdRefused()
{
    if (!m_held)
        return;
    // The item view's commit puts its delegate's key filter in front again: the grid's goes
    // before it once more (the delegate would move on with Tab by itself).
    m_held->removeEventFilter(this);
    m_held->installEventFilter(this);
    const auto refocus = [editor = m_held] {
        if (!editor)
            return;
        editor->setFocus(Qt::OtherFocusReason);
        if (auto* box = qobject_cast<QLineEdit*>(editor.data()))
            box->selectAll();
    };
    refocus();
    // The focus change that was under way (a click elsewhere) ends after this: once more then.
    QTimer::singleShot(0, m_held, refocus);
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
    if (trigger == AnyKeyPressed && event && event->type() == QEvent::KeyPress && typedInto() &&
        index.isValid() && !typingOpens(index, static_cast<QKeyEvent*>(event)->text()))
        return false;
    const bool opened = QTableView::edit(index, trigger, event);
    if (opened && editing()) {
        m_edited = index;
        m_told = QPersistentModelIndex();
        // The editor's keys come here before its delegate sees them.
        if (QWidget* editor = indexWidget(index))
            editor->installEventFilter(this);
    }
    return opened;
}

void TableGrid::commitData(QWidget* editor)
{
    // A value refused and not changed since (the press and the release of one click both
    // ask, a click on another cell asks twice) is refused again without its message, until
    // the user is at the cell again.
    if (editor && editor == m_held && m_quiet && editorText(editor) == m_heldText)
        return;
    if (m_committing)
        return; // the focus went to the refusal's message
    m_committing = true;
    m_refused = false;
    const QString typed = editorText(editor); // a refusal may clear the cell (a direction)
    QTableView::commitData(editor);
    m_committing = false;
    if (m_refused && editor) {
        m_held = editor;
        m_heldText = typed;
        m_quiet = true;
        holdRefused();
        return;
    }
    m_held = nullptr;
    if (m_edited.isValid())
        m_pending = m_edited;
}

void TableGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // A refused value stays in its open cell, however the cell was being left.
    if (m_committing || (editor && editor == m_held)) {
        holdRefused();
        return;
    }
    const bool outer = m_closingEditor;
    m_closingEditor = true;
    QTableView::closeEditor(editor, hint);
    m_closingEditor = outer;
    if (!editing())
        m_edited = QPersistentModelIndex();
    // A move tells its commit itself, once the current cell has changed.
    if (!m_moving)
        tellCommit();
}

bool TableGrid::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::KeyPress || !editor || !editing() ||
        editor != indexWidget(m_edited))
        return QTableView::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    m_quiet = false; // the user is at the cell again
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const int k = key->key();
    auto* box = qobject_cast<QLineEdit*>(editor);
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    const bool tab = k == Qt::Key_Tab || k == Qt::Key_Backtab;
    const bool esc = k == Qt::Key_Escape && mods == Qt::NoModifier;
    const bool pastEnd = box && mods == Qt::NoModifier && !box->hasSelectedText() &&
                         ((k == Qt::Key_Right && box->cursorPosition() >= box->text().size()) ||
                          (k == Qt::Key_Left && box->cursorPosition() == 0));
    if (!(enter || tab || esc || pastEnd))
        return QTableView::eventFilter(watched, event); // Ctrl+Delete too: the editor's own
    storeAndHandOn(*key, box && box->cursorPosition() > 0);
    return true;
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
    if (m_reverting)
        return;
    if (m_held && editing() && previous.isValid() && QModelIndex(m_edited) == previous) {
        // A click on another cell with a refused value open: the cell stays current.
        m_reverting = true;
        setCurrentIndex(previous);
        m_reverting = false;
        holdRefused();
        return;
    }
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
    const bool alt = event->modifiers() & Qt::AltModifier;
    const QModelIndex at = currentIndex();
    if (typedInto() && !ctrl && !alt) {
        switch (event->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            moveOn(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            moveOn(true, true);
            event->accept();
            return;
        default:
            break;
        }
    }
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
