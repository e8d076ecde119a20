#pragma once

// The text of chapter 32, the second part of the balance-sheet notes: changes in the
// depreciation plan and the expected residual value (pages 3201, 3202), goodwill and negative
// goodwill (3203, 3204), shares and convertible securities (3205), own shares (3206),
// provisions, environmental guarantees and provisions towards related companies (3207-3210),
// hazardous waste and its removal (3211, 3212) and environmental damages (3213). It reads
// the answers in `merlk` and `bemutat` and the lists of the second balance-sheet notes screen.

#include "printing/chapters.h"

namespace chapters {

/// Writes the sections of chapter 32 through `run.out()`.
void nymerl2(printing::TextRun& run);

/// Chapter 32's entry for the registry: print code "32", its program and the tables it reads.
printing::ChapterProgram nymerl2Program();

} // namespace chapters
