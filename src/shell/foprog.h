#pragma once

#include "shell/endprogram.h"

#include <QString>
#include <memory>

class MainWindow;

/// The program's entry point: start-up on the working folder, then the event
/// loop. Returns the exit code when the program ends.
int foprog();

/// Start-up with its window on `programFolder` (ends with '/'), up to the
/// client/year selection. Returns the main window when the event loop is to
/// run, or null when the program ends here (after showing why, if there is a
/// message).
std::unique_ptr<MainWindow> startShell(const QString& programFolder);
