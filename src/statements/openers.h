#pragma once

// The statement openers `nyitmerl` and `nyitered`, as the chapters, the company documents
// and the RTF writer call them.

#include "database/openercore.h"

/// Opens the open client's balance sheet (the version of the register row `ceg`, which the
/// caller positioned with cegnyit) as `merleg` in the run's data session. The result, also
/// left in state().pvissza: the alias is open afterwards. A failed open shows the open-error
/// message and then "A program nem tudja megnyitni a mérleg táblát!"; an unknown version
/// only the latter; an alias already in use the open-error message, and the table under it
/// stays.
bool nyitmerl();
/// The same for the income statement, as `eredm` ("A program nem tudja megnyitni az
/// eredménykimutatás táblát!").
bool nyitered();
