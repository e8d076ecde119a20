#include "printing/printorder.h"

#include "platform/table/workarea.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace printing {

PrintOrder::PrintOrder(tbl::WorkArea& nyomsorol, const QString& mmod16, const QString& emod16,
                       int width)
    : m_width(width)
{
    const QString balance = mmod16.trimmed() == u"A"_s ? u"merla"_s : u"merlb"_s;
    const QString income = emod16.trimmed() == u"O"_s ? u"eredmo"_s : u"eredmf"_s;
    // Rows in table order: a later row with the same key sets the key again.
    const QString order = nyomsorol.order();
    nyomsorol.setOrder(QString());
    nyomsorol.scan([&](tbl::WorkArea& r) {
        const QString key = r.text(u"cskod"_s).trimmed();
        if (key.isEmpty())
            return true;
        const QString b = r.text(balance).trimmed();
        const QString i = r.text(income).trimmed();
        if (!b.isEmpty())
            m_keys[key] = b;
        if (!i.isEmpty())
            m_keys[key] = i;
        return true;
    });
    nyomsorol.setOrder(order);
}

QString PrintOrder::keyOf(const QString& cskod) const
{
    QString key = m_keys.value(cskod.left(5), cskod.left(2)).left(m_width);
    while (key.endsWith(u' '))
        key.chop(1);
    return key;
}

int printKeyWidth(const tbl::WorkArea& nyom)
{
    const tbl::FieldDef* field = nyom.def().field(u"sorrend"_s);
    return field ? field->width : 6;
}

void tolnyom(tbl::WorkArea& nyom, tbl::WorkArea& nyomsorol, const QString& mmod16,
             const QString& emod16)
{
    const PrintOrder keys(nyomsorol, mmod16, emod16, printKeyWidth(nyom));
    // A line's key follows the first five characters of its code: which of those have a line
    // whose key changes is one look of SQLite's over the lines, and most often none has.
    QSet<QString> changing;
    {
        tbl::Cursor stored = tbl::DataSession().select(
            nyom.database(), u"SELECT DISTINCT substr(cskod, 1, 5), sorrend FROM nyom"_s);
        for (stored.goTop(); !stored.eof(); stored.skip()) {
            const QString part = stored.value(0).toString();
            if (stored.value(1).toString() != keys.keyOf(part))
                changing.insert(part);
        }
    }
    if (!changing.isEmpty()) {
        // The key is part of the print order: set it in stored order, then restore the
        // order. The key compares as stored: cut to its width.
        const QString nyomOrder = nyom.order();
        nyom.setOrder(QString());
        nyom.replaceAll(
            u"sorrend"_s,
            [&](const tbl::WorkArea& line) -> tbl::Value {
                return keys.keyOf(line.text(u"cskod"_s));
            },
            [&](const tbl::WorkArea& line) {
                const QString cskod = line.text(u"cskod"_s);
                return changing.contains(cskod.left(5)) &&
                       line.text(u"sorrend"_s) != keys.keyOf(cskod);
            });
        nyom.setOrder(nyomOrder);
    }
    nyom.goTop();
}

} // namespace printing
