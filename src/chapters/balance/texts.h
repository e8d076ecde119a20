#pragma once

namespace chapters {

/// Registers the text programs of the balance-sheet part (chapters 31-35).
void registerBalanceTexts();

} // namespace chapters
