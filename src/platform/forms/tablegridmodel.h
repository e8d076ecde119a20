#pragma once

#include "platform/table/workarea.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class TableGridModel;

/// The refusal of an amount wider than its number field n,d: the message names the largest
/// amount the field takes.
QStringList amountTooWide(int width, int decimals);

/// One grid row as the column and style callbacks see it: its values as last read from the
/// table (not the work area's current row).
class GridRow
{
public:
    GridRow(const TableGridModel& model, int row, qint64 recno,
            const std::vector<tbl::Value>& values)
        : m_model(model), m_row(row), m_recno(recno), m_values(values)
    {
    }
    int row() const { return m_row; }
    qint64 recno() const { return m_recno; }
    tbl::Value
    value(const QString& field) const; ///< throws tbl::Error(NotFound) for an unknown field
    QString text(const QString& field) const { return value(field).toString(); }
    tbl::Decimal number(const QString& field) const { return value(field).toDecimal(); }
    const std::vector<tbl::Value>& values() const { return m_values; }

private:
    const TableGridModel& m_model;
    int m_row;
    qint64 m_recno;
    const std::vector<tbl::Value>& m_values;
};

/// One column of a grid: a field of the table or a value computed from the row.
struct GridColumn
{
    QString field;                                     ///< the field shown; empty when computed
    std::function<tbl::Value(const GridRow&)> compute; ///< a computed column (never editable)
    QString caption;
    int width = 0;         ///< design width in pixels; 0 leaves the view's default
    bool editable = false; ///< typed values are stored in `field` as the cell is left
    /// The cell takes the focus (default: every row); a computed subtotal row returns false.
    std::function<bool(const GridRow&)> enabled;
    /// DisplayRole text; default: text as stored, numbers with "." grouping and the field's
    /// decimals (asterisks when the value does not fit its field), dates as "2023.12.31".
    std::function<QString(const tbl::Value&, const GridRow&)> format;
    /// Checks a value before it is stored: empty to accept, else the message's lines; a
    /// refused value is not stored (the model emits `refused`).
    std::function<QStringList(const tbl::Value&, const GridRow&)> validate;
    Qt::Alignment alignment = {}; ///< default: numbers right, everything else left
    bool upperCase = false;       ///< typed text is stored in capitals (codes)
    int maxLength = 0;            ///< text typed at most (0: the field's width)
    /// A text cell typed through an input mask in the forms' notation ("99999999-9-99"); the
    /// text is stored with the mask's literals, and as empty when nothing was typed into it.
    QString mask;

    static GridColumn ofField(const QString& field, const QString& caption, int width = 0)
    {
        GridColumn c;
        c.field = field;
        c.caption = caption;
        c.width = width;
        return c;
    }
    static GridColumn computed(const QString& caption, std::function<tbl::Value(const GridRow&)> fn,
                               int width = 0)
    {
        GridColumn c;
        c.caption = caption;
        c.compute = std::move(fn);
        c.width = width;
        return c;
    }
    GridColumn& editing(bool on = true)
    {
        editable = on;
        return *this;
    }
    GridColumn& masked(const QString& inputMask)
    {
        mask = inputMask;
        return *this;
    }
};

/// What happens to rows as the user moves through the grid.
struct GridRowPolicy
{
    /// appendRow() adds a row when the last row is complete (or there is none).
    bool appendOnCompleteLastRow = false;
    /// leaveRow() deletes a blank row.
    bool deleteBlankOnLeave = false;
    /// Default: every editable field column holds a non-blank value.
    std::function<bool(const GridRow&)> complete;
    /// Default: every editable field column is blank (empty text, zero, empty date, false).
    std::function<bool(const GridRow&)> blank;
    /// Values an appended row gets beyond the table's defaults.
    std::function<tbl::Fields()> newRow;
};

/// The one grid model over a work area (the table's visible rows in its current order and
/// filter; deleted rows never show), described by a column list. Rows are read lazily
/// (canFetchMore/fetchMore), so a large table opens without reading every row. Every edit
/// is written to the table at once (there is no save step).
///
/// The model moves the work area's pointer only in goToRow() and appendRow(); every other
/// read or write puts it back where it stood. Writes made past the model (recomputed
/// subtotals, another alias) show after refresh() or refreshRow(); a new order or filter
/// after reload().
///
/// Use, e.g. a statement grid:
///     auto* m = new TableGridModel(merleg, {
///         GridColumn::ofField("szam", "", 40),
///         GridColumn::ofField("mnev", caption, 380),
///         GridColumn::ofField("targyev", "Tárgyév", 110).editing()}, this);
///     m->setRowStyle([](const GridRow& r, int, int role) -> QVariant { ... level colours ... });
///     grid->setGridModel(m);  // TableGrid: stores on cell leave, emits committed(row, column)
/// DisplayRole gives the formatted text, ValueRole the stored tbl::Value, AmountRole a
/// number column's tbl::Decimal, RecnoRole the row's record number.
class TableGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role
    {
        ValueRole = Qt::UserRole + 1, ///< tbl::Value (setData: a tbl::Value to store)
        AmountRole,                   ///< tbl::Decimal of a number column
        RecnoRole,                    ///< qint64
    };

    /// Background, foreground, font … of a cell: an invalid QVariant leaves the view's own.
    using RowStyle = std::function<QVariant(const GridRow&, int column, int role)>;

    /// Reads the first batch of rows at once.
    TableGridModel(tbl::WorkArea& area, std::vector<GridColumn> columns, QObject* parent = nullptr);
    ~TableGridModel() override;

    tbl::WorkArea& area() const { return m_area; }
    const GridColumn& column(int c) const { return m_columns[size_t(c)]; }
    /// A new header caption for a column (a header that follows an answer of the page).
    void setCaption(int column, const QString& caption);
    int columnOf(const QString& field) const; ///< -1 when no column shows it

    void setRowStyle(RowStyle style);
    void setRowPolicy(GridRowPolicy policy) { m_policy = std::move(policy); }
    const GridRowPolicy& rowPolicy() const { return m_policy; }
    void setBatchSize(int rows) { m_batch = std::max(1, rows); }
    /// The row whose header shows the record marker; -1 for none.
    void setMarkerRow(int row);
    int markerRow() const { return m_marker; }

    // --- rows ---
    qint64 recnoAt(int row) const; ///< 0 outside the rows
    /// The grid row of a record, reading on until it is found; -1 when it is not visible.
    int rowOf(qint64 recno);
    /// The row the work area's pointer stands on; -1 at eof or bof.
    int pointerRow();
    /// Moves the work area's pointer to the row (the current row of the grid).
    void goToRow(int row);
    bool allFetched() const { return m_atEnd; }
    void fetchAll();
    /// Rows from the top again in the work area's present order and filter.
    void reload();
    /// Shows exactly these records in this order (a sort no tag gives); reload() returns
    /// to the work area's order.
    void showRecords(std::vector<qint64> recnos);
    /// Values read again; rows deleted meanwhile drop out.
    void refresh();
    void refreshRow(int row);
    /// The row is drawn again (its style changed; its values are not read again).
    void restyleRow(int row);

    /// Row policy: a new last row when the last row is complete. Returns whether a row was
    /// added; the work area then stands on it.
    bool appendRow();
    /// Row policy: the row is being left; a blank one is deleted. Returns whether it was.
    bool leaveRow(int row);
    bool isBlankRow(int row);
    bool isCompleteRow(int row);

    // --- QAbstractTableModel ---
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;
    /// Deletes the rows' records.
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

    /// The value a cell shows (a computed column's result, else the stored field).
    tbl::Value cellValue(int row, int column) const;
    /// The default DisplayRole text of a value of `field`.
    QString formatValue(const tbl::Value& v, const tbl::FieldDef* field) const;

signals:
    /// A value was written to the table.
    void stored(int row, int column);
    /// A typed value was refused (by its column's validator or as unreadable) and the stored
    /// value kept; `lines` is the message to show.
    void refused(int row, int column, const QStringList& lines);
    /// A row's record is about to be deleted (removeRows, the blank-row policy): it can still
    /// be read, e.g. to let go of what hangs on its key.
    void deleting(int row, qint64 recno);

private:
    friend class GridRow;
    struct Row
    {
        qint64 recno = 0;
        std::vector<tbl::Value> values; ///< empty until read (or read again)
    };
    const Row& fresh(int row) const;
    GridRow gridRow(int row) const;
    void fetch(int count, bool withValues);
    bool editableField(int column) const;
    std::optional<tbl::Value> typedValue(const tbl::FieldDef& f, const QVariant& value) const;

    tbl::WorkArea& m_area;
    std::vector<GridColumn> m_columns;
    std::vector<int> m_fieldIndex; ///< per column: index in the table's fields, -1 when computed
    RowStyle m_style;
    GridRowPolicy m_policy;
    mutable std::vector<Row> m_rows;
    bool m_atEnd = false;
    int m_batch = 256;
    int m_marker = -1;
};
