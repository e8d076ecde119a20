/*
 * Maps register codes to statement table names, and opens and reads such tables through their kod
 * order. An unlisted code gives no name, which leaves the reaction to the caller.
 */
#include "database/openercore.h"

#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;

namespace statements {

std::optional<QString> balanceSheetTable(const QString& mmod16)
{
    // Surrounding blanks are ignored but case counts: " A" gives merlega, "a" gives nothing.
    const QString v = mmod16.trimmed();
    if (v == "A"_L1)
        return u"merlega"_s;
    if (v == "B"_L1)
        return u"merlegb"_s;
    if (v == "M"_L1)
        return u"merlegm"_s;
    return std::nullopt;
}

std::optional<QString> incomeStatementTable(const QString& emod16)
{
    const QString v = emod16.trimmed();
    if (v == "O"_L1)
        return u"eredmko"_s;
    if (v == "F"_L1)
        return u"eredmkf"_s;
    if (v == "M"_L1)
        return u"eredmkm"_s;
    return std::nullopt;
}

tbl::WorkArea& openByKod(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& db,
                         const QString& table, const QString& alias)
{
    tbl::WorkArea& w = session.use(db, table, alias, tbl::OpenMode::Shared);
    w.setOrder(u"kod"_s);
    w.goTop();
    return w;
}

tbl::Decimal lineAmount(tbl::WorkArea& statement, const QString& key)
{
    // The seek works on the current order, so kod is set on each call. A key without a row ends at
    // eof and yields zero.
    statement.setOrder(QStringLiteral("kod"));
    statement.seek(key);
    return statement.eof() ? tbl::Decimal() : statement.number(QStringLiteral("targyev"));
}

} // namespace statements
