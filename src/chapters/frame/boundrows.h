#pragma once

// A ledger-bound list (ledger/boundlist.h) on a page's grid: the keys of its new rows, F1 in
// a name cell taking an account's name (and, on request, binding the row's amounts to it),
// and "Töröl" on its current row.
//
//     chapters::keyNewRows(list, revenue);            // Down on the last row: "83004"
//     chapters::takeName(screen, *list, revenue, row, u"5"_s, [] { return uzen3m(q); });
//     chapters::removeCurrentRow(*list, [&](tbl::WorkArea& a) {
//         ledger::deleteRow(db, a, revenue);           // the area stands on the row
//     });

#include "ledger/boundlist.h"

#include <QString>
#include <functional>

namespace chapters {

class ChapterScreen;
class PageList;

/// New rows of `list` get the bound list's next key (and letter); at the last running number
/// the row is refused with the list's message instead.
void keyNewRows(PageList* list, const ledger::BoundList& bound);

/// F1 in a name cell of row `row`: the account picker opens at `start`; a chosen account names
/// the row and, when `bind` says so (it is asked after the name is written), is bound to it.
/// False when no account was chosen.
bool takeName(ChapterScreen& screen, PageList& list, const ledger::BoundList& bound, int row,
              const QString& start, const std::function<bool()>& bind);

/// "Töröl": the current row goes through `remove` (the area stands on it), after which the list
/// shows again from its first row with the focus in the grid; without a current row the message
/// says where to stand. False when nothing was removed.
bool removeCurrentRow(PageList& list, const std::function<void(tbl::WorkArea&)>& remove);

} // namespace chapters
