#pragma once

#include "shell/floorguard.h"

// The chapters and documents rebuilt away from their screens after a screen or a take-over
// stored into the tables they are printed from, and what the user is told of it.

#include <QStringList>

namespace tbl {
class DataSession;
}

namespace printing {

/// Rebuilds, through `session`, the chapters and documents of the run's client and year that
/// are printed from `tables` and have a text (printing::rebuildReaders). Each one that kept its
/// old text says so, naming itself; a rebuild that could not start says that every text stayed.
void rebuildReaders(tbl::DataSession& session, const QStringList& tables);

/// The same for the tables marked as stored into (printing::rebuildStale), before the notes
/// are printed or exported: what a store cut short left unrebuilt is printed as it stored it.
void rebuildStale(tbl::DataSession& session);

} // namespace printing
