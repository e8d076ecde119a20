#pragma once

// The text of chapter 35: the off-balance-sheet items (the deals of six families, each in a
// contingent and a certain table, the book-value sentence and the deals closed in the year)
// and the fair valuation (conditions and factors, valuation differences, instruments,
// derivatives and hedge effectiveness by group, the reserve and the change of method). All
// its sections carry the key "35011" and one running number.

#include "printing/chapters.h"

namespace chapters {

/// Writes the sections of chapter 35 through `run.out()`.
void nymerl5(printing::TextRun& run);

/// Chapter 35's entry for the registry: print code "35", its program and the tables it reads.
printing::ChapterProgram nymerl5Program();

} // namespace chapters
