#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <map>

/// True when LibreOffice (soffice) is on PATH.
inline bool officeAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty();
}

/// Each file as LibreOffice converts it headless (`--convert-to filter`), by file: the
/// bytes of the converted file with the given extension. Every call has its own profile,
/// so tests that run at once do not share one. A file LibreOffice cannot open is missing
/// from the answer and named in `error`.
inline std::map<QString, QByteArray> convertByOffice(const QStringList& files,
                                                     const QString& filter,
                                                     const QString& extension, QString* error)
{
    std::map<QString, QByteArray> out;
    QTemporaryDir profile, converted;
    QProcess p;
    QStringList args{QStringLiteral("-env:UserInstallation=") +
                         QUrl::fromLocalFile(profile.path()).toString(),
                     QStringLiteral("--headless"),
                     QStringLiteral("--norestore"),
                     QStringLiteral("--convert-to"),
                     filter,
                     QStringLiteral("--outdir"),
                     converted.path()};
    args << files;
    p.start(QStringLiteral("soffice"), args);
    if (!p.waitForFinished(180000) || p.exitCode() != 0) {
        p.kill();
        *error = QStringLiteral("soffice: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return out;
    }
    for (const QString& file : files) {
        QFile f(
            QDir(converted.path()).filePath(QFileInfo(file).completeBaseName() + u'.' + extension));
        if (!f.open(QIODevice::ReadOnly)) {
            *error += QStringLiteral("not converted: ") + file + u' ' +
                      QString::fromLocal8Bit(p.readAll());
            continue;
        }
        out[file] = f.readAll();
    }
    return out;
}
