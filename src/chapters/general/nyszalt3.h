#pragma once

// The text of chapter 13, which closes the general part of the notes: departures from the
// accounting act, information beyond it, changes of the statement versions, subdivided and
// merged items, data not comparable with the previous year and the proposal for the use of
// the after-tax profit, all from the third general-part screen (`bemutat`), as one section.

#include "printing/chapters.h"

namespace chapters {

/// Writes the section of chapter 13 through `run.out()`.
void nyszalt3(printing::TextRun& run);

/// Chapter 13's entry for the registry: print code "13" and its program; it has no lists.
printing::ChapterProgram nyszalt3Program();

} // namespace chapters
