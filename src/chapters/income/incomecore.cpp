/*
 * Supplies the statement line, the warning texts and the list clean-ups behind the income screens.
 * `IncomeListPage` compares a total with the statement line and words a difference with the two
 * line builders, while `IncomeLogic` runs the clean-ups over its lists.
 */
#include "chapters/income/incomecore.h"

#include "chapters/frame/listrows.h"
#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;
using tbl::Decimal;
using tbl::WorkArea;

namespace income {

std::optional<Decimal> statementLine(WorkArea& eredm, const QString& kod)
{
    if (!eredm.seek(kod))
        return std::nullopt;
    return eredm.number(u"targyev"_s);
}

QString plainAmount(Decimal amount)
{
    return QString::number(amount.toInt64());
}

QString mismatchLine(Decimal first, Decimal second)
{
    return u"az eredménykimutatás megfelelő sorának értékével ( "_s + plainAmount(first) +
           u" <> "_s + plainAmount(second) + u" ) !"_s;
}

// `line` is appended after the placeholders are filled, so a percent sign in it stays as written.
QString namedCheckLine(const QString& list, int page, const QString& line)
{
    QString rest = line;
    if (!rest.isEmpty())
        rest[0] = rest[0].toLower();
    return u"%1 (%2. oldal): "_s.arg(list).arg(page) + rest;
}

void cleanList(const std::shared_ptr<tbl::Database>& db, WorkArea& area,
               const ledger::BoundList& list)
{
    ledger::closeList(db, area, list);
    area.pack();
    area.goTop();
}

void cleanPlainList(WorkArea& area, const QString& nameField)
{
    chapters::removeBlankRows(area, nameField);
    area.pack();
    area.goTop();
}

} // namespace income
