#pragma once

// `k05merl2` without widgets: the answers that follow the balance sheet (goodwill, provisions),
// the list tables of the provisions pages with their keys and rules, the standard provision
// titles ticked and unticked, and the computed columns of the plan-change and hazardous-waste
// tables.
//
//     const Schedule& s = provisions();                 // celtart, keys "56001" ...
//     tickTitle(area, s, title);                        // a row of the title
//     untickTitle(db, area, s, title);                  // its rows go, with their rules
//     GoodwillCheck g = checkGoodwill(answer, line07);  // the answer, its message

#include "chapters/balance/k04merl1core.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace balance {

/// A list table's schedule: keys `prefix` + three digits, a name, and its ledger-bound
/// columns (a list's rows are removed by their name alone).
Schedule listSchedule(const QString& table, const QString& prefix, const QString& name,
                      std::vector<BoundColumn> columns);

/// The provisions by title (`celtart`, "56").
const Schedule& provisions();
/// The environmental-guarantee provisions (`kornygar`, "57").
const Schedule& environmentalProvisions();
/// The related-party guarantee provisions (`kapcscg`, "58").
const Schedule& relatedGuarantees();
/// The related-party other provisions (`kapcscel`, "59").
const Schedule& relatedOthers();
/// The four, in the order of their pages.
std::vector<const Schedule*> provisionLists();

/// A standard provision title: the check box's caption and the title it writes.
struct StandardTitle
{
    QString caption;
    QString title;
};
const std::vector<StandardTitle>& standardTitles();

/// Ticking a title: blank rows go, then a row with the next key carries the title.
void tickTitle(const std::shared_ptr<tbl::Database>& db, tbl::WorkArea& area, const Schedule& s,
               const QString& title);
/// Unticking a title: every row of exactly that title goes now with its rules; an emptied
/// table gets its blank first row.
void untickTitle(const std::shared_ptr<tbl::Database>& db, tbl::WorkArea& area, const Schedule& s,
                 const QString& title);
/// The table holds a row of exactly `title`.
bool hasTitle(tbl::WorkArea& area, const Schedule& s, const QString& title);

/// The goodwill answer at opening from the stored one and balance-sheet line '07'.
int goodwillAtOpening(int stored, bool lineEmpty);
/// The goodwill answer chosen: what it becomes, the message (empty: none) and whether the
/// years and the reason show.
struct GoodwillCheck
{
    int answer = 1;
    QString message;
    bool shown = false;
};
GoodwillCheck checkGoodwill(int chosen, bool lineEmpty);

/// The provisions answer at opening from the stored one and balance-sheet line '62'.
int provisionsAtOpening(int stored, bool lineEmpty);
/// The provisions answer chosen: what it becomes and the message (empty: none).
std::pair<int, QString> checkProvisions(int chosen, bool lineEmpty);

/// The plan-change row's difference: `elter` = `ered` - `megv` (current row).
void setDifference(tbl::WorkArea& area);
/// The hazardous-waste row's closings: `zm` = `nym` + `nm` - `csm`, `ze` = `nye` + `ne` - `cse`.
void setWasteClosing(tbl::WorkArea& area);

/// Rows of an unkeyed table whose `field` is blank go; returns how many.
int removeBlank(tbl::WorkArea& area, const QString& field);

} // namespace balance
