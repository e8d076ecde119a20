/*
 * Requests to open a link or file, or to start a program, pass a cheap check and then go through
 * one of two process-wide function objects, which the setters swap.
 */
#include "platform/http/desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace desktop {

namespace {

bool openWithDesktop(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool startDetached(const QString& program, const QStringList& arguments,
                   const QString& workingDirectory)
{
    return QProcess::startDetached(program, arguments, workingDirectory);
}

LinkOpener& opener()
{
    // Built on the first call, so it is ready even during static initialisation elsewhere.
    static LinkOpener o = openWithDesktop;
    return o;
}

ProgramStarter& starter()
{
    static ProgramStarter s = startDetached;
    return s;
}

} // namespace

bool openLink(const QUrl& url)
{
    return url.isValid() && opener()(url);
}

bool openFile(const QString& path)
{
    // A directory fails isFile, so folders never reach the opener.
    return QFileInfo(path).isFile() && openLink(QUrl::fromLocalFile(path));
}

LinkOpener setLinkOpener(LinkOpener replacement)
{
    LinkOpener old = std::move(opener());
    // Calling an empty std::function would throw, so the default takes its place.
    opener() = replacement ? std::move(replacement) : LinkOpener(openWithDesktop);
    return old;
}

bool startProgram(const QString& program, const QStringList& arguments,
                  const QString& workingDirectory)
{
    return !program.isEmpty() && starter()(program, arguments, workingDirectory);
}

ProgramStarter setProgramStarter(ProgramStarter replacement)
{
    ProgramStarter old = std::move(starter());
    // Assigned at once, since the move above leaves the stored starter unspecified.
    starter() = replacement ? std::move(replacement) : ProgramStarter(startDetached);
    return old;
}

} // namespace desktop
