#pragma once

namespace chapters {

/// Registers the text programs of the general and informative part (chapters 11-13, 21).
void registerGeneralTexts();

} // namespace chapters
