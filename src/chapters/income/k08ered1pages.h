#pragma once

// The pages of `k08ered1` that are not itemised lists: foreign trade by EU partner (1) and by
// region (2), the stock change (4), the export subsidy (6), the subsidy programmes (7) and
// the sale of a business line with the related-company revenue (8). Controls are named by
// their field.

#include "chapters/income/incomewidgets.h"
#include "chapters/income/k08ered1.h"

#include <QList>
#include <optional>
#include <vector>

class AmountBox;
class QCheckBox;
class QGridLayout;
class QLabel;

namespace chapters {
class BoundListWidget;
class MemoEditor;
class PageList;
class Question;
} // namespace chapters
namespace ledger {
class LedgerCells;
}

namespace income {

using k08ered1Page = chapters::ScreenPage<k08ered1>;

/// Page 1: export and import by EU and non-EU partner, each amount bindable by its code.
class k08ered1TradePage : public k08ered1Page
{
    Q_OBJECT
public:
    explicit k08ered1TradePage(k08ered1& s);
    void refresh() override;

    chapters::Question* deviz = nullptr;
    QWidget* matrices = nullptr;
    AmountBox* amounts[8] =
        {}; ///< eudev, eukdev, euszdev, eukszdev, euimp, eukimp, euszimp, eukszimp
    AmountBox* totals[10] = {}; ///< termexp, szolgexp, euexp, eukexp, export, then import's

private:
    void recount();
};

/// Page 2: export and import by region, with the usual regions as check boxes.
class k08ered1RegionPage : public k08ered1Page
{
    Q_OBJECT
public:
    explicit k08ered1RegionPage(k08ered1& s);

    chapters::Question* exp = nullptr;
    QWidget* block = nullptr;
    QList<QCheckBox*> ticks;
    chapters::BoundListWidget* regionList = nullptr;
    chapters::PageList* list = nullptr;
    AmountBox* osszert = nullptr;
    AmountBox* osszert2 = nullptr;

private:
    void tick(int region, bool on);
};

/// Page 4: the stock change of own-produced inventories.
class k08ered1StockPage : public k08ered1Page
{
    Q_OBJECT
public:
    explicit k08ered1StockPage(k08ered1& s);
    void leavingCheck() override;
    void refresh() override;

    chapters::Question* stk = nullptr;
    QWidget* matrix = nullptr;
    AmountBox* cells[6] = {};   ///< btny, btv, ftny, ftv, ktny, ktv
    AmountBox* closing[3] = {}; ///< btz, ftz, ktz
    AmountBox* sums[3] = {};    ///< ony, ov, oz
    QLabel* lineLabel = nullptr;
    AmountBox* line = nullptr; ///< eredstk

private:
    void recount();
    std::optional<tbl::Decimal> m_line;
};

/// Page 6: the export subsidy, its three amounts bindable, and its kinds.
class k08ered1SubsidyPage : public k08ered1Page
{
    Q_OBJECT
public:
    explicit k08ered1SubsidyPage(k08ered1& s);
    void leavingCheck() override;

    chapters::Question* exporttam = nullptr;
    QWidget* block = nullptr;
    AmountBox* amounts[3] = {}; ///< expossz, expkolt, expel
    chapters::BoundListWidget* kinds = nullptr;
    chapters::PageList* list = nullptr;
    AmountBox* sums[3] = {}; ///< oossz, okozv, oelabe
};

/// Page 7: the subsidy programmes of the previous and the current year.
class k08ered1ProgrammePage : public k08ered1Page
{
    Q_OBJECT
public:
    explicit k08ered1ProgrammePage(k08ered1& s);

    chapters::Question* allpenz = nullptr;
    QWidget* block = nullptr;
    chapters::BoundListWidget* programmeList = nullptr;
    chapters::PageList* list = nullptr;
    ledger::LedgerCells* cells = nullptr;
    AmountBox* sums[6] = {}; ///< oeny, oeka, oef, otny, otka, otf
};

/// Page 8: the sale of a business line and the related-company revenue.
class k08ered1RelatedPage : public k08ered1Page
{
    Q_OBJECT
public:
    explicit k08ered1RelatedPage(k08ered1& s);
    void refresh() override;

    chapters::Question* uzlert = nullptr;
    QWidget* memoBlock = nullptr;
    chapters::MemoEditor* uzlertm = nullptr;
    chapters::Question* kapcs = nullptr;
    QWidget* matrix = nullptr;
    AmountBox* cells[6] = {};  ///< szam1 ... szam6
    AmountBox* totals[6] = {}; ///< szam13, szam14, szam15, szam16, szam17, szam20

private:
    void recount();
};

} // namespace income
