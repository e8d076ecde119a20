#pragma once

// Ledger-bound cells: the one piece through which every chapter screen lets a cell take its
// amount from general-ledger accounts.
//
// A grid of a chapter screen (balance-sheet notes, income-statement notes, lists):
//
//     auto* cells = new ledger::LedgerCells(grid, db, u"tkod"_s, this); // after setGridModel
//     cells->bind(u"osszeg"_s, u"2"_s);              // list column: code = tkod + "2", mode "E"
//     cells->bind(u"bnyit"_s, u"01"_s, u"N"_s);      // movement column: opening
//     cells->setHint(hintFrame);                     // a vorlib::atfok shown on bindable cells
//     model->setRowStyle(cells->styled(ownStyle));   // bound cells drawn as bound
//     connect(cells, &ledger::LedgerCells::takenOver, this, &Screen::recomputeTotals);
//
// What the cells then do, for every bound column:
// - F1 on the cell opens the take-over dialog with the cell's code and mode; when the rule is
//   on afterwards, the cell holds the rule's sum (its absolute value for the tax-base lists)
//   and `takenOver` lets the screen run its after-edit steps;
// - a cell whose rule is on is drawn in the bound colour (`styled`);
// - a value typed into such a cell asks whether the automatic take-over is to go
//   (kDropTakeOver, or setQuestion's wording): yes drops the rule (its accounts go, it is off
//   with sum 0) and keeps the typed value; no puts the rule's sum back (and `takenOver`
//   follows);
// - a row deleted through the grid's model drops the rules of its key, so that no later row
//   of the same code inherits them. Rows deleted past the model (a page's blank rows in
//   bulk): call dropRow() with their key.
//
// One-record fields (fixed codes) use LedgerField on their amount box the same way.
//
// The rule tables `at`, `athoz` and the account table `foksz` are read and written through
// the handle `db`; the screen does not hold them open (shared use is fine).

#include "platform/forms/tablegridmodel.h"
#include "platform/table/decimal.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class AmountBox;
class TableGrid;
namespace tbl {
class Database;
}

namespace ledger {

/// The question when a typed value meets a rule that is on: every ledger-bound cell and box
/// of the notes screens asks it, naming F1, the key that binds.
inline constexpr char kDropTakeOver[] =
    "Az adatok automatikus (F1-mal beállított) átvételét törli?";

/// The colour of a bound cell.
QColor boundColour();

class LedgerCells : public QObject
{
    Q_OBJECT

public:
    /// `grid` shows its model already; `keyField` is the field of the row key (`tkod`).
    LedgerCells(TableGrid* grid, std::shared_ptr<tbl::Database> db,
                const QString& keyField = QStringLiteral("tkod"), QObject* parent = nullptr);

    /// Every row's cell of `field` is bindable: its code is the row key + `suffix`, its mode
    /// "E" (closing balance), "N" (opening) or "F" (movement).
    void bind(const QString& field, const QString& suffix,
              const QString& mode = QStringLiteral("E"));
    void setQuestion(const QString& text) { m_question = text; }
    /// Shown while a bindable cell is current, hidden otherwise.
    void setHint(QWidget* hint);

    /// The cell code of a grid cell; empty when its column is not bound or its key is blank.
    QString codeAt(int row, int column) const;
    /// The cell's rule is on.
    bool isBound(int row, int column) const;

    /// F1 on a cell: the take-over dialog, then the rule's sum into the cell when it is on.
    /// False when the cell is not bindable or the dialog was refused.
    bool openTakeOver(int row, int column);
    /// The rules of a row key go (accounts deleted, rules off with sum 0).
    void dropRow(const QString& key);
    /// Reads again which rules are on (after rules were changed past these cells).
    void reloadRules();

    /// The screen's row style with bound cells in the bound colour.
    TableGridModel::RowStyle styled(TableGridModel::RowStyle inner = {});

signals:
    /// The cell now holds its rule's sum.
    void takenOver(int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding
    {
        QString field;
        QString suffix;
        QString mode;
    };
    const Binding* bindingOf(int column) const;
    QString keyOf(qint64 recno) const;
    void typed(int row, int column);
    void putSum(int row, int column, const QString& code);
    void currentMoved();

    TableGrid* m_grid;
    std::shared_ptr<tbl::Database> m_db;
    QString m_keyField;
    std::vector<Binding> m_bindings;
    QString m_question = QString::fromUtf8(kDropTakeOver);
    QWidget* m_hint = nullptr;
    QSet<QString> m_on;
    std::pair<int, int> m_typedCell{-1, -1}; ///< stored by the open commit, not asked yet
};

/// A one-record chapter field bound to ledger accounts by a fixed code, on its amount box.
/// F1 opens the take-over dialog; `store` writes the value the field takes (the rule's sum
/// when it is on afterwards, or when a typed value was refused to keep the take-over).
class LedgerField : public QObject
{
    Q_OBJECT

public:
    LedgerField(AmountBox* box, std::shared_ptr<tbl::Database> db, const QString& code,
                std::function<void(tbl::Decimal)> store, const QString& mode = QStringLiteral("E"),
                QObject* parent = nullptr);

    void setQuestion(const QString& text) { m_question = text; }
    void setHint(QWidget* hint);
    bool isBound() const { return m_on; }
    bool openTakeOver();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void typed();
    void showBound();

    AmountBox* m_box;
    std::shared_ptr<tbl::Database> m_db;
    QString m_code;
    std::function<void(tbl::Decimal)> m_store;
    QString m_mode;
    QString m_question = QString::fromUtf8(kDropTakeOver);
    QWidget* m_hint = nullptr;
    bool m_on = false;
};

} // namespace ledger
