#include "database/assettotals.h"

#include "database/openercore.h"
#include "platform/table/workarea.h"

std::optional<AssetTotals> balanceSheetAssetTotals(const std::shared_ptr<tbl::Database>& container,
                                                   const QString& mmod16)
{
    // The balance-sheet opener's choice: a version it does not know is refused, not read
    // as some other version's rows.
    const std::optional<QString> found = statements::balanceSheetTable(mmod16);
    if (!found || !container->hasTable(*found))
        return std::nullopt;
    const QString& table = *found;

    // A selection reads through the migration's own handle without opening
    // the table, which the migration may hold exclusively.
    tbl::DataSession reader;
    tbl::Cursor rows = reader.select(
        *container,
        QStringLiteral("SELECT kod, elozo, targyev FROM %1 WHERE kod IN (?, ?, ?) ORDER BY kod")
            .arg(table),
        {tbl::Value("01"), tbl::Value("26"), tbl::Value("48")});
    AssetTotals t;
    for (rows.goTop(); !rows.eof(); rows.skip()) {
        const QString kod = rows.value(0).toString().trimmed();
        const tbl::Decimal elozo = rows.value(1).toDecimal();
        const tbl::Decimal targyev = rows.value(2).toDecimal();
        if (kod == QLatin1String("01")) {
            t.ea = elozo;
            t.ta = targyev;
        } else if (kod == QLatin1String("26")) {
            t.eb = elozo;
            t.tb = targyev;
        } else if (kod == QLatin1String("48")) {
            t.ec = elozo;
            t.tc = targyev;
        }
    }
    return t;
}
