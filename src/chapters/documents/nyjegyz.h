#pragma once

// The text of document 91, the minutes of the members' or shareholders' meeting that adopted
// the annual report: the paragraphs the minutes screen composed and the user edited (`jegyzk`),
// the attendees with their votes (`kepvis2`), the managing director of the cover sheet and the
// auditor among those present, the resolution's number and votes, and the closing lines.

#include "printing/chapters.h"

namespace chapters {

/// Writes the sections "9101" (title and opening), "9102" and "9103" (those present and their
/// votes; only when somebody is listed) and "9104" (the proceedings and the closing lines).
void nyjegyz(printing::TextRun& run);

/// Document 91's entry for the registry; the attendees without a name are removed before a
/// stored run.
printing::ChapterProgram nyjegyzProgram();

} // namespace chapters
