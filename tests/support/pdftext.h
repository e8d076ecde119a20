#pragma once

#include <QProcess>
#include <QStringList>

/// The text of a PDF as `pdftotext -layout` gives it (pages end with '\f').
inline QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>")
            .arg(QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

/// The lines of a text with their blanks squeezed, empty lines left out, so
/// that a test can compare what a reader sees without the exact spacing.
inline QStringList squeezedLines(const QString& text)
{
    QStringList out;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.simplified();
        if (!line.isEmpty())
            out << line;
    }
    return out;
}
