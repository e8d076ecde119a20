#pragma once

#include "ledger/invoices/atvevbellogic.h"
#include "platform/forms/baseform.h"

#include <memory>

class AmountBox;
class AnswerPair;
class DateBox;
class DigitBox;
class FocusButton;
class QCheckBox;
class TableGrid;
class TableGridModel;
namespace menu {
class MenuLock;
}
namespace vorlib {
class radio;
}

/// The domestic unpaid-invoice screen "Belföldi bejövő számlák" of the customers (`vevbel`);
/// atszabel is the suppliers' twin. The grid of the invoices with its balance column, the
/// totals, the list's options in `merlk`, the preparation date, the sort orders, print and
/// preview. Modeless; the menu stays locked while it is open.
class atvevbel : public kep1
{
    Q_OBJECT

public:
    explicit atvevbel(QWidget* parent = nullptr);
    ~atvevbel() override;

    /// Opens the screen of `side` over the main window; nullptr when it could not open.
    static atvevbel* run(ledger::InvoiceSide side);

    bool opened() const { return m_opened; }
    TableGrid* grid() const { return m_grid; }
    TableGridModel* model() const { return m_model; }
    ledger::atvevbelLogic& logic() { return m_logic; }
    ledger::InvoiceTotals totals() const { return m_totals; }
    int sortOption() const { return m_vsorrend; }
    /// The options were changed in their groups since the last take-over: print asks first.
    bool unsynced() const;

public slots:
    void done(int result) override;

protected:
    atvevbel(ledger::InvoiceSide side, QWidget* parent);
    bool previewKey(QKeyEvent* event) override;

private:
    void build();
    void buildGrid();
    void showTotals();
    void recomputeTotals();
    void chooseOrder(int option);
    void perPartnerToggled(bool on);
    void unsorted();
    void output(bool onPrinter);
    void fromSpreadsheet();
    void fromBookkeeping();
    void optionChosen();
    void leave(bool next);

    ledger::atvevbelLogic m_logic;
    std::unique_ptr<menu::MenuLock> m_lock;
    TableGrid* m_grid = nullptr;
    TableGridModel* m_model = nullptr;
    AmountBox* m_gross = nullptr;
    AmountBox* m_paid = nullptr;
    AmountBox* m_balance = nullptr;
    vorlib::radio* m_cutOffGroup = nullptr;
    vorlib::radio* m_overdueGroup = nullptr;
    AnswerPair* m_cutOff = nullptr;
    AnswerPair* m_overdue = nullptr;
    DigitBox* m_cutOffBox = nullptr;
    DateBox* m_merldat = nullptr;
    FocusButton* m_takeOver = nullptr;
    vorlib::radio* m_sort = nullptr;
    QCheckBox* m_perPartner = nullptr;
    ledger::InvoiceTotals m_totals;
    int m_vsorrend = 2;
    bool m_next = false; ///< `kovkep`
    bool m_opened = false;
};
