/*
 * Serves a table to a view as a flat list of record numbers, each with a cached copy of its field
 * values, read in batches through a work area whose pointer is shared with the caller. An empty
 * copy means "not read yet": fetch() and showRecords() may leave it so, refreshRow() makes it so,
 * and fresh() fills it on first use. Reading and storing move the pointer, so they run under a
 * PointerKeeper, while goToRow() and appendRow() move it on purpose. setData() takes typed input
 * through parsing, the width check, validation and the write, and reports a refused value by a
 * signal.
 */
#include "platform/forms/tablegridmodel.h"

#include "platform/text/dateformat.h"
#include "platform/text/numberformat.h"

#include <QSet>
#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;
using tbl::FieldType;
using tbl::Value;

// Builds the refusal text with the largest amount the field can show. Width 8 with 2 decimals
// leaves 8 - 2 - 1 = 5 whole digits (one place goes to the decimal point), so the largest is
// 100000 less 0.01, that is 99999.99.
QStringList amountTooWide(int width, int decimals)
{
    // At least one whole digit is assumed: width 3 with 2 decimals would give 0, and the clamp
    // makes it 1, so the text names 9.99.
    const int whole = std::clamp(decimals > 0 ? width - decimals - 1 : width, 1, 14);
    std::int64_t raw = tbl::Decimal::kScale;
    for (int i = 0; i < whole; ++i)
        raw *= 10;
    // One unit of the last decimal in raw scale; taking it from the power of ten gives the row of
    // nines.
    std::int64_t step = tbl::Decimal::kScale;
    for (int i = 0; i < decimals; ++i)
        step /= 10;
    const tbl::Decimal largest = tbl::Decimal::fromRaw(raw - step);
    return {u"A szám nem fér el a mezőben!"_s,
            u"A mezőbe írható legnagyobb összeg: %1."_s.arg(text::formatNumber(largest, decimals))};
}

namespace {

const QString kInUse = u"Az adatokat más felhasználó használja!"_s;

/// Puts the work area's pointer back where it stood (a row, eof or bof) when it goes.
class PointerKeeper
{
public:
    explicit PointerKeeper(tbl::WorkArea& area) : m_area(area)
    {
        // Eof and bof are noted as states because no record number can be relied on there. Eof is
        // asked first, so a pointer that reports both is restored as eof.
        if (area.eof())
            m_where = Eof;
        else if (area.bof())
            m_where = Bof;
        else
            m_recno = area.recno();
    }
    ~PointerKeeper()
    {
        // A destructor must not let an exception out, least of all while another error is already
        // unwinding through the caller.
        try {
            switch (m_where) {
            case OnRow:
                if (m_area.eof() || m_area.bof() || m_area.recno() != m_recno)
                    m_area.goTo(m_recno);
                break;
            case Eof:
                m_area.goBottom();
                // There is no direct way to eof here: it is reached by stepping past the last row.
                // A table without rows is at eof already and is not stepped.
                if (!m_area.eof())
                    m_area.skip(1);
                break;
            case Bof:
                m_area.goTop();
                if (!m_area.eof())
                    m_area.skip(-1);
                break;
            }
        } catch (const tbl::Error&) {
            // The row went meanwhile (deleted): the pointer stays where the model left it.
        }
    }
    PointerKeeper(const PointerKeeper&) = delete;
    PointerKeeper& operator=(const PointerKeeper&) = delete;

private:
    enum Where
    {
        OnRow,
        Eof,
        Bof
    };
    tbl::WorkArea& m_area;
    Where m_where = OnRow;
    qint64 m_recno = 0;
};

// What counts as "nothing entered" for the row policies: null, a zero number, an invalid date, an
// unticked logical and text of spaces only. A typed 0 is therefore the same as an empty amount.
bool isBlankValue(const Value& v)
{
    if (v.isNull())
        return true;
    if (v.isNumber())
        return v.toDecimal().isZero();
    if (v.isDate())
        return !v.toDate().isValid();
    if (v.isLogical())
        return !v.toBool();
    return v.toString().trimmed().isEmpty();
}

} // namespace

// ---------------------------------------------------------------- GridRow

Value GridRow::value(const QString& field) const
{
    // An unknown field name throws, while a known field beyond the end of the cached values gives
    // a null value.
    const int i = m_model.m_area.def().fieldIndex(field);
    if (i < 0)
        throw tbl::Error(tbl::Error::Kind::NotFound, u"no field "_s + field);
    return size_t(i) < m_values.size() ? m_values[size_t(i)] : Value();
}

// ---------------------------------------------------------------- TableGridModel

TableGridModel::TableGridModel(tbl::WorkArea& area, std::vector<GridColumn> columns,
                               QObject* parent)
    : QAbstractTableModel(parent), m_area(area), m_columns(std::move(columns))
{
    // m_fieldIndex runs parallel to m_columns: -1 marks a computed column, and every other column
    // must name a field of the table or construction fails. Later code relies on this when it
    // indexes values without a further check.
    for (const GridColumn& c : m_columns) {
        const int i = c.compute || c.field.isEmpty() ? -1 : area.def().fieldIndex(c.field);
        if (!c.compute && i < 0)
            throw tbl::Error(tbl::Error::Kind::NotFound, u"no field "_s + c.field);
        m_fieldIndex.push_back(i);
    }
    fetch(m_batch, true);
}

TableGridModel::~TableGridModel() = default;

// Finds the first column showing the field, whatever the case of the name. Computed columns hold
// -1 and never match, even if they carry a field name.
int TableGridModel::columnOf(const QString& field) const
{
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (m_fieldIndex[c] >= 0 && m_columns[c].field.compare(field, Qt::CaseInsensitive) == 0)
            return int(c);
    return -1;
}

void TableGridModel::setRowStyle(RowStyle style)
{
    m_style = std::move(style);
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// Only the old and the new row's headers are repainted. A row outside the list, such as -1, leaves
// no row marked.
void TableGridModel::setMarkerRow(int row)
{
    if (row == m_marker)
        return;
    const int old = m_marker;
    m_marker = row;
    for (int r : {old, row})
        if (r >= 0 && r < rowCount())
            emit headerDataChanged(Qt::Vertical, r, r);
}

// ---------------------------------------------------------------- rows

void TableGridModel::fetch(int count, bool withValues)
{
    if (m_atEnd)
        return;
    std::vector<Row> more;
    {
        // The scope ends before the rows are announced below, so slots reacting to the insertion
        // find the work area's pointer restored.
        PointerKeeper keep(m_area);
        // Go on after the last row read; a last row deleted meanwhile gives way to the one before.
        bool placed = false;
        while (!placed) {
            if (m_rows.empty()) {
                m_area.goTop();
                placed = true;
                continue;
            }
            // Each failed attempt drops one row from the end of the list and tries the row before
            // it; when none is left the reading starts from the top. Errors other than a missing
            // record go to the caller.
            try {
                m_area.goTo(m_rows.back().recno);
                m_area.skip(1);
                placed = true;
            } catch (const tbl::Error& e) {
                if (e.kind() != tbl::Error::Kind::NotFound)
                    throw;
                const int last = rowCount() - 1;
                beginRemoveRows({}, last, last);
                m_rows.pop_back();
                if (m_marker == last)
                    m_marker = -1;
                endRemoveRows();
            }
        }
        // A row whose key was edited may come round again in the order.
        QSet<qint64> seen;
        if (!m_rows.empty())
            for (const Row& r : m_rows)
                seen.insert(r.recno);
        // Records already listed are stepped over without counting towards `count`, so a batch can
        // read further than its size but never lists a record twice.
        while (int(more.size()) < count && !m_area.eof()) {
            const qint64 recno = m_area.recno();
            if (!seen.contains(recno)) {
                seen.insert(recno);
                more.push_back(
                    {recno, withValues ? m_area.record().values() : std::vector<Value>()});
            }
            m_area.skip(1);
        }
        // The pointer has already stepped past the last row taken, so a table of exactly 50 rows
        // read with a count of 50 is known to be finished at once, without a further empty fetch.
        m_atEnd = m_area.eof();
    }
    // Qt's beginInsertRows() must not be given an empty range, so a fetch that found nothing new
    // announces nothing.
    if (more.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + int(more.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(more.begin()),
                  std::make_move_iterator(more.end()));
    endInsertRows();
}

bool TableGridModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !m_atEnd;
}

void TableGridModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid())
        fetch(m_batch, true);
}

// Needed before anything that depends on the true last row. The count is unlimited, so a pass runs
// to eof.
void TableGridModel::fetchAll()
{
    // The values of rows read this way are read when they are shown.
    while (!m_atEnd)
        fetch(std::numeric_limits<int>::max(), false);
}

void TableGridModel::reload()
{
    beginResetModel();
    m_rows.clear();
    // Must be cleared before fetch(), which returns at once while it is set. The fetch itself
    // comes after endResetModel() because it announces inserted rows, and that may not be nested
    // in a reset.
    m_atEnd = false;
    m_marker = -1;
    endResetModel();
    fetch(m_batch, true);
}

// Replaces the list by the given records in the given order. Neither existence nor duplicates are
// checked here: a record that cannot be read shows as a blank row once fresh() tries it.
void TableGridModel::showRecords(std::vector<qint64> recnos)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(recnos.size());
    for (qint64 r : recnos)
        m_rows.push_back({r, {}});
    // Marks the list as complete, otherwise a scrolling view would fetch further rows of the table
    // after the chosen ones.
    m_atEnd = true;
    m_marker = -1;
    endResetModel();
}

// Rereads the rows that hold values and drops those whose record is gone. Rows not read yet are
// skipped, so a deleted one among them is noticed only after it has been shown.
void TableGridModel::refresh()
{
    std::vector<int> gone;
    {
        PointerKeeper keep(m_area);
        for (size_t i = 0; i < m_rows.size(); ++i) {
            Row& r = m_rows[i];
            if (r.values.empty())
                continue; // read when shown
            try {
                m_area.goTo(r.recno);
                r.values = m_area.record().values();
            } catch (const tbl::Error& e) {
                if (e.kind() != tbl::Error::Kind::NotFound)
                    throw;
                gone.push_back(int(i));
            }
        }
    }
    // Removing from the back keeps the collected indexes valid. With rows 2 and 5 gone and the
    // marker on 7, removing 5 moves the marker to 6 and removing 2 moves it to 5, still on the
    // same record.
    for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
        beginRemoveRows({}, *it, *it);
        m_rows.erase(m_rows.begin() + *it);
        if (m_marker == *it)
            m_marker = -1;
        else if (m_marker > *it)
            --m_marker;
        endRemoveRows();
    }
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

// Drops the cached values so that the next access reads the record again; the signal makes the
// view ask for it.
void TableGridModel::refreshRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    m_rows[size_t(row)].values.clear();
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// Repaints the row and its header from the cached values, for a change in how the row looks and
// not in what is stored.
void TableGridModel::restyleRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    emit headerDataChanged(Qt::Vertical, row, row);
}

qint64 TableGridModel::recnoAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[size_t(row)].recno : 0;
}

// Searches the rows already listed, then fetches batch after batch until the record turns up or
// the table ends. A record that is not there therefore costs reading the rest of the table, and
// the list may have grown on return.
int TableGridModel::rowOf(qint64 recno)
{
    size_t from = 0;
    for (;;) {
        for (size_t i = from; i < m_rows.size(); ++i)
            if (m_rows[i].recno == recno)
                return int(i);
        if (m_atEnd)
            return -1;
        from = m_rows.size();
        fetch(m_batch, true);
    }
}

int TableGridModel::pointerRow()
{
    if (m_area.eof() || m_area.bof())
        return -1;
    return rowOf(m_area.recno());
}

// Moves the shared pointer for good, with no PointerKeeper. A row outside the list is ignored, but
// an error from goTo() reaches the caller.
void TableGridModel::goToRow(int row)
{
    if (row >= 0 && row < rowCount())
        m_area.goTo(m_rows[size_t(row)].recno);
}

// The one place where a row's missing values are filled in, reached even from painting through
// data(), hence the keeper. The reference points into m_rows and is valid only until rows are
// added or removed.
const TableGridModel::Row& TableGridModel::fresh(int row) const
{
    Row& r = m_rows[size_t(row)];
    if (r.values.empty()) {
        PointerKeeper keep(m_area);
        try {
            m_area.goTo(r.recno);
            r.values = m_area.record().values();
        } catch (const tbl::Error&) {
            // Deleted meanwhile: blank until refresh() drops it.
            r.values.assign(size_t(m_area.def().fields.size()), Value());
        }
    }
    return r;
}

GridRow TableGridModel::gridRow(int row) const
{
    const Row& r = fresh(row);
    return GridRow(*this, row, r.recno, r.values);
}

// The policy's own test decides if there is one; otherwise the row is blank when each editable
// field is.
bool TableGridModel::isBlankRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    const GridRow r = gridRow(row);
    if (m_policy.blank)
        return m_policy.blank(r);
    // Stays false when no column is editable. Such a row is never called blank, so leaveRow()
    // cannot delete rows of a grid that is only shown.
    bool any = false;
    for (size_t c = 0; c < m_columns.size(); ++c) {
        if (!editableField(int(c)))
            continue;
        any = true;
        if (!isBlankValue(r.values()[size_t(m_fieldIndex[c])]))
            return false;
    }
    return any;
}

// The counterpart of isBlankRow(), not its opposite: a row with a name but a zero amount is
// neither blank nor complete. With no editable column the default test says complete.
bool TableGridModel::isCompleteRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    const GridRow r = gridRow(row);
    if (m_policy.complete)
        return m_policy.complete(r);
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (editableField(int(c)) && isBlankValue(r.values()[size_t(m_fieldIndex[c])]))
            return false;
    return true;
}

bool TableGridModel::appendRow()
{
    if (!m_policy.appendOnCompleteLastRow)
        return false;
    // Without this, "last row" would mean the last one read so far, and the new record would be
    // listed in the middle of the table. It also leaves m_atEnd set, so no later fetch reads the
    // new record a second time.
    fetchAll();
    if (!m_rows.empty() && !isCompleteRow(rowCount() - 1))
        return false;
    try {
        if (m_policy.newRow)
            m_area.append(m_policy.newRow());
        else
            m_area.appendBlank();
    } catch (const tbl::Error& e) {
        emit refused(rowCount() - 1, 0,
                     {e.kind() == tbl::Error::Kind::InUse ? kInUse : e.message()});
        return false;
    }
    const int at = rowCount();
    beginInsertRows({}, at, at);
    // The append leaves the pointer on the new record, and its number and values are taken from
    // there. The pointer is not put back, so the caller continues on the new row.
    m_rows.push_back({m_area.recno(), m_area.record().values()});
    endInsertRows();
    return true;
}

// True means the row was removed and the rows below it have moved up by one, so row numbers held
// by the caller are out of date.
bool TableGridModel::leaveRow(int row)
{
    if (!m_policy.deleteBlankOnLeave || !isBlankRow(row))
        return false;
    return removeRows(row, 1);
}

bool TableGridModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    {
        PointerKeeper keep(m_area); // listeners of `deleting` may move the pointer too
        // Sent for the whole range before the first deletion, while the records and the row
        // numbers still exist for the listeners.
        for (int i = row; i < row + count; ++i)
            emit deleting(i, m_rows[size_t(i)].recno);
        try {
            for (int i = row; i < row + count; ++i) {
                m_area.goTo(m_rows[size_t(i)].recno);
                m_area.deleteRecord();
            }
        } catch (const tbl::Error& e) {
            if (e.kind() != tbl::Error::Kind::NotFound) {
                emit refused(row, 0, {e.kind() == tbl::Error::Kind::InUse ? kInUse : e.message()});
                return false;
            }
        }
    }
    beginRemoveRows({}, row, row + count - 1);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    // With rows 2 and 3 removed, a marker on 6 moves to 4, one on 3 is cleared and one on 1 stays.
    if (m_marker >= row + count)
        m_marker -= count;
    else if (m_marker >= row)
        m_marker = -1;
    endRemoveRows();
    return true;
}

// ---------------------------------------------------------------- cells

bool TableGridModel::editableField(int column) const
{
    // A computed column has no field to store into, so it is never editable, even if its
    // definition says so.
    return m_columns[size_t(column)].editable && m_fieldIndex[size_t(column)] >= 0;
}

Value TableGridModel::cellValue(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    const GridColumn& c = m_columns[size_t(column)];
    const GridRow r = gridRow(row);
    if (c.compute)
        return c.compute(r);
    const int i = m_fieldIndex[size_t(column)];
    return size_t(i) < r.values().size() ? r.values()[size_t(i)] : Value();
}

QString TableGridModel::formatValue(const Value& v, const tbl::FieldDef* field) const
{
    if (v.isNull())
        return {};
    if (v.isNumber()) {
        const tbl::Decimal d = v.toDecimal();
        // A stored number too wide for its field shows as stars over the field's width, five for a
        // width of 5, and not as a cut and misleading amount.
        if (field && field->type == FieldType::Number && !d.fits(field->width, field->decimals))
            return QString(field->width, u'*');
        return text::formatNumber(d, field ? field->decimals : 0);
    }
    if (v.isDate())
        return text::formatDate(v.toDate());
    // A logical has no text: data() gives its state through the check role, and text would stand
    // beside the box.
    if (v.isLogical())
        return {};
    return v.toString();
}

int TableGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TableGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TableGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const int row = index.row();
    const int col = index.column();
    const GridColumn& c = m_columns[size_t(col)];
    // Null for a computed column, whose type and decimals are then unknown: its numbers get no
    // decimals unless the column has its own format.
    const tbl::FieldDef* field =
        m_fieldIndex[size_t(col)] >= 0 ? &m_area.def().fields[m_fieldIndex[size_t(col)]] : nullptr;
    switch (role) {
    case Qt::DisplayRole: {
        const Value v = cellValue(row, col);
        return c.format ? c.format(v, gridRow(row)) : formatValue(v, field);
    }
    case Qt::EditRole: {
        const Value v = cellValue(row, col);
        // The editor gets the real digits even where the display shows stars, so an overwide
        // number can still be corrected.
        if (v.isNumber())
            return text::formatNumber(v.toDecimal(), field ? field->decimals : 0);
        return formatValue(v, field);
    }
    case ValueRole:
        return QVariant::fromValue(cellValue(row, col));
    case AmountRole: {
        const Value v = cellValue(row, col);
        return v.isNumber() ? QVariant::fromValue(v.toDecimal()) : QVariant();
    }
    case RecnoRole:
        return m_rows[size_t(row)].recno;
    case Qt::TextAlignmentRole: {
        Qt::Alignment a = c.alignment;
        // Only the missing half of the column's alignment is filled in. A computed column has no
        // field type, so the type of the cell's own value decides between right and left.
        if (!(a & Qt::AlignHorizontal_Mask)) {
            const bool number =
                field ? field->type == FieldType::Number : cellValue(row, col).isNumber();
            a |= number ? Qt::AlignRight : Qt::AlignLeft;
        }
        if (!(a & Qt::AlignVertical_Mask))
            a |= Qt::AlignVCenter;
        return int(a);
    }
    case Qt::CheckStateRole:
        if (field && field->type == FieldType::Logical)
            return cellValue(row, col).toBool() ? Qt::Checked : Qt::Unchecked;
        break;
    default:
        break;
    }
    // The row style is asked only for roles not answered above, so it can set colours or fonts but
    // cannot replace a cell's text, value or alignment.
    if (m_style)
        return m_style(gridRow(row), col, role);
    return {};
}

Qt::ItemFlags TableGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return Qt::NoItemFlags;
    const GridColumn& c = m_columns[size_t(index.column())];
    // A disabled cell has no flags at all, and setData() checks these flags, so values set by the
    // program are refused there too.
    if (c.enabled && !c.enabled(gridRow(index.row())))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editableField(index.column())) {
        f |= Qt::ItemIsEditable;
        if (m_area.def().fields[m_fieldIndex[size_t(index.column())]].type == FieldType::Logical)
            f |= Qt::ItemIsUserCheckable;
    }
    return f;
}

// Turns an editor's input into a value of the field's type; nullopt means it could not be read.
// Values and decimals are passed on without parsing.
std::optional<Value> TableGridModel::typedValue(const tbl::FieldDef& f, const QVariant& value) const
{
    if (value.metaType() == QMetaType::fromType<Value>())
        return value.value<Value>();
    if (value.metaType() == QMetaType::fromType<tbl::Decimal>())
        return Value(value.value<tbl::Decimal>());
    const QString s = value.toString();
    switch (f.type) {
    case FieldType::Text:
    case FieldType::Memo:
        return Value(s);
    case FieldType::Number:
        if (auto d = text::parseAmount(s))
            return Value(*d);
        return std::nullopt;
    case FieldType::Date:
        // An emptied date, or one with only the dots of its pattern left, is a valid entry and
        // stores a blank date instead of being refused.
        if (s.trimmed().isEmpty() || s.trimmed() == u"."_s || s.trimmed() == u".  ."_s)
            return Value(QDate());
        if (auto d = text::parseDate(s))
            return Value(*d);
        return std::nullopt;
    case FieldType::Logical:
        if (value.metaType() == QMetaType::fromType<bool>())
            return Value(value.toBool());
        // A check state arrives as a number: Qt::Checked is 2, so 2 stores true, while 0 and the
        // partial state 1 store false.
        return Value(value.toInt() == Qt::Checked);
    }
    return std::nullopt;
}

// Stores one cell. False comes with `refused` when the value or the write failed, but silently
// when the cell or the role does not take input at all.
bool TableGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount() || !editableField(index.column()))
        return false;
    if (role != Qt::EditRole && role != ValueRole && role != Qt::CheckStateRole)
        return false;
    const int row = index.row();
    const int col = index.column();
    if (!(flags(index) & Qt::ItemIsEditable))
        return false;
    const GridColumn& c = m_columns[size_t(col)];
    const tbl::FieldDef& f = m_area.def().fields[m_fieldIndex[size_t(col)]];
    std::optional<Value> typed = typedValue(f, value);
    // Done before validation, so the column's validator sees the text exactly as it will be
    // stored.
    if (typed && c.upperCase && f.type == FieldType::Text)
        typed = Value(typed->toString().toUpper());
    if (typed && f.type == FieldType::Number && !typed->toDecimal().fits(f.width, f.decimals)) {
        emit refused(row, col, amountTooWide(f.width, f.decimals));
        return false;
    }
    if (!typed) {
        if (f.type == FieldType::Date)
            emit refused(row, col,
                         {u"Érvénytelen dátum: „%1”!"_s.arg(value.toString().trimmed()),
                          u"A dátum év.hó.nap: 2024.07.01 vagy 20240701."_s});
        else
            emit refused(row, col, {u"Hibás összeg!"_s});
        return false;
    }
    if (c.validate) {
        const QStringList lines = c.validate(*typed, gridRow(row));
        if (!lines.isEmpty()) {
            emit refused(row, col, lines);
            return false;
        }
    }
    Row& r = m_rows[size_t(row)];
    {
        PointerKeeper keep(m_area);
        try {
            m_area.goTo(r.recno);
            // An unchanged value is not written, so leaving a cell as it was causes no write to
            // the table; the signals below follow all the same.
            if (m_area.value(f.name) != *typed)
                m_area.replace(f.name, *typed);
            // The whole record is read back, so the cached row matches the table and not just the
            // typed cell.
            r.values = m_area.record().values();
        } catch (const tbl::Error& e) {
            emit refused(row, col, {e.kind() == tbl::Error::Kind::InUse ? kInUse : e.message()});
            return false;
        }
    }
    // A computed column of the row follows its inputs.
    emit dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
    // Comes last, when the cache is up to date and the views have been told, so a listener can
    // read the row's new values and computed columns.
    emit stored(row, col);
    return true;
}

void TableGridModel::setCaption(int column, const QString& caption)
{
    if (column < 0 || column >= columnCount())
        return;
    m_columns[size_t(column)].caption = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QVariant TableGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columnCount())
            return {};
        if (role == Qt::DisplayRole)
            return m_columns[size_t(section)].caption;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    // The row header shows the marker or an empty text, which takes the place of Qt's default row
    // numbers. A cleared marker is -1 and matches no section.
    if (role == Qt::DisplayRole)
        return section == m_marker ? u"\u25BA"_s : QString();
    return {};
}
