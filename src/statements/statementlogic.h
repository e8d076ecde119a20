#pragma once

#include "shell/floorguard.h"

// The questions and messages of the statement screens, in the order the screens ask them.

#include "statements/statementcore.h"

#include <QString>

namespace statements {

inline const QString kOverflowLine1 = QStringLiteral(
    "Ekkora értéket nem lehet felvinni, mert az összesítő sorokban túl nagy összeg lesz!");
inline const QString kOverflowLine2 =
    QStringLiteral("A táblázat minden adatának kisebbnek kell lennie 999.999.999 eFt-nál!");
inline const QString kTooLargeLine1 =
    QStringLiteral("A táblázatban túl nagy összegek szerepelnek!");
inline const QString kTooLargeLine2 =
    QStringLiteral("Javítsa a táblázatot úgy, hogy az összesítő sorokban se szerepeljen 999 999 "
                   "999 eFt-nál nagyobb érték (Jelölése: *********)!");
inline const QString kUnpaidCapital =
    QStringLiteral("A jegyzett, de még be nem fizetett tőke negatív előjelű legyen!");
inline const QString kUnbalanced =
    QStringLiteral("A   források összesen = eszközök összesen   feltétel nem teljesül!");

/// One open statement table with its amount array, as a screen works on it.
class StatementLogic
{
public:
    StatementLogic(Kind kind, tbl::WorkArea& table);

    const StatementDef& def() const { return m_sheet.def(); }
    StatementSheet& sheet() { return m_sheet; }
    tbl::WorkArea& table() { return m_table; }

    /// Loads the amount array and runs the full pass (warning of a positive unpaid capital
    /// once per column); the table ends on its first row.
    void opening();
    /// An amount cell of the table's current row was left: the column recomputation, then
    /// its messages. The overflow flag is left in state().pvissza.
    void cellLeft(Column c);
    /// The exit check; shows its message and returns false when an amount does not fit.
    bool tablaellenor();
    /// The balance sheet's exit button: the exit check, then the balance warning, where
    /// "Javítás" keeps the screen open. True when the screen may close.
    bool exitButton();

private:
    StatementSheet m_sheet;
    tbl::WorkArea& m_table;
};

} // namespace statements
