#pragma once

// The text conversions of the filing file: cover-sheet texts as they go into the form-data
// file, and the company name as it goes into the archive's name.

#include <QByteArray>
#include <QString>

namespace filing {

/// A cover-sheet text as the form-data file holds it: on one line of characters XML allows
/// (a tab or line break becomes a blank, other control characters go), trimmed, "&", "<",
/// ">", the double quote and the apostrophe replaced by their entities (each character
/// once, so a text that already holds an entity keeps it as typed), then every character
/// in UTF-8. A text of blanks only gives nothing.
QByteArray utf8kod(const QString& szoveg);

/// The escaping of utf8kod without the encoding: on one line of characters XML allows,
/// trimmed, then "&" "&amp;", "<" "&lt;", ">" "&gt;", '"' "&quot;", "'" "&apos;".
QString karcsere(const QString& szoveg);

/// Trimmed, every remaining blank turned into "_" (two blanks give two).
QString szokozcs(const QString& szoveg);

} // namespace filing
