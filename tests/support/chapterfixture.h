#pragma once

// The ground of the chapter tests: a program folder with its register, client 123 in it and
// its year 2023 created for real, the client's database open in a session and its register
// row open and positioned under the alias "ceg" (as a chapter screen has it while its text is
// rebuilt). Tests fill the tables a chapter reads from short literals and then rebuild the
// chapter's text.
//
// Header-only on purpose: it needs the database and printing libraries, which the chapter
// tests link and the other tests of the support library do not.

#include "database/createab.h"
#include "platform/table/workarea.h"
#include "printing/chapters.h"
#include "shell/core/progtables.h"
#include "shell/core/version.h"
#include "tempfolder.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

/// A chapter's print code with lines that show its answers were read, in the order they
/// print.
struct ChapterLines
{
    QString nykod;
    QStringList lines;
};

class ChapterTest : public ::testing::Test
{
protected:
    /// One row's fields by name.
    using Row = tbl::Fields;

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_program = m_dir.mkdir(QStringLiteral("prog"));
        progtables::createbe(m_program);
        m_folder = m_dir.mkdir(QStringLiteral("12323"));
        const ClientVersions v = versions();
        createab(ClientYear{m_folder, QStringLiteral("123"), 2023,
                            QString::fromLatin1(kProgramBuild), m_program},
                 v);
        m_db = m_session.openDatabase(containerPath(m_folder));
        m_programDb = m_session.openDatabase(progtables::databasePath(m_program));
        tbl::WorkArea& ceg = m_session.use(m_programDb, QStringLiteral("ceg"));
        ceg.append({{QStringLiteral("vkod"), QStringLiteral("123")},
                    {QStringLiteral("vnev"), QStringLiteral("Próba Kft.")},
                    {QStringLiteral("beszmod"), v.beszmod},
                    {QStringLiteral("emod16"), v.emod16},
                    {QStringLiteral("mmod16"), v.mmod16}});
        ceg.setOrder(QStringLiteral("vkod"));
        ASSERT_TRUE(ceg.seek(QStringLiteral("123")));
    }

    /// The report kind and statement versions the client is created with.
    virtual ClientVersions versions() const
    {
        return {QStringLiteral("2"), QStringLiteral("O"), QStringLiteral("A")};
    }

    /// Writes `fields` into the one row of a one-record table (`bemutat`, `obradat` ...) or,
    /// for "ceg", into the client's register row.
    void fill(const QString& table, const Row& fields)
    {
        if (table == QStringLiteral("ceg")) {
            m_session.area(table).replace(fields);
            return;
        }
        tbl::DataSession s;
        tbl::WorkArea& a = s.use(m_db, table);
        a.goTop();
        if (a.eof())
            a.appendBlank();
        a.replace(fields);
    }

    /// Replaces every row of a list table with `rows`, in this order.
    void fill(const QString& table, const std::vector<Row>& rows)
    {
        tbl::DataSession s;
        tbl::WorkArea& a = s.use(m_db, table);
        a.deleteAll();
        for (const Row& r : rows)
            a.append(r);
    }

    /// The client and year as a run started away from the chapter screens knows them.
    ClientYear client(const QString& code = QStringLiteral("123")) const
    {
        return ClientYear{m_folder, code, 2023, QString::fromLatin1(kProgramBuild), m_program};
    }

    /// As no chapter screen is open: the client's register row is not held.
    void closeRegister()
    {
        if (m_session.isOpen(QStringLiteral("ceg")))
            m_session.close(QStringLiteral("ceg"));
    }

    /// Rebuilds a chapter's text as its screen does on closing.
    void regenerate(const printing::ChapterProgram& program)
    {
        printing::regenerate(m_session, m_db, program, client(), true);
    }

    /// The codes of the sections the chapter or document `nykod` wrote, in code order.
    QStringList sectionCodes(const QString& nykod)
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

    TempFolder m_dir;
    QString m_program;
    QString m_folder;
    tbl::DataSession m_session;
    std::shared_ptr<tbl::Database> m_db;
    std::shared_ptr<tbl::Database> m_programDb;
};
