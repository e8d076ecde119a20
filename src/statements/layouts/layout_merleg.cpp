// Balance sheet with the previous year, the modifications (when any row has one) and the current
// year.

#include "statements/layouts/layout_frame.h"

namespace statements {

rpt::Layout merleg(const StatementHeading& heading, const PrintGlobals& globals)
{
    return statementLayout(
        balanceForm(QStringLiteral("merleg"), amountsFor(2, globals.pmodos), false), heading,
        globals);
}

} // namespace statements
