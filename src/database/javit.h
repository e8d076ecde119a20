#pragma once

// Damaged database files of a client/year folder and of the program folder:
// found by the quick check and copied anew, as far as they are readable,
// before the index rebuild of the repair works on them.

#include <QString>
#include <QStringList>

namespace tbl {
class Database;
}

struct FolderSalvage
{
    bool inUse = false; ///< another user holds the client's data: nothing was touched
    bool unreadable =
        false; ///< a damaged file of which nothing could be saved (it stays as it was)
    /// For the repair's report, in Hungarian: each damaged file and what of
    /// it could not be saved. Empty when every file was sound.
    QStringList lines;
};

/// Quick-checks the container and `cegall` of `folder` (under the
/// container's exclusive lock) and the program database of `programFolder`
/// (when nobody else has it open). A damaged one is rebuilt into a fresh
/// file, every readable row table by table, which is then swapped in; the
/// damaged file is kept beside it as "<name>.serult". Shows nothing.
FolderSalvage salvageFolder(const QString& folder, const QString& programFolder);

/// The same for one damaged file, read through `held` (the caller's
/// exclusive handle on it) or, when it cannot be opened as ours, from the
/// file itself. Appends its report lines to `lines`; false when nothing could be saved.
bool salvageFile(const QString& path, const tbl::Database* held, QStringList& lines);

/// The number fields of `db` in which some rows hold a value that is not a number (which
/// every reader would take for 0, and which every take-over refuses), one Hungarian line per
/// field for the repair's report: "Sérült adat: eredmko.targyev, 2 sor értéke nem szám.".
/// The values are left as they are: what the figure was is not known, so only the user can
/// type it again. Empty when every number reads as stored.
QStringList numberDamage(const tbl::Database& db);
