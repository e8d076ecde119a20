#pragma once

// Damage done to SQLite files on purpose, for the tests of what the program
// does with damaged data.

#include <QList>
#include <QString>

namespace damaged {

/// The pages of `name` (a table or an index) in the file, of `type` ("leaf" or "internal").
QList<int> pages(const QString& path, const QString& name, const QString& type = "leaf");
/// The indexes SQLite keeps for `table`.
QList<QString> indexesOf(const QString& path, const QString& table);
/// Overwrites page `page` (1-based) with random bytes.
bool scramblePage(const QString& path, int page, unsigned seed = 7);
/// Random bytes on the first leaf page of every index of `table`.
bool scrambleIndexes(const QString& path, const QString& table);
/// Cuts the file to `size` bytes.
bool truncate(const QString& path, qint64 size);
/// Replaces the file with a sound SQLite database of somebody else's.
bool writeForeign(const QString& path);

} // namespace damaged
