#pragma once

// The text of chapter 12, the accounting policy that chapter 11 opens: depreciation and the
// asset groups per depreciation method (page 1201), inventories and changed valuation
// procedures (1202), changed valuation principles (1203), assets and liabilities in several
// balance-sheet items (1204, 1205), and foreign-currency conversion, records, accruals,
// errors, self-revision, audits and the market position (1209). It reads the answers of the
// second general-part screen (`bemutat`) and its lists `tleiras`, `erteljv` and `ertelv`.
//
// The amounts of both valuation lists are in thousand forints, as their column headings say.

#include "platform/table/decimal.h"
#include "printing/chapters.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tbl {
class WorkArea;
}

namespace chapters {

/// Writes the sections of chapter 12 through `run.out()`.
void nyszalt2(printing::TextRun& run);

/// Chapter 12's entry for the registry: print code "12", its program and the lists whose
/// blank rows are removed before the text is built.
printing::ChapterProgram nyszalt2Program();

/// A memo as the chapter texts insert it: `memtor`'s form, or empty when nothing but blanks
/// and line ends is left.
QString memoText(const tbl::WorkArea& a, const QString& field);

/// A line of fixed columns: each text starts at its 1-based column (later texts overwrite
/// earlier ones where they meet); no trailing blanks.
QString placed(std::initializer_list<std::pair<int, QString>> texts);

/// A whole number right-aligned in `width` columns, without grouping; a wider number takes
/// the columns it needs rather than losing digits.
QString whole(tbl::Decimal value, int width);

/// A table cell of `width` columns over as many lines as its text needs, so that a long name
/// is continued below instead of being cut.
QStringList cell(const QString& text, int width);

/// The lines of one table row made of cells side by side, each cell padded to its width and
/// preceded by its gap; shorter cells are blank on the further lines.
QStringList rowLines(const std::vector<std::pair<QString, QStringList>>& cells);

} // namespace chapters
