// Cash-flow statement: the sign with which a line enters its section, the
// previous year and the current year.

#include "statements/layouts/layout_frame.h"

namespace statements {

rpt::Layout cashk(const StatementHeading& heading, const PrintGlobals& globals)
{
    StatementForm f;
    f.name = QStringLiteral("cashk");
    f.title = {QStringLiteral("CASH FLOW-KIMUTATÁS"), QStringLiteral("CASH FLOW STATEMENT"),
               QStringLiteral("KAPITALFLUSSRECHNUNG")};
    f.nameField = {QStringLiteral("cnev"), QStringLiteral("cnev2"), QStringLiteral("cnev3")};
    f.levelField = QStringLiteral("cszint");
    f.signField = QStringLiteral("elo");
    f.amounts = {previousYear(), currentYear()};
    return statementLayout(f, heading, globals);
}

} // namespace statements
