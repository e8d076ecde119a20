#pragma once

// The entry point of the module bsz_print, which holds the printer and its dialogs, so that
// the printing libraries are loaded only when the program first previews or prints.

#include "platform/report/document.h"

class QPagedPaintDevice;
class QWidget;

namespace rpt::printing {

enum class Dialog
{
    Preview, ///< the pages in the print preview; returns false
    Print,   ///< the printer choice, then the pages; false when it was cancelled
};

/// rpt::paint, handed to the module so that the pages are painted by the program's own code.
using Paint = bool (*)(const Document& doc, QPagedPaintDevice& device, bool printer);
using Run = bool (*)(Dialog dialog, const Document* doc, QWidget* parent, Paint paint);

inline constexpr const char* kModule = "print";
inline constexpr const char* kEntryPoint = "bsz_print_run";

} // namespace rpt::printing
