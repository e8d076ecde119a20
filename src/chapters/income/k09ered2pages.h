#pragma once

// The pages of `k09ered2` that are not ledger-bound lists: the grants to civil organisations
// (3), the research costs (4), the tax-base adjustments (7) and the free additions (8).

#include "chapters/income/incomewidgets.h"
#include "chapters/income/k09ered2.h"

class AmountBox;
class FocusButton;

namespace chapters {
class BoundListWidget;
class MemoEditor;
class PageList;
class Question;
} // namespace chapters

namespace income {

using k09ered2Page = chapters::ScreenPage<k09ered2>;

/// Page 3: grants to civil organisations, in forints.
class k09ered2CivilPage : public k09ered2Page
{
    Q_OBJECT
public:
    explicit k09ered2CivilPage(k09ered2& s);

    chapters::Question* civilj = nullptr;
    QWidget* block = nullptr;
    chapters::BoundListWidget* grants = nullptr;
    chapters::PageList* list = nullptr;
    FocusButton* remove = nullptr;
    AmountBox* ocivil = nullptr;
};

/// Page 4: research and experimental development costs, both bindable.
class k09ered2ResearchPage : public k09ered2Page
{
    Q_OBJECT
public:
    explicit k09ered2ResearchPage(k09ered2& s);

    chapters::Question* kutkis = nullptr;
    QWidget* block = nullptr;
    AmountBox* kut = nullptr;
    AmountBox* kis = nullptr;
    chapters::MemoEditor* kutkissz = nullptr;
};

/// Page 7: corporate-tax base adjustments.
class k09ered2TaxPage : public k09ered2Page
{
    Q_OBJECT
public:
    explicit k09ered2TaxPage(k09ered2& s);
    void entered() override;

    chapters::Question* tamodl = nullptr;
    QWidget* block = nullptr;
    chapters::BoundListWidget* items = nullptr;
    chapters::PageList* list = nullptr;
    AmountBox* otanov = nullptr;
    AmountBox* otacsokk = nullptr;
};

/// Page 8: the supplements no rule prescribes; its paging buttons lead on.
class k09ered2FreePage : public k09ered2Page
{
    Q_OBJECT
public:
    explicit k09ered2FreePage(k09ered2& s);
    void entered() override;
    void left() override;

    chapters::MemoEditor* valt = nullptr;
};

} // namespace income
