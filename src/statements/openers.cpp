/*
 * Opens the balance sheet or income statement of the client's chosen version and reports whether
 * it is open. Both entry points share one routine and differ only in version field, alias, failure
 * text and table lookup.
 */
#include "statements/openers.h"

#include "platform/table/workarea.h"
#include "shell/menu.h"
#include "shell/routines.h"
#include "shell/state.h"
#include "shell/uzen.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

bool openStatement(const QString& versionField, const QString& alias, const QString& failed,
                   const std::function<std::optional<QString>(const QString&)>& tableOf)
{
    RunState& st = state();
    tbl::DataSession& s = session();
    // Stays empty when `ceg` is not open or not on a row; the lookup then decides whether there is
    // a table.
    QString version;
    if (s.isOpen(u"ceg"_s)) {
        tbl::WorkArea& ceg = s.area(u"ceg"_s);
        if (!ceg.eof() && !ceg.bof())
            version = ceg.text(versionField);
    }
    if (const std::optional<QString> table = tableOf(version)) {
        nyithiba([&] {
            statements::openByKod(
                s, s.openDatabase(clientDatabasePath(st.pkonyv), tbl::OpenMode::Shared), *table,
                alias);
        });
    }
    // Success is read from the session, so a version without a table and an opening that left no
    // area end in the same message. The result is also kept in the shared run state.
    st.pvissza = s.isOpen(alias);
    if (!st.pvissza)
        uzen1(failed);
    return st.pvissza;
}

} // namespace

bool nyitmerl()
{
    return openStatement(u"mmod16"_s, statements::kMerlegAlias, statements::kNyitmerlFailed,
                         statements::balanceSheetTable);
}

bool nyitered()
{
    return openStatement(u"emod16"_s, statements::kEredmAlias, statements::kNyiteredFailed,
                         statements::incomeStatementTable);
}
