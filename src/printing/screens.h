#pragma once

/// Puts the print dialog and the PDF set on the menu.
void registerPrintingScreens();
