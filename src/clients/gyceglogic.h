#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <vector>

namespace tbl {
class WorkArea;
}

namespace clients {

/// The logic of the client list `gyceg` on the caller's register `ceg`: its
/// positioning at a start code, the search by name, and the test for an
/// empty register.
class gycegLogic
{
public:
    explicit gycegLogic(tbl::WorkArea& ceg) : m_ceg(ceg) {}

    tbl::WorkArea& ceg() { return m_ceg; }

    /// Client-code order, positioned at `startCode` (or the next higher code,
    /// or the last client). False for an empty register.
    bool open(const QString& startCode);
    /// Name order, positioned at the first name at or after the text
    /// (trimmed, upper-cased), or at the last name.
    void search(const QString& text);
    /// The previous (-1) or next (+1) row, staying on the first or last.
    void step(int delta);
    /// A register without a row to stand on (the position is moved to the
    /// first row when it was past the last).
    bool isEmpty();
    /// Client-code order without leaving the current row.
    void codeOrder();
    /// The current row's name ("" past the last).
    QString currentName() const;

private:
    tbl::WorkArea& m_ceg;
};

/// The register's rows in its present order, for the list's grid: "Kód",
/// "Ügyfél neve", "Könyvkód", "Irszám", "Helység". The highlight row is drawn
/// white on navy while the highlight is on.
class CegListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        Vkod,
        Vnev,
        Atkod,
        Irszam,
        Varos,
        ColumnCount
    };

    /// Reads every visible row in the present order; the pointer stays.
    void reload(tbl::WorkArea& ceg);
    /// Grid row of a register row number; -1 when it is not listed.
    int rowOf(qint64 recno) const;
    qint64 recnoAt(int row) const;

    void setHighlight(qint64 recno, bool on);
    bool highlightOn() const { return m_highlightOn; }
    qint64 highlightRecno() const { return m_highlight; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Row
    {
        qint64 recno;
        QString cells[ColumnCount];
    };
    std::vector<Row> m_rows;
    qint64 m_highlight = 0;
    bool m_highlightOn = false;
};

} // namespace clients
