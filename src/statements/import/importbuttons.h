#pragma once

// The import buttons of the statement screens.

#include "statements/import/importlogic.h"

class QBoxLayout;
class QWidget;

namespace statements {

/// Adds the import buttons of the screen's statement to `row`: the take-over `ATNYOM`
/// ("... átvétele a könyvelő programból") on every screen; the read-back of a filing file
/// `imp_xml` on the balance-sheet and income-statement screens.
void addImportButtons(QWidget* screen, QBoxLayout* row, const ImportScreen& target);

} // namespace statements
