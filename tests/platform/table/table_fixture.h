#pragma once

#include "platform/table/workarea.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

/// A fresh database file in a temporary folder, a session on it and a short
/// lock retry (the one test of the real default sets its own).
class TableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        m_savedRetry = tbl::engineSettings().lockRetry;
        tbl::engineSettings().lockRetry = std::chrono::milliseconds(300);
        m_db = tbl::Database::create(path());
    }
    void TearDown() override
    {
        m_session.reset();
        m_db.reset();
        tbl::engineSettings().lockRetry = m_savedRetry;
    }

    QString path() const { return m_folder.file("test.db"); }
    tbl::Database& db() { return *m_db; }
    tbl::DataSession& session() { return *m_session; }

    /// Opens `table` of the fixture's database in the fixture's session.
    tbl::WorkArea& use(const QString& table, const QString& alias = {},
                       tbl::OpenMode mode = tbl::OpenMode::Exclusive)
    {
        return m_session->use(m_db, table, alias, mode);
    }

    /// Every visible row's `field` in the current order, from the top.
    static QStringList column(tbl::WorkArea& wa, const QString& field)
    {
        QStringList out;
        for (wa.goTop(); !wa.eof(); wa.skip())
            out << wa.text(field);
        return out;
    }

    TempFolder m_folder;
    std::shared_ptr<tbl::Database> m_db;
    std::unique_ptr<tbl::DataSession> m_session = std::make_unique<tbl::DataSession>();
    std::chrono::milliseconds m_savedRetry{};
};

/// Error kind of what `fn` throws (nullopt when it does not throw).
template <class Fn> std::optional<tbl::Error::Kind> errorOf(Fn&& fn)
{
    try {
        fn();
    } catch (const tbl::Error& e) {
        return e.kind();
    }
    return std::nullopt;
}
