#pragma once

namespace chapters {

/// Registers the text programs of the income-statement part (chapters 41 and 42).
void registerIncomeTexts();

} // namespace chapters
