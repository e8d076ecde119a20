/*
 * Finds, deletes and renumbers a client's year folders, which sit directly under the program
 * folder and are named code plus two digits. Both destructive paths run in two phases:
 * ExclusiveHold first opens the databases exclusively, and only when no folder is in use do files
 * start to go or names to change. Deletion keeps one hold per folder, so each can be released just
 * before its lock files go, while renumbering keeps a single hold over all folders until it
 * returns. Program folder paths must end with '/', because names are appended to them directly.
 */
#include "clients/clientfolders.h"

#include "clients/clientpaths.h"
#include "database/createab.h"
#include "platform/table/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using tbl::Database;
using tbl::Error;

namespace clients {

// Matches whole names, so code 001 finds "00123" but not "001234" or "00123old". Symbolic links
// are left out, so a linked folder is neither deleted nor moved by the steps that start from this
// list.
QStringList yearFolders(const QString& programFolder, const QString& code)
{
    if (!isClientCode(code))
        return {};
    const QRegularExpression name(u"^"_s + QRegularExpression::escape(code) + u"[0-9]{2}$"_s);
    QStringList out;
    const QStringList dirs =
        QDir(programFolder)
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                       QDir::Name);
    for (const QString& d : dirs)
        if (name.match(d).hasMatch())
            out << d;
    return out;
}

bool holdsClientDatabase(const QString& folder)
{
    return QFileInfo(containerPath(folder)).isFile();
}

ExclusiveHold::~ExclusiveHold()
{
    release();
}

// Drops this object's references; a database is closed once no other shared pointer to it is left.
void ExclusiveHold::release()
{
    m_dbs.clear();
}

// Adds to what is already held, so one object can cover several folders. Nothing is added unless
// the result is Held: on an early return the local pointers close whatever was opened here. Any
// error other than Corrupt counts as InUse.
ExclusiveHold::Result ExclusiveHold::take(const QString& folder)
{
    if (!holdsClientDatabase(folder))
        return Result::Missing;
    std::shared_ptr<Database> container;
    try {
        container = Database::open(containerPath(folder), tbl::OpenMode::Exclusive);
    } catch (const Error& e) {
        return e.kind() == Error::Kind::Corrupt ? Result::Foreign : Result::InUse;
    }
    // The client copy is opened by the build check on its own: it must be free too.
    std::shared_ptr<Database> copy;
    if (QFileInfo(cegallPath(folder)).isFile()) {
        try {
            copy = Database::open(cegallPath(folder), tbl::OpenMode::Exclusive);
        } catch (const Error& e) {
            // A corrupt client copy does not block the hold: the result is still Held, with only
            // the container kept open.
            if (e.kind() != Error::Kind::Corrupt)
                return Result::InUse;
        }
    }
    m_dbs.push_back(container);
    if (copy)
        m_dbs.push_back(copy);
    return Result::Held;
}

namespace {

/// Removes every file of the folder and then the folder. Lock files go last,
/// so nobody can take a lock on the data while they are being removed.
bool removeFolder(const QString& folder, ExclusiveHold& hold)
{
    // Subfolders are not listed, so a folder that contains one loses its files but survives the
    // final rmdir, and the result is false. One file that cannot be removed does not stop the
    // others from being tried.
    QDir dir(folder);
    const QStringList files =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    bool ok = true;
    QStringList locks;
    for (const QString& f : files) {
        if (f.endsWith(u".lock"_s)) {
            locks << f;
            continue;
        }
        if (!dir.remove(f))
            ok = false;
    }
    // The data files are gone by now; the databases must be let go before their lock files are
    // removed.
    hold.release();
    for (const QString& f : std::as_const(locks))
        if (!dir.remove(f))
            ok = false;
    // The name has to be read before cdUp, after which `dir` stands for the parent.
    const QString name = dir.dirName();
    dir.cdUp();
    return dir.rmdir(name) && ok;
}

QString folderOf(const QString& programFolder, const QString& name)
{
    return programFolder + name + u'/';
}

} // namespace

FolderOutcome deleteYearFolder(const QString& programFolder, const QString& code, const QString& yy)
{
    static const QRegularExpression twoDigits(u"^[0-9]{2}$"_s);
    if (!isClientCode(code) || !twoDigits.match(yy).hasMatch())
        return {FolderResult::NoData, {}};
    return deleteFolders(programFolder, {code + yy});
}

QStringList deletableFolders(const QString& programFolder, const QString& code)
{
    QStringList out;
    for (const QString& name : yearFolders(programFolder, code))
        if (holdsClientDatabase(folderOf(programFolder, name)))
            out << name;
    return out;
}

// An empty list ends as Done. Any early return destroys the holds taken so far, which unlocks
// those folders untouched.
FolderOutcome deleteFolders(const QString& programFolder, const QStringList& names)
{
    std::vector<std::unique_ptr<ExclusiveHold>> holds;
    for (const QString& name : names) {
        const QString folder = folderOf(programFolder, name);
        auto hold = std::make_unique<ExclusiveHold>();
        switch (hold->take(folder)) {
        case ExclusiveHold::Result::Held:
            holds.push_back(std::move(hold));
            break;
        case ExclusiveHold::Result::InUse:
            return {FolderResult::InUse, {name}};
        case ExclusiveHold::Result::Missing:
        case ExclusiveHold::Result::Foreign:
            // A single folder without a usable container is reported as NoData; among several it
            // is a failure that names the folder, and nothing is deleted.
            if (names.size() == 1)
                return {FolderResult::NoData, {}};
            return {FolderResult::Failed, {name}};
        }
    }
    FolderOutcome out;
    // holds[i] belongs to names[i], since the loop above either adds a hold for a name or returns.
    for (qsizetype i = 0; i < names.size(); ++i)
        if (!removeFolder(folderOf(programFolder, names[i]), *holds[size_t(i)]))
            out.failed << names[i];
    if (!out.failed.isEmpty())
        out.result = FolderResult::Failed;
    return out;
}

FolderOutcome renumberFolders(const QString& programFolder, const QString& oldCode,
                              const QString& newCode)
{
    if (!isClientCode(oldCode) || !isClientCode(newCode))
        return {FolderResult::NoData, {}};
    const QStringList names = yearFolders(programFolder, oldCode);
    QDir program(programFolder);
    QStringList taken;
    for (const QString& name : names) {
        // Only the code part changes: from 001 to 045, "00123" becomes "04523". Equal codes end in
        // TargetExists, because each folder is then its own target.
        const QString target = newCode + name.mid(oldCode.size());
        if (QFileInfo::exists(program.filePath(target)))
            taken << target;
    }
    if (!taken.isEmpty())
        return {FolderResult::TargetExists, taken};

    // Everything is locked before anything moves.
    ExclusiveHold hold;
    // Only InUse stops the move; a folder with no container, or a foreign one, is moved along with
    // the rest.
    for (const QString& name : names)
        if (hold.take(folderOf(programFolder, name)) == ExclusiveHold::Result::InUse)
            return {FolderResult::InUse, {name}};

    QStringList moved;
    for (const QString& name : names) {
        const QString target = newCode + name.mid(oldCode.size());
        if (program.rename(name, target)) {
            moved << name;
            continue;
        }
        // Back to where they were: the client keeps all its folders under one code.
        FolderOutcome out{FolderResult::Failed, {name}};
        // A folder that cannot be moved back is reported under its new name, the one it now has on
        // disk.
        for (const QString& back : std::as_const(moved))
            if (!program.rename(newCode + back.mid(oldCode.size()), back))
                out.failed << newCode + back.mid(oldCode.size());
        return out;
    }
    return {};
}

} // namespace clients
