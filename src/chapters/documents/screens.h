#pragma once

/// Puts the document screens on the menu (the minutes, the two resolutions, the power of attorney,
/// the business report).
void registerDocumentScreens();
