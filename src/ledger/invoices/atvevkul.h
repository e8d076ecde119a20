#pragma once

#include "ledger/invoices/atvevkullogic.h"
#include "platform/forms/baseform.h"

#include <memory>

class DateBox;
class DigitBox;
class FocusButton;
class QCheckBox;
class QLineEdit;
class TableGrid;
class TableGridModel;
namespace menu {
class MenuLock;
}
namespace vorlib {
class radio;
}

/// The foreign-currency customers' invoice list "Devizás kimenő számlák" over `vevkul` (and,
/// as `atszakul`, the suppliers' over `szallkul`): the twelve-column grid with its append and
/// direction rules, the cut-off option, the orders with direction grouping, the totals, print
/// and preview. Modeless; the menu stays locked while it is open.
class atvevkul : public kep1
{
    Q_OBJECT

public:
    explicit atvevkul(QWidget* parent = nullptr) : atvevkul(ledger::ForeignSide::Customers, parent)
    {
    }
    ~atvevkul() override;

    /// Opens the customers' screen over the main window; nullptr when it could not open.
    static atvevkul* run();

    bool opened() const { return m_opened; }
    TableGrid* grid() const { return m_grid; }
    TableGridModel* model() const { return m_model; }
    ledger::atvevkulLogic& logic() { return m_logic; }
    /// The settings-changed marker: the take-over button's caption is red.
    bool settingsChanged() const;

public slots:
    void done(int result) override;

protected:
    atvevkul(ledger::ForeignSide side, QWidget* parent);
    bool previewKey(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrid();
    void showTotals();
    void markCutOff();
    void applyOrder(bool toFirstRow);
    void sortChosen(int option);
    void groupingToggled();
    void perPartnerToggled();
    void unordered();
    void print(bool preview);
    void fromSpreadsheet();
    void next();

    ledger::atvevkulLogic m_logic;
    std::unique_ptr<menu::MenuLock> m_lock;
    TableGrid* m_grid = nullptr;
    TableGridModel* m_model = nullptr;
    vorlib::radio* m_cutOff = nullptr;
    DigitBox* m_cutOffBox = nullptr;
    DateBox* m_merldat = nullptr;
    vorlib::radio* m_sort = nullptr;
    QCheckBox* m_perPartner = nullptr;
    QCheckBox* m_grouped = nullptr;
    FocusButton* m_takeOver = nullptr;
    QLineEdit* m_vbrut = nullptr;
    QLineEdit* m_vtelj = nullptr;
    QLineEdit* m_vegy = nullptr;
    QLineEdit* m_varf = nullptr;
    bool m_next = false;
    bool m_opened = false;
};
