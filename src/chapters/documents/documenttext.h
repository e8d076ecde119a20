#pragma once

// What the texts of the company documents share: the memos trimmed as they print, the words
// that the legal form chooses, the signatory of the cover sheet, dates and numbers as the
// documents write them, the signature block, and the preview of a document as its screen
// shows it.
//
// A document program writes its sections under codes of its own ("9101", "9601") through
// SectionWriter::szakaszirAs, the same in both modes of the run: a stored run puts them in
// `csopfej`, a preview keeps them in memory, so that the preview shows exactly the lines
// that print.

#include "chapters/frame/textkit.h"
#include "platform/table/decimal.h"

#include <QDate>
#include <QString>
#include <vector>

namespace chapters::documents {

using namespace textkit;

/// A memo followed by `ends` line ends; nothing at all for an empty memo.
QString memoBlock(const tbl::WorkArea& a, const QString& field, int ends);

/// A date as the documents write it, year.month.day with the century ("2024.05.31"); an empty
/// date as the empty date form "    .  .  ".
QString dateText(const QDate& d);

/// The resolution number `hsz` trimmed, with a full stop unless it ends with one.
QString resolutionNumber(const tbl::WorkArea& jegyzk);

/// The first signatory of the cover sheet: the name prefix and a blank when there is one,
/// the family name, a blank, the first given name and, when there are any, a blank and the
/// further given names. Empty when the family name is blank.
QString signatoryName(const tbl::WorkArea& obradat);

/// The title of the management of `bemutat` in its one-manager form ("ügyvezető"; the free
/// name for "egyéb").
QString managementTitle(const tbl::WorkArea& bemutat);

/// A line of 41 blanks and 26 dots, a line end, the signatory's title centred under the dots
/// (the odd blank before it) and a line end.
QString signatureBlock(const QString& title);

/// A vote or share in the attendance table's 5 columns: two decimals for shares (fewer when
/// the value needs the room, 100 gives "100,0"), whole numbers of votes; 0 gives 5 blanks. A
/// value that does not fit at all comes back wider, never cut.
QString voteColumn(tbl::Decimal v, bool shares);

/// The document's lines as its preview page shows them: each followed by a line end.
QString previewText(const std::vector<printing::Section>& sections);

} // namespace chapters::documents
