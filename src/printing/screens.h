#pragma once

/// Puts the print dialog and the PDF set on the menu and gives the chapter screens the
/// justifier of their print text.
void registerPrintingScreens();

#include "shell/lapform.h"

namespace printing {

/// The print text of chapter `nykod` as its screen rebuilds it on closing: the registered text
/// program, run on the screen's open tables (with `masikablak`, on tables it opens itself).
/// A print code without a program throws when the rebuild runs.
ChapterText chapterText(const QString& nykod, bool masikablak = false);

} // namespace printing
