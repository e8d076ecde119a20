#pragma once

// The text of chapter 34, the fourth group of balance-sheet notes: the subscribed capital by
// holder, the other changes of equity, the tied-up reserve, the items by which the valuation
// of assets changed the tax base and the temporary ones among them, the significant accruals,
// the deferred income released over more than five years and a free text; then the
// receivable and payable lists (nymervsz).

#include "printing/chapters.h"

namespace chapters {

/// Writes the sections of chapter 34 through `run.out()`.
void nymerl4(printing::TextRun& run);

/// Chapter 34's entry for the registry: print code "34", its program and the tables it reads.
printing::ChapterProgram nymerl4Program();

} // namespace chapters
