/*
 * Validates single account fields and changes rows of an account table the caller has already
 * opened, without asking or showing anything. The two checks take plain strings, while the other
 * functions work on the passed area and its current row.
 */
#include "ledger/accounts/fokszkepcore.h"

#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace ledger {

namespace {

const QString kAmounts[] = {u"nytart"_s, u"nykov"_s, u"itart"_s, u"ikov"_s};

} // namespace

bool validKonyvel(const QString& value)
{
    const QString v = value.trimmed();
    return v == u"1" || v == u"2";
}

bool validAccountNumber(const QString& value)
{
    // An empty or all-blank text passes because no character is left to fail, but "12 3" fails on
    // its inner blank.
    const QString v = value.trimmed();
    if (v.size() > 8)
        return false;
    for (QChar c : v)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool markPostable(tbl::WorkArea& foksz)
{
    if (foksz.eof() || foksz.bof() || foksz.deleted())
        return false;
    if (foksz.text(u"fokszam"_s).trimmed().isEmpty() || !foksz.text(u"konyvel"_s).isEmpty())
        return false;
    foksz.replace(u"konyvel"_s, u"1"_s);
    return true;
}

void divideByThousand(tbl::WorkArea& foksz)
{
    // The scan moves the row pointer, so the row is remembered first; 0 means there was no current
    // row to return to.
    const qint64 at = foksz.eof() || foksz.bof() ? 0 : foksz.recno();
    tbl::Transaction tx(foksz.database());
    foksz.scan([](tbl::WorkArea& f) {
        tbl::Fields values;
        // An amount of 1499 becomes 1. The division is not marked anywhere, so a second run
        // divides again.
        for (const QString& field : kAmounts)
            values.push_back({field, (f.number(field) / Decimal(1000)).rounded(0)});
        f.replace(values);
        return true;
    });
    tx.commit();
    if (at > 0)
        foksz.goTo(at);
    else
        foksz.goTop();
}

void clearAccounts(tbl::WorkArea& foksz)
{
    foksz.zap();
    foksz.appendBlank();
}

void ensureRow(tbl::WorkArea& foksz)
{
    foksz.goTop();
    if (foksz.eof())
        foksz.appendBlank();
    foksz.goTop();
}

void removeBlankAccounts(tbl::WorkArea& foksz)
{
    foksz.deleteAll(
        [](const tbl::WorkArea& f) { return f.text(u"fokszam"_s).trimmed().isEmpty(); });
    foksz.pack();
}

} // namespace ledger
