#pragma once

// The archiver programs the backup and restore forms offer: 7-Zip, WinRAR (its command line
// `rar`) and Arj. Each is run with an argument list, always waited for, and its exit status
// checked; an archive is listed before anything is extracted from it.

#include "platform/archive/sevenzip.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace clients {

enum class Archiver
{
    SevenZip,
    WinRar,
    WinRar95,
    Arj,
};

/// The archive's extension without the point: "7z", "rar", "arj".
QString archiverExtension(Archiver a);
/// The message shown when the archiver program is not on this machine.
QString archiverNotFound(Archiver a);
/// The archiver's program: 7-Zip as the archive layer finds it, `rar` or `arj` on PATH.
std::optional<QString> findArchiver(Archiver a, const QString& programFolder);

/// One archiver program at work. `tick` is called about every 100 ms while the program runs,
/// with its progress in percent when it reports one (else -1).
class ArchiverRun
{
public:
    ArchiverRun(Archiver kind, QString executable);

    void setTick(std::function<void(int percent)> tick) { m_tick = std::move(tick); }

    /// Packs `files` (relative to `workFolder`) into the new archive `archivePath`.
    archive::Result create(const QString& workFolder, const QString& archivePath,
                           const QStringList& files);
    /// The entries of the archive ('/' separated); nothing when it cannot be read.
    std::optional<QList<archive::Entry>> list(const QString& archivePath,
                                              archive::Result* result = nullptr);
    /// Extracts the whole archive into `folder` (which exists), keeping the stored paths.
    archive::Result extract(const QString& archivePath, const QString& folder);

private:
    archive::Result run(const QStringList& arguments, const QString& workFolder = {});

    Archiver m_kind;
    QString m_exe;
    std::function<void(int)> m_tick;
    QByteArray m_output;
};

} // namespace clients
