#pragma once

// The fixed-width text of the notes and documents: sections are justified
// into lines of 76 characters, amounts are right-aligned in fixed columns,
// headings centred, long cells split over several table rows. All of it is
// pure: text in, text out.

#include "platform/table/decimal.h"
#include "platform/text/numberformat.h"

#include <QString>
#include <QStringList>

namespace printing {

/// Print width of the notes' lines, in characters.
inline constexpr int lapsz = 76;

/// The text without its trailing blanks, CRs and LFs; leading characters are never touched.
/// A text that is one line feed with blanks around it is kept as it is: it stands for a
/// section of one empty line.
QString memtor(const QString& memszov);

/// A section's raw text as print lines of at most 76 characters. The text is cleaned with
/// memtor (nothing left: no line); paragraphs end at CR LF, a lone CR or a lone LF (a text
/// that is only one line feed gives one empty line). A paragraph that fits in 76 columns
/// prints exactly as composed; a longer one is wrapped at whole words (a word longer than
/// 76 characters is cut) and every line but its last is block-justified to exactly 76
/// characters, the leftmost gaps taking the blanks that do not divide evenly. A line of one
/// word is not widened.
QStringList sorkizar(const QString& mem);

/// The lines of sorkizar, each followed by CR LF (the on-screen preview form).
QString sorkizarText(const QString& mem);

/// An amount for a table column: whole, "." grouping, right-aligned in exactly `mhossz`
/// characters; a value that does not fit shows `mhossz` asterisks, never a shortened number.
using text::deci;

/// The column width that holds every value of a number field of `fieldWidth` characters
/// with its "." groups (an N10 field needs 13).
int deciWidth(int fieldWidth);

/// The text trimmed and centred on 76 columns with blanks on the left only; a text of 76
/// characters or more comes back trimmed.
QString kozep(const QString& szov);

/// A cell text split into at most four lines of at most `behossz` characters, at blanks where
/// it can (a word longer than the width is cut); what does not fit into four lines is dropped.
/// An empty text gives one empty line. The number of lines is the result's size.
QStringList sortores(const QString& beszoveg, int behossz);

} // namespace printing
