/*
 * Supplies the steps that a document test runs in order: fill the tables, write() a file,
 * readBack() its text and compare it by matches(). write() reads what is stored at that moment, so
 * rows and m_options must be set before it. The path it returns is the key under which readBack()
 * files the lines and matches() looks them up. Several files can be written first and converted in
 * one go, provided their names differ.
 */
#pragma once

// The ground of the document writers' tests: the chapter tests' created client with its
// register row, the export screen's five open tables, a whole document written through the
// driver core, and the text LibreOffice reads back from it compared with a golden file.

#include "chapterfixture.h"
#include "goldentext.h"
#include "officeconvert.h"
#include "platform/table/workarea.h"
#include "rtf/docwriter.h"
#include "rtf/rtfnyomcore.h"
#include "statements/openers.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <map>

class RtfDocTest : public ChapterTest
{
protected:
    void SetUp() override
    {
        // Has to run first: fill() below needs the client that the base fixture creates.
        ChapterTest::SetUp();
        // Fixed dates and names keep the read-back text the same on whatever day the tests run.
        m_options.kdat = QDate(2023, 1, 1);
        m_options.vdat = QDate(2023, 12, 31);
        m_options.nydat = QDate(2024, 5, 31);
        m_options.pev = 2023;
        m_options.hasznk = QStringLiteral("Könyvelő Iroda Bt.");
        m_options.hasznv = QStringLiteral("Pécs");
        m_options.title = QStringLiteral("Beszámolókészítő program");
        // The register row gets its address and its numbers here, so that golden files can rely on
        // them.
        fill(QStringLiteral("ceg"),
             Row{{QStringLiteral("irszam"), QStringLiteral("7621")},
                 {QStringLiteral("varos"), QStringLiteral("Pécs")},
                 {QStringLiteral("cim"), QStringLiteral("Király utca 1.")},
                 {QStringLiteral("adoszam"), QStringLiteral("12345678242")},
                 {QStringLiteral("cegjegy"), QStringLiteral("0209123456")},
                 {QStringLiteral("ksh"), QStringLiteral("12345678692111302")}});
    }

    /// Writes document `d` (or, with a chapter code, that chapter) into `name`.rtf of the
    /// test folder, through the driver core, as the export screen does.
    QString write(rtf::Document d, const QString& name, const QString& chapter = {})
    {
        const QString path = m_dir.file(name + QStringLiteral(".rtf"));
        // A session of its own, limited to this call, holds the client's tables; the register row
        // alone comes from the fixture's session.
        tbl::DataSession s;
        const auto db = s.openDatabase(containerPath(m_folder));
        tbl::WorkArea& bemutat = s.use(db, QStringLiteral("bemutat"), {}, tbl::OpenMode::Shared);
        tbl::WorkArea& obradat = s.use(db, QStringLiteral("obradat"), {}, tbl::OpenMode::Shared);
        // The writers get these areas as they stand, so both are put on their first record here.
        bemutat.goTop();
        obradat.goTop();
        tbl::WorkArea& ceg = m_session.area(QStringLiteral("ceg"));
        // The codes in mmod16 and emod16 choose which statement tables are opened. A code that
        // yields no table leaves m or e null, and the context passes that null on.
        const auto merleg = statements::balanceSheetTable(ceg.text(QStringLiteral("mmod16")));
        const auto eredm = statements::incomeStatementTable(ceg.text(QStringLiteral("emod16")));
        tbl::WorkArea* m =
            merleg ? &statements::openByKod(s, db, *merleg, QStringLiteral("merleg")) : nullptr;
        tbl::WorkArea* e =
            eredm ? &statements::openByKod(s, db, *eredm, QStringLiteral("eredm")) : nullptr;
        const rtf::WriteOutcome out = rtf::writeRtfFile(path, [&](rtf::RtfWriter& w) {
            // The table helper writes through the same writer, so rows and paragraphs come out in
            // call order.
            rtf::RtfTable t(w);
            rtf::DocContext c{w, t, m_options, db, ceg, bemutat, obradat, m, e};
            // A chapter code takes precedence: d is then ignored.
            if (chapter.isEmpty())
                rtf::writeBody(d, c);
            else
                rtf::writeChapter(chapter, c);
        });
        // A failure is recorded but the path is still returned; the read-back then reports the
        // file as well.
        EXPECT_EQ(out, rtf::WriteOutcome::Done) << name.toStdString();
        return path;
    }

    /// Each file as LibreOffice reads it: its non-empty lines, blanks squeezed.
    static std::map<QString, QStringList> readBack(const QStringList& files)
    {
        QString error;
        const auto texts = convertByOffice(files, QStringLiteral("txt:Text (encoded):UTF8"),
                                           QStringLiteral("txt"), &error);
        // A count too low means that some file was not converted; the converter's message explains
        // it.
        EXPECT_EQ(texts.size(), std::size_t(files.size())) << error.toStdString();
        std::map<QString, QStringList> out;
        for (const auto& [file, bytes] : texts) {
            // The mark counts as a character of the first line and would make it differ from the
            // golden one.
            QString text = QString::fromUtf8(bytes);
            if (text.startsWith(QChar(0xfeff)))
                text.remove(0, 1);
            for (QString line : text.split(u'\n')) {
                line = line.simplified();
                // The key is created only when a line is stored, so a document without text has no
                // entry.
                if (!line.isEmpty())
                    out[file] << line;
            }
        }
        return out;
    }

    /// The read-back lines equal the golden file tests/rtf/golden/`name`.txt.
    static ::testing::AssertionResult matches(const std::map<QString, QStringList>& texts,
                                              const QString& file, const QString& golden)
    {
        // Not found can mean two things: the conversion failed, or the file held no text.
        const auto it = texts.find(file);
        if (it == texts.end())
            return ::testing::AssertionFailure() << "not read back: " << file.toStdString();
        const QString path =
            QStringLiteral(BSZ_RTF_GOLDEN) + u'/' + golden + QStringLiteral(".txt");
        // With this variable set, the golden file is overwritten by what was read and the
        // comparison below then runs against it. A run that is meant to check something must leave
        // it unset.
        if (qEnvironmentVariableIsSet("BSZ_WRITE_GOLDEN")) {
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write((it->second.join(u'\n') + u'\n').toUtf8());
        }
        const QStringList expected = goldenLines(path);
        if (expected == it->second)
            return ::testing::AssertionSuccess();
        // Going up to the longer length shows missing and surplus lines too: with 3 lines expected
        // and 5 read, the fourth is reported as "(no line)" against the text read.
        const qsizetype n = std::max(expected.size(), it->second.size());
        for (qsizetype i = 0; i < n; ++i) {
            const QString e = i < expected.size() ? expected[i] : QStringLiteral("(no line)");
            const QString a = i < it->second.size() ? it->second[i] : QStringLiteral("(no line)");
            // Stops at the first difference, since one inserted line shifts the rest. The whole
            // text read is added for context.
            if (e != a)
                return ::testing::AssertionFailure()
                       << golden.toStdString() << ", line " << i + 1
                       << "\n  expected: " << e.toStdString() << "\n  read:     " << a.toStdString()
                       << "\nread:\n"
                       << it->second.join(u'\n').toStdString();
        }
        // Reached only when the lists differ in length and each surplus line happens to read "(no
        // line)".
        return ::testing::AssertionFailure();
    }

    // A test may change these between two calls of write(); each call reads them anew.
    rtf::ExportOptions m_options;
};
