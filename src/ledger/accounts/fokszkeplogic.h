#pragma once

#include "shell/floorguard.h"

// What the account-table screen "Főkönyvi számlák" asks and tells, in the order it asks it,
// around the core of fokszkepcore.h and the imports of fokszimportlogic.h.

#include "ledger/accounts/fokszimportlogic.h"

#include <QString>

class QWidget;
namespace tbl {
class WorkArea;
}

namespace ledger {

class fokszkepLogic
{
public:
    /// Opens `foksz` exclusively in the run's data session, in account-number order (one
    /// blank row when it is empty), then the client register. False when either could not
    /// be opened; the reason has been shown.
    bool open();

    tbl::WorkArea& foksz() const;
    /// The register row of the open client (after open()).
    tbl::WorkArea& ceg() const;

    /// "Táblázat törlése": asks, then every row goes and one blank row stands for them.
    bool clear();
    /// "Adatok kézi módosítása": asks whether the table is to be edited by hand.
    bool askManualEdit();
    /// "Összegek osztása 1000-rel": asks, then divides every amount. False when the user
    /// said no, or when the table could not be written (then shown, every row as it was).
    bool divide();
    /// The bookkeeping take-over; after a replaced table the screen stays read-only and says
    /// how to edit it.
    bool fromBookkeeping(QWidget* parent);
    bool fromSpreadsheet(QWidget* parent, fokszimportLogic::SheetLayout layout);

    /// The register's code of the opening journal `nyn`.
    QString nyn() const;
    void setNyn(const QString& code);

    /// "Kilépés": rows without an account number go, the table is packed, every table closed.
    void close();
};

} // namespace ledger
