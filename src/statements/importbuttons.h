#pragma once

// The import buttons of the statement screens.

#include "statements/importlogic.h"

class QBoxLayout;
class QWidget;

namespace statements {

/// Adds the take-over button `ATNYOM` ("... átvétele a könyvelő programból") of the
/// screen's statement to `row`.
void addBookkeepingButton(QWidget* screen, QBoxLayout* row, const ImportScreen& target);

} // namespace statements
