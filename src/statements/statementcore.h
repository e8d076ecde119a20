#pragma once

// The computation model of the statements: the fixed subtotal formulas of every
// balance-sheet, income-statement and cash-flow version as data, and the amount array
// that keeps the computed rows of an open statement table current. No widgets, no
// dialogs, no run-wide state: what the screens must tell the user comes back in the
// outcomes.

#include "platform/table/decimal.h"

#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace tbl {
class WorkArea;
}

namespace statements {

enum class Kind
{
    BalanceA, ///< `merlega`
    BalanceB, ///< `merlegb`
    BalanceM, ///< `merlegm`, micro-entity
    IncomeO,  ///< `eredmko`, by nature
    IncomeF,  ///< `eredmkf`, by function
    IncomeM,  ///< `eredmkm`, micro-entity
    Cash,     ///< `cash`
};

/// An income statement of any version.
inline bool isIncome(Kind k)
{
    return k == Kind::IncomeO || k == Kind::IncomeF || k == Kind::IncomeM;
}

/// The amount columns, in the order of the amount array.
enum class Column
{
    Elozo = 0,   ///< previous year
    Mod = 1,     ///< modifications
    Targyev = 2, ///< current year
};
QString fieldOf(Column c);

/// The range of a statement amount field (9 positions, no decimals).
inline constexpr tbl::Decimal kAmountMax = 999'999'999;
inline constexpr tbl::Decimal kAmountMin = -99'999'999;
/// Does the value fit a statement amount field?
inline bool fits(tbl::Decimal v)
{
    return v >= kAmountMin && v <= kAmountMax;
}
/// How a value that does not fit its field is shown.
inline constexpr char16_t kOverflowText[] = u"*********";

/// One operand of a formula: a display code taken with its sign.
struct Term
{
    int code;
    int sign; ///< +1 or -1
};

/// A computed row: its formula over the amount array and the display codes whose edit
/// rewrites it (inclusive ranges; none: every edit).
struct Subtotal
{
    int code;
    std::vector<Term> terms;
    std::vector<std::pair<int, int>> triggers;

    bool triggeredBy(int code) const;
};

/// What names a statement version's rows and where each import finds the version (each
/// name defaulted, so a definition spells out only those it has).
struct KindNames
{
    QString itemField = {};   ///< the rows' item code: "mszam", "eszam", "cszam"
    QString xmlField = {};    ///< the rows' id in a filing file: "mxml", "exml" (none: cash flow)
    QString nameField = {};   ///< the rows' Hungarian name: "mnev", "ernev", "cnev"
    QString nameHeader = {};  ///< the header of the name column
    QString caption = {};     ///< the screen's window caption; "%1" stands for the client's name
    QString version = {};     ///< the letter of the client register ("A", "O" ...; none: cash flow)
    QString takeOver = {};    ///< the first line of the bookkeeping take-over button
    QString bookFile = {};    ///< the bookkeeping program's file of the version (Windows layout)
    QString bookFileDos = {}; ///< the same in the DOS layout
    QString obrAccepted = {}; ///< the filing-file form code the version takes
    QString obrRefused = {};  ///< the simplified report's form code, refused
    QString sheetFile = {};   ///< the spreadsheet the import reads (none: cash flow)
    QString darkRedLevels = {}; ///< grid rows in dark red text, by level
    QString yellowLevels = {};  ///< grid rows on yellow
    QString boldLevels = {};    ///< grid rows in bold
};

/// A statement version as data.
struct StatementDef
{
    Kind kind;
    QString table;               ///< "merlega"
    QString codeField;           ///< display code, also the tag of the screens' order: "mkod"
    QString levelField;          ///< "mszint"
    int codeWidth;               ///< digits of the display code
    int arrayRows;               ///< rows of the amount array (index = numeric display code)
    QString inputLevels;         ///< levels of the rows the user types
    QString passLevels;          ///< levels whose rows the full pass recomputes
    std::vector<Column> columns; ///< the recomputed (and shown) amount columns
    std::vector<Column> checkedColumns; ///< the columns the exit check looks at
    std::vector<int> ebbol;             ///< input rows that enter no formula
    std::vector<Subtotal> subtotals;    ///< in the order an edit rewrites them
    std::optional<int> unpaidCapital;   ///< the line that must not be positive
    /// Balance sheets: the assets and liabilities totals that must agree.
    std::optional<std::pair<int, int>> totals;
    KindNames names = {};

    QString codeText(int code) const; ///< "005" / "05"
    bool isInputLevel(const QString& level) const;
    /// The modifications column is one of the amounts (not in the micro versions and the
    /// cash flow).
    bool hasMod() const;
    const Subtotal* subtotal(int code) const;
    /// The subtotals an edit of `code` rewrites, in their order.
    std::vector<int> rewrittenBy(int code) const;
};

const StatementDef& statementDef(Kind kind);
/// The version of the client register's `mmod16` ('A', 'B', 'M'); nothing for another value.
std::optional<Kind> balanceSheetKind(const QString& mmod16);
/// The version of the client register's `emod16` ('O', 'F', 'M').
std::optional<Kind> incomeStatementKind(const QString& emod16);

/// What one column recomputation found.
struct ColumnOutcome
{
    /// A rewritten subtotal does not fit its field, or a write failed (`error` says why).
    bool overflow = false;
    /// The typed amount made a total too large: the screen shows the overflow message
    /// (only while no import runs, and only for an amount greater than 0).
    bool overflowMessage = false;
    /// The unpaid subscribed capital line holds a positive amount in this column (shown
    /// also during imports and the full pass).
    bool unpaidCapitalWarning = false;
    QString error; ///< the text of a failed write, for the log
};

/// What a full pass found.
struct PassOutcome
{
    int unpaidCapitalWarnings = 0; ///< one warning per column holding a positive amount
    bool overflow = false;         ///< some subtotal does not fit its field
    QString error;
};

/// The amount array of one open statement table: the last known value of every input
/// row and every subtotal, indexed by the numeric display code. Subtotals are computed
/// from it, never by reading the table, and every computed value is written through at
/// once. A value that does not fit its field is kept in full, both here and in the table
/// (which flags it), so the totals above it are computed from the full value.
class StatementSheet
{
public:
    explicit StatementSheet(const StatementDef& def);

    const StatementDef& def() const { return m_def; }

    /// Fills the array from the table: every cell 0, then each row's amounts at the index
    /// of its display code. Sets the table's order to the display code; the row pointer
    /// stays where it was.
    void load(tbl::WorkArea& table);
    /// Every cell 0 (an import that zeroes the table first).
    void clear();

    /// Recomputes column `c` after the current row of `table` changed (or was left):
    /// copies the row's amount into the array, rewrites the subtotals it triggers in their
    /// order, and leaves the table on the same row.
    ColumnOutcome recompute(tbl::WorkArea& table, Column c);
    /// Every recomputed column of the current row, in column order.
    ColumnOutcome recomputeRow(tbl::WorkArea& table);
    /// Recomputes every column of every row of a recomputed level, in display-code order,
    /// with the import flag set: afterwards every subtotal equals its formula over the input
    /// rows, whatever the array held before. One transaction; the table ends on its first row.
    PassOutcome fullPass(tbl::WorkArea& table);

    /// Set while an import or the full pass runs: the overflow message is not asked for.
    bool importal() const { return m_importal; }
    void setImportal(bool on) { m_importal = on; }

    tbl::Decimal amount(int code, Column c) const;

private:
    tbl::Decimal evaluate(const Subtotal& s, Column c) const;

    const StatementDef& m_def;
    std::vector<std::array<tbl::Decimal, 3>> m_amounts;
    bool m_importal = false;
};

/// The exit check (`tablaellenor`): the display code of the first row, in display-code
/// order, with a checked amount that does not fit its field (above 999,999,999 or below
/// -99,999,999); nothing when every amount fits. The row pointer is kept.
std::optional<QString> firstOversized(const StatementDef& def, tbl::WorkArea& table);

/// The balance check of a balance sheet: the assets and liabilities totals agree in the
/// previous year and in the current year (modifications are not compared). True for the
/// other statements. The row pointer is kept.
bool balanced(const StatementDef& def, tbl::WorkArea& table);

/// An amount as the statement grids show it: grouped with "." ("1.234.567"), a value that
/// does not fit as "*********", zero as "" when `blankZero` (else "0").
QString shownAmount(tbl::Decimal value, bool blankZero);

} // namespace statements
