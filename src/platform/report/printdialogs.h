#pragma once

#include "document.h"

#include <QString>
#include <functional>

class QWidget;

namespace rpt {

/// The pages in the print preview, maximised and modal; returns when it is closed.
void preview(const Document& doc, QWidget* parent = nullptr);

/// The printer choice first, then the pages on the chosen printer. false
/// when the choice was cancelled (nothing printed).
bool printWithDialog(const Document& doc, QWidget* parent = nullptr);

/// How the user is told that there is no printing (the printer's module cannot be loaded):
/// the program's message dialog. Without one the reason goes to the log. Both dialogs then
/// return as cancelled.
void setUnavailableNotice(std::function<void(const QString&)> notice);

} // namespace rpt
