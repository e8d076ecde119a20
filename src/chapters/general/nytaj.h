#pragma once

// The text of chapter 21, the informative part of the notes: the company's holdings in other
// undertakings and the members and companies under majority influence (full annual report
// only), the related-party transactions, the officers' pay and the pension obligations
// towards former officers (full annual report only), the advances and loans paid to the
// officers with their interest, and the two free texts. It reads the answers of the
// informative screen (`tajek`, the one-record `elkolcs` and the lists), the report mode of
// `bemutat` and the client's organs in its register row `ceg`.

#include "printing/chapters.h"

namespace chapters {

/// Writes the sections of chapter 21 through `run.out()`.
void nytaj(printing::TextRun& run);

/// Chapter 21's entry for the registry: print code "21", its program, the lists whose
/// nameless rows are removed before the text is built and the tables it reads.
printing::ChapterProgram nytajProgram();

} // namespace chapters
