/*
 * Holds the rules common to the customers' and suppliers' foreign invoice lists, without widgets
 * or questions. foreignList() supplies the names and captions in which the two differ, and the
 * balance takes the side as a parameter. The remaining functions check directions and rows, pick
 * the order tag and prepare sorted rows for the per-partner print. None of them changes the list
 * it is given.
 */
#include "ledger/invoices/atvevkulcore.h"

#include "platform/report/layout.h"
#include "platform/table/workarea.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using tbl::Decimal;

namespace ledger {

// Both records are built once and live until the program ends, so callers may keep the reference.
// The values are matched by position: a new field in ForeignList needs its value at the same place
// in both.
const ForeignList& foreignList(ForeignSide side)
{
    static const ForeignList customers{ForeignSide::Customers,
                                       u"atvevkul"_s,
                                       u"vevkul"_s,
                                       u"kvoet"_s,
                                       u"Devizás kimenő számlák"_s,
                                       u"Devizás  vevők"_s,
                                       u"Külföldi vevő"_s,
                                       u"FT_végössz"_s,
                                       u"FT_telj."_s,
                                       u"Vevőnként összesítve"_s,
                                       u"Vevők szerint rendezve"_s,
                                       u"99,999,999,999"_s,
                                       u"dvevo.xls"_s,
                                       u"DV"_s,
                                       u"vvkul"_s};
    static const ForeignList suppliers{ForeignSide::Suppliers,
                                       u"atszakul"_s,
                                       u"szallkul"_s,
                                       u"kszoet"_s,
                                       u"Külföldi bejövő számlák"_s,
                                       u"Devizás  szállítók"_s,
                                       u"Külföldi szállító"_s,
                                       u"Ft_végössz"_s,
                                       u"Ft_telj."_s,
                                       u"Szállítónként összesítve"_s,
                                       u"Szállítók szerint rendezve"_s,
                                       u"9,999,999,999"_s,
                                       u"dszall.xls"_s,
                                       u"DS"_s,
                                       u"szszkul"_s};
    return side == ForeignSide::Customers ? customers : suppliers;
}

// Case and surrounding blanks do not matter: " e " passes, "XE" does not. The value itself is not
// altered.
bool validDirection(const QString& value)
{
    const QString v = value.trimmed().toUpper();
    return v.isEmpty() || v == u"X" || v == u"I" || v == u"E";
}

// With 1000 gross, 900 paid and a gain of 50, customers come to 150 and suppliers to 50.
Decimal foreignBalance(ForeignSide side, const Decimal& brut, const Decimal& telj,
                       const Decimal& arf)
{
    return side == ForeignSide::Customers ? brut - telj + arf : brut - telj - arf;
}

ForeignTotals foreignTotals(tbl::WorkArea& list, ForeignSide side)
{
    ForeignTotals t;
    t.brut = list.sum(u"vegoft"_s);
    t.telj = list.sum(u"fizft"_s);
    t.arf = list.sum(u"arfnyer"_s);
    // Derived from the three sums, so the balance shown always agrees with the totals beside it.
    t.egy = foreignBalance(side, t.brut, t.telj, t.arf);
    return t;
}

QString foreignOrder(int sort, bool grouped)
{
    switch (sort) {
    case SortByInvoice:
        return grouped ? u"irany"_s : u"szamla"_s;
    case SortByPartner:
        return grouped ? u"irvsznev"_s : u"vsznev"_s;
    // Option 2 and any unknown number end up in fulfilment order.
    default:
        return grouped ? u"irtelj"_s : u"teljdat"_s;
    }
}

// Fields holding only blanks count as empty. The direction is required here although
// validDirection() takes a blank one, so a row without it stays valid but lets no new row follow.
bool completeForeignRow(const std::function<QString(const QString&)>& text,
                        const std::function<QDate(const QString&)>& date)
{
    for (const QString& f : {u"szamla"_s, u"irany"_s, u"penznem"_s})
        if (text(f).trimmed().isEmpty())
            return false;
    for (const QString& f : {u"kibdat"_s, u"teljdat"_s, u"esedat"_s})
        if (date(f).isNull())
            return false;
    return true;
}

// Works on a copy of the rows, so the order the grid shows is untouched.
tbl::Cursor foreignPartnerRows(tbl::WorkArea& list, bool grouped)
{
    tbl::Cursor all = rpt::rowsOf(list);
    const int irany = int(all.columns().indexOf(u"irany"_s));
    const int vsznev = int(all.columns().indexOf(u"vsznev"_s));
    const int penznem = int(all.columns().indexOf(u"penznem"_s));
    std::vector<std::vector<tbl::Value>> rows;
    for (all.goTop(); !all.eof(); all.skip()) {
        std::vector<tbl::Value> row;
        for (int c = 0; c < all.columns().size(); ++c)
            row.push_back(all.value(c));
        rows.push_back(std::move(row));
    }
    // The first differing key decides: direction if grouped, then partner, then currency, so a
    // partner's EUR rows come together before its USD rows. The sort is stable, so rows equal in
    // all of these keep the order the list had.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const auto key = [&](const std::vector<tbl::Value>& v, int c) {
            return v[size_t(c)].toString();
        };
        if (grouped && key(a, irany) != key(b, irany))
            return key(a, irany) < key(b, irany);
        if (key(a, vsznev) != key(b, vsznev))
            return key(a, vsznev) < key(b, vsznev);
        return key(a, penznem) < key(b, penznem);
    });
    return tbl::Cursor(all.columns(), std::move(rows));
}

} // namespace ledger
