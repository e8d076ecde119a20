#pragma once

// The micro-entity questions: the statutory limit of the year and the answer texts that
// the filing file carries, made from the answers in the cover-sheet record `obradat`.

#include "platform/table/decimal.h"

#include <QString>

namespace tbl {
class WorkArea;
}

namespace statements {

/// The statutory limit for the one-off write-off of low-value assets, in thousand
/// forints: 100 before 2020, 200 from 2020.
int statutoryLimit(int pev);
/// The question of the limit, naming the year's statutory value.
QString limitQuestion(int pev);
/// Only a limit other than the statutory one may be given.
bool limitRefused(tbl::Decimal limit, int pev);
/// The refusal of the statutory value.
QString limitRefusal(int pev);

/// The answer to a question that may stay unanswered: "Igen.", "Nem." or "–".
QString threeWayAnswer(bool yes, bool no);

/// Brings `a9901`..`a9907` of the current `obradat` row up to date from its answers; a
/// field is written only when its text changes. `a9904` is emptied without related-party
/// transactions.
void storeAnswerTexts(tbl::WorkArea& obradat);

} // namespace statements
