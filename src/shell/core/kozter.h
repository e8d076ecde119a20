#pragma once

#include <QStringList>

namespace tbl {
class WorkArea;
}

/// The street-type names in their stored order (173 rows; "kert" stands twice).
/// Shared by the program folder's list and every client folder's copy.
QStringList kozterNevek();

/// Appends the street-type rows to a freshly created, open `kozter` table.
/// It neither empties the table nor looks for names already there.
void tolkozt(tbl::WorkArea& kozter);
