#pragma once

// The small pieces the income-statement notes pages share: amount boxes, the F1 hint, and a
// plain list (no ledger cells) with the totals of its amount columns:
//
//     m_totals = ListTotals(list, u"fajta"_s, {{sums[0], u"osszeg"_s}, {sums[1], u"kozv"_s}});
//     void entered() override { m_totals.entered(); }   // one row when empty, the first row
//     void left() override { m_totals.left(); }         // the nameless rows go

#include "ledger/boundlist.h"
#include "platform/forms/tablegridmodel.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

class AmountBox;
class QWidget;

namespace chapters {
class PageList;
}

namespace income {

/// An amount box of `width` digits named `name`; read-only ones take no focus.
AmountBox* amountBox(QWidget* parent, const QString& name, int width, bool readOnly = false);
/// `box` as wide as the pages' boxes of `width` digits, grouped; returns it.
AmountBox* fitted(AmountBox* box, int width);
/// The hint "F1   -   Adatátvétel főkönyvi számlákról", hidden until a bindable box has the
/// focus.
QWidget* takeOverHint(QWidget* parent, const QString& text = {});

/// A list of `area` in key order whose rows are entries by the list's name field, and whose
/// new rows (Down on the last row, Enter in the last column) take the next key
/// (chapters::keyNewRows).
chapters::PageList* keyedList(tbl::WorkArea& area, const ledger::BoundList& list,
                              std::vector<GridColumn> columns, QWidget* parent);

class ListTotals
{
public:
    ListTotals() = default;
    /// `firstRows`: what an empty list gets when its page comes to the front (one blank row
    /// by default).
    ListTotals(chapters::PageList* list, QString keyField,
               std::vector<std::pair<AmountBox*, QString>> totals,
               std::function<void(tbl::WorkArea&)> firstRows = {});

    void entered();
    void left();
    void recount();

private:
    chapters::PageList* m_list = nullptr;
    QString m_key;
    std::vector<std::pair<AmountBox*, QString>> m_totals;
    std::function<void(tbl::WorkArea&)> m_firstRows;
};

} // namespace income
