#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace archive {

/// One entry of an archive listing.
struct Entry
{
    QString path;  ///< as stored, '/' separated
    bool isFolder = false;
    qint64 size = 0;
};

/// The outcome of one run of the archiver.
struct Result
{
    bool ok = false;
    int exitCode = -1;
    QString error;  ///< what went wrong (not started, crashed, exit code and its output)
};

/// Finds the 7-Zip command line: `7zz`, `7z` or `7za` on PATH, else `7za`
/// in the program folder. Nothing when none is there.
std::optional<QString> findSevenZip(const QString& programFolder = {});
/// Finds another archiver by name on PATH ("rar", "arj").
std::optional<QString> findOnPath(const QString& name);

/// Runs the 7-Zip command line with an argument list (never through a
/// shell), waits for it and checks its exit status. While it runs, `tick` is
/// called about every 100 ms (a progress window keeps itself painted there).
class SevenZip
{
public:
    explicit SevenZip(QString executable) : m_exe(std::move(executable)) {}

    void setTick(std::function<void()> tick) { m_tick = std::move(tick); }
    void setWorkingDirectory(const QString& dir) { m_workDir = dir; }

    /// Adds `files` (relative to the working directory, or absolute) to a new
    /// archive; `type` is "7z" or "zip". An existing archive of that name is
    /// an error: the caller removes it first.
    Result create(const QString& archivePath, const QStringList& files, const QString& type,
                  const QStringList& extraSwitches = {});
    /// Lists the archive's entries; nothing when it cannot be read.
    std::optional<QList<Entry>> list(const QString& archivePath, Result* result = nullptr);
    /// Extracts everything into `folder` (made when missing), keeping paths.
    Result extract(const QString& archivePath, const QString& folder);
    /// Tests the archive's integrity.
    Result test(const QString& archivePath);

    /// Runs with these arguments; the output is kept for list().
    Result run(const QStringList& arguments);
    const QByteArray& output() const { return m_output; }

private:
    QString m_exe;
    QString m_workDir;
    std::function<void()> m_tick;
    QByteArray m_output;
};

/// The entries of a `l -slt -ba` listing (the archiver's output as it printed it).
QList<Entry> parseListing(const QByteArray& output);

/// Is an archive entry's path safe to extract under a folder: relative, no
/// "..", no drive letter, no backslash tricks?
bool isSafeEntryPath(const QString& path);

} // namespace archive
