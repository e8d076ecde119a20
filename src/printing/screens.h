#pragma once

/// Puts the print dialog and the PDF set on the menu, and has what a screen or a take-over
/// away from the chapter screens stores rebuild the chapters printed from it.
void registerPrintingScreens();
