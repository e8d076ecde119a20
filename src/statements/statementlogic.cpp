/*
 * Connects one open table and its amount array to the user's messages: the sheet computes, and the
 * outcomes decide which message appears. Call opening() before cellLeft(), because subtotals
 * recomputed from an unfilled array would count the other rows as 0.
 */
#include "statements/statementlogic.h"

#include "platform/table/workarea.h"
#include "shell/state.h"
#include "shell/uzen.h"

namespace statements {

StatementLogic::StatementLogic(Kind kind, tbl::WorkArea& table)
    : m_sheet(statementDef(kind)), m_table(table)
{
}

void StatementLogic::opening()
{
    m_sheet.load(m_table);
    const PassOutcome out = m_sheet.fullPass(m_table);
    for (int i = 0; i < out.unpaidCapitalWarnings; ++i)
        uzen1(kUnpaidCapital);
}

void StatementLogic::cellLeft(Column c)
{
    const ColumnOutcome out = m_sheet.recompute(m_table, c);
    state().pvissza = out.overflow;
    if (out.unpaidCapitalWarning)
        uzen1(kUnpaidCapital);
    if (out.overflowMessage)
        uzen2(kOverflowLine1, kOverflowLine2);
}

bool StatementLogic::tablaellenor()
{
    if (!firstOversized(def(), m_table))
        return true;
    uzen2(kTooLargeLine1, kTooLargeLine2);
    return false;
}

bool StatementLogic::exitButton()
{
    if (!tablaellenor())
        return false;
    // Cleared first so that an earlier answer cannot keep the screen open; only the message below
    // can.
    state().vissza = false;
    if (!balanced(def(), m_table))
        uzeno(kUnbalanced);
    return !state().vissza;
}

} // namespace statements
