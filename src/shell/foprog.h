#pragma once

#include "shell/floorguard.h"

#include "shell/endprogram.h"

#include <QString>
#include <memory>

class MainWindow;

/// The program's entry point: start-up on the working folder, then the event
/// loop. Returns the exit code when the program ends.
int foprog();

/// Set in the environment (to anything), it makes the program write the
/// monotonic clock's time in nanoseconds on its standard output, right after
/// the first frame of its ready window (the first window of start-up, which
/// is not the main window) has been painted, and end there. For timing the
/// start-up from outside.
inline constexpr char kReadyFrameVariable[] = "BESZAMOLO_READY_FRAME";

/// Arms what kReadyFrameVariable describes (foprog does it when the variable is set).
void watchReadyFrame();

/// Start-up with its window on `programFolder` (ends with '/'), up to the
/// client/year selection. The main window shows behind the first window that
/// start-up opens, once that one is painted (or at once when none is up).
/// Returns the main window when the event loop is to run, or null when the
/// program ends here (after showing why, if there is a message).
std::unique_ptr<MainWindow> startShell(const QString& programFolder);
