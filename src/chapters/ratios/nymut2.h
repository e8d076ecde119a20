#pragma once

// The text of chapter 52, the second half of the ratio chapter: the turnover and
// profitability ratios, the cash income, the coverage and overhead ratios of an income
// statement by function, ROE, ROA, EBIT, EBITDA and the closing evaluation the user writes.
// It words the record of `mutatok` that the second ratio screen recomputes and chooses, as
// one section; of its own it computes only the change of the return on sales.

#include "platform/table/decimal.h"
#include "printing/chapters.h"

namespace chapters {

/// Writes the section of chapter 52 through `run.out()`.
void nymut2(printing::TextRun& run);

/// Chapter 52's entry for the registry: print code "52" and its program; it has no lists.
printing::ChapterProgram nymut2Program();

/// The relative change of a ratio against its previous value, |current / previous - 1| x 100,
/// rounded half away from zero to two decimals; 0 for a previous value of 0.
tbl::Decimal relativeChange(tbl::Decimal current, tbl::Decimal previous);

} // namespace chapters
