/*
 * Turns a version code into the table of its statement and opens such a table ready for reading in
 * row-code order. A code without a known kind gives no table, which callers must check before
 * opening.
 */
#include "statements/openercore.h"

#include "platform/table/workarea.h"
#include "statements/statementcore.h"

using namespace Qt::StringLiterals;

namespace statements {

std::optional<QString> balanceSheetTable(const QString& mmod16)
{
    if (const std::optional<Kind> k = balanceSheetKind(mmod16))
        return statementDef(*k).table;
    return std::nullopt;
}

std::optional<QString> incomeStatementTable(const QString& emod16)
{
    if (const std::optional<Kind> k = incomeStatementKind(emod16))
        return statementDef(*k).table;
    return std::nullopt;
}

tbl::WorkArea& openByKod(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                         const QString& table, const QString& alias)
{
    tbl::WorkArea& w = session.use(db, table, alias, tbl::OpenMode::Shared);
    w.setOrder(u"kod"_s);
    // Goes to the top after the order is set, so the caller starts at the first row by `kod`.
    w.goTop();
    return w;
}

} // namespace statements
