#pragma once

// What the client and year selection `cegvalt` checks and does without a question: the
// code check against the register, the state of a client/year folder, the build stamp of
// its data, the one-user test, the update switch and the register's upgrade. Work areas,
// sessions and folders come in as values; every result goes out as a value.

#include <QString>
#include <memory>
#include <optional>

namespace tbl {
class Database;
class DataSession;
class WorkArea;
} // namespace tbl

namespace clients {

/// The code field's check against the register `ceg` (client-code order afterwards).
struct CodeCheck
{
    enum class Result
    {
        Found,
        Empty,   ///< nothing typed
        Unknown, ///< the register has no such code
    };
    Result result = Result::Empty;
    QString code; ///< padded
    QString name; ///< the client's name when found
};
CodeCheck checkCode(tbl::WorkArea& ceg, const QString& typed);

/// The code and year typed for "Sérült állomány helyreállítása", checked.
struct RepairRequest
{
    enum class Result
    {
        Ok,
        NoCode,  ///< no code typed
        BadCode, ///< not a client code: it names no folder
        BadYear, ///< a year whose folder would be another year's
    };
    Result result = Result::NoCode;
    QString code; ///< padded
    int year = 0;
};
RepairRequest repairRequest(const QString& typedCode, const QString& typedYear);

enum class FolderState
{
    NoData,     ///< no folder, or a folder without any of our data
    Created,    ///< created completely
    Incomplete, ///< data there, but not created completely (or not readable as ours)
    InUse,      ///< somebody holds the data exclusively
};
/// The state of a client/year folder. `held`: the container, when it was free and is now
/// held exclusively (through a session of its own, so that the run's session takes the
/// same handle once it is shared).
FolderState folderState(const QString& folder, std::shared_ptr<tbl::Database>& held);

/// The one-user test: the folder's container held exclusively, or null when somebody else
/// has it open.
std::shared_ptr<tbl::Database> holdClient(const QString& folder);

/// The build stamp `cverzio` of the folder's client copy, its table opened exclusively in
/// `session` under the alias "cegall" and left open. Throws tbl::Error when it cannot be.
QString storedBuild(tbl::DataSession& session, const QString& folder);

/// The program folder's index marker; a database that cannot be read counts as valid (it
/// is reported where it is opened).
bool programIndexValid(const std::shared_ptr<tbl::Database>& program);

/// The update-check switch `figyel` of the settings row `beall`.
struct UpdateSwitch
{
    bool shown = false; ///< the settings have the switch
    bool on = false;
};
UpdateSwitch readUpdateSwitch(tbl::WorkArea& beall);
/// Turns the switch over under the row's lock; nothing when the row cannot be written.
std::optional<bool> toggleUpdateSwitch(tbl::WorkArea& beall);

/// Adds the columns an older register `ceg` lacks, with the register opened exclusively in
/// `session` (closed again). False, changing nothing, while anybody has the register open.
bool upgradeRegister(tbl::DataSession& session, const std::shared_ptr<tbl::Database>& program);

} // namespace clients
