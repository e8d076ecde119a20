/*
 * Moves a register's position by code, by name and by single rows, and copies the register's rows
 * into a model for the grid. The movers share one work area by reference, so each starts from the
 * order and position the last one left. The model is a snapshot: a later change of order or data
 * shows only after the next reload. Rows are known by record number, which rowOf and recnoAt
 * translate to and from grid rows.
 */
#include "clients/gyceglogic.h"

#include "platform/table/workarea.h"

#include <QBrush>
#include <QColor>

using namespace Qt::StringLiterals;

namespace clients {

bool gycegLogic::open(const QString& startCode)
{
    m_ceg.setOrder(u"vkod"_s);
    m_ceg.goTop();
    // Testing here tells an empty register from a seek that ran past the last code; only the
    // second is answered with goBottom.
    if (m_ceg.eof())
        return false;
    m_ceg.seek(startCode.trimmed().toUpper());
    if (m_ceg.eof())
        m_ceg.goBottom();
    return true;
}

void gycegLogic::search(const QString& text)
{
    m_ceg.setOrder(u"nagynev"_s);
    m_ceg.seek(text.trimmed().toUpper());
    if (m_ceg.eof())
        m_ceg.goBottom();
}

void gycegLogic::step(int delta)
{
    // From past the end the call only returns to the last row; delta is not used.
    if (m_ceg.eof()) {
        m_ceg.goBottom();
        return;
    }
    m_ceg.skip(delta);
    if (m_ceg.bof())
        m_ceg.goTop();
    else if (m_ceg.eof())
        m_ceg.goBottom();
}

bool gycegLogic::isEmpty()
{
    // A deleted current row also sends the position to the first row, so this test can move the
    // pointer.
    if (m_ceg.eof() || m_ceg.deleted())
        m_ceg.goTop();
    return m_ceg.eof();
}

void gycegLogic::codeOrder()
{
    m_ceg.setOrder(u"vkod"_s);
}

QString gycegLogic::currentName() const
{
    return m_ceg.eof() || m_ceg.bof() ? QString() : m_ceg.text(u"vnev"_s);
}

void CegListModel::reload(tbl::WorkArea& ceg)
{
    beginResetModel();
    m_rows.clear();
    // A deleted row, or a position outside the rows, is not returned to: at stays 0 and the first
    // row is taken instead.
    const bool atRow = !ceg.eof() && !ceg.bof() && !ceg.deleted();
    const qint64 at = atRow ? ceg.recno() : 0;
    ceg.goTop();
    while (!ceg.eof()) {
        m_rows.push_back({ceg.recno(),
                          {ceg.text(u"vkod"_s), ceg.text(u"vnev"_s), ceg.text(u"atkod"_s),
                           ceg.text(u"irszam"_s), ceg.text(u"varos"_s)}});
        ceg.skip();
    }
    if (at > 0)
        ceg.goTo(at);
    else if (!m_rows.empty())
        ceg.goTop();
    endResetModel();
}

int CegListModel::rowOf(qint64 recno) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].recno == recno)
            return int(i);
    return -1;
}

qint64 CegListModel::recnoAt(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? m_rows[size_t(row)].recno : 0;
}

void CegListModel::setHighlight(qint64 recno, bool on)
{
    // The highlight is kept as a record number, so it follows the client when a reload changes the
    // row order.
    m_highlight = recno;
    m_highlightOn = on;
    // The whole grid is announced, since the row losing the highlight must be repainted as well as
    // the one gaining it.
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, ColumnCount - 1));
}

int CegListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CegListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CegListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const Row& r = m_rows[size_t(index.row())];
    const bool lit = m_highlightOn && r.recno == m_highlight;
    switch (role) {
    case Qt::DisplayRole:
        return r.cells[index.column()];
    case Qt::BackgroundRole:
        return lit ? QVariant(QBrush(QColor(0, 0, 128))) : QVariant();
    case Qt::ForegroundRole:
        return lit ? QVariant(QBrush(Qt::white)) : QVariant();
    default:
        return {};
    }
}

QVariant CegListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole && orientation == Qt::Horizontal)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Vkod:
        return u"Kód"_s;
    case Vnev:
        return u"Ügyfél neve"_s;
    case Atkod:
        return u"Könyvkód"_s;
    case Irszam:
        return u"Irszám"_s;
    case Varos:
        return u"Helység"_s;
    default:
        return {};
    }
}

} // namespace clients
