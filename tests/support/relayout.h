#pragma once

// A table of a database file given another layout with raw SQLite, as data written by
// another build or mended by hand would have it: the stored column and the table's schema
// record change together, so the table still opens as a sound table of that layout.

#include <QString>

namespace relayout {

/// Drops `field` of `table` in the database file `path`. False (with the reason in a test
/// failure) when SQLite refuses.
bool dropField(const QString& path, const QString& table, const QString& field);
/// Makes `field` of `table` a number field (10 digits) holding 0 in every row.
bool retypeToNumber(const QString& path, const QString& table, const QString& field);
/// Stores `text` as the value of `field` in every row of `table`, as a program writing past
/// the engine would: in a number field it stays text, which the engine reads as 0.
bool storeText(const QString& path, const QString& table, const QString& field,
               const QString& text);

} // namespace relayout
