#pragma once

// The text of chapter 34, the fourth group of balance-sheet notes: the subscribed capital by
// holder, the other changes of equity, the tied-up reserve, the items by which the valuation
// of assets changed the tax base and the temporary ones among them, the significant accruals,
// the deferred income released over more than five years and a free text; then the
// receivable and payable lists (nymervsz).

#include "printing/chapters.h"

namespace tbl {
class WorkArea;
}

namespace chapters {

/// The other equity elements (`sajatt`, section 3402) are listed as a table when the answer
/// `st` of `merlk` is 2 and the table has rows, in the printed notes and the RTF document
/// alike. Their sentence stands in print on the answer alone, in the RTF document only
/// above the table.
bool otherEquityListed(const tbl::WorkArea& merlk, tbl::WorkArea& sajatt);

/// Writes the sections of chapter 34 through `run.out()`.
void nymerl4(printing::TextRun& run);

/// Chapter 34's entry for the registry: print code "34", its program and the tables it reads.
printing::ChapterProgram nymerl4Program();

} // namespace chapters
