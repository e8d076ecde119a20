#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace tbl {
class Database;
class WorkArea;
} // namespace tbl

/// Rebuilds the print text of one chapter or document in one transaction of `db`: the rows
/// of `csopfej` and `nyom` whose code begins with `nykod` are removed, `program` appends the
/// new sections to `csopfej`, and each of those sections, in code order, is justified into
/// print lines appended to `nyom` (line numbers from 1, a blank print-order key). When the
/// program, the justifier or a write fails, everything is rolled back, the old sections and
/// lines stay, and the failure is thrown on. Afterwards both tables are packed when they are
/// open exclusively. The sections and lines of every other code stay as they are.
void rebuildChapterText(tbl::Database& db, tbl::WorkArea& csopfej, tbl::WorkArea& nyom,
                        const QString& nykod, const std::function<void()>& program,
                        const std::function<QStringList(const QString&)>& justify);

/// Appends a section's print lines to `nyom`: line numbers from 1, a blank print-order key.
void appendPrintLines(tbl::WorkArea& nyom, const QString& cskod, const QStringList& lines);
