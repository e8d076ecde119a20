#pragma once

#include "document.h"

class QPagedPaintDevice;

namespace rpt {

/// Paints the pages on a printer or PDF writer, A4 without device margins
/// (the layouts carry their own). Returns false when painting cannot start.
bool paint(const Document& doc, QPagedPaintDevice& device);

} // namespace rpt
