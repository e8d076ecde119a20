// Which layout prints a statement, by its version and the years option.

#include "statements/layouts/layout_statements.h"

namespace statements {

rpt::Layout balanceLayout(const QString& version, const StatementHeading& heading,
                          const PrintGlobals& globals)
{
    if (version == QLatin1String("M"))
        return merleg_m(heading, globals);
    return globals.pevek == 1 ? merleg2(heading, globals) : merleg(heading, globals);
}

rpt::Layout incomeLayout(const QString& version, const StatementHeading& heading,
                         const PrintGlobals& globals)
{
    if (version == QLatin1String("M"))
        return eredm_m(heading, globals);
    return globals.pevek == 1 ? eredm2(heading, globals) : eredm(heading, globals);
}

} // namespace statements
