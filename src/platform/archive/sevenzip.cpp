/*
 * Runs an external archiver as a child process and turns its exit status and printed text into
 * results. create(), list(), extract() and test() build argument lists and leave the work to
 * run(), which keeps the output in m_output, where list() picks it up for parseListing(). That
 * buffer is emptied at the start of each run, so it must be read before the next one.
 */
#include "platform/archive/sevenzip.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace archive {

std::optional<QString> findOnPath(const QString& name)
{
    const QString exe = QStandardPaths::findExecutable(name);
    if (exe.isEmpty())
        return std::nullopt;
    return exe;
}

// PATH is tried name by name, so 7zz wins over 7z and 7z over 7za, whatever folders they lie in;
// the program folder counts only when all three are missing.
std::optional<QString> findSevenZip(const QString& programFolder)
{
    for (const char* name : {"7zz", "7z", "7za"})
        if (auto exe = findOnPath(QString::fromLatin1(name)))
            return exe;
    if (!programFolder.isEmpty()) {
        const QFileInfo local(QDir(programFolder).filePath(QStringLiteral("7za")));
        if (local.isFile() && local.isExecutable())
            return local.absoluteFilePath();
    }
    return std::nullopt;
}

// A failed start or a crash returns early with exitCode still -1, which tells it apart from an
// archiver that ran and reported a code of its own.
Result SevenZip::run(const QStringList& arguments)
{
    Result r;
    m_output.clear();
    QProcess p;
    if (!m_workDir.isEmpty())
        p.setWorkingDirectory(m_workDir);
    // Error output joins standard output in one buffer, so the message built from m_output can
    // quote it.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(m_exe, arguments);
    if (!p.waitForStarted(10000)) {
        r.error = QStringLiteral("%1 did not start: %2").arg(m_exe, p.errorString());
        return r;
    }
    // Waiting in slices of 100 ms lets m_tick have its turn and takes the output as it comes.
    while (!p.waitForFinished(100)) {
        m_output += p.readAll();
        // waitForFinished() also returns false for a process that has already ended; without this
        // test the loop might not stop.
        if (p.state() == QProcess::NotRunning)
            break;
        if (m_tick)
            m_tick();
    }
    m_output += p.readAll();
    if (p.exitStatus() != QProcess::NormalExit) {
        r.error = QStringLiteral("%1 stopped abnormally").arg(m_exe);
        return r;
    }
    r.exitCode = p.exitCode();
    r.ok = r.exitCode == 0;
    if (!r.ok)
        r.error = QStringLiteral("%1 ended with exit code %2: %3")
                      .arg(m_exe)
                      .arg(r.exitCode)
                      .arg(QString::fromLocal8Bit(m_output).trimmed().right(500));
    return r;
}

Result SevenZip::create(const QString& archivePath, const QStringList& files, const QString& type,
                        const QStringList& extraSwitches)
{
    // The `a` command adds to an archive that is already there, which would mix its old entries
    // with the new ones.
    if (QFileInfo::exists(archivePath)) {
        Result r;
        r.error = QStringLiteral("%1 already exists").arg(archivePath);
        return r;
    }
    QStringList args{QStringLiteral("a"), QStringLiteral("-t") + type, QStringLiteral("-y"),
                     QStringLiteral("-bd")};
    args += extraSwitches;
    // After `--` nothing is read as a switch, so a file named "-x" is still taken as a file; the
    // extra switches must therefore come before it.
    args << QStringLiteral("--") << archivePath;
    args += files;
    return run(args);
}

QList<Entry> parseListing(const QByteArray& output)
{
    // -slt prints blocks of "Key = value" lines, one block per entry.
    QList<Entry> entries;
    Entry current;
    bool inEntry = false;
    const QStringList lines = QString::fromUtf8(output).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        // A Path line opens an entry and thereby ends the one before it, which is stored at that
        // moment. Lines ahead of the first Path are ignored.
        if (line.startsWith(QLatin1String("Path = "))) {
            if (inEntry)
                entries.push_back(current);
            current = Entry{};
            current.path = line.mid(7);
            inEntry = true;
        } else if (inEntry && line.startsWith(QLatin1String("Folder = "))) {
            current.isFolder = line.mid(9) == QLatin1String("+");
        } else if (inEntry && line.startsWith(QLatin1String("Attributes = "))) {
            // A folder may be marked by its attributes alone, as in "Attributes = D"; this line
            // can set the flag but does not clear one set by "Folder = +".
            current.isFolder = current.isFolder || line.mid(13).startsWith(QLatin1Char('D'));
        } else if (inEntry && line.startsWith(QLatin1String("Size = "))) {
            current.size = line.mid(7).toLongLong();
        }
    }
    // The last entry has no Path line after it to store it.
    if (inEntry)
        entries.push_back(current);
    return entries;
}

std::optional<QList<Entry>> SevenZip::list(const QString& archivePath, Result* result)
{
    Result r = run({QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-ba"),
                    QStringLiteral("--"), archivePath});
    // Copied before the check, so the caller gets the error text even when no list comes back.
    if (result)
        *result = r;
    if (!r.ok)
        return std::nullopt;
    return parseListing(m_output);
}

Result SevenZip::extract(const QString& archivePath, const QString& folder)
{
    QDir().mkpath(folder);
    // The switch and its folder must be one argument, "-o/tmp/x", without a space between them.
    return run({QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-bd"),
                QStringLiteral("-o") + folder, QStringLiteral("--"), archivePath});
}

Result SevenZip::test(const QString& archivePath)
{
    return run({QStringLiteral("t"), QStringLiteral("-bd"), QStringLiteral("--"), archivePath});
}

bool isSafeEntryPath(const QString& path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')))
        return false;
    if (path.size() >= 2 && path[1] == QLatin1Char(':'))
        return false;
    for (QChar c : path)
        if (c.unicode() < 0x20)
            return false;
    // Backslashes count as separators too: "a\..\b" splits into "a", ".." and "b" and is refused,
    // while "a..b" is a single part and passes.
    const QStringList parts = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'))
                                  .split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        if (part == QLatin1String(".."))
            return false;
    return !parts.isEmpty();
}

} // namespace archive
