#pragma once

/// Puts the print dialog and the PDF set on the menu and gives the chapter screens the
/// justifier of their print text.
void registerPrintingScreens();
