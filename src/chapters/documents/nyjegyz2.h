#pragma once

// The texts of documents 92 and 93: the resolution of a sole member (or sole shareholder) on
// the dividend and the adoption of the report, with the managing director's clause for a
// limited liability company, and the extract of the meeting's resolution on the use of the
// after-tax profit. Their bodies are the memos of `jegyzk` that the document screens compose
// and the user edits; these programs frame them with the centred titles and the signature
// blocks that the legal form chooses.

#include "printing/chapters.h"

namespace chapters {

/// Writes document 92 as the one section "9201".
void nyjegyz2(printing::TextRun& run);
/// Writes document 93 as the one section "9301".
void nyjegyz3(printing::TextRun& run);

printing::ChapterProgram nyjegyz2Program();
printing::ChapterProgram nyjegyz3Program();

} // namespace chapters
