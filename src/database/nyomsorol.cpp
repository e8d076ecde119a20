/*
 * Fills two tables with default rows read from data resources: a print order, taken as read, and
 * standard sentences, adjusted to a business year. Both fills prepare their rows in memory first
 * and then replace the table's content through one shared helper. The wordings for years before
 * 2013 sit in a single function, which the row builder, the yes/no query and the in-place update
 * all ask, so the three agree on which codes vary.
 */
#include "database/nyomsorol.h"

#include "database/schema.h"
#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;

namespace {

const tbl::TableDef& mszovDef()
{
    const tbl::TableDef* def = clientSchema().find(u"mszov"_s);
    if (!def)
        throw tbl::Error(tbl::Error::Kind::NotFound, u"no table mszov in the schema"_s);
    return *def;
}

// Overwrites the first cell whose name matches without regard to case. A row that lacks the field
// gets it appended, so callers need not check for it.
void setCell(tbl::Fields& row, const QString& field, const QString& text)
{
    for (auto& [name, value] : row) {
        if (name.compare(field, Qt::CaseInsensitive) == 0) {
            value = text;
            return;
        }
    }
    row.emplace_back(field, text);
}

QString cellText(const tbl::Fields& row, const QString& field)
{
    for (const auto& [name, value] : row)
        if (name.compare(field, Qt::CaseInsensitive) == 0)
            return value.toString();
    return {};
}

/// Until 2012 the act ruled the repeated publication and the error that
/// distorts the true and fair view; from 2013 the two texts are empty.
QString before2013(const QString& code)
{
    if (code == u"0019")
        return u"Ismételt közzététel alkalmazása:\n"
               "Ha a társaság az előző üzleti év(ek)re vonatkozóan jelentős összegű, a megbízható "
               "és valós képet lényegesen befolyásoló hibát tár fel, a hibával érintett üzleti "
               "év(ek) beszámolóját a feltárt hibák hatásával módosított adatokkal, a tárgyévi "
               "beszámolóval együtt ismételten közzéteszi."_s;
    if (code == u"0020")
        return u"Megbízható és valós képet lényegesen befolyásoló hiba értelmezése:\n"
               "A feltárt hiba akkor befolyásolja lényegesen a megbízható és valós képet, ha a "
               "hibák és hibahatások együttes összege a hiba feltárásának évét megelőző üzleti év "
               "mérlegében kimutatott saját tőke értékét legalább 20%-kal változtatja (növeli vagy "
               "csökkenti)."_s;
    // Empty means that the code has no separate wording before 2013; callers test for this instead
    // of keeping their own list of codes.
    return {};
}

QList<tbl::Fields> yearRows(const tbl::TableDef& def, int year, const QString& resource)
{
    QList<tbl::Fields> rows = readRows(resource, def);
    for (tbl::Fields& row : rows) {
        const QString code = cellText(row, u"standkod"_s).trimmed();
        // The blank for 0005 applies in every year, so it is tested ahead of the year. With year
        // 2012 a row 0019 gets the old avalt; with 2013 it keeps the file's.
        if (code == u"0005") {
            setCell(row, u"bvalt"_s, u" "_s); // nothing reads it; kept as the form had it
        } else if (year < kMszovSameFrom) {
            if (const QString old = before2013(code); !old.isEmpty())
                setCell(row, u"avalt"_s, old);
        }
    }
    return rows;
}

void refill(tbl::WorkArea& area, const QList<tbl::Fields>& rows)
{
    // Emptying and refilling are committed together, after the rows have been read.
    tbl::Transaction tx(area.database());
    area.zap();
    for (const tbl::Fields& row : rows)
        area.append(row);
    tx.commit();
}

} // namespace

void tolnysor(tbl::WorkArea& nyomsorol, const QString& resource)
{
    refill(nyomsorol, readRows(resource, nyomsorol.def()));
}

QList<tbl::Fields> mszovRows(int year, const QString& resource)
{
    return yearRows(mszovDef(), year, resource);
}

void tolmszov(tbl::WorkArea& mszov, int year, const QString& resource)
{
    refill(mszov, yearRows(mszov.def(), year, resource));
}

bool sentenceFollowsTheYear(const QString& code)
{
    return !before2013(code).isEmpty();
}

void tolmszovYear(tbl::WorkArea& mszov, int year)
{
    if (year >= kMszovSameFrom)
        return;
    // The second function selects the rows. Without it, all other codes would have avalt
    // overwritten by the empty text before2013() returns for them.
    mszov.replaceAll(
        u"avalt"_s,
        [](const tbl::WorkArea& a) {
            return tbl::Value(before2013(a.text(u"standkod"_s).trimmed()));
        },
        [](const tbl::WorkArea& a) {
            return sentenceFollowsTheYear(a.text(u"standkod"_s).trimmed());
        });
}
