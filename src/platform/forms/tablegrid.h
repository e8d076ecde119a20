#pragma once

#include "platform/forms/tablegridmodel.h"

#include <QPointer>
#include <QTableView>
#include <functional>
#include <vector>

/// The program's grid on a TableGridModel: the columns at their design widths (the form's
/// zoom scales them), one line per row, a vertical scroll bar, the record marker in the row
/// header on the current row, and the model's row policies as the user moves:
/// - a typed value is stored as the cell is left (the editor commits), and `committed`
///   follows, once, however the cell was committed or left (see there);
/// - leaving a row offers it to the model's leaveRow() (a blank row goes);
/// - Down on the last row asks the model for a new row (appendRow());
/// - the work area's pointer follows the current row.
/// Ctrl+Home and Ctrl+End go to the first and the last row (reading the rest of a large
/// table first). While a cell is edited, Enter stores it and then acts as on the cell (one
/// Enter: a form's move on Enter follows at once), and Left and Right move within the text up
/// to its ends, where they store the cell and move to the next cell (Ctrl+Delete, where the
/// grid hands it on, stores the cell and reaches the grid too); a refused value stops
/// the key there. Ctrl+Tab (Shift+Ctrl+Tab) leaves the grid for the next (previous) control
/// of its window, from a cell being typed in too, which is stored first. A refused value is shown
/// by the refusal handler (default: the platform's wrong-entry box) and the cell keeps its stored
/// value.
class TableGrid : public QTableView
{
    Q_OBJECT

public:
    explicit TableGrid(QWidget* parent = nullptr);

    void setGridModel(TableGridModel* model);
    TableGridModel* gridModel() const { return m_model; }

    void setRefusalHandler(std::function<void(const QStringList& lines)> handler);
    /// Stands on the row (and keeps the column), moving the work area's pointer there.
    void goToRow(int row);
    /// A cell's editor is open.
    bool editing() const { return state() == QAbstractItemView::EditingState; }
    /// Enter in an open cell only stores it; the form's move on Enter waits for the next
    /// Enter (a screen whose Enter on a cell appends rows). Off by default.
    void setEnterOnlyStores(bool on) { m_enterOnlyStores = on; }
    bool enterOnlyStores() const { return m_enterOnlyStores; }
    /// Stores the open editor's value and closes the editor; false when the value was refused
    /// (shown by the refusal handler; the cell keeps its stored value). Nothing to store is
    /// true.
    bool commitEdit();
    /// Ctrl+Delete in an open cell stores it and reaches the grid (whose list deletes the
    /// current row on it) instead of deleting the word after the cursor. Off by default.
    void setCtrlDeleteHandedOn(bool on) { m_ctrlDeleteHandedOn = on; }
    bool ctrlDeleteHandedOn() const { return m_ctrlDeleteHandedOn; }
    /// The editor's key `key` (Enter, an arrow past the text's end, a handed-on Ctrl+Delete): the
    /// cell is stored and closed, then the key reaches the grid as on a cell not edited (unless the
    /// value was refused, or Enter only stores). `pastStart`: the editor's cursor stood past the
    /// start of the text, which keyPastStart() tells while the grid handles the key.
    void storeAndHandOn(const QKeyEvent& key, bool pastStart);
    /// The key being handled came from a cell's editor whose cursor stood past the start of
    /// the text (what was typed is stored: Enter goes on to the next cell, it does not leave
    /// the grid as Enter at the start of a cell may).
    bool keyPastStart() const { return m_keyPastStart; }
    /// Ctrl+Tab or Shift+Ctrl+Tab: the key that leaves the grid, from any cell, open or not.
    static bool leavesGrid(const QKeyEvent& key);
    /// Stores an open cell and gives the focus to the control after the grid (before it,
    /// `forward` false) in the window's Tab order; a refused value keeps it in the cell.
    void leave(bool forward);
    /// A step that settles a committed cell before `committed` is told (e.g. a question on
    /// what was typed, whose answer may put another value in the cell): run in the order
    /// added, while `owner` lives.
    void addSettling(QObject* owner, std::function<void(int row, int column)> step);

signals:
    /// The one commit signal of the grid: a cell's typed value was stored (or refused), or
    /// the cell was left by a move with no editor open. It comes once for each, however the
    /// edit ended: a move to another cell (Tab, an arrow, Enter, a click), commitEdit()
    /// before a button, a page turn or a closing acts, or the editor losing the focus to
    /// another box. It comes after the value is stored and the editor is closed, and before
    /// whatever ended the edit goes on, so that what depends on the cell (a computed
    /// column, a total, a follow-up question) is settled first. Esc in an open editor
    /// drops the edit and commits nothing.
    void committed(int row, int column);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void fitCaptions(int first, int last);
    /// Emits `committed` for the commit waiting to be told, if any.
    void tellCommit();
    void tellCommitOf(int row, int column);

    struct Settling
    {
        QPointer<QObject> owner;
        std::function<void(int, int)> step;
    };

    TableGridModel* m_model = nullptr;
    std::vector<Settling> m_settling;
    QPersistentModelIndex m_edited;  ///< the cell whose editor is open
    QPersistentModelIndex m_pending; ///< committed, not told yet
    QPersistentModelIndex m_told;    ///< told, and still current
    bool m_moving = false;           ///< inside a move of the current cell
    std::function<void(const QStringList&)> m_refusal;
    bool m_refused = false; ///< the model refused a value since the flag was cleared
    bool m_enterOnlyStores = false;
    bool m_keyPastStart = false; ///< see keyPastStart()
    bool m_ctrlDeleteHandedOn = false;
};
