/*
 * Gives the selection its answers without showing a message: whether a code is registered, what
 * state a folder is in, which build wrote its data, and whether it can be had exclusively. Table
 * errors mostly become result values here, while storedBuild lets them through to its caller.
 * folderState and holdClient hand out a container opened exclusively, and the hold lasts as long
 * as somebody keeps the pointer.
 */
#include "clients/open/cegvaltcore.h"

#include "clients/clientpaths.h"
#include "database/createab.h"
#include "platform/table/workarea.h"
#include "shell/core/progtables.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;
using progtables::kCeg;
using progtables::kCegall;
using tbl::Database;
using tbl::OpenMode;

namespace clients {

namespace {

void closeIn(tbl::DataSession& session, const QString& alias)
{
    if (session.isOpen(alias))
        session.close(alias);
}

/// The container held exclusively through a session of its own: once shared,
/// the run's session takes the same handle instead of opening it again.
std::shared_ptr<Database> holdExclusively(const QString& container)
{
    tbl::DataSession opener;
    return opener.openDatabase(container, OpenMode::Exclusive);
}

} // namespace

CodeCheck checkCode(tbl::WorkArea& ceg, const QString& typed)
{
    CodeCheck c;
    if (typed.trimmed().isEmpty())
        return c;
    c.code = padCode(typed);
    // seek searches the order that is set, so the code order must come first. A hit also leaves
    // the register standing on the client's row.
    ceg.setOrder(u"vkod"_s);
    if (!ceg.seek(c.code)) {
        c.result = CodeCheck::Result::Unknown;
        return c;
    }
    c.result = CodeCheck::Result::Found;
    c.name = ceg.text(u"vnev"_s);
    return c;
}

RepairRequest repairRequest(const QString& typedCode, const QString& typedYear)
{
    RepairRequest r;
    r.code = padCode(typedCode);
    if (r.code.isEmpty())
        return r;
    if (!isClientCode(r.code)) {
        r.result = RepairRequest::Result::BadCode;
        return r;
    }
    // Text that is not a number becomes year 0 and is judged by yearHasItsFolder like any other
    // year.
    r.year = typedYear.trimmed().toInt();
    // Another year's folder must not be repaired under this year's name.
    r.result =
        yearHasItsFolder(r.year) ? RepairRequest::Result::Ok : RepairRequest::Result::BadYear;
    return r;
}

FolderState folderState(const QString& folder, std::shared_ptr<Database>& held)
{
    if (!QFileInfo(folder).isDir())
        return FolderState::NoData;
    const QString container = containerPath(folder);
    if (QFileInfo(container).isFile()) {
        try {
            // Only a container that is free is taken into held. That can happen even when the
            // result is Incomplete, so the caller must let it go before opening the folder
            // exclusively again.
            if (Database::canOpen(container, OpenMode::Exclusive)) {
                held = holdExclusively(container);
                return createdCompletely(*held) ? FolderState::Created : FolderState::Incomplete;
            }
            return isCreated(folder) ? FolderState::Created : FolderState::Incomplete;
        } catch (const tbl::Error& e) {
            return e.kind() == tbl::Error::Kind::InUse ? FolderState::InUse
                                                       : FolderState::Incomplete;
        }
    }
    // A client copy without its container is the remains of data, so it must not pass for an empty
    // folder that may be filled without a warning.
    return QFileInfo(cegallPath(folder)).isFile() ? FolderState::Incomplete : FolderState::NoData;
}

std::shared_ptr<Database> holdClient(const QString& folder)
{
    try {
        return holdExclusively(containerPath(folder));
    } catch (const tbl::Error&) {
        // Any table error gives null, not just a container in use.
        return nullptr;
    }
}

QString storedBuild(tbl::DataSession& session, const QString& folder)
{
    closeIn(session, kCegall);
    auto db = session.openDatabase(cegallPath(folder), OpenMode::Shared);
    auto& a = session.use(db, kCegall, kCegall, OpenMode::Exclusive);
    a.goTop();
    return a.text(u"cverzio"_s);
}

bool programIndexValid(const std::shared_ptr<Database>& program)
{
    try {
        return program->marker(tbl::Marker::IndexValid);
    } catch (const tbl::Error&) {
        return true;
    }
}

UpdateSwitch readUpdateSwitch(tbl::WorkArea& beall)
{
    beall.goTop();
    UpdateSwitch u;
    u.shown = beall.def().fieldIndex(u"figyel"_s) >= 0;
    // The column is read only when the table has it.
    u.on = u.shown && beall.logical(u"figyel"_s);
    return u;
}

std::optional<bool> toggleUpdateSwitch(tbl::WorkArea& beall)
{
    try {
        beall.goTop();
        if (beall.eof() || !beall.lockRecord())
            return std::nullopt;
        const bool on = !beall.logical(u"figyel"_s);
        beall.replace(u"figyel"_s, on);
        beall.unlock();
        return on;
    } catch (const tbl::Error&) {
        // The error may have come after the row was locked, so the lock is given back here too.
        beall.unlock();
        return std::nullopt;
    }
}

bool upgradeRegister(tbl::DataSession& session, const std::shared_ptr<Database>& program)
{
    // Our own shared use of the register would stand in the way of the exclusive one.
    closeIn(session, kCeg);
    bool done = false;
    try {
        session.use(program, kCeg, kCeg, OpenMode::Exclusive);
        if (progtables::cegNeedsUpgrade(program->tableDef(kCeg)))
            progtables::upgradeCeg(program, session);
        // Also reached when no column was missing, so true means the register could be checked,
        // not that it changed.
        done = true;
    } catch (const tbl::Error&) {
        // Another user has the register open: nothing changes.
    }
    closeIn(session, kCeg);
    return done;
}

} // namespace clients
