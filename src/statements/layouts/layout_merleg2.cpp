// Balance sheet with the current year alone.

#include "statements/layouts/layout_frame.h"

namespace statements {

rpt::Layout merleg2(const StatementHeading& heading, const PrintGlobals& globals)
{
    return statementLayout(balanceForm(QStringLiteral("merleg2"), {currentYear()}, false), heading,
                           globals);
}

} // namespace statements
