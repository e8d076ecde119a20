#pragma once

namespace chapters {

/// Registers the text programs of the ratio part (chapters 51 and 52).
void registerRatioTexts();

} // namespace chapters
