#pragma once

#include "shell/floorguard.h"

// The imports of the account table `foksz` as the screen runs them: the
// questions, the file dialogs and the messages around the core that reads,
// checks and stores (ledger/fokszimportcore.h).

#include <QString>
#include <functional>

class QWidget;

namespace fokszimportLogic {

/// The two column layouts of `fokimp.xls`.
enum class SheetLayout
{
    F,  ///< "Importálás Excelből": closing amounts in E and F, the kind of account in G
    FR, ///< "Importálás Excelből DAD": closing amounts in I and J, every account postable
};

/// "Főkönyvi számlák egyenlegeinek átvétele a könyvelőprogramból": the accounts and
/// the opening journal of the open client's bookkeeping data folder (`atkonyv`), in the
/// layout and with the opening journal of the client's register row. Works on `foksz`
/// of the run's data session (the screen's table; opened exclusively for the run when
/// it is not open). Returns true when the table was replaced; the caller then shows
/// the table and its closing message. Every refusal and failure has shown its message
/// and left the table as it was. An account file read whole but without an account
/// empties the table only when the user says yes to the question that asks.
bool fromBookkeeping(QWidget* parent);

/// "Importálás Excelből" / "Importálás Excelből DAD": asks for the layout and for
/// `fokimp.xls`, reads its first worksheet and replaces the table, then says so.
/// Returns true when the table was replaced; otherwise the table is as it was and
/// the reason has been shown. A sheet without an account row empties the table only
/// when the user says yes to the question that asks.
bool fromSpreadsheet(QWidget* parent, SheetLayout layout = SheetLayout::F);

/// The spreadsheet import with its two questions replaceable (tests answer them).
class SheetImport
{
public:
    SheetImport(QWidget* parent, SheetLayout layout);

    /// The layout dialog `import` ("F" or "FR"): false means "Kilépés importálás nélkül".
    std::function<bool(SheetLayout)> askLayout;
    /// The file-open dialog: the chosen path, "" when none was chosen.
    std::function<QString()> askFile;

    bool run();

private:
    QWidget* m_parent;
    SheetLayout m_layout;
};

} // namespace fokszimportLogic
