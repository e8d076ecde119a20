#pragma once

#include "shell/floorguard.h"

// What the foreign-currency invoice screens ask and tell, and the tables they keep open,
// around the core of atvevkulcore.h and the layouts of vszkbsz.h.

#include "ledger/invoices/atvevkulcore.h"
#include "ledger/invoices/invoicetakeover.h"
#include "platform/report/document.h"

#include <QDate>
#include <QStringList>
#include <functional>

namespace tbl {
class WorkArea;
}

namespace ledger {

class atvevkulLogic
{
public:
    explicit atvevkulLogic(ForeignSide side);

    const ForeignList& list() const { return m_list; }

    /// Opens the list exclusively (one blank row when it is empty), `bemutat` and `merlk`,
    /// then the client register. False when any of them could not be opened; the reason has
    /// been shown and nothing stays open.
    bool open();

    tbl::WorkArea& invoices() const;

    /// The cut-off option of this list in `merlk` (1 or 2).
    int cutOff() const;
    void setCutOff(int option);
    /// The balance-sheet preparation date `bemutat.merldat`.
    QDate merldat() const;
    void setMerldat(const QDate& date);

    ForeignTotals totals() const;

    /// Before print and preview: while the settings-changed marker is set, asks whether to go
    /// on with a list that does not follow the chosen option.
    bool goOnUntaken(bool settingsChanged);
    /// Print ("Nyomtat") or preview ("Nyom.kép") of the list in its present order, or of the
    /// per-partner totals. False when the printer choice was cancelled.
    bool print(bool preview, bool perPartner, bool grouped);

    /// How a finished document is shown and printed (tests write it to a file instead).
    std::function<void(const rpt::Document&)> showPreview;
    std::function<bool(const rpt::Document&)> printOnPrinter;

    /// "Importálás Excelből": asks for the layout and the list's spreadsheet (dvevo.xls,
    /// dszall.xls), reads and checks every row, then replaces the list in one go. True when
    /// the list was replaced (importDone() then tells it, once the screen shows the new
    /// list); otherwise the list is as it was and the reason has been shown.
    bool fromSpreadsheet();
    void importDone();
    /// The layout dialog `import` with the list's code: 1 to go on, 2 to stop.
    std::function<int(const QString& code)> askLayout;
    /// The file-open dialog: the chosen path, "" when none was chosen.
    std::function<QString()> askFile;

    /// "Átvétel a könyvelőprogramból": replaces the list by the invoices of the bookkeeping
    /// program's files still open at the cut-off; with the 31 December cut-off missing
    /// next-year files are told and the business year's revaluation is taken.
    TakeOver fromBookkeeping();

    /// The screen closes: unless it reopens after a take-over, rows without a partner name
    /// go; every table is closed. Then the chapters printed from what the screen stored get
    /// their text again: from the list (not yet when the screen reopens on a new list: its
    /// own closing follows) and from the option and the date it changed.
    void close(bool reopening = false);

private:
    const ForeignList& m_list;
    QStringList m_stored; ///< the tables stored into since the opening
};

} // namespace ledger
