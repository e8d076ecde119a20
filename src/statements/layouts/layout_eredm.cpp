// Income statement by nature or by function with the previous year, the modifications
// (when any row has one) and the current year.

#include "statements/layouts/layout_frame.h"

namespace statements {

rpt::Layout eredm(const StatementHeading& heading, const PrintGlobals& globals)
{
    return statementLayout(
        incomeForm(QStringLiteral("eredm"), amountsFor(2, globals.pmodos), false), heading,
        globals);
}

} // namespace statements
