#pragma once

// Default rows that need more than their data file: the print order
// `nyomsorol` (refilled by the migration as well) and the standard sentences
// `mszov`, whose rows depend on the business year.

#include "database/defaultrows.h"

#include <QList>
#include <QString>

namespace tbl {
class WorkArea;
}

/// Empties the open `nyomsorol` (rows marked deleted included) and fills it
/// with the default print order. Needs exclusive use. The file is read
/// first, so a bad one throws and leaves the table as it was.
void tolnysor(tbl::WorkArea& nyomsorol,
              const QString& resource = defaultRowsResource(QStringLiteral("nyomsorol")));

/// The standard-sentence rows of business year `year`, in code order: the
/// rows of the data file, with the wording of 0019 and 0020 that a year
/// before 2013 has and variant b of 0005 as its single blank.
QList<tbl::Fields>
mszovRows(int year, const QString& resource = defaultRowsResource(QStringLiteral("mszov")));

/// Empties the open `mszov` and fills it with mszovRows(year). Needs
/// exclusive use; a bad file throws and leaves the table as it was.
void tolmszov(tbl::WorkArea& mszov, int year,
              const QString& resource = defaultRowsResource(QStringLiteral("mszov")));

/// The first business year from which mszovRows() gives the same rows every year.
inline constexpr int kMszovSameFrom = 2013;
/// Does standard sentence `code` read otherwise in a year before kMszovSameFrom?
bool sentenceFollowsTheYear(const QString& code);

/// Makes the rows of `mszov` filled by tolmszov() for a year from kMszovSameFrom on those
/// of `year`: before it, 0019 and 0020 take their wording of the time (the other rows are
/// the same every year). Nothing changes for a later year.
void tolmszovYear(tbl::WorkArea& mszov, int year);
