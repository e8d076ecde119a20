#pragma once

// The text of document 95, the power of attorney by which the company's signatories authorise
// a person to file the annual report electronically: the body the power-of-attorney screen
// composed and the user edited (`megh`), the place and date, the signature lines of the
// principals and the agent, and the witnesses, with dotted lines for what is left empty.

#include "printing/chapters.h"

namespace chapters {

/// Writes document 95 as the one section "9501".
void nymegh(printing::TextRun& run);

printing::ChapterProgram nymeghProgram();

} // namespace chapters
