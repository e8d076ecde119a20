#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

/// What the desktop does for the program: open a link or a produced file with its associated
/// program, start another program. Both go through a replaceable function, so tests can see
/// what would be opened or started without a browser or a second program.
namespace desktop {

using LinkOpener = std::function<bool(const QUrl& url)>;
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments,
                                          const QString& workingDirectory)>;

/// Opens `url` with the desktop's program for it (QDesktopServices). False when it could not.
bool openLink(const QUrl& url);
/// Replaces the opener; an empty one restores the desktop's. Returns the one it replaced.
LinkOpener setLinkOpener(LinkOpener opener);
/// Opens the file `path` the program wrote with the desktop's program for its kind, through
/// the same opener. False when it could not: no such file, or no program opens its kind (the
/// caller tells the user, since the desktop only writes a line to the error output).
bool openFile(const QString& path);

/// Starts `program` as a separate process with an argument list (never through a shell) in
/// `workingDirectory`, without waiting for it. False when it could not be started.
bool startProgram(const QString& program, const QStringList& arguments,
                  const QString& workingDirectory);
/// Replaces the starter; an empty one restores the real one. Returns the one it replaced.
ProgramStarter setProgramStarter(ProgramStarter starter);

} // namespace desktop
