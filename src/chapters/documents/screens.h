#pragma once

/// Puts the document screens on the menu (the minutes, the two resolutions).
void registerDocumentScreens();
