#pragma once

// The ground of the client database's tests: a program folder with its tables and a
// client/year folder "12323" (client 123, 2023) as the run's open client, a short lock
// retry, and readers of what the tests left in the folder.

#include "database/createab.h"
#include "platform/table/workarea.h"
#include "shell/core/progtables.h"
#include "shell/state.h"
#include "tempfolder.h"

#include <QStringList>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>

class ClientYearTest : public ::testing::Test
{
protected:
    /// The run's open client 123 and year 2023 in `folder` of `program`.
    static void setRunState(const QString& program, const QString& folder)
    {
        state().pakonyv = program;
        state().pkonyv = folder;
        state().pvkod = QStringLiteral("123");
        state().pev = 2023;
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        resetState();
        tbl::engineSettings().lockRetry = std::chrono::milliseconds(100);
        m_program = m_dir.path();
        progtables::createbe(m_program);
        m_folder = m_dir.mkdir(QStringLiteral("12323"));
        setRunState(m_program, m_folder);
    }
    void TearDown() override
    {
        resetState();
        tbl::engineSettings().lockRetry = std::chrono::milliseconds(5000);
    }

    std::shared_ptr<tbl::Database> db() const
    {
        return tbl::Database::open(containerPath(m_folder));
    }

    void setBuild(const QString& build) const
    {
        const auto c = tbl::Database::open(cegallPath(m_folder));
        tbl::DataSession s;
        tbl::WorkArea& a = s.use(c, QStringLiteral("cegall"));
        a.goTop();
        a.replace(QStringLiteral("cverzio"), build);
    }
    QString build() const
    {
        const auto c = tbl::Database::open(cegallPath(m_folder));
        tbl::DataSession s;
        tbl::WorkArea& a = s.use(c, QStringLiteral("cegall"));
        a.goTop();
        return a.text(QStringLiteral("cverzio"));
    }

    /// `field` of every visible row of `table`, in stored order.
    QStringList column(const QString& table, const QString& field) const
    {
        const auto d = db();
        tbl::DataSession s;
        tbl::WorkArea& a = s.use(d, table);
        QStringList out;
        for (a.goTop(); !a.eof(); a.skip())
            out << a.text(field);
        return out;
    }

    TempFolder m_dir;
    QString m_program;
    QString m_folder;
};
