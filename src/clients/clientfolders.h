#pragma once

// The destructive steps on a client's year folders: deleting one year or all
// of them, and moving them to a new client code. Each takes the client's
// exclusive lock first (the year databases opened exclusively), so nothing is
// removed or moved while anyone, this program included, has the data open.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace tbl {
class Database;
}

namespace clients {

/// The client's year folders directly under the program folder: entries
/// named the code and two digits that are folders, in name order. Here and in
/// the steps below a code that is no client code (isClientCode) names no
/// folder: nothing is found, deleted or moved.
QStringList yearFolders(const QString& programFolder, const QString& code);

/// Does the folder hold a client database (its container file)?
bool holdsClientDatabase(const QString& folder);

/// Exclusive use of the databases of client/year folders, held until release
/// or destruction.
class ExclusiveHold
{
public:
    enum class Result
    {
        Held,    ///< the container (and the client copy, when there) opened exclusively
        InUse,   ///< somebody has it open
        Missing, ///< no container in the folder
        Foreign, ///< a container file that is not a database of ours
    };
    Result take(const QString& folder);
    void release();
    ~ExclusiveHold();

private:
    std::vector<std::shared_ptr<tbl::Database>> m_dbs;
};

enum class FolderResult
{
    Done,
    NoData,       ///< the folder holds no client database
    InUse,        ///< somebody has the client's data open: nothing changed
    Failed,       ///< not everything went (see `failed`)
    TargetExists, ///< renumbering: folders of the new code exist (see `failed`); nothing moved
};

struct FolderOutcome
{
    FolderResult result = FolderResult::Done;
    QStringList failed; ///< folder names left behind
};

/// Deletes the year folder `<code><yy>` when it holds a client database.
FolderOutcome deleteYearFolder(const QString& programFolder, const QString& code,
                               const QString& yy);

/// The year folders that a deletion of the whole client removes: those
/// holding a client database.
QStringList deletableFolders(const QString& programFolder, const QString& code);

/// Deletes the given year folders of the client: all of them are locked
/// first, and none is touched while one is in use.
FolderOutcome deleteFolders(const QString& programFolder, const QStringList& names);

/// Moves every year folder of `oldCode` to `newCode` (same two digits), or
/// none: refused when a folder of the new code exists or a year is in use,
/// and undone when one cannot be moved.
FolderOutcome renumberFolders(const QString& programFolder, const QString& oldCode,
                              const QString& newCode);

} // namespace clients
