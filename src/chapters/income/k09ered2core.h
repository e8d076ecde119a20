#pragma once

// `k09ered2` without widgets: the lists of the second income-statement notes screen and the
// nine default lines of the cost-type breakdown.

#include "ledger/boundlist.h"

#include <QList>

namespace tbl {
class WorkArea;
}

namespace income {

/// The lists whose amounts may come from the ledger, by page: 1 other expenses (`egyebk`),
/// 2 exceptional costs (`rendki`), 5 the cost-type breakdown (`forg`), 6 the expenses of
/// financial transactions (`puraf`); all on the debit side.
const ledger::BoundList& k09ered2List(int page);
const QList<int>& k09ered2ListPages();
/// The grants to civil organisations (`civilsz`, keys "98001" ...), no ledger cells.
const ledger::BoundList& civilGrants();

/// The nine lines of the breakdown an empty `forg` gets, keys "93001" to "93009".
void appendCostTypes(tbl::WorkArea& forg);

} // namespace income
