#pragma once

#include "shell/floorguard.h"

/// Ends the program from a screen, the menu or the client/year selection:
/// closes every table and database, closes the main window and ends the
/// event loop (or, during start-up, keeps it from starting).
void endProgram();
