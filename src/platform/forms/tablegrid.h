#pragma once

#include "platform/forms/tablegridmodel.h"

#include <QList>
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
/// table first).
///
/// The one way through a grid the user types into (one with a column that takes typing):
/// - Enter and Tab go on to the next cell the user types into, in reading order: a shown,
///   enabled cell that takes typing and is no label (setLabelColumns()), so that where rows
///   come with their labels they go from a row's last amount to the next row's first one;
///   Shift+Tab goes back the same way. Past the last cell of the last row Enter adds a row
///   where the list takes new rows that way (setNewRowAtEnd(), not after a blank row) and
///   goes to its first cell; otherwise Enter, and Tab always, hand on to the next control of
///   the window (Shift+Tab before the first cell: the previous one). They move, they never
///   open the cell.
/// - Ctrl+Tab (Shift+Ctrl+Tab) leaves the grid for the next (previous) control from any cell.
/// - What a typed key does on a cell that is not open: in an amount or date cell, and in an
///   empty text cell, it opens the cell and starts it afresh; on a text cell that holds a name
///   only a letter does, and on a label nothing does. F2 and a double click open any cell
///   that takes typing. So a digit meant for an amount never lands on a name or a label.
/// - Entered by the keyboard (or given the focus by the program), the grid does not stand on
///   a label: the keys typed next go into the next cell the user types into (the row's first
///   amount).
/// - In an open cell, Enter, Tab, Shift+Tab, Ctrl+Tab, Esc, and Left and Right past the ends
///   of the text store it first, then act as on a cell not open (one Enter: a form's move on
///   Enter follows at once; Esc then reaches the form, which acts on Esc as it does from any
///   control). Ctrl+Delete in an open cell is the editor's own (it deletes a word).
/// - A refused value (a validator's, a date that does not exist, an amount wider than its
///   field) is shown by the refusal handler (default: the platform's wrong-entry box); the
///   cell stays open with what was typed, selected, and keeps the focus, and nothing moves
///   on: the key, the click or the button that would have left it stops there.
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
    /// The cells of `columns` that hold text are the rows' labels (default rows, names that
    /// come from elsewhere): Enter and Tab pass them and typing does not open them (F2 or a
    /// double click does). An empty one is typed into as any cell (a new row's name).
    void setLabelColumns(const QList<int>& columns) { m_labels = columns; }
    /// Enter past the last cell of the last row adds a row (the model's appendRow()), unless
    /// that row is blank, and goes on to its first cell. Off by default: it leaves the grid,
    /// as Tab does there.
    void setNewRowAtEnd(bool on) { m_newRowAtEnd = on; }
    /// The user types into the cell on a move: Enter and Tab stop at it (see the class).
    bool takesTyping(const QModelIndex& index) const;
    /// A column of the grid takes typing: the one way through it holds. A grid shown only (a
    /// picker's) keeps the item view's own keys.
    bool typedInto() const;
    /// A key that opens no cell goes nowhere (no jump to a row that starts with it) in a grid
    /// typed into.
    void keyboardSearch(const QString& search) override;
    /// Stores the open editor's value and closes the editor; false when the value was refused
    /// (shown by the refusal handler; the cell stays open with the typed text and the focus).
    /// Nothing to store is true.
    bool commitEdit();
    /// The key being handled came from a cell's editor whose cursor stood past the start of
    /// the text (what was typed is stored: Enter goes on to the next cell, it does not leave
    /// the grid as Enter at the start of a cell may).
    bool keyPastStart() const { return m_keyPastStart; }
    /// Ctrl+Tab or Shift+Ctrl+Tab: the key that leaves the grid, from any cell, open or not.
    static bool leavesGrid(const QKeyEvent& key);
    /// Stores an open cell and gives the focus to the control after the grid (before it,
    /// `forward` false) in the window's Tab order; a refused value keeps it in the cell.
    void leave(bool forward);
    /// Tab's move (Shift+Tab's with `forward` false), Enter's with `enter`: see the class.
    void moveOn(bool forward, bool enter = false);
    /// A step that settles a committed cell before `committed` is told (e.g. a question on
    /// what was typed, whose answer may put another value in the cell): run in the order
    /// added, while `owner` lives.
    void addSettling(QObject* owner, std::function<void(int row, int column)> step);

signals:
    /// The one commit signal of the grid: a cell's typed value was stored, or the cell was
    /// left by a move with no editor open. It comes once for each, however the edit ended:
    /// a move to another cell (Tab, an arrow, Enter, a click), commitEdit() before a button,
    /// a page turn or a closing acts, Esc, or the editor losing the focus to another box. It
    /// comes after the value is stored and the editor is closed, and before whatever ended
    /// the edit goes on, so that what depends on the cell (a computed column, a total, a
    /// follow-up question) is settled first. A refused value is no commit: its cell stays
    /// open.
    void committed(int row, int column);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitCaptions(int first, int last);
    /// The editor's key `key` (Enter, Tab, Esc, an arrow past the text's end): the cell is
    /// stored and closed, then the key reaches the grid as on a cell not edited (unless the
    /// value was refused, or Enter only stores). `pastStart`: the editor's cursor stood past
    /// the start of the text, which keyPastStart() tells while the grid handles the key.
    void storeAndHandOn(const QKeyEvent& key, bool pastStart);
    /// Emits `committed` for the commit waiting to be told, if any.
    void tellCommit();
    void tellCommitOf(int row, int column);
    /// The next (previous) cell the user types into after (before) `from`; invalid for none.
    QModelIndex stopAfter(const QModelIndex& from, bool forward);
    /// A filled cell of a label column.
    bool isLabel(const QModelIndex& index) const;
    /// A typed key opens the cell (see the class).
    bool typingOpens(const QModelIndex& index, const QString& typed) const;
    /// The refused editor takes the focus back, its text selected for typing over.
    void holdRefused();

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
    bool m_refused = false;    ///< the model refused a value since the flag was cleared
    bool m_committing = false; ///< inside commitData
    QPointer<QWidget> m_held;  ///< an editor whose typed value was refused, kept open
    QString m_heldText;        ///< what it held when refused
    bool m_quiet = false;      ///< the refusal was shown: the same text again says nothing
    bool m_closingEditor = false;
    bool m_reverting = false; ///< putting the current cell back on a refused one
    bool m_enterOnlyStores = false;
    bool m_keyPastStart = false; ///< see keyPastStart()
    bool m_newRowAtEnd = false;
    QList<int> m_labels;
};
