#pragma once

#include "document.h"

class QWidget;

namespace rpt {

/// The pages in the print preview, maximised and modal; returns when it is closed.
void preview(const Document& doc, QWidget* parent = nullptr);

/// The printer choice first, then the pages on the chosen printer. false
/// when the choice was cancelled (nothing printed).
bool printWithDialog(const Document& doc, QWidget* parent = nullptr);

} // namespace rpt
