#pragma once

// The text of chapter 42, the second half of the income-statement notes, which continues
// chapter 41 without a title of its own: other expenses (page 4201), exceptional costs
// (4202), grants to civil organisations (4203), research and development (4204), the
// cost-type breakdown of a cost-of-sales income statement (4205), financial expenses (4206),
// corporate-tax base adjustments (4207) and the free additions (4208).

#include "printing/chapters.h"

namespace chapters {

/// Writes the sections of chapter 42 through `run.out()`.
void nyeredm2(printing::TextRun& run);

/// Chapter 42's entry for the registry: print code "42", its program and the tables its
/// screen holds.
printing::ChapterProgram nyeredm2Program();

} // namespace chapters
