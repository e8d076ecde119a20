#pragma once

// The imports of the account table `foksz` as the screen runs them: the
// questions, the file dialogs and the messages around the core that reads,
// checks and stores.

class QWidget;

namespace fokszimportLogic {

/// The two column layouts of `fokimp.xls`.
enum class SheetLayout
{
    F,  ///< "Importálás Excelből": closing amounts in E and F, the kind of account in G
    FR, ///< "Importálás Excelből DAD": closing amounts in I and J, every account postable
};

/// "Főkönyvi számlák egyenlegeinek átvétele a könyvelőprogramból": the accounts and
/// the opening journal of the open client's bookkeeping data folder. Expects
/// `foksz` to be open in the run's data session (the screen's table). Returns
/// true when the table was replaced; every refusal and failure has shown its
/// message and left the table as it was.
bool fromBookkeeping(QWidget* parent);

/// "Importálás Excelből" / "Importálás Excelből DAD": asks for the layout and for
/// `fokimp.xls`, then reads its first worksheet. Returns true when the table was
/// replaced; otherwise the table is as it was and the reason has been shown.
bool fromSpreadsheet(QWidget* parent, SheetLayout layout = SheetLayout::F);

} // namespace fokszimportLogic
