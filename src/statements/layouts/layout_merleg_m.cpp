// Micro-entity balance sheet: the row codes, and the years option chooses the columns.

#include "statements/layouts/layout_frame.h"

namespace statements {

rpt::Layout merleg_m(const StatementHeading& heading, const PrintGlobals& globals)
{
    return statementLayout(
        balanceForm(QStringLiteral("merleg_m"), amountsFor(globals.pevek, globals.pmodos), true),
        heading, globals);
}

} // namespace statements
