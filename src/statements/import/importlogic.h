#pragma once

#include "shell/floorguard.h"

// The statement imports as the screens run them: the questions, the file choice and the
// messages around the cores that read and check the whole input before the statement is
// replaced in one transaction.

#include "statements/statementcore.h"

#include <QDate>
#include <QString>
#include <functional>

namespace tbl {
class WorkArea;
}

namespace statements {

class StatementLogic;
struct ImportPlan;

/// The second line of the mismatch messages: where to ask for the matching build.
QString mismatchAdvice();

/// What an import needs of its screen.
struct ImportScreen
{
    StatementLogic& logic;
    tbl::WorkArea& obradat;
    int ktip = 1; ///< the register's `ktip`: the layout of the bookkeeping program's files
    /// The micro balance sheet takes its report period from the answers.
    std::function<void(QDate, QDate)> setPeriod;
    /// The questions page shows the answers again.
    std::function<void()> answersTaken;
    /// The grid shows the table again.
    std::function<void()> redraw;
};

/// The imports of one statement screen.
class ImportLogic
{
public:
    explicit ImportLogic(ImportScreen screen);

    /// "... átvétele a könyvelő programból": the statement of the screen's version (and,
    /// for the micro balance sheet, the micro-entity answers) from the bookkeeping
    /// program's data folder of the client. True when the statement was replaced.
    bool fromBookkeeping();

    /// "Importálás OBR vagy XML fájlból": the statement values of an earlier filing file
    /// (a ".obr" archive or its `BalanceForm.xml`). True when the statement was replaced.
    bool fromFilingFile();

    /// "Importálás Excelből": the statement from its spreadsheet of fixed name and layout,
    /// the identification mode asked first. True when the statement was replaced.
    bool fromSpreadsheet();

    /// The success box of a completed take-over (the platform's message box).
    std::function<void()> showSuccess;
    /// The file-open question: title, the extensions offered, the prompt of the type list;
    /// the chosen path or "".
    std::function<QString(const QString& title, const QStringList& extensions,
                          const QString& prompt)>
        askFile;
    /// The layout dialog of the statement spreadsheets: statement kind, version; the mode
    /// (1..3) or 5.
    std::function<int(const QString& mod, const QString& tipus)> askMode;

private:
    /// Replaces the statement by the plan (and `alsoInside`) in one transaction and
    /// redraws; false when it was left as it was (the reason shown).
    bool store(const ImportPlan& plan, const std::function<void()>& alsoInside = {});

    ImportScreen m_screen;
};

} // namespace statements
