#pragma once

// The text of chapter 51, the first half of the ratio chapter ("Mutatószámok"): the ratios
// of the asset position, of the financial position and, with an income statement by nature,
// the net production values that open the profitability ratios. It words the one record of
// `mutatok` that the first ratio screen recomputes and chooses, as one section; it computes
// nothing.

#include "printing/chapters.h"

namespace chapters {

/// Writes the section of chapter 51 through `run.out()`.
void nymut1(printing::TextRun& run);

/// Chapter 51's entry for the registry: print code "51" and its program; it has no lists.
printing::ChapterProgram nymut1Program();

} // namespace chapters
