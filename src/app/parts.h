#pragma once

/// Puts every part of the program on the menu and into the start-up's hooks, and the
/// chapters' and documents' text programs into their registry: what the program does before
/// its menu bar appears. A menu item nobody registered stays disabled.
void registerProgramParts();
