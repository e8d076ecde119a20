#pragma once

// The paging rule of the paged forms (the chapter screens and the cover sheet): where
// "Kész / Lapoz" and "Nincs kész / Lapoz" go from the page in front, and the colours of the
// page tabs.

#include <QColor>
#include <QList>

namespace paging {

/// Where paging goes from page `front`: the page whose flag takes the answer, and the page
/// that comes to the front next (0: the screen closes, the last enabled page was passed).
struct PagingStep
{
    int flagPage = 0;
    int nextFront = 0;
};
/// `enabled` holds one entry per page; the first page counts as enabled whatever it says.
PagingStep lapozoStep(const QList<bool>& enabled, int front);

/// Tab caption of a done page.
inline QColor navy()
{
    return QColor(0, 0, 128);
}
/// Tab caption of the page in front.
inline QColor red()
{
    return QColor(255, 0, 0);
}

} // namespace paging
