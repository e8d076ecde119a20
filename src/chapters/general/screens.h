#pragma once

/// Puts the screens of the general part on the menu ("Általános rész  /  1").
void registerGeneralScreens();
