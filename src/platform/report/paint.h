#pragma once

#include "document.h"

class QPagedPaintDevice;

namespace rpt {

/// Paints the pages on a printer or PDF writer, A4 without device margins
/// (the layouts carry their own). Returns false when painting cannot start. `printer`: the
/// device is a printer set to paint on the full page (its origin the paper's corner, as the
/// layouts assume).
bool paint(const Document& doc, QPagedPaintDevice& device, bool printer = false);

} // namespace rpt
