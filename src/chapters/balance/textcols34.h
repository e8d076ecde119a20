#pragma once

// The columns of the chapter 34 and 35 tables: amounts right-aligned in fixed widths that
// widen rather than lose a digit, text columns, rules and names broken over lines.

#include "platform/table/decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace tbl {
class WorkArea;
}
namespace printing {
class SectionWriter;
class TextRun;
} // namespace printing

namespace chapters::cols {

/// A one-digit answer of a chapter screen.
int answer(const tbl::WorkArea& a, const QString& field);
/// The one-record table `name` of the run, on its record.
tbl::WorkArea& singleRecord(printing::TextRun& run, const QString& name);
/// Empties the section being built and its header lines (the start of a text program).
void clearSection(printing::SectionWriter& out);
/// Has the table a row that is not deleted (the pointer ends on the first)?
bool hasRows(tbl::WorkArea& a);

inline const QString crlf = QStringLiteral("\r\n");
inline constexpr QChar emDash{0x2014};

/// The whole amount right-aligned in `width`, no grouping; wider when it needs more.
QString plain(tbl::Decimal v, int width);
/// The amount with "." groups right-aligned in `width`; wider when it needs more.
QString grouped(tbl::Decimal v, int width);
/// The grouped amount without its leading blanks (amounts in running sentences).
QString groupedBare(tbl::Decimal v);
/// The amount with two decimals after a decimal comma, no grouping, right-aligned in `width`;
/// wider when it needs more.
QString twoDecimals(tbl::Decimal v, int width);
/// The first `width` characters of `s`, padded with blanks to `width`.
QString column(const QString& s, int width);
/// `n` copies of `c`.
QString repeat(QChar c, int n);
/// A date as "2023.12.31." (11 characters), blanks for an empty date.
QString dotDate(const QDate& d);
/// A date as "2023.12.31" (10 characters); an empty date keeps its two dots ("    .  .  ").
QString dotDate10(const QDate& d);

/// A name split into lines of at most `width` characters: a name that fits (blanks at its
/// ends aside) is one line; a longer one is broken at the last blank within the width, or
/// cut at the width where there is none, and the rest is broken the same way, so that no
/// part of it is lost.
QStringList nameLines(const QString& name, int width);

} // namespace chapters::cols
