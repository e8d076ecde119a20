#pragma once

// A file written in a work folder of its own beside its place and put there in one rename
// when it is complete, as QSaveFile does; what a killed run leaves is a work folder that
// nobody holds, which the next writing in the same folder removes.

#include "platform/files/workfolder.h"

#include <QFile>
#include <memory>

namespace files {

/// The prefix of the work folders of files being written ("<folder>/.keszul-XXXXXX/<name>").
inline constexpr char kSaveWorkPrefix[] = ".keszul-";

/// A work folder in the folder of `path` for making the file `path`: what killed runs left
/// there goes first. The file is made as "<work folder>/<its name>" and renamed over `path`.
std::unique_ptr<WorkFolder> workFolderFor(const QString& path);

/// Puts the complete file `made` (in a work folder beside `target`) in place of `target` in one
/// rename, as every file the program makes is put in place: its data on the disk before the
/// rename, with the mode of the file it replaces, and the folder's entry on the disk after it.
/// False, with `error`, when it could not be put there; `target` is then as it was.
bool putInPlace(const QString& made, const QString& target, QString* error = nullptr);

/// QSaveFile's contract on a work folder: open() writes to a file in it, commit() puts the
/// whole file in place of `path` (putInPlace()) or leaves `path` as it was; cancelWriting() or the
/// destructor without commit() drops what was written.
class SaveFile : public QFile
{
public:
    explicit SaveFile(const QString& path);
    ~SaveFile() override;

    /// Only for writing.
    bool open(OpenMode mode) override;
    bool commit();
    void cancelWriting() { m_cancelled = true; }
    QString targetName() const { return m_target; }

private:
    void discard();

    QString m_target;
    std::unique_ptr<WorkFolder> m_work;
    bool m_cancelled = false;
};

} // namespace files
