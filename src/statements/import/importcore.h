#pragma once

// What every statement import shares: the statement rows as the imports match them, the
// amounts an import read (by row, before anything is written), their range test, and the
// one transaction that replaces the statement. An import reads and checks its whole input
// first; only an acceptable input reaches applyImport, and a failure there leaves the
// former amounts as they were.

#include "statements/statementcore.h"

#include <QString>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace tbl {
class WorkArea;
}

namespace statements {

/// One statement row as the imports see it (texts trimmed).
struct ImportRow
{
    int code = 0;     ///< numeric display code
    QString codeText; ///< the display code as stored ("005")
    QString level;
    QString item;    ///< item code: `eszam`, `mszam` or `cszam`
    QString szam;    ///< printed number
    QString name;    ///< `ernev`, `mnev` or `cnev`
    QString altName; ///< `mnevrlb` where the table has it
    QString xmlId;   ///< `exml` / `mxml` (empty for the cash flow)
    bool input = false;
};

/// The field holding the item code of a statement's rows.
QString itemField(Kind kind);
/// The field holding the row id of the filing file (empty for the cash flow).
QString xmlField(Kind kind);

/// The rows of `table` in display order. The row pointer ends on the first row.
std::vector<ImportRow> importRows(const StatementDef& def, tbl::WorkArea& table);

/// Amounts of one row by column; a column without a value is not written.
using ImportAmounts = std::array<std::optional<tbl::Decimal>, 3>;

/// What an import will write.
struct ImportPlan
{
    /// Columns set to 0 in every row before the amounts go in (none: nothing is cleared).
    std::vector<Column> cleared;
    /// The amounts of the input rows, by numeric display code.
    std::map<int, ImportAmounts> amounts;

    void set(int code, Column c, tbl::Decimal v) { amounts[code][size_t(c)] = v; }
};

/// An amount that does not fit a statement field.
struct RangeFault
{
    int code = 0;
    Column column = Column::Elozo;
    tbl::Decimal value;
};
/// The first amount of the plan (by display code, then column) that does not fit.
std::optional<RangeFault> firstOutOfRange(const ImportPlan& plan);

struct ApplyOutcome
{
    bool ok = false;
    QString error;    ///< why the statement was left as it was
    PassOutcome pass; ///< the full pass that brought the computed rows up to date
};

/// Replaces the statement by the plan in one transaction: the cleared columns, the amounts
/// of the input rows, `alsoInside` (further writes of the same import, to the same
/// database), then the full pass with the import flag, so every computed row holds its
/// formula's value. A plan with an amount that does not fit, or any failed write, leaves
/// table and amount array as they were. The table ends on its first row.
ApplyOutcome applyImport(StatementSheet& sheet, tbl::WorkArea& table, const ImportPlan& plan,
                         const std::function<void()>& alsoInside = {});

} // namespace statements
