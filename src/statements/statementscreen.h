#pragma once

#include "platform/forms/baseform.h"
#include "platform/table/workarea.h"
#include "shell/state.h"
#include "statements/statementcore.h"

#include <QDate>
#include <QStringList>
#include <memory>
#include <optional>

class DateBox;
class FocusButton;
class QBoxLayout;
class TableGrid;
class TableGridModel;
namespace menu {
class MenuLock;
}

namespace statements {

class StatementLogic;
class keszitPanel;

/// What the three statement screens share: a modeless window with a data session of its
/// own, the menu locked while it is open, one grid over the version's statement table
/// (level colours, computed rows that take no focus, amounts grouped with "."), the
/// recomputation whenever an amount cell is left, the print date and the report period,
/// and one way out: Kilépés, Esc and the window's close box all run the screen's exit check
/// and closing steps. The screens add their buttons, their check and their closing steps.
class StatementScreen : public kep1
{
    Q_OBJECT

public:
    ~StatementScreen() override;

    /// The tables opened and the grid built; a screen that is not is deleted unshown.
    bool opened() const { return m_opened; }
    Kind kind() const { return m_kind; }
    TableGrid* grid() const { return m_grid; }
    StatementLogic& logic() const { return *m_logic; }
    tbl::DataSession& data() { return m_session; }
    /// The print panel: preview, printer, PDF and spreadsheet of the statement.
    keszitPanel* printPanel() const { return m_print; }

protected:
    StatementScreen(const QString& name, QWidget* parent);

    /// Opens `bemutat`, `obradat` and the statement tables (in `mode`), then the client
    /// register; every failure has been shown when it returns false.
    bool openTables(const QStringList& statements, tbl::OpenMode mode);
    /// openTables, then the version that the register's `field` names (`kindOf`), which
    /// also names the window; an unknown version is refused with `failed`.
    std::optional<Kind> openVersion(const QStringList& statements, tbl::OpenMode mode,
                                    const QString& field,
                                    std::optional<Kind> (*kindOf)(const QString&),
                                    const QString& failed);
    /// The register row of the open client (after openTables).
    tbl::WorkArea& ceg();
    /// Builds the grid over `table` of the version `kind`, reads the report period and runs
    /// the full pass. `host` receives the grid (the screen's layout when null).
    void setUp(Kind kind, QBoxLayout* host = nullptr);
    /// The row of the import buttons, beside the print panel.
    QBoxLayout* buttonRow() const { return m_buttons; }
    /// The row below the imports that ends in the exit buttons (right-aligned).
    QBoxLayout* exitRow() const { return m_exits; }
    /// Shows the report period `m_kdat` - `m_vdat` (what a print heads its pages with).
    void showPeriod();
    QBoxLayout* mainLayout() const { return m_layout; }

    /// Esc: the way out of leave().
    bool previewKey(QKeyEvent* event) override;
    /// The close box (or any close from the window system): the way out of leave().
    void closeEvent(QCloseEvent* event) override;
    /// The one way out: the exit check, then the screen's closing steps, the menu lock
    /// released and the window closed. False when the check kept the screen open.
    bool leave();
    /// The exit check, then (once) the closing steps and the menu lock released; false when
    /// the check keeps the screen open.
    bool readyToLeave();
    /// What must hold before the screen closes; it has told the user when not. The amounts
    /// must fit their fields.
    virtual bool exitCheck();
    /// The screen's own steps when it closes (after its checks passed). What they store
    /// into another table than the statement's they name in `m_stored`.
    virtual void closing() {}

    QDate m_kdat = QDate::currentDate();
    QDate m_vdat = QDate::currentDate();
    int m_kellen = 1;
    bool m_opened = false;
    bool m_leaving = false; ///< the checks passed: the close goes through
    QStringList m_stored;   ///< tables besides the statement's that the closing stored into

private:
    void addPrintPanel();
    void amountLeft(int row, int column);
    void showTotalsBelow(const QModelIndex& current);
    std::optional<Column> amountColumn(int column) const;

    std::unique_ptr<menu::MenuLock> m_lock;
    tbl::DataSession m_session;
    Kind m_kind = Kind::BalanceA;
    std::unique_ptr<StatementLogic> m_logic;
    TableGridModel* m_model = nullptr;
    TableGrid* m_grid = nullptr;
    QBoxLayout* m_layout = nullptr;
    QBoxLayout* m_buttons = nullptr;
    QBoxLayout* m_exits = nullptr;
    QBoxLayout* m_bottom = nullptr;
    DateBox* m_nydat = nullptr;
    DateBox* m_periodFrom = nullptr;
    DateBox* m_periodTo = nullptr;
    keszitPanel* m_print = nullptr;
};

/// A button of a statement screen, under its object name.
FocusButton* screenButton(QWidget* parent, const QString& name, const QString& caption);

} // namespace statements
