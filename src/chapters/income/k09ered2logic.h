#pragma once

// `k09ered2`'s tables and their clean-ups: the answers of `eredmk`, the lists, the account
// table for the pickers, the print tables, the register row and the income statement.

#include "chapters/income/incomeframe.h"

namespace income {

class k09ered2Logic : public IncomeLogic
{
public:
    k09ered2Logic();

protected:
    std::vector<ledger::BoundList> boundLists() const override;
    std::vector<std::pair<QString, QString>> plainLists() const override;
};

} // namespace income
