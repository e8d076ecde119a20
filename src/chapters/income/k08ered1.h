#pragma once

#include "chapters/frame/chapterscreen.h"
#include "chapters/income/incomeframe.h"
#include "chapters/income/k08ered1logic.h"

namespace income {

class IncomeListPage;

/// The first income-statement notes screen, "Eredménykimutatáshoz kapcsolódó kiegészítések
/// - 1. képernyő": fifteen pages on foreign trade by EU partner and region, revenue and cost
/// lists that break statement lines down (their amounts from ledger accounts), the stock
/// change, export subsidies and state subsidy programmes, the sale of a business line and
/// related-company revenue; rebuilt into chapter 41 when it closes. Paging past the last
/// page opens the second screen.
class k08ered1 : public chapters::Chapter<k08ered1, k08ered1Logic, IncomeFrame>
{
    Q_OBJECT

public:
    explicit k08ered1(QWidget* parent = nullptr);
    static ChapterDef definition();

    /// The itemised list of page `n` (3, 5, 9 to 15); null for another page.
    IncomeListPage* listPage(int n) const;

protected:
    void buildPages() override;
    /// "Kilép" on page 3 or 13: the list against its statement line, "Javítás" stays.
    bool exitAllowed() override;
    /// "Kész" on page 15: the personnel expenses against their statement line.
    void beforePaging(bool kesze) override;
};

} // namespace income
