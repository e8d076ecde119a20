#pragma once

// The text of chapter 31, the first part of the balance-sheet notes: the gross movements of
// intangible and tangible assets (pages 3101, 3102), the year's depreciation by method
// (3103-3107), financial assets and the results of selling securities (3108), the two summary
// schedules (3109, 3110), environmental assets (3111), impairments (3112, 3113), revaluation
// (3114) and subordinated assets (3115). It reads the answers in `merlk`, the report mode of
// `bemutat` and the schedules of the first balance-sheet notes screen.

#include "printing/chapters.h"

namespace chapters {

/// Writes the sections of chapter 31 through `run.out()`.
void nymerl1(printing::TextRun& run);

/// Chapter 31's entry for the registry: print code "31", its program and the tables it reads.
printing::ChapterProgram nymerl1Program();

} // namespace chapters
