/*
 * Couples a search box with a grid so that they work as one picker. Typed text goes to the search
 * hook, and the row it returns becomes current; moving by arrow keys in the box or by the grid
 * itself writes the row's name back into the box. These paths meet in setCurrentRow, which keeps
 * grid, marker, row colours and the moved hook in step. An event filter sees the keys of both
 * widgets first and passes Enter and Escape to the choose and leave hooks.
 */
#include "platform/forms/tablepicker.h"

#include <QColor>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

using namespace Qt::StringLiterals;

namespace {

// The search text is entered in upper case.
class UpperCase : public QValidator
{
public:
    using QValidator::QValidator;
    // Rewrites the input in place and accepts everything, so it converts text but never blocks
    // typing.
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

const QColor kNavy(0, 0, 128);

} // namespace

TablePicker::TablePicker(QWidget* form, const QString& boxName, const QString& gridName,
                         Hooks hooks)
    : QObject(form), m_hooks(std::move(hooks)), m_box(new QLineEdit(form)),
      m_grid(new TableGrid(form))
{
    m_box->setObjectName(boxName);
    m_box->setValidator(new UpperCase(m_box));
    m_box->installEventFilter(this);
    // textEdited fires for the user's edits only, so the setText() and clear() calls below start
    // no search.
    connect(m_box, &QLineEdit::textEdited, this, &TablePicker::searched);

    m_grid->setObjectName(gridName);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setTabKeyNavigation(false);
    m_grid->installEventFilter(this);
    // The clicked row is made current first, so that the choose hook finds the picker already on
    // it.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        gridMoved(index);
        if (m_hooks.choose)
            m_hooks.choose();
    });
}

void TablePicker::setModel(TableGridModel* model, int nameColumn)
{
    m_model = model;
    m_nameColumn = nameColumn;
    m_current = -1;
    m_grid->setGridModel(model);
    if (!model)
        return;
    // Reads m_highlight and m_current when a cell is drawn, so whoever changes either must restyle
    // the rows concerned.
    model->setRowStyle([this](const GridRow& r, int, int role) -> QVariant {
        const bool lit = m_highlight && r.row() == m_current;
        if (role == Qt::BackgroundRole)
            return lit ? kNavy : QColor(Qt::white);
        if (role == Qt::ForegroundRole)
            return lit ? QColor(Qt::white) : QColor(Qt::black);
        return {};
    });
    // Connected after setGridModel(), because a view gets a new selection model along with its
    // model.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& now) { gridMoved(now); });
}

void TablePicker::setSearchLength(int characters)
{
    m_box->setMaxLength(characters);
}

QString TablePicker::rowName(int row) const
{
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return {};
    return m_model->index(row, m_nameColumn).data().toString().trimmed().toUpper();
}

void TablePicker::restyle(int row)
{
    if (m_model)
        m_model->restyleRow(row);
}

// A row past the end becomes the last one: with 5 rows, 7 gives 4, and with none the result is -1.
// A negative row leaves the grid's selection alone but still reaches the marker and the moved
// hook.
void TablePicker::setCurrentRow(int row)
{
    if (!m_model)
        return;
    if (row >= m_model->rowCount())
        row = m_model->rowCount() - 1;
    const int from = m_current;
    m_current = row;
    if (row >= 0) {
        // gridMoved() returns while this is set, so a search does not replace the text being typed
        // with the row's name.
        m_syncing = true;
        const QModelIndex index = m_model->index(row, std::max(0, m_grid->currentIndex().column()));
        m_grid->setCurrentIndex(index);
        m_grid->scrollTo(index);
        m_syncing = false;
    }
    m_model->setMarkerRow(row);
    restyle(from);
    restyle(row);
    if (m_hooks.moved)
        m_hooks.moved(row);
}

// Handles moves made in the grid; a change of column within the current row is ignored.
void TablePicker::gridMoved(const QModelIndex& index)
{
    if (m_syncing || !index.isValid() || index.row() == m_current)
        return;
    setCurrentRow(index.row());
    m_box->setText(rowName(m_current));
}

void TablePicker::searched(const QString& text)
{
    if (!m_hooks.search)
        return;
    // The row left is drawn again too (a model the search reloaded draws every row anyway).
    setCurrentRow(m_hooks.search(text));
}

void TablePicker::setHighlight(bool on)
{
    if (on == m_highlight)
        return;
    m_highlight = on;
    restyle(m_current);
}

bool TablePicker::boxKey(QKeyEvent* key)
{
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!plain || !m_model || m_model->rowCount() == 0)
            return false;
        // From -1 (no row) both arrows lead to row 0; Down on the last row is held there by
        // setCurrentRow().
        setCurrentRow(std::max(0, m_current + (key->key() == Qt::Key_Up ? -1 : 1)));
        m_box->setText(rowName(m_current));
        return true;
    default:
        return endKey(key->key()); // other keys edit the text; an edit searches
    }
}

// Keys shared by box and grid; they are consumed even when no hook is set.
bool TablePicker::endKey(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (m_hooks.choose)
            m_hooks.choose();
        return true;
    }
    if (key == Qt::Key_Escape) {
        if (m_hooks.leave)
            m_hooks.leave();
        return true;
    }
    return false;
}

// The command hook is asked first, so it can take over any key pressed without Ctrl or Alt, even
// Tab, Enter or Escape.
bool TablePicker::gridKey(QKeyEvent* key)
{
    const int k = key->key();
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && m_hooks.command && m_hooks.command(k))
        return true;
    switch (k) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        m_box->setFocus(Qt::TabFocusReason);
        m_box->setCursorPosition(0);
        return true;
    default:
        if (endKey(k))
            return true;
        break;
    }
    const QString t = key->text();
    if (!plain || t.isEmpty() || !t.at(0).isPrint() || t == u"0"_s || t == u"."_s)
        return false; // the grid moves as usual
    // A key typed in the grid starts a new search with it.
    m_box->clear();
    // Makes the FocusIn branch of eventFilter() skip its clear once; that branch resets the flag.
    m_keepText = true;
    m_box->setFocus(Qt::OtherFocusReason);
    // The key is sent on to the box, passes boxKey() and is inserted as if typed there: "k"
    // becomes "K" and searches at once.
    QKeyEvent again(QEvent::KeyPress, k, key->modifiers(), t);
    QCoreApplication::sendEvent(m_box, &again);
    return true;
}

// Key presses stop here when their handler returns true; focus events always go on to the widget.
bool TablePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return boxKey(static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            if (!m_keepText)
                m_box->clear();
            m_keepText = false;
            setHighlight(true);
            break;
        case QEvent::FocusOut:
            setHighlight(false);
            break;
        default:
            break;
        }
    } else if (watched == m_grid) {
        if (event->type() == QEvent::KeyPress)
            return gridKey(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusIn)
            setHighlight(false);
    }
    return QObject::eventFilter(watched, event);
}
