#pragma once

/// Puts the document screens on the menu (the minutes).
void registerDocumentScreens();
