#pragma once

#include <QString>

namespace tbl {

/// Waits for what the kernel holds of a file, or with `folder` of a folder's
/// entries (a rename, a new or removed name), to be on the disk. False when it
/// cannot be opened or written out.
bool syncToDisk(const QString& path, bool folder = false);

} // namespace tbl
