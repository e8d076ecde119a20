#pragma once

#include "ledger/accounts/fokszkeplogic.h"
#include "platform/forms/baseform.h"

#include <memory>

class FocusButton;
class InputBox;
class TableGrid;
class TableGridModel;
namespace menu {
class MenuLock;
}

/// The account-table screen "Főkönyvi számlák" over `foksz`: the grid (read-only until the
/// manual edit is confirmed), its imports, the two orders, clearing, and the division of
/// forint amounts by 1000. Modeless; the menu stays locked while it is open.
class fokszkep : public kep1
{
    Q_OBJECT

public:
    explicit fokszkep(QWidget* parent = nullptr);
    ~fokszkep() override;

    /// Opens the screen over the main window; nullptr when it could not open (the reason
    /// was shown).
    static fokszkep* run();

    bool opened() const { return m_opened; }
    bool editable() const { return m_editable; }
    TableGrid* grid() const { return m_grid; }
    TableGridModel* model() const { return m_model; }
    ledger::fokszkepLogic& logic() { return m_logic; }

public slots:
    void done(int result) override;

protected:
    bool previewKey(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrid();
    void showFromTop();
    void accountLeft(int row, int column);
    bool enterOnLastKonyvel();
    void byNumber();
    void byEntry();
    void clear();
    void manualEdit();
    void divide();
    void fromBookkeeping();
    void fromSpreadsheet(bool dad);
    void fromInfoteka();
    void leave();

    ledger::fokszkepLogic m_logic;
    std::unique_ptr<menu::MenuLock> m_lock;
    TableGrid* m_grid = nullptr;
    TableGridModel* m_model = nullptr;
    InputBox* m_nyn = nullptr;
    FocusButton* m_manual = nullptr;
    bool m_editable = false;
    bool m_takenOver = false; ///< headers of the bookkeeping take-over
    bool m_opened = false;
};
