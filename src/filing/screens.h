#pragma once

/// Puts the filing screens on the menu: "OBR fedőlap kitöltése", "OBR fájl elkészítése".
void registerFilingScreens();
