#pragma once

// Golden texts of the chapters: what a chapter prints, read back from its print lines, and
// the line-by-line comparison with a file written by hand beside the tests.
//
// Header-only, as chapterfixture.h: it needs the printing library.

#include "platform/table/workarea.h"
#include "printing/justify.h"
#include "printing/notesdoc.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

/// The lines chapter (or document) `nykod` prints, in print order: the lines of `nyom` whose
/// code begins with `nykod`, each section's non-blank header lines before its first line, as
/// the printed page shows them.
inline QStringList printedLines(const std::shared_ptr<tbl::Database>& db, const QString& nykod)
{
    tbl::DataSession s;
    tbl::WorkArea& nyom = s.use(db, QStringLiteral("nyom"));
    tbl::WorkArea& csopfej = s.use(db, QStringLiteral("csopfej"));
    nyom.setOrder(QStringLiteral("sorcskod"));
    nyom.goTop();
    tbl::Cursor c = printing::printRows(nyom, csopfej, printing::linesOf(nykod));
    QStringList out;
    for (c.goTop(); !c.eof(); c.skip())
        out << c.value(QStringLiteral("szov1")).toString();
    return out;
}

/// The lines of a golden file (UTF-8, one print line a line, no trailing blanks).
inline QStringList goldenLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

/// Compares printed lines with a golden file; a failure names the first line that differs,
/// with its number and both sides, and then shows the whole printed text.
inline ::testing::AssertionResult matchesGolden(const QStringList& actual, const QString& path)
{
    if (!QFileInfo::exists(path))
        return ::testing::AssertionFailure() << "no golden file " << path.toStdString();
    const QStringList expected = goldenLines(path);
    const auto shown = [](const QStringList& l, qsizetype i) {
        return i < l.size() ? "\"" + l.at(i).toStdString() + "\"" : std::string("(no line)");
    };
    const auto whole = [&] {
        std::string s;
        for (qsizetype i = 0; i < actual.size(); ++i)
            s += QStringLiteral("%1| ").arg(i + 1, 3).toStdString() + actual.at(i).toStdString() +
                 "\n";
        return s;
    };
    for (qsizetype i = 0; i < actual.size(); ++i)
        if (actual.at(i).size() > printing::lapsz)
            return ::testing::AssertionFailure()
                   << "printed line " << i + 1 << " is " << actual.at(i).size()
                   << " characters long: " << shown(actual, i) << "\nprinted:\n"
                   << whole();
    const qsizetype n = std::max(actual.size(), expected.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (i < actual.size() && i < expected.size() && actual.at(i) == expected.at(i))
            continue;
        return ::testing::AssertionFailure()
               << QFileInfo(path).fileName().toStdString() << ", line " << i + 1
               << " differs\n  expected: " << shown(expected, i)
               << "\n  printed:  " << shown(actual, i) << "\nprinted:\n"
               << whole();
    }
    return ::testing::AssertionSuccess();
}
