#pragma once

#include "shell/mainwindow.h"

#include <QString>
#include <memory>

/// The program's entry point: start-up on the working folder, then the event
/// loop. Returns the exit code when the program ends.
int foprog();

/// Start-up with its window on `programFolder` (ends with '/'), up to the
/// client/year selection. Returns the main window when the event loop is to
/// run, or null when the program ends here (after showing why, if there is a
/// message).
std::unique_ptr<MainWindow> startShell(const QString& programFolder);

/// Ends the program from a screen, the menu or the client/year selection:
/// closes every table and database, closes the main window and ends the
/// event loop (or, during start-up, keeps it from starting).
void endProgram();
