#pragma once

// The notes' PDF as the user gets it: the client and year open as the print dialog finds
// them, no chapter screen and no table open, the PDF written through the dialog's PDF button
// and read back as text; and the print lines the chapters stored.
//
// Header-only, as chapterfixture.h: it needs the printing library, which only the tests
// that include it link.

#include "chapterfixture.h"
#include "pdftext.h"
#include "platform/forms/buttons.h"
#include "printing/nyomtat.h"
#include "shell/state.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <vector>

/// One stored print line of `nyom`.
struct StoredLine
{
    QString cskod;
    int sor = 0;
    QString text;
};

/// A chapter fixture (ChapterTest or one built on it) run as the print dialog runs: the
/// client and year of the fixture open, the export folder in the client's `obradat`, the
/// register row closed as no chapter screen holds it.
template <class Fixture> class NotesPdfTest : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        if (this->HasFatalFailure())
            return;
        resetState();
        RunState& s = state();
        s.pakonyv = this->m_program;
        s.pkonyv = this->m_folder;
        s.pvkod = QStringLiteral("123");
        s.pev = 2023;
        s.nydat = QDate(2024, 4, 30);
        this->fill(QStringLiteral("obradat"), {{QStringLiteral("exphely"), exportFolder()}});
        this->closeRegister();
    }
    void TearDown() override
    {
        this->m_session.closeDatabases();
        resetState();
        Fixture::TearDown();
    }

    QString exportFolder() const { return this->m_dir.path() + QStringLiteral("export/"); }

    /// The notes' PDF written through the print dialog's PDF button, the save dialog answered
    /// with `file` in the export folder after it offered `offeredName`; its text as
    /// `pdftotext -layout` reads it.
    QString notesPdf(const QString& file, const QString& offeredName)
    {
        nyomtat f;
        EXPECT_TRUE(f.ready());
        if (!f.ready())
            return {};
        QString offered;
        f.logic().askPdfFile = [&](const QString& folder, const QString& name) {
            offered = name;
            return QDir(folder).filePath(file);
        };
        FocusButton* pdf = f.button(printing::Output::Notes, statements::PrintButton::Pdf);
        EXPECT_TRUE(pdf);
        if (!pdf)
            return {};
        QTest::mouseClick(pdf, Qt::LeftButton);
        EXPECT_EQ(offered, offeredName);
        const QString path = exportFolder() + file;
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        return pdfText(path);
    }

    /// The stored print lines of the notes in code and line order.
    std::vector<StoredLine> storedPrintLines()
    {
        tbl::Cursor c = this->m_session.select(
            *this->m_db, QStringLiteral("SELECT cskod, sor, szov1 FROM nyom ORDER BY cskod, sor"));
        std::vector<StoredLine> out;
        for (c.goTop(); !c.eof(); c.skip())
            out.push_back({c.value(0).toString(), int(c.value(1).toDecimal().toInt64()),
                           c.value(2).toString()});
        return out;
    }

    /// The same as "cskod sor: text", for comparing two states of the notes.
    QStringList storedLines()
    {
        QStringList out;
        for (const StoredLine& l : storedPrintLines())
            out << l.cskod + QLatin1Char(' ') + QString::number(l.sor) + QStringLiteral(": ") +
                       l.text;
        return out;
    }
};

/// Whether every chapter's lines are found in `lines` (a PDF's text with its blanks squeezed,
/// see squeezedLines()), each after the one before it across all the chapters.
inline ::testing::AssertionResult inPrintOrder(const QStringList& lines,
                                               const std::vector<ChapterLines>& chapters)
{
    qsizetype at = 0;
    for (const ChapterLines& chapter : chapters) {
        for (const QString& expected : chapter.lines) {
            const QString e = expected.simplified();
            const auto it = std::find_if(lines.begin() + at, lines.end(),
                                         [&](const QString& l) { return l.contains(e); });
            if (it == lines.end())
                return ::testing::AssertionFailure()
                       << "chapter " << chapter.nykod.toStdString()
                       << ", missing in order: " << e.toStdString() << "\n"
                       << lines.join(QLatin1Char('\n')).toStdString();
            at = it - lines.begin() + 1;
        }
    }
    return ::testing::AssertionSuccess();
}
