#pragma once

#include "ledger/accounts/impinfotlogic.h"
#include "platform/forms/baseform.h"

#include <functional>

class FocusButton;
class QLineEdit;

/// "Főkönyvi számlák importálása imfotéka program által készített fájlból": reads the
/// Infotéka trial balance (a ;-separated text file or an .xls workbook) into a work table,
/// shows it for checking and correcting, and on request replaces the caller's account table
/// with it. Modal; not zoomed.
class impinfot : public kep1
{
    Q_OBJECT

public:
    impinfot(tbl::WorkArea& foksz, QWidget* parent = nullptr);
    ~impinfot() override;

    /// Opens the window modally over `parent` on the caller's open `foksz`. True when the
    /// table was replaced.
    static bool run(tbl::WorkArea& foksz, QWidget* parent = nullptr);

    bool opened() const { return m_logic.opened(); }
    bool saved() const { return m_saved; }
    ledger::impinfotLogic& logic() { return m_logic; }

    /// The file-open dialog of "Tallóz ...": the chosen path, "" when none (tests replace it).
    std::function<QString()> askFile;
    /// Opens the work table's view (tests replace it).
    std::function<void()> showView;

protected:
    void init() override;
    bool previewKey(QKeyEvent* event) override;

private:
    void browse();
    void imported(ledger::impinfotLogic::Outcome outcome);
    void view();
    void save();

    ledger::impinfotLogic m_logic;
    QLineEdit* m_path = nullptr;
    FocusButton* m_browse = nullptr;
    FocusButton* m_view = nullptr;
    FocusButton* m_save = nullptr;
    bool m_saved = false;
};
