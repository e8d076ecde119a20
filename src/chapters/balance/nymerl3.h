#pragma once

// The text of chapter 33, the third part of the balance-sheet notes: liabilities (other ones,
// long-term instalments due next year, repayable amounts, remaining terms, secured and
// subordinated liabilities, obligations and items off the balance sheet; pages 3300-3308),
// liabilities and receivables towards related companies (3309, 3310), other receivables
// (3311), the purchase and impaired value of receivables (3312) and foreign sites (3313). It
// reads four current-year amounts of the client's balance sheet, the answers in `merlk` and
// `bemutat` and the lists of the third balance-sheet notes screen.

#include "printing/chapters.h"

namespace chapters {

/// Writes the sections of chapter 33 through `run.out()`. The balance sheet is read under
/// `merleg` when the caller has it open, else from the version of the open register row
/// `ceg`; with neither it throws std::runtime_error, so no chapter is written on amounts it
/// could not read.
void nymerl3(printing::TextRun& run);

/// Chapter 33's entry for the registry: print code "33", its program and the tables it reads.
printing::ChapterProgram nymerl3Program();

} // namespace chapters
