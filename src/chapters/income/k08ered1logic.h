#pragma once

// `k08ered1`'s tables and their clean-ups: the answers of `eredmk`, the one record of
// `kapcs` (appended at the first opening), the lists, the account table for the pickers,
// the print tables, the register row and the income statement.

#include "chapters/income/incomeframe.h"

namespace income {

class k08ered1Logic : public IncomeLogic
{
public:
    k08ered1Logic();

protected:
    bool opened() override;
    std::vector<ledger::BoundList> boundLists() const override;
    std::vector<std::pair<QString, QString>> plainLists() const override;
};

} // namespace income
