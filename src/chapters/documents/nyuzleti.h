#pragma once

// The text of document 96, the business report of a full annual report: the topic memos of
// `uzleti`, which the business-report screen fills from standard texts and the user edits,
// strung together under their headings; a heading prints only over a topic with text, the
// introduction's always.

#include "printing/chapters.h"

namespace chapters {

/// Writes document 96 as the one section "9601".
void nyuzleti(printing::TextRun& run);

printing::ChapterProgram nyuzletiProgram();

} // namespace chapters
