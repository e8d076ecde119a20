/*
 * Reads mmod16 from the register row only after cegnyit has succeeded, then passes it with the
 * container to balanceSheetAssetTotals, whose result is returned unchanged.
 */
#include "clients/konvertlogic.h"

#include "database/assettotals.h"
#include "platform/table/workarea.h"
#include "shell/routines.h"
#include "shell/state.h"

std::optional<AssetTotals> openClientAssetTotals(const std::shared_ptr<tbl::Database>& container)
{
    if (!cegnyit())
        return std::nullopt;
    const QString mmod16 = session().area(QStringLiteral("ceg")).text(QStringLiteral("mmod16"));
    return balanceSheetAssetTotals(container, mmod16);
}
