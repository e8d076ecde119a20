#pragma once

#include "platform/forms/tablegrid.h"

#include <QObject>
#include <functional>

class QLineEdit;

/// The pickers' search box and grid on a TableGridModel, with their key table.
///
/// Search box: typing searches as the text grows or shrinks (entered in upper case);
/// Up and Down move one row and put its name into the box; Enter chooses; Esc leaves.
/// The box is emptied when it is entered, except when a key typed in the grid brought it
/// there. While the box has the focus the current row is drawn white on navy.
///
/// Grid: the form's command keys (plain keys) come first; a printable key other than "0"
/// and "." starts a new search with it; Tab goes to the search box; Enter and a double
/// click choose; Esc leaves; the rest moves as in every grid. A row reached in the grid
/// puts its name into the box. The row header shows the record marker on the current row.
class TablePicker : public QObject
{
    Q_OBJECT

public:
    struct Hooks
    {
        /// The row to stand on for the search text (the grid's model may be reloaded in it).
        std::function<int(const QString& text)> search;
        /// The current row changed (keys, mouse, search); -1 when there is none.
        std::function<void(int row)> moved;
        std::function<void()> choose;
        std::function<void()> leave;
        /// A plain key in the grid or the form's own controls: true when it was a command.
        std::function<bool(int key)> command;
    };

    /// Makes the search box and the grid as children of `form`, under the given object names.
    TablePicker(QWidget* form, const QString& boxName, const QString& gridName, Hooks hooks);

    QLineEdit* box() const { return m_box; }
    TableGrid* grid() const { return m_grid; }
    TableGridModel* model() const { return m_model; }

    /// Shows `model` (its `nameColumn` is the one the box is filled from).
    void setModel(TableGridModel* model, int nameColumn);
    void setSearchLength(int characters);

    int currentRow() const { return m_current; }
    /// Stands on the row; the box keeps its text.
    void setCurrentRow(int row);
    /// The row's name as the box shows it.
    QString rowName(int row) const;
    bool highlighted() const { return m_highlight; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool boxKey(QKeyEvent* key);
    bool gridKey(QKeyEvent* key);
    bool endKey(int key); ///< Enter chooses, Esc leaves
    void setHighlight(bool on);
    void restyle(int row);
    void gridMoved(const QModelIndex& index);
    void searched(const QString& text);

    Hooks m_hooks;
    QLineEdit* m_box;
    TableGrid* m_grid;
    TableGridModel* m_model = nullptr;
    int m_nameColumn = 0;
    int m_current = -1;
    bool m_highlight = false;
    bool m_syncing = false;
    bool m_keepText = false; ///< the box is entered with a key typed in the grid
};
