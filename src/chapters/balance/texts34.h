#pragma once

namespace chapters {

/// Registers the text programs of chapters 34 and 35.
void registerBalanceTexts34();

} // namespace chapters
