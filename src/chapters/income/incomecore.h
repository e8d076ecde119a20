#pragma once

// What the two income-statement notes screens share without widgets: the statement line a
// page compares its total with, the warning's second line, and the itemised lists (a name
// and an amount per row, the amount bindable to ledger accounts) with their clean-up.
//
//     const std::optional<Decimal> line = statementLine(area(u"eredm"_s), u"030"_s);
//     if (line && *line != total)
//         uzen2(member.checkLine, mismatchLine(*line, total));

#include "ledger/boundlist.h"
#include "platform/table/decimal.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace tbl {
class Database;
class WorkArea;
} // namespace tbl

namespace income {

/// The current-year amount of income-statement line `kod`; none when the client's layout has
/// no such line.
std::optional<tbl::Decimal> statementLine(tbl::WorkArea& eredm, const QString& kod);

/// A whole amount as the warnings write it: no grouping, a minus sign when negative.
QString plainAmount(tbl::Decimal amount);
/// The second line of a total that differs from its statement line, on every page of both
/// screens: "az eredménykimutatás megfelelő sorának értékével ( first <> second ) !", the
/// amounts whole, without grouping ("48000"), a minus sign when negative.
QString mismatchLine(tbl::Decimal first, tbl::Decimal second);
/// The first line of a check that names its list: "<list> (<page>. oldal): " and `line` from
/// a small letter.
QString namedCheckLine(const QString& list, int page, const QString& line);

/// The closing clean-up of an itemised list: nameless rows go with their rules, the table is
/// packed, and the rules of rows that no longer exist are dropped.
void cleanList(const std::shared_ptr<tbl::Database>& db, tbl::WorkArea& area,
               const ledger::BoundList& list);
/// The same for a list without ledger cells (`export`, `exptam`, `civilsz`, `tamod`): the
/// rows whose `nameField` is blank go and the table is packed.
void cleanPlainList(tbl::WorkArea& area, const QString& nameField);

} // namespace income
