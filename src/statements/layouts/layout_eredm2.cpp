// Income statement by nature or by function with the current year alone.

#include "statements/layouts/layout_frame.h"

namespace statements {

rpt::Layout eredm2(const StatementHeading& heading, const PrintGlobals& globals)
{
    return statementLayout(incomeForm(QStringLiteral("eredm2"), {currentYear()}, false), heading,
                           globals);
}

} // namespace statements
