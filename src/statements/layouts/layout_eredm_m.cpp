// Micro-entity income statement: the row codes, and the years option chooses the columns.

#include "statements/layouts/layout_frame.h"

namespace statements {

rpt::Layout eredm_m(const StatementHeading& heading, const PrintGlobals& globals)
{
    return statementLayout(
        incomeForm(QStringLiteral("eredm_m"), amountsFor(globals.pevek, globals.pmodos), true),
        heading, globals);
}

} // namespace statements
