/*
 * Keeps the rows of editable lists in order, working directly on the caller's work area. Walking
 * the rows moves the record pointer the caller shares, so the functions that do so end at the top.
 * Text is trimmed before it is tested, so a field of spaces counts as blank. The next running
 * number comes from a query on the database instead.
 */
#include "chapters/frame/listrows.h"

#include "platform/table/database.h"
#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;

namespace chapters {

bool ensureOneRow(tbl::WorkArea& list)
{
    if (list.count() > 0)
        return false;
    list.appendBlank();
    return true;
}

int removeBlankRows(tbl::WorkArea& list, const QString& keyField)
{
    // The explicit list picks the overload that does the work; passing keyField itself would call
    // this function again.
    return removeBlankRows(list, QStringList{keyField});
}

bool hasNamedRow(tbl::WorkArea& list, const QString& keyField)
{
    const bool named = list.count([&](const tbl::WorkArea& a) {
        return !a.text(keyField).trimmed().isEmpty();
    }) > 0;
    list.goTop();
    return named;
}

QStringList namesOf(tbl::WorkArea& list, const QString& keyField)
{
    QStringList out;
    for (list.goTop(); !list.eof(); list.skip())
        if (const QString name = list.text(keyField).trimmed(); !name.isEmpty())
            out << name;
    list.goTop();
    return out;
}

bool holdsRows(tbl::WorkArea& list, const std::vector<tbl::Record>& rows)
{
    bool same = true;
    size_t i = 0;
    try {
        for (list.goTop(); same && !list.eof(); list.skip(), ++i) {
            same = i < rows.size();
            for (int f = 0; same && f < list.def().fields.size(); ++f) {
                const QString& name = list.def().fields.at(f).name;
                same = list.value(name).toString().trimmed() ==
                       rows[i].value(name).toString().trimmed();
            }
        }
    } catch (const tbl::Error&) {
        same = false;
    }
    list.goTop();
    // The loop stops early on a surplus list row, but not on surplus `rows`: two matching rows
    // against three leave i at 2, and 2 == 3 fails here.
    return same && i == rows.size();
}

int removeBlankRows(tbl::WorkArea& list, const QStringList& keyFields)
{
    // With no keyFields every row would count as blank and be deleted, so name at least one.
    const auto blank = [&](const tbl::WorkArea& a) {
        for (const QString& field : keyFields)
            if (!a.text(field).trimmed().isEmpty())
                return false;
        return true;
    };
    const int n = int(list.count(blank));
    if (n > 0)
        list.deleteAll(blank);
    list.goTop();
    return n;
}

std::optional<QString> nextNumber(tbl::Database& db, const QString& table, const QString& field,
                                  int digits)
{
    tbl::DataSession session;
    tbl::Cursor last =
        session.select(db, u"SELECT %1 FROM %2 ORDER BY _r DESC LIMIT 1"_s.arg(field, table));
    // The last row counts, not the highest number: "00007" followed by "00003" gives 4, returned
    // as "00004".
    const qint64 next =
        (last.count() > 0 ? last.value(0).toString().trimmed().toLongLong() : 0) + 1;
    qint64 limit = 1;
    for (int i = 0; i < digits; ++i)
        limit *= 10;
    // With 5 digits the limit is 100000, so "99999" is the last number given out.
    if (next >= limit)
        return std::nullopt;
    return u"%1"_s.arg(next, digits, 10, QLatin1Char('0'));
}

void setNet(tbl::WorkArea& row, const QString& target, const QString& plus, const QString& more,
            const QString& less)
{
    row.replace(target, row.number(plus) + row.number(more) - row.number(less));
}

std::function<void(tbl::WorkArea&)> netOf(QString target, QString plus, QString more, QString less)
{
    // Captured by value, because the returned function outlives the arguments.
    return [=](tbl::WorkArea& row) { setNet(row, target, plus, more, less); };
}

} // namespace chapters
