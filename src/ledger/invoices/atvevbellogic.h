#pragma once

#include "shell/floorguard.h"

// What the domestic unpaid-invoice screens ask and tell around the core of atvevbelcore.h:
// the tables they open, the options they keep in `merlk` and `bemutat`, print and preview.

#include "ledger/invoices/atvevbelcore.h"
#include "ledger/invoices/invoicetakeover.h"
#include "platform/report/document.h"

#include <QDate>
#include <QStringList>
#include <functional>

class QWidget;
namespace tbl {
class WorkArea;
}

namespace ledger {

class atvevbelLogic
{
public:
    explicit atvevbelLogic(InvoiceSide side, QWidget* parent = nullptr);

    const DomesticList& kind() const { return m_kind; }

    /// Opens the list exclusively (one blank row when it is empty) in fulfilment-date order,
    /// the chapter records `merlk` and `bemutat`, then the client register. False when one
    /// could not be opened; the reason has been shown and nothing stays open.
    bool open();

    tbl::WorkArea& list() const;

    /// An option of the list (`merlk`), 1 or 2.
    int cutOff() const;
    int overdue() const;
    void setCutOff(int option);
    void setOverdue(int option);
    /// The balance-sheet preparation date `bemutat.merldat`.
    QDate merldat() const;
    void setMerldat(const QDate& date);

    InvoiceTotals totals() const { return invoiceTotals(list()); }
    /// Shows the list in `order` (the grid reloads).
    void setOrder(InvoiceOrder order);

    /// "Nyomtat" / "Nyom.kép": asks first while the options changed since the last take-over
    /// (`unsynced`); orders the list for the layout (per partner with `perPartner`, else by
    /// `order`, stored order counting as fulfilment order) and shows or prints it. The order
    /// stays on the list. False when the user stopped or the printer choice was cancelled.
    bool output(bool onPrinter, bool unsynced, bool perPartner, InvoiceOrder order);
    /// The pages of the list as output() renders them, in the list's present order.
    rpt::Document document(bool perPartner);

    /// "Átvétel a könyvelőprogramból": replaces the list by the invoices of the bookkeeping
    /// program's files (the client's layout, read in place) still open at the cut-off set by
    /// the options; an invoice whose partner is missing from the partner file is kept under
    /// its code, with a warning.
    TakeOver fromBookkeeping();

    /// "Importálás Excelből": asks for the layout and the list's spreadsheet (bvevo.xls,
    /// bszall.xls), reads and checks every row, then replaces the list in one go and says so.
    /// Returns true when the list was replaced; otherwise it is as it was and the reason has
    /// been shown.
    bool fromSpreadsheet();

    /// The screen closes. Unless it reopens after a take-over, rows without a partner name go;
    /// leftover copies of bookkeeping files are deleted; every table is closed. Then the
    /// chapters printed from what the screen stored get their text again: from the list
    /// (not yet when the screen reopens on a new list: its own closing follows) and from the
    /// options and the date it changed.
    void close(bool reopening);

    /// The layout dialog `import` with the list's code: 1 to go on, 2 "Kilépés importálás
    /// nélkül".
    std::function<int(const QString& code)> askLayout;
    /// The file-open dialog: the chosen path, "" when none was chosen.
    std::function<QString()> askFile;
    std::function<void(const rpt::Document&)> showPreview;
    std::function<bool(const rpt::Document&)> printOnPrinter;

private:
    int option(const QString& field) const;
    void setOption(const QString& field, int option);

    DomesticList m_kind;
    QWidget* m_parent;
    QStringList m_stored; ///< the tables stored into since the opening
};

} // namespace ledger
