#pragma once

// The printed statements: one layout per statement form, on the report
// writer, over the print cursors of keszit.h.

#include "statements/export/keszit.h"
#include "platform/report/layout.h"

#include <QDate>
#include <QString>

namespace statements {

/// What the statements print about the client besides their rows.
struct StatementHeading
{
    QString vnev;    ///< the client's name
    QString adoszam; ///< tax number, as stored ("12345678142" prints "12345678-1-42")
    QString cegjegy; ///< company registration number
    QDate kdat;      ///< first day of the period (the report year's 1 January when empty)
    QDate vdat;      ///< last day of the period (31 December when empty)
    int pev = 0;     ///< report year
};

// Balance sheet: previous year, modifications (when there are any) and current year.
rpt::Layout merleg(const StatementHeading& heading, const PrintGlobals& globals);
// Balance sheet: current year only.
rpt::Layout merleg2(const StatementHeading& heading, const PrintGlobals& globals);
// Micro-entity balance sheet, with the row codes; the years option chooses the columns.
rpt::Layout merleg_m(const StatementHeading& heading, const PrintGlobals& globals);
// Income statement by nature or by function: three amount columns.
rpt::Layout eredm(const StatementHeading& heading, const PrintGlobals& globals);
// Income statement by nature or by function: current year only.
rpt::Layout eredm2(const StatementHeading& heading, const PrintGlobals& globals);
// Micro-entity income statement, with the row codes.
rpt::Layout eredm_m(const StatementHeading& heading, const PrintGlobals& globals);
// Cash-flow statement: sign, previous year, current year.
rpt::Layout cashk(const StatementHeading& heading, const PrintGlobals& globals);

/// The balance-sheet layout of a version ('A', 'B', 'M') and the years option.
rpt::Layout balanceLayout(const QString& version, const StatementHeading& heading,
                          const PrintGlobals& globals);
/// The income-statement layout of a version ('O', 'F', 'M') and the years option.
rpt::Layout incomeLayout(const QString& version, const StatementHeading& heading,
                         const PrintGlobals& globals);

} // namespace statements
