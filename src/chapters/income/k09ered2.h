#pragma once

#include "chapters/frame/chapterscreen.h"
#include "chapters/income/incomeframe.h"
#include "chapters/income/k09ered2logic.h"

namespace income {

class IncomeListPage;

/// The second income-statement notes screen, "Eredménykimutatáshoz kapcsolódó kiegészítések
/// - 2. képernyő": eight pages on other expenses, exceptional costs, grants to civil
/// organisations, research costs, the cost-type breakdown of a cost-of-sales income
/// statement, the expenses of financial transactions, the tax-base adjustments and the free
/// additions; rebuilt into chapter 42 when it closes. Paging past the last page opens the
/// first ratio screen.
class k09ered2 : public chapters::Chapter<k09ered2, k09ered2Logic, IncomeFrame>
{
    Q_OBJECT

public:
    explicit k09ered2(QWidget* parent = nullptr);
    static ChapterDef definition();

    /// The list of page `n` (1, 2, 5, 6); null for another page.
    IncomeListPage* listPage(int n) const;

protected:
    void buildPages() override;
    /// The cost-type breakdown only for an income statement by function or micro.
    void rules() override;
    /// "Kilép" on page 1: the other expenses against their statement line.
    bool exitAllowed() override;
};

} // namespace income
