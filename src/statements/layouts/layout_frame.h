#pragma once

// The frame every printed statement shares: the client's heading, the
// title, the column headers on every page, one line per row, the date and
// signature, the print date and page numbers.

#include "statements/layouts/layout_statements.h"

#include <array>
#include <functional>
#include <vector>

namespace statements {

/// A text in the three print languages (Hungarian, English, German).
using Texts = std::array<QString, 3>;

struct AmountColumn
{
    QString field;
    Texts caption;
};

struct StatementForm
{
    QString name; ///< the layout's name
    Texts title;
    /// The line under the title, by the cursor's version letter (`tip`).
    std::function<Texts(const QString& version)> subtitle;
    std::array<QString, 3> nameField; ///< the row-name column of each language
    QString levelField;               ///< "mszint", "eszint", "cszint"
    QString codeField;                ///< the row-code column, printed when set
    QString signField;                ///< the cash flow's sign column, printed when set
    std::vector<AmountColumn> amounts;
};

/// The captions of the amount columns.
AmountColumn previousYear();
AmountColumn modifications();
AmountColumn currentYear();

/// The amount columns of the years option: the current year alone, or the
/// previous year, the modifications (only when some row has one) and the current year.
std::vector<AmountColumn> amountsFor(int pevek, bool pmodos);

/// The balance sheet's and the income statement's forms with these amount
/// columns; `withCode` adds the row-code column of the micro-entity forms.
StatementForm balanceForm(const QString& name, std::vector<AmountColumn> amounts, bool withCode);
StatementForm incomeForm(const QString& name, std::vector<AmountColumn> amounts, bool withCode);

rpt::Layout statementLayout(const StatementForm& form, const StatementHeading& heading,
                            const PrintGlobals& globals);

/// "12345678-1-42" from the eleven digits of a tax number; other texts as they are.
QString taxNumberText(const QString& adoszam);

} // namespace statements
