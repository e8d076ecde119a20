/*
 * Deletes or renumbers a client in two places that must agree: its data folders and its row in the
 * register. The folders are handled first in both cases, and the row is touched only after they
 * succeeded. A RegisterRow taken beforehand lets the functions find the row again after a search
 * has moved the record pointer.
 */
#include "clients/register/torlescore.h"

#include "platform/table/workarea.h"

using namespace Qt::StringLiterals;

namespace clients {

RegisterRow RegisterRow::current(const tbl::WorkArea& ceg)
{
    return {ceg.text(u"vkod"_s), ceg.recno()};
}

// Seeking moves the pointer, so it is put back on the given row afterwards, or on the first one if
// that record cannot be reached. The order stays set to vkod.
bool codeRegistered(tbl::WorkArea& ceg, const QString& code, const RegisterRow& row)
{
    ceg.setOrder(u"vkod"_s);
    const bool found = ceg.seek(code);
    try {
        ceg.goTo(row.recno);
    } catch (const tbl::Error&) {
        ceg.goTop();
    }
    return found;
}

DeleteClientOutcome deleteClient(tbl::WorkArea& ceg, const RegisterRow& row,
                                 const QString& programFolder, const QStringList& folders)
{
    using Result = DeleteClientOutcome::Result;
    // While a folder is in use or left over, the row stays, so the client can still be selected
    // and the deletion tried again.
    const FolderOutcome out = deleteFolders(programFolder, folders);
    if (out.result == FolderResult::InUse)
        return {Result::InUse, {}};
    if (out.result != FolderResult::Done)
        return {Result::FoldersLeft, out.failed};
    try {
        ceg.goTo(row.recno);
        if (!ceg.lockRecord())
            return {Result::RowLocked, {}};
        ceg.deleteRecord();
        ceg.unlock();
    } catch (const tbl::Error&) {
        // Deleted by another user meanwhile: the row is gone either way.
        ceg.unlock();
    }
    ceg.goTop();
    return {Result::Done, {}};
}

RenumberOutcome renumberClient(tbl::WorkArea& ceg, const RegisterRow& row,
                               const QString& programFolder, const QString& newCode)
{
    using Result = RenumberOutcome::Result;
    // An early check, so that no folder is renamed for a code already in use.
    if (codeRegistered(ceg, newCode, row))
        return {Result::CodeTaken, {}};
    const FolderOutcome out = renumberFolders(programFolder, row.vkod, newCode);
    switch (out.result) {
    case FolderResult::TargetExists:
        return {Result::TargetExists, out.failed};
    case FolderResult::InUse:
        return {Result::InUse, {}};
    case FolderResult::Failed:
    case FolderResult::NoData:
        return {Result::FoldersFailed, out.failed};
    case FolderResult::Done:
        break;
    }
    bool written = false;
    try {
        if (ceg.lockTable()) {
            // Another user may have registered the code while the folders were being renamed, so
            // it is checked again under the table lock. replace writes to the current record and
            // relies on this check having returned the pointer to the row.
            if (!codeRegistered(ceg, newCode, row)) {
                ceg.replace(u"vkod"_s, newCode);
                written = true;
            }
            ceg.unlock();
        }
    } catch (const tbl::Error&) {
        ceg.unlock();
    }
    // Covers a refused lock, a code taken meanwhile and a table error alike.
    if (!written) {
        // The folders go back to the code the register still names.
        renumberFolders(programFolder, newCode, row.vkod);
        return {Result::RowNotWritten, {}};
    }
    return {Result::Done, {}};
}

} // namespace clients
