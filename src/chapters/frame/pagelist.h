#pragma once

// An editable list of a chapter page (members, sites, tasks, fees) on the one grid model.
//
//     auto* list = new chapters::PageList(session().area(u"tagok"_s), {
//         chapters::editableColumn(u"nev"_s, u"Neve"_s, 260),
//         chapters::editableColumn(u"hol"_s, u"Cím"_s, 380)}, page);
//     list->setKeyField(u"nev"_s);          // a row with a blank name is no row
//     (setKeyFields({...}): a row is no row only when all of them are blank)
//     list->setMoves(upBox, enterBox);      // leaving the list from its first cell
//     list->entered();  / list->left();     // from the page's entering and leaving steps
//
// What it then does:
// - Down on the last row always appends a blank row (the user may add several), or only in
//   the columns given to setAppendColumns();
// - Enter and Tab go on to the next cell the user types into, the grid's one way
//   (TableGrid): in a list whose rows come with their names (setLabelled()) from a row's last
//   amount to the next row's first, in any other to the next row's first cell; past the
//   last row, with setEnterAppends(true), to a new row, else to the page's next control;
// - in the first column of the first row Up goes to the `up` control, and Enter with the
//   cursor at the start of the cell (no editor open, or nothing before its cursor) to the
//   `enter` control; Enter after a name typed there stores it and goes on to the next cell;
// - reload() keeps the current cell where the user stands;
// - with setRowsRemovable(), Ctrl+Delete on a cell not being typed in deletes the current
//   row, as "Töröl" does where a list has one, and the line kRemoveRowHint under the grid
//   says so (in a cell being typed in it deletes a word; Delete never deletes a row);
// - entered() gives an empty list one blank row; left() drops the rows whose key is blank
//   and shows the list again.
// The grid is `grid()`; its columns can be hidden with grid()->setColumnHidden().

#include "platform/forms/tablegridmodel.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class TableGrid;

namespace chapters {

/// The line under every list that deletes rows.
inline constexpr char16_t kRemoveRowHint[] = u"Ctrl+Del   -   Aktuális sor törlése";

/// A column of `field` that takes typing, `width` pixels wide under `caption`; a text column
/// takes at most `length` characters (0: as many as the field holds).
GridColumn editableColumn(const QString& field, const QString& caption, int width, int length = 0);

class PageList : public QWidget
{
    Q_OBJECT

public:
    PageList(tbl::WorkArea& area, std::vector<GridColumn> columns, QWidget* parent = nullptr);

    TableGrid* grid() const { return m_grid; }
    TableGridModel* model() const { return m_model; }
    tbl::WorkArea& area() const { return m_area; }

    void setKeyField(const QString& field) { m_key = QStringList{field}; }
    /// A row is blank only when all of these are (a list without one key column).
    void setKeyFields(const QStringList& fields) { m_key = fields; }
    void setMoves(QWidget* up, QWidget* enter);
    /// The same, with the forward control chosen when Enter is pressed (the first of several
    /// that is shown).
    void setMoves(QWidget* up, std::function<QWidget*()> enter);
    /// Enter past the last row adds a row (TableGrid::setNewRowAtEnd()).
    void setEnterAppends(bool on);
    /// The rows come with their names or labels (default rows, names from elsewhere): the
    /// first column's filled cells are labels, which Enter and Tab pass and typing does not
    /// open (TableGrid::setLabelColumns()).
    void setLabelled(bool on);
    /// Down on the last row appends a row only in these columns (by default in every one);
    /// in the others it stays on the last row.
    void setAppendColumns(const QList<int>& columns) { m_appendColumns = columns; }
    /// Up on the first row goes to the `up` control from these columns too (by default only
    /// from the first one).
    void setUpColumns(const QList<int>& columns) { m_upColumns = columns; }

    /// Ctrl+Delete on a cell not being typed in deletes the current row, and the line under
    /// the grid says so: through `remove`, the list's own deleting (its ledger rules, its
    /// first row, its totals), or, without one, removeCurrent().
    void setRowsRemovable(std::function<void()> remove = {});
    bool rowsRemovable() const { return bool(m_remove); }
    /// The current row goes (the message says where to stand without one); an emptied list
    /// gets its blank row.
    void removeCurrent();

    /// The page came to the front: an empty list gets one blank row.
    void entered();
    /// The page was left: rows with a blank key go.
    void left();
    /// The rows again from the table (after a write past the grid).
    void reload();

signals:
    /// The grid's one commit signal (TableGrid::committed): a cell's value was stored or
    /// refused, or the cell was left, however that happened.
    void committed(int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int firstVisibleColumn() const;

    tbl::WorkArea& m_area;
    TableGrid* m_grid = nullptr;
    TableGridModel* m_model = nullptr;
    QStringList m_key;
    QPointer<QWidget> m_up;
    std::function<QWidget*()> m_enter;
    QList<int> m_appendColumns;
    QList<int> m_upColumns;
    std::function<void()> m_remove;
    QLabel* m_removeHint = nullptr;
};

} // namespace chapters
