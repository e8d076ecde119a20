#pragma once

/// Puts the filing screens on the menu: "OBR fedőlap kitöltése".
void registerFilingScreens();
