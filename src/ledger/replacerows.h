#pragma once

// Replacing every row of a table with the rows an import read, all or nothing.

#include "platform/table/database.h"
#include "platform/table/workarea.h"

#include <vector>

namespace ledger {

/// Empties `table` (open exclusively) and appends a row of `fieldsOf(row)` for each of
/// `rows`, in one transaction; on any failure the former rows stay and the error goes on.
/// The pointer is left on the first row.
template <class Row, class FieldsOf>
void replaceRows(tbl::WorkArea& table, const std::vector<Row>& rows, FieldsOf fieldsOf)
{
    tbl::Transaction tx(table.database());
    table.zap();
    for (const Row& r : rows)
        table.append(fieldsOf(r));
    tx.commit();
    table.goTop();
}

} // namespace ledger
