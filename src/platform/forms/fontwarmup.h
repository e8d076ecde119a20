#pragma once

namespace forms {

/// Starts reading the system's font configuration (some milliseconds of
/// parsing its files) on a thread of its own, so that it overlaps the work a
/// program does before its first window. Call it before the application
/// object exists, at most once.
void startFontWarmUp();

/// Waits for what startFontWarmUp() started; at once when nothing was
/// started or it is done. Call it before the first window is built: the
/// first text laid out reads the configuration too, and reading it twice at
/// once would only do the work twice.
void awaitFontWarmUp();

} // namespace forms
