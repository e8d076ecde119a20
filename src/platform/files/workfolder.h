#pragma once

// Work folders: a hidden folder beside the files a run is making, held by a lock inside it
// while the run works there. A run that was killed leaves its work folder unheld, and the
// next run that works in the same place removes it; one that a running process (of this
// machine or of another workstation on the shared folder) holds, or is about to hold, is never
// touched.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace tbl {
class LockFile;
}

namespace files {

/// The file in a work folder whose lock file ("munka.lock") its run holds.
inline constexpr char kWorkFolderHolder[] = "munka";

/// A work folder "<parent>/<prefix>XXXXXX", held by a lock inside it while the object lives
/// and removed with it. A run that was killed leaves it unheld, for removeStaleWorkFolders().
class WorkFolder
{
public:
    WorkFolder(const QString& parent, const QString& prefix);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    bool isValid() const { return m_lock != nullptr; }
    QString path() const { return m_dir.path(); } ///< without a trailing '/'
    QString errorString() const { return m_error; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<tbl::LockFile> m_lock;
    QString m_error;
};

/// Removes the work folders "<prefix>*" directly in `parent` that no running process holds
/// or can be about to hold: one whose lock file nobody holds, and one without its lock file
/// once it is a minute old by the clock of the folder's own file system (its run may be
/// between making it and locking). Returns those that could not be removed.
QStringList removeStaleWorkFolders(const QString& parent, const QString& prefix);

/// Called by every new work folder (its path) after its lock file is made and before it is
/// locked and named, where a run is between making its folder and holding it; tests stop a
/// run there. An empty one does nothing. Returns the one it replaces.
using WorkFolderStep = std::function<void(const QString& folder)>;
WorkFolderStep setWorkFolderStep(WorkFolderStep step);

} // namespace files
