/*
 * Ties the clean-up of the lists to the closing of the screen and gives the pages the client's
 * statement data. `IncomeLogic` walks the lists that a concrete screen names, those bound to the
 * ledger first, and `IncomeFrame::saving()` has the nameless rows removed after the base class has
 * saved.
 */
#include "chapters/income/incomeframe.h"

#include "chapters/income/incomecore.h"
#include "platform/forms/buttons.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"

using namespace Qt::StringLiterals;

namespace income {

// A blank version gives a null character, which equals none of the version letters.
QChar IncomeLogic::version() const
{
    const QString v = area(u"ceg"_s).text(u"emod16"_s).trimmed();
    return v.isEmpty() ? QChar() : v.front();
}

std::optional<tbl::Decimal> IncomeLogic::line(const QString& kod) const
{
    return statementLine(area(u"eredm"_s), kod);
}

void IncomeLogic::dropBlankRows()
{
    for (const ledger::BoundList& list : boundLists())
        ledger::removeBlankRows(m_db, area(list.table), list);
    for (const auto& [table, key] : plainLists())
        cleanPlainList(area(table), key);
}

void IncomeLogic::cleanUp()
{
    nyithiba([&] {
        for (const ledger::BoundList& list : boundLists())
            cleanList(m_db, area(list.table), list);
        for (const auto& [table, key] : plainLists())
            cleanPlainList(area(table), key);
    });
}

IncomeFrame::IncomeFrame(ChapterDef def, std::unique_ptr<chapters::ScreenLogic> logic,
                         QWidget* parent)
    : ChapterScreen(std::move(def), std::move(logic), parent)
{
}

void IncomeFrame::saving()
{
    // Set before the base class saves, because `IncomeListPage::leavingCheck()` reads it and has
    // to stay silent if that step leaves the page.
    m_closingNow = true;
    ChapterScreen::saving();
    // No nameless row, and no heading over an empty list, reaches the chapter text.
    if (content(1))
        nyithiba([&] { incomeLogic().dropBlankRows(); });
}

} // namespace income
