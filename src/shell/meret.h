#pragma once

#include <QString>

class kep1;

/// The window-size dialog: previews and stores the zoom factor (`beall.novel`, state().nagyitas).
kep1* meret();

/// The refusal of a zoom factor outside 0.8 to 2.
QString zoomRangeMessage();
