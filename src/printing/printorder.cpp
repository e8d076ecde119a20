#include "printing/printorder.h"

#include "platform/table/workarea.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace printing {

void tolnyom(tbl::WorkArea& nyom, tbl::WorkArea& nyomsorol, const QString& mmod16,
             const QString& emod16)
{
    const QString balance = mmod16.trimmed() == u"A"_s ? u"merla"_s : u"merlb"_s;
    const QString income = emod16.trimmed() == u"O"_s ? u"eredmo"_s : u"eredmf"_s;

    // Rows in table order: a later row with the same key sets the key again.
    QHash<QString, QString> keys;
    const QString order = nyomsorol.order();
    nyomsorol.setOrder(QString());
    nyomsorol.scan([&](tbl::WorkArea& r) {
        const QString key = r.text(u"cskod"_s).trimmed();
        if (key.isEmpty())
            return true;
        const QString b = r.text(balance).trimmed();
        const QString i = r.text(income).trimmed();
        if (!b.isEmpty())
            keys[key] = b;
        if (!i.isEmpty())
            keys[key] = i;
        return true;
    });
    nyomsorol.setOrder(order);

    // Only the lines whose key changes are written (at a print after another only the lines
    // of the chapters regenerated since). The key compares as stored: cut to its width.
    const tbl::FieldDef* field = nyom.def().field(u"sorrend"_s);
    const int width = field ? field->width : 6;
    const auto keyOf = [&](const tbl::WorkArea& line) {
        const QString cskod = line.text(u"cskod"_s);
        QString key = keys.value(cskod.left(5), cskod.left(2)).left(width);
        while (key.endsWith(u' '))
            key.chop(1);
        return key;
    };
    // The key is part of the print order: set it in stored order, then restore the order.
    const QString nyomOrder = nyom.order();
    nyom.setOrder(QString());
    nyom.replaceAll(
        u"sorrend"_s, [&](const tbl::WorkArea& line) -> tbl::Value { return keyOf(line); },
        [&](const tbl::WorkArea& line) { return line.text(u"sorrend"_s) != keyOf(line); });
    nyom.setOrder(nyomOrder);
    nyom.goTop();
}

} // namespace printing
