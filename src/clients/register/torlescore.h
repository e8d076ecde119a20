#pragma once

// What the deletion form `torles` and the renumbering form `atsor` do to the register and
// the client's year folders, without a question: each step returns how it went, and the
// forms' logic says it.

#include "clients/clientfolders.h"

#include <QString>
#include <QStringList>

namespace tbl {
class WorkArea;
}

namespace clients {

/// The register row a form was opened on: its code and its record, so that the row is
/// found again however the register was moved meanwhile.
struct RegisterRow
{
    QString vkod;
    qint64 recno = 0;
    /// The current row of the register `ceg`.
    static RegisterRow current(const tbl::WorkArea& ceg);
};

/// Is `code` in the register? The register is in client-code order afterwards, back on
/// `row` (on the first row when that one is gone).
bool codeRegistered(tbl::WorkArea& ceg, const QString& code, const RegisterRow& row);

struct DeleteClientOutcome
{
    enum class Result
    {
        Done,        ///< every folder and the register row are gone
        InUse,       ///< a year is in use: nothing was deleted
        FoldersLeft, ///< folders could not all go (see `failed`); the row stays to reach them
        RowLocked,   ///< the folders are gone, the row is locked by another user and stays
    };
    Result result = Result::Done;
    QStringList failed;
};
/// Deletes the given year folders of the client (deletableFolders), then its register row
/// under the row's lock. A row another user deleted meanwhile counts as deleted. The
/// register stands on its first row afterwards when the row went.
DeleteClientOutcome deleteClient(tbl::WorkArea& ceg, const RegisterRow& row,
                                 const QString& programFolder, const QStringList& folders);

struct RenumberOutcome
{
    enum class Result
    {
        Done,
        CodeTaken,     ///< the new code is registered: nothing moved
        TargetExists,  ///< folders of the new code exist (see `failed`): nothing moved
        InUse,         ///< a year is in use: nothing moved
        FoldersFailed, ///< not every folder could be moved (undone as far as it could be)
        RowNotWritten, ///< the row could not take the code: the folders went back
    };
    Result result = Result::Done;
    QStringList failed;
};
/// Gives the client `row` the code `newCode` (both client codes): every year folder is
/// moved first, then the register row takes the code under the register's lock, checked
/// once more there; a row that cannot take it moves the folders back.
RenumberOutcome renumberClient(tbl::WorkArea& ceg, const RegisterRow& row,
                               const QString& programFolder, const QString& newCode);

} // namespace clients
