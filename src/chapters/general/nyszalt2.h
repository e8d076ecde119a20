#pragma once

// The text of chapter 12, the accounting policy that chapter 11 opens: depreciation and the
// asset groups per depreciation method (page 1201), inventories and changed valuation
// procedures (1202), changed valuation principles (1203), assets and liabilities in several
// balance-sheet items (1204, 1205), and foreign-currency conversion, records, accruals,
// errors, self-revision, audits and the market position (1209). It reads the answers of the
// second general-part screen (`bemutat`) and its lists `tleiras`, `erteljv` and `ertelv`.
//
// The amounts of both valuation lists are in thousand forints, as their column headings say.

#include "printing/chapters.h"

namespace chapters {

/// Writes the sections of chapter 12 through `run.out()`.
void nyszalt2(printing::TextRun& run);

/// Chapter 12's entry for the registry: print code "12", its program and the lists whose
/// blank rows are removed before the text is built.
printing::ChapterProgram nyszalt2Program();

} // namespace chapters
