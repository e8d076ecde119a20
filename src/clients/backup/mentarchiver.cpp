/*
 * Turns an archiver choice into a program, a file extension, a message and the command line for
 * packing, listing or extracting. Create and extract build their arguments by archiver and pass
 * them to run(), which waits for the program, reports progress and keeps its output. For rar and
 * arj, list() reads that kept output, so it must follow its own run directly; 7-Zip listing goes
 * through the archive layer instead.
 */
#include "clients/backup/mentarchiver.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace clients {

QString archiverExtension(Archiver a)
{
    switch (a) {
    case Archiver::SevenZip:
        return u"7z"_s;
    case Archiver::WinRar:
    case Archiver::WinRar95:
        return u"rar"_s;
    case Archiver::Arj:
        return u"arj"_s;
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

QString archiverNotFound(Archiver a)
{
    switch (a) {
    case Archiver::SevenZip:
        return u"A \"7za.exe\" program nem található!"_s;
    case Archiver::WinRar:
        return u"A \"WinRar.exe\" program nem található!"_s;
    case Archiver::WinRar95:
        return u"A \"WinRar95.exe\" program nem található!"_s;
    case Archiver::Arj:
        return u"A \"arj.exe\" program nem található!"_s;
    }
    return {};
}

std::optional<QString> findArchiver(Archiver a, const QString& programFolder)
{
    switch (a) {
    case Archiver::SevenZip:
        return archive::findSevenZip(programFolder);
    case Archiver::WinRar:
    // Both WinRAR choices run the same `rar` command; they differ in the message shown when it is
    // not found.
    case Archiver::WinRar95:
        return archive::findOnPath(u"rar"_s);
    case Archiver::Arj:
        return archive::findOnPath(u"arj"_s);
    }
    return std::nullopt;
}

ArchiverRun::ArchiverRun(Archiver kind, QString executable)
    : m_kind(kind), m_exe(std::move(executable))
{
}

archive::Result ArchiverRun::run(const QStringList& arguments, const QString& workFolder)
{
    archive::SevenZip program(m_exe);
    if (!workFolder.isEmpty())
        program.setWorkingDirectory(workFolder);
    // Without a tick function the output is not searched for progress. The lambda may hold
    // `program` by reference because run() below returns only after the program has ended.
    if (m_tick) {
        program.setTick([this, &program] {
            // The last percentage the program printed ("  42% 3 + dbEbsz.db").
            static const QRegularExpression percent(u"(\\d{1,3})%"_s);
            // The last 200 bytes are enough for the newest figure, and the last match wins: "7%
            // ... 42%" gives 42. No match leaves -1, and a number above 100 is also reported as
            // -1.
            const QString tail = QString::fromLatin1(program.output().right(200));
            int value = -1;
            for (auto it = percent.globalMatch(tail); it.hasNext();)
                value = it.next().captured(1).toInt();
            m_tick(value > 100 ? -1 : value);
        });
    }
    archive::Result r = program.run(arguments);
    // Kept for list(), which parses it after run() has returned; the next run overwrites it.
    m_output = program.output();
    return r;
}

archive::Result ArchiverRun::create(const QString& workFolder, const QString& archivePath,
                                    const QStringList& files)
{
    // The -y switch answers the program's questions with yes, since no user is there to reply. For
    // 7-Zip, -bsp1 sends the progress to standard output, where run() looks for the percentage;
    // rar's -idq silences its messages.
    QStringList args;
    switch (m_kind) {
    case Archiver::SevenZip:
        args = {u"a"_s, u"-t7z"_s, u"-y"_s, u"-bd"_s, u"-bsp1"_s};
        break;
    case Archiver::WinRar:
    case Archiver::WinRar95:
        args = {u"a"_s, u"-y"_s, u"-idq"_s};
        break;
    case Archiver::Arj:
        args = {u"a"_s, u"-y"_s};
        break;
    }
    // The "--" ends the switches, so a name beginning with '-' is taken as a file.
    args << u"--"_s << archivePath;
    args += files;
    return run(args, workFolder);
}

std::optional<QList<archive::Entry>> ArchiverRun::list(const QString& archivePath,
                                                       archive::Result* result)
{
    if (m_kind == Archiver::SevenZip) {
        archive::SevenZip program(m_exe);
        return program.list(archivePath, result);
    }
    const bool rar = m_kind != Archiver::Arj;
    // rar: one bare name a line; arj: "001) path" lines among its report.
    const archive::Result r = run(rar ? QStringList{u"lb"_s, u"--"_s, archivePath}
                                      : QStringList{u"v"_s, u"--"_s, archivePath});
    if (result)
        *result = r;
    if (!r.ok)
        return std::nullopt;
    // The line "001) 00123/a.db" gives "00123/a.db". Other lines of arj's report do not match,
    // leave the path empty and are skipped.
    static const QRegularExpression arjLine(u"^\\d{3,}\\) (.+)$"_s);
    QList<archive::Entry> entries;
    const QStringList lines = QString::fromUtf8(m_output).split(u'\n');
    for (QString line : lines) {
        // Windows programs end lines with CR LF; a CR left on would become part of the name.
        if (line.endsWith(u'\r'))
            line.chop(1);
        QString path;
        if (rar) {
            path = line;
        } else if (const auto m = arjLine.match(line); m.hasMatch()) {
            path = m.captured(1);
        }
        if (path.isEmpty())
            continue;
        archive::Entry e;
        // Only the path is filled in; the entry's other fields keep their defaults.
        e.path = path.replace(u'\\', u'/');
        entries.push_back(e);
    }
    return entries;
}

archive::Result ArchiverRun::extract(const QString& archivePath, const QString& folder)
{
    // rar takes the last argument as the destination folder when it ends with a separator. 7-Zip
    // wants the folder attached to -o without a blank.
    const QString target = folder.endsWith(u'/') ? folder : folder + u'/';
    switch (m_kind) {
    case Archiver::SevenZip:
        return run({u"x"_s, u"-y"_s, u"-bd"_s, u"-bsp1"_s, u"-o"_s + target, u"--"_s, archivePath});
    case Archiver::WinRar:
    case Archiver::WinRar95:
        return run({u"x"_s, u"-y"_s, u"-idq"_s, u"--"_s, archivePath, target});
    case Archiver::Arj:
        return run({u"x"_s, u"-y"_s, u"--"_s, archivePath, target});
    }
    return {};
}

} // namespace clients
