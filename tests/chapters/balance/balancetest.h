#pragma once

// The ground of the balance-sheet chapter tests: the chapter fixture with the chapter's
// printed lines and section codes read back after a rebuild.

#include "chapterfixture.h"
#include "goldentext.h"

class BalanceChapterTest : public ChapterTest
{
protected:
    using Rows = std::vector<tbl::Fields>;

    /// Rebuilds the chapter as its screen does on closing and returns what it prints.
    QStringList chapter(const printing::ChapterProgram& program)
    {
        regenerate(program);
        return printedLines(m_db, program.nykod);
    }

    /// The codes of the sections the chapter wrote, sorted.
    QStringList sections(const QString& nykod)
    {
        tbl::DataSession s;
        tbl::WorkArea& csopfej = s.use(m_db, QStringLiteral("csopfej"));
        QStringList codes;
        csopfej.scan([&](tbl::WorkArea& a) {
            if (a.text(QStringLiteral("cskod")).startsWith(nykod))
                codes << a.text(QStringLiteral("cskod"));
            return true;
        });
        codes.sort();
        return codes;
    }

    static QString golden(const char* name)
    {
        return QStringLiteral(GOLDEN_DIR) + QString::fromLatin1(name);
    }
};
